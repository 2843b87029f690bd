/*
 * Lands bullets and supports at chosen distances from the start target and checks which of them
 * make it give way. The battle has no soldier, so each landing is posted by hand on the
 * process-wide event bus, where the target listens. A test reads the outcome from the target
 * object, which is switched off once it has started the battle, and from its hit points, bar and
 * sounds.
 */
#include <gtest/gtest.h>

#include "battle/fx/effect_camera.h"
#include "battle/scene/start_level.h"
#include "gameplay_fixture.h"

namespace holdline_test {
namespace {

using SUPPORT = TheEnumManager::SUPPORT;
using WEAPON = TheEnumManager::WEAPON;

constexpr engine::Vector2 kTargetAt{3.0f, -1.0f};

class StartLevelTest : public BattleFixture {
 protected:
  void SetUp() override {
    Build({.withSoldier = false});
    target = &BuildStartTarget(World(), {kTargetAt.x, kTargetAt.y, kTargetAt.y});
    start = target->GetComponent<StartLevel>();
    // A frame passes before the first landing, and the sounds made so far are then dropped, so
    // later NewSounds calls return only what the test itself caused.
    harness->StepFrames(1);
    NewSounds();
  }
  bool Started() { return !target->ActiveSelf(); }

  engine::SceneObject* target = nullptr;
  StartLevel* start = nullptr;
};

// `kind` counts only when `support` is true; the bullet rows carry a grenade there merely to fill
// the field.
struct LandingCase {
  const char* name;
  bool support;
  SUPPORT kind;
  float distance;  // from the target, to the right
  bool starts;
};

class StartLevelLandingTest : public StartLevelTest,
                              public ::testing::WithParamInterface<LandingCase> {};

TEST_P(StartLevelLandingTest, OnlyALandingCloseEnoughReleasesTheWaves) {
  const LandingCase& landing = GetParam();
  // The offset runs along x alone, so `distance` is the full distance: 2.01 gives the point (5.01,
  // -1).
  const engine::Vector2 point{kTargetAt.x + landing.distance, kTargetAt.y};
  if (landing.support)
    TheEventManager::PostEvent_OnSupportCompleted(landing.kind, point);
  else
    TheEventManager::PostEvent_OnBulletCompleted(WEAPON::colt_python, point, 0.1f, 5);
  EXPECT_EQ(Started(), landing.starts);
  const std::vector<std::string> expected = landing.starts
                                                ? std::vector<std::string>{"sfx_explosion_grenade"}
                                                : std::vector<std::string>{};
  EXPECT_EQ(NewSounds(), expected);
}

// Both limits are inclusive: 2 for a bullet, 4 for a grenade. Freeze and poison fail even at
// distance 0, so the kind of support is decided apart from its reach.
INSTANTIATE_TEST_SUITE_P(
    Reach, StartLevelLandingTest,
    ::testing::Values(LandingCase{"BulletOnTarget", false, SUPPORT::grenade, 0.0f, true},
                      LandingCase{"BulletAtTwo", false, SUPPORT::grenade, 2.0f, true},
                      LandingCase{"BulletBeyondTwo", false, SUPPORT::grenade, 2.01f, false},
                      LandingCase{"GrenadeAtFour", true, SUPPORT::grenade, 4.0f, true},
                      LandingCase{"GrenadeBeyondFour", true, SUPPORT::grenade, 4.01f, false},
                      LandingCase{"BigBombFarAway", true, SUPPORT::big_bomb, 15.0f, true},
                      LandingCase{"FreezeOnTarget", true, SUPPORT::freeze, 0.0f, false},
                      LandingCase{"PoisonOnTarget", true, SUPPORT::poison, 0.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartLevelTest, TheHitShowsOnItsBarAndTheBulletRangePlaysNoPart) {
  // A wide-range bullet 2.5 away does nothing: only the distance to the target counts.
  TheEventManager::PostEvent_OnBulletCompleted(WEAPON::bazoka, {kTargetAt.x + 2.5f, kTargetAt.y},
                                               5.0f, 100);
  EXPECT_FALSE(Started());
  // The measured distance is kept for a miss too: 5.5 - 3.0 = 2.5.
  EXPECT_FLOAT_EQ(start->_dis, 2.5f);
  TheEventManager::PostEvent_OnBulletCompleted(WEAPON::colt_python, kTargetAt, 0.1f, 5);
  // The hit takes 5 and leaves 15, and the bar at 0.75 puts the full amount at 20. One close hit
  // is enough to start; the hit points need not run out.
  EXPECT_EQ(start->iHp, 15);
  EXPECT_FLOAT_EQ(start->_tranOfHpBar->localScale.x, 0.75f);
  EXPECT_TRUE(Started());
}

// The barrel goes up like a grenade and shakes the field as much: (2 + 1) × 0.03 s of shake.
TEST_F(StartLevelTest, TheBarrelsExplosionShakesTheField) {
  // The shared fixture creates no effect camera, so this test adds one before the hit.
  CreateEffectCameraObject(World());
  harness->StepFrames(1);
  TheEventManager::PostEvent_OnBulletCompleted(WEAPON::colt_python, kTargetAt, 0.1f, 5);
  ASSERT_TRUE(Started());
  EXPECT_TRUE(EffectCamera::Instance->bAllowshaking);
  EXPECT_FLOAT_EQ(EffectCamera::Instance->shakeDuration, 0.09f);
}

TEST_F(StartLevelTest, OnceStartedItStopsListening) {
  TheEventManager::PostEvent_OnBulletCompleted(WEAPON::colt_python, kTargetAt, 0.1f, 5);
  ASSERT_TRUE(Started());
  NewSounds();
  TheEventManager::PostEvent_OnBulletCompleted(WEAPON::colt_python, kTargetAt, 0.1f, 5);
  TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::big_bomb, kTargetAt);
  // A second hit would have left 10, and a big bomb starts the target even from 15 away.
  EXPECT_EQ(start->iHp, 15);
  EXPECT_TRUE(NewSounds().empty());
}

}  // namespace
}  // namespace holdline_test

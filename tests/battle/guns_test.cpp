// What each held gun does when it fires: where its shots land, what they report, the shotgun's
// endless starting gun, the bazooka's paths and delay, the stun gun's bolt.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/animator.h"
#include "engine/sprite_renderer.h"
#include "guns_fixture.h"

namespace holdline_test {
namespace {

using WEAPON = TheEnumManager::WEAPON;
using engine::Vector2;

class GunsTest : public GunsFixture {};

TEST_F(GunsTest, NormalShotsLandWithinTheSpreadAndFlyTurnedTowardTheirLandingPoint) {
  Build({{WEAPON::m16, 500, 500}});
  auto& gun = GunAs<Gun_Normal>(0);
  const Vector2 touch{3.0f, 1.0f};
  float widest = 0.0f;
  // The landing points scatter, so a single shot would prove little. All 60 leave without a frame
  // in between, and each target is read before the next shot replaces it.
  for (int shot = 0; shot < 60; ++shot) {
    ShootAt(gun, touch);
    ASSERT_NE(gun._bullet, nullptr);
    // The angle runs from the muzzle to the scattered landing point, not to the touch, so a bullet
    // turned toward the touch would fail.
    const Vector2 d = gun.vTargetOfBullet - gun.MuzzlePosition();
    const float flightAngle = std::atan2(d.y, d.x) * engine::Rad2Deg;
    EXPECT_NEAR(gun._bullet->GetTransform().Rotation(), flightAngle, 0.01f);
    widest = std::max(widest, engine::Distance(gun.vTargetOfBullet, touch));
  }
  harness->StepSeconds(1.0f);
  ASSERT_EQ(recorder->landings.size(), 60u);
  for (const Landing& landing : recorder->landings) {
    // The small margin absorbs float rounding at the rim of the disc.
    EXPECT_LE(engine::Distance(landing.point, touch), Gun_Normal::kSpread + 1e-4f);
    EXPECT_EQ(landing.weapon, WEAPON::m16);
    EXPECT_EQ(landing.damage, Data(0).GetDamage(Data(0).DATA().eLevel));
    EXPECT_FLOAT_EQ(landing.range, 0.75f);
  }
  // The upper limit alone would also hold if each shot hit the touch point exactly; this demands
  // real scatter.
  EXPECT_GT(widest, 0.8f) << "the shots should spread over the disc";
}

struct GunCase {
  WEAPON gun;
  WEAPON reported;
  std::string sound;
};

// Every gun fires through its own hand template: the shot recoils, flashes, sounds and lands
// reporting the weapon that its behaviour stands for.
TEST_F(GunsTest, EveryGunLandsAsTheWeaponItsBehaviourReports) {
  // Gun and reported weapon differ in one row: the two-barrelled shotgun shares the shotgun's
  // behaviour and lands as `shotgun`.
  const GunCase cases[] = {
      {WEAPON::colt_python, WEAPON::colt_python, "colt_python"},
      {WEAPON::shotgun, WEAPON::shotgun, "shotgun"},
      {WEAPON::shotgun2barrel, WEAPON::shotgun, "shotgun"},
      {WEAPON::fn_p90, WEAPON::fn_p90, "fn_p90"},
      {WEAPON::ak47, WEAPON::ak47, "ak47"},
      {WEAPON::m16, WEAPON::m16, "m16"},
      {WEAPON::m134, WEAPON::m134, "m134"},
      {WEAPON::firegun, WEAPON::firegun, "firegun"},
      {WEAPON::bazoka, WEAPON::bazoka, "bazoka"},
      {WEAPON::stun_gun, WEAPON::stun_gun, "stun_gun"},
  };
  for (const GunCase& c : cases) {
    SCOPED_TRACE(ToString(c.gun));
    Build({{c.gun}});
    HandOfWeapon& gun = Gun(0);
    const int soundsBefore = static_cast<int>(harness->PlayedSounds().size());
    harness->PressAtWorld(kField);
    // The bazooka fires 0.05 s after the trigger, the others at once.
    for (int frame = 0; frame < 5 && !gun.objBeam->ActiveSelf(); ++frame)
      harness->HoldAtWorld(kField);
    EXPECT_TRUE(gun.objBeam->ActiveSelf()) << "muzzle flash";
    EXPECT_EQ(gun.m_animator->CurrentState(), kGunShakeState) << "recoil";
    EXPECT_GT(static_cast<int>(harness->PlayedSounds().size()), soundsBefore);
    // The trigger is let go before the long wait, because a held one would fire again after the
    // 0.2 s cadence and spoil the count of one landing.
    harness->ReleaseAtWorld(kField);
    harness->StepSeconds(2.0f);
    ASSERT_EQ(recorder->landings.size(), 1u);
    EXPECT_EQ(recorder->landings[0].weapon, c.reported);
    EXPECT_FALSE(gun.objBeam->ActiveSelf()) << "the flash goes out again";
    // Each gun gets a battle of its own, so this one is taken down by hand. The call that gtest
    // makes after the test then finds the recorder and harness already gone.
    TearDown();
  }
}

TEST_F(GunsTest, ShotgunBehaviourSpendsNothingOfTheDefaultGunAndNoticesRunningDryOnlyLater) {
  // The starting gun is marked as default and owns 5 bullets, as many as are fired from it; the
  // second gun owns just 2, so it can run dry.
  Build({{WEAPON::shotgun, 5, 50, 0.2f, true}, {WEAPON::shotgun2barrel, 2, 50}});
  int noBullet = 0;
  struct Counter {
    int* count;
    void On(GunData*) { ++*count; }
  } counter{&noBullet};
  TheEventManager::OnWeaponNoBullet.Subscribe<&Counter::On>(&counter);

  auto& starting = GunAs<Gun_Shotgun>(0);
  for (int shot = 0; shot < 5; ++shot)
    ShootAt(starting, kField);
  EXPECT_EQ(Data(0).DATA().iCurrentAmmo, 5) << "the default gun's count is left alone";
  // Each shot is one pellet that hits, drawn with the rest of its spread around it.
  int hitting = 0, looks = 0;
  // Counted before time moves on, while the pellets are still active in their pool.
  for (engine::SceneObject* pellet : ActiveOf(POOLING_OBJECT::bullet_of_shotgun))
    ++(pellet->GetComponent<Bullet>()->bLooksOnly ? looks : hitting);
  EXPECT_EQ(hitting, 5);
  // Each shot adds one looks-only pellet for each entry of the fan, next to the one that hits.
  EXPECT_EQ(looks, 5 * static_cast<int>(std::size(Gun_Shotgun::kPelletFan)));
  recorder->landings.clear();
  harness->StepSeconds(1.0f);
  EXPECT_EQ(recorder->landings.size(), 5u) << "the spread's looks land without a hit";

  // The frame after the choice lets the new gun come to hand before it is fired.
  soldier->WEAPON_MANAGER.ChooseWeapon(WEAPON::shotgun2barrel);
  harness->StepFrames(1);
  auto& twoBarrels = GunAs<Gun_Shotgun>(1);
  // The count goes 2, 1, 0 over these two shots without an event; the third attempt, with nothing
  // left to fire, raises it.
  ShootAt(twoBarrels, kField);
  ShootAt(twoBarrels, kField);
  EXPECT_EQ(Data(1).DATA().iCurrentAmmo, 0);
  EXPECT_EQ(noBullet, 0) << "the last pellet leaves without a word";
  ShootAt(twoBarrels, kField);
  EXPECT_EQ(noBullet, 1) << "the next attempt finds the gun dry";
  // The listener is a local object, so it has to leave the bus before the test returns.
  TheEventManager::OnWeaponNoBullet.Unsubscribe<&Counter::On>(&counter);
}

TEST_F(GunsTest, TheLastOwnedBulletOfANormalGunIsAnnouncedAtOnce) {
  // The fallback gun owns no bullets at all, yet it can be returned to because it is the default
  // one.
  Build({{WEAPON::shotgun, 0, 50, 0.2f, true}, {WEAPON::ak47, 1, 30}});
  soldier->WEAPON_MANAGER.ChooseWeapon(WEAPON::ak47);
  harness->StepFrames(1);
  ShootAt(Gun(1), kField);
  harness->StepFrames(1);
  EXPECT_EQ(Data(1).DATA().iCurrentAmmo, 0);
  // The announcement is seen by its effect: one frame after the last bullet the soldier holds the
  // first gun again, with no further trigger pull, unlike the shotgun above.
  EXPECT_EQ(soldier->WEAPON_MANAGER.CURRENT_GUN_DATA, &Data(0)) << "back to the first gun";
}

TEST_F(GunsTest, FlameKeepsItsOwnLookAndFliesUnturned) {
  Build({{WEAPON::firegun}});
  auto& gun = GunAs<Gun_Fire>(0);
  ShootAt(gun, kField);
  ASSERT_NE(gun._bullet, nullptr);
  // A normal bullet would be turned to its flight angle here; the flame keeps rotation 0 and full
  // scale, though its landing point scatters within the same spread.
  EXPECT_FLOAT_EQ(gun._bullet->GetTransform().Rotation(), 0.0f);
  EXPECT_EQ(gun._bullet->GetTransform().localScale, Vector2::One());
  EXPECT_LE(engine::Distance(gun.vTargetOfBullet, kField), Gun_Normal::kSpread + 1e-4f);
}

// --- Bazooka ---------------------------------------------------------------------------------

struct PathCase {
  float x;
  const char* group;
};

TEST_F(GunsTest, BazookaTakesThePathOfTheTouchAndEndsOnTheTouchPoint) {
  Build({{WEAPON::bazoka}});
  auto& gun = GunAs<Gun_Bazoka>(0);
  EXPECT_GT(gun.iTotalFar, 1);
  EXPECT_GT(gun.iTotalNear, 1);
  EXPECT_GT(gun.iTotalCloser, 1);
  // Every path leaves from the muzzle of the gun held level, wherever the soldier stands.
  for (const float height : {-1.2f, 1.1f}) {
    // Two heights show that the paths move along with the soldier; checking one could hide a path
    // fixed in the world.
    soldier->_tranOfSoldier->SetPosition({-7.5f, height, height});
    // The muzzle swings with the aim, so the gun is levelled before its position is compared with
    // the first point of each path.
    gun.GetTransform().SetRotation(0.0f);
    for (const engine::Transform* group :
         {gun.GROUP_PATH_FAR, gun.GROUP_PATH_NEAR, gun.GROUP_PATH_CLOSER})
      EXPECT_LT(engine::Distance(Vector2(group->GetChild(0).Position()), gun.MuzzlePosition()),
                0.35f)
          << group->Object().Name() << " at " << height;
  }
  // The touch's x picks the group, and the near one includes both its limits: 0.5 and 5.7 belong
  // to it, while 0.49 falls to the closer group and 5.71 to the far one.
  for (const PathCase c : {PathCase{0.49f, "GROUP_PATH_CLOSER"}, PathCase{0.5f, "GROUP_PATH_NEAR"},
                           PathCase{5.7f, "GROUP_PATH_NEAR"}, PathCase{5.71f, "GROUP_PATH_FAR"}}) {
    SCOPED_TRACE(c.x);
    const engine::Transform* group = gun.ChoosePathGroup(c.x);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Object().Name(), c.group);
    const Vector2 touch{c.x, -1.0f};
    gun.BuildPath(touch);
    // The path has as many points as the group has children: the last child's place is taken by
    // the touch point rather than the touch being added after it.
    ASSERT_EQ(static_cast<int>(gun.LIST_PATH.size()), group->ChildCount());
    // Stops one short of the end, since the last point is no longer the child's position.
    for (int i = 0; i + 1 < group->ChildCount(); ++i)
      EXPECT_EQ(gun.LIST_PATH[static_cast<std::size_t>(i)], Vector2(group->GetChild(i).Position()));
    EXPECT_EQ(gun.LIST_PATH.back(), touch);
  }

  const Vector2 touch{5.71f, -2.0f};
  // Press and release at once give a single shot, so exactly one landing is expected.
  harness->PressAtWorld(touch);
  harness->ReleaseAtWorld(touch);
  harness->StepSeconds(3.0f);
  ASSERT_EQ(recorder->landings.size(), 1u);
  // The landing must equal the position the gun received, bit for bit. That position is compared
  // with the requested touch only to within 0.001, which leaves room for rounding on the input's
  // way to the gun.
  EXPECT_EQ(recorder->landings[0].point, gun.vInputPos) << "exactly on the touch point";
  EXPECT_NEAR(engine::Distance(gun.vInputPos, touch), 0.0f, 1e-3f);
}

TEST_F(GunsTest, BazookaFiresFiftyMillisecondsAfterTheTrigger) {
  Build({{WEAPON::bazoka, 10}});
  auto& gun = GunAs<Gun_Bazoka>(0);
  ShootAt(gun, kField);
  EXPECT_EQ(Data(0).DATA().iCurrentAmmo, 10) << "nothing is spent at the trigger";
  EXPECT_TRUE(ActiveOf(POOLING_OBJECT::bullet_of_bazoka).empty());
  harness->StepFrames(2);  // 0.033 s
  EXPECT_TRUE(ActiveOf(POOLING_OBJECT::bullet_of_bazoka).empty());
  // Four frames make 0.067 s, so the two checks lie on either side of the 0.05 s delay.
  harness->StepFrames(2);
  EXPECT_EQ(Data(0).DATA().iCurrentAmmo, 9);
  EXPECT_EQ(ActiveOf(POOLING_OBJECT::bullet_of_bazoka).size(), 1u);
}

TEST_F(GunsTest, BazookaLooksAtTheBattleAgainWhenItsDelayIsOver) {
  Build({{WEAPON::bazoka, 10}});
  auto& gun = GunAs<Gun_Bazoka>(0);
  ShootAt(gun, kField);
  // The battle is paused between the trigger and the launch. The pending shot must then leave no
  // trace: owned bullets and magazine both stay at 10, no rocket is active and no sound is played.
  gameplay->SetGameStartus(MainCode_Gameplay::GAME_STATUS::pause);
  harness->StepSeconds(0.1f);
  EXPECT_EQ(Data(0).DATA().iCurrentAmmo, 10);
  EXPECT_EQ(gun.iAmmoInMagazine, 10);
  EXPECT_TRUE(ActiveOf(POOLING_OBJECT::bullet_of_bazoka).empty());
  EXPECT_EQ(CountSounds("bazoka"), 0);
}

// --- Stun gun --------------------------------------------------------------------------------

TEST_F(GunsTest, StunGunStrikesInTheFrameOfTheShotAndItsBoltAlternatesLooks) {
  Build({{WEAPON::stun_gun, 50, 50, 0.1f}});
  auto& gun = GunAs<Gun_Electric>(0);
  ASSERT_NE(gun.line_renderer, nullptr);
  ElectricLine& line = *gun.line_renderer;
  std::vector<std::int64_t> shotFrames;
  // Notes the frame of each shot event. The recorder reads the same world's frame counter, so
  // equal numbers mean that the strike came in the very frame of the shot.
  struct ShotFrames {
    std::vector<std::int64_t>* frames;
    engine::World* world;
    void On(GunData*) { frames->push_back(world->time.Frame()); }
  } listener{&shotFrames, &World()};
  TheEventManager::OnWeaponShot.Subscribe<&ShotFrames::On>(&listener);

  std::vector<std::string> looks;
  for (int shot = 0; shot < 3; ++shot) {
    harness->PressAtWorld(kField);
    // The stop on failure also protects the reads of the last landing below.
    ASSERT_EQ(recorder->landings.size(), static_cast<std::size_t>(shot + 1));
    EXPECT_EQ(recorder->landings.back().frame, shotFrames.back()) << "strikes at once";
    EXPECT_LE(engine::Distance(recorder->landings.back().point, kField),
              Gun_Normal::kSpread + 1e-4f);
    EXPECT_TRUE(line.sprBolt->Enabled());
    EXPECT_TRUE(line.line_renderer->Enabled());
    ASSERT_EQ(line.line_renderer->points.size(), 2u);
    EXPECT_FLOAT_EQ(line.line_renderer->points[0].z, Gun_Electric::kLineDepth);
    // The bolt is drawn to the scattered point that was hit, not to the touch.
    EXPECT_EQ(Vector2(line.line_renderer->points[1]), recorder->landings.back().point);
    // Taken while the bolt is shown; the three looks are compared after the loop.
    looks.push_back(line.sprBolt->sprite.path);
    harness->ReleaseAtWorld(kField);
    harness->StepSeconds(0.06f);
    EXPECT_FALSE(line.sprBolt->Enabled()) << "gone 0.05 s later";
    EXPECT_FALSE(line.line_renderer->Enabled());
    // With the 0.06 s above this makes 0.16 s between shots, longer than the gun's cadence of 0.1
    // s, so the next press can fire.
    harness->StepSeconds(0.1f);
  }
  // First and third look agree and the second differs, which is a strict change between two
  // pictures.
  EXPECT_NE(looks[0], looks[1]);
  EXPECT_EQ(looks[0], looks[2]);
  TheEventManager::OnWeaponShot.Unsubscribe<&ShotFrames::On>(&listener);
}

}  // namespace
}  // namespace holdline_test

/*
 * Drives the battle effects through the same events the game posts and checks what comes out:
 * pooled explosions, sounds, camera shake and the flash. Event tests post to TheEventManager, then
 * read the active pooled objects, the played sound names and EffectCamera::Instance in the same
 * frame, without a step. Tests of things that last, such as shakes, lifetimes, damage numbers and
 * blood bursts, advance the harness clock and look again on both sides of the expected moment.
 * Most run on the EffectsWorld fixture; the freeze area test builds its own world, because it
 * needs a weapon catalogue with a known range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "battle/fx/effects.h"
#include "core/the_event_manager.h"
#include "core/the_weapon_manager.h"
#include "effects_fixture.h"
#include "engine/sprite_renderer.h"

namespace {

using POOLING_OBJECT = TheEnumManager::POOLING_OBJECT;
using WEAPON = TheEnumManager::WEAPON;
using SUPPORT = TheEnumManager::SUPPORT;
using ZOMBIE = TheEnumManager::ZOMBIE;
using LEVEL = EffectCamera::LEVEL;
using Strings = std::vector<std::string>;

// Lies about 2.24 units from the origin, so an effect left at the origin fails even the loosest
// landing check, which allows 1 unit.
constexpr engine::Vector2 kLanding{2.0f, -1.0f};

// Measures in x and y only, so the depth an effect is drawn at does not count as a miss.
float DistanceToLanding(const engine::SceneObject* object) {
  return engine::Distance(object->GetTransform().Position().XY(), kLanding);
}

// ---- Landing of a player bullet ----

struct BulletCase {
  WEAPON weapon;
  int smallExplosions;
  int largeExplosions;
  Strings sounds;
  // Empty means that the landing must not start a shake at all, which is stricter than a shake of
  // zero seconds.
  std::optional<float> shake;  // the shake duration asked for
};

class BulletLandingTest : public EffectsWorld, public testing::WithParamInterface<BulletCase> {};

TEST_P(BulletLandingTest, ShowsTheWeaponsImpact) {
  const BulletCase& c = GetParam();
  // Posting is enough to show the effects: the checks below run with no frame stepped in between.
  TheEventManager::PostEvent_OnBulletCompleted(c.weapon, kLanding, 1.0f, 30);

  const auto small = ActiveOf(POOLING_OBJECT::exploison_bullet);
  const auto large = ActiveOf(POOLING_OBJECT::main_exploison);
  EXPECT_EQ(small.size(), static_cast<std::size_t>(c.smallExplosions));
  EXPECT_EQ(large.size(), static_cast<std::size_t>(c.largeExplosions));
  // Small explosions may scatter up to 1 unit around the landing point, while a large one must sit
  // exactly on it.
  for (const engine::SceneObject* spark : small)
    EXPECT_LE(DistanceToLanding(spark), 1.0f);
  for (const engine::SceneObject* blast : large)
    EXPECT_FLOAT_EQ(DistanceToLanding(blast), 0.0f);
  // Compares the whole list, order included, so an empty list in a case demands silence and an
  // extra sound fails as well as a missing one.
  EXPECT_EQ(Played(), c.sounds);
  EXPECT_EQ(EffectCamera::Instance->bAllowshaking, c.shake.has_value());
  if (c.shake) {
    EXPECT_FLOAT_EQ(EffectCamera::Instance->shakeDuration, *c.shake);
  }
}

// Three patterns are covered: five scattered sparks for the two shotguns, nothing for the firegun,
// and a single spark for ordinary guns. The bazoka stands apart with one large explosion, a sound
// and a 0.03 s shake request.
INSTANTIATE_TEST_SUITE_P(
    Weapons, BulletLandingTest,
    testing::Values(BulletCase{WEAPON::shotgun, 5, 0, {}, {}},
                    BulletCase{WEAPON::shotgun2barrel, 5, 0, {}, {}},
                    BulletCase{WEAPON::firegun, 0, 0, {}, {}},
                    BulletCase{WEAPON::bazoka, 0, 1, {"sfx_explosion_grenade"}, 0.03f},
                    BulletCase{WEAPON::colt_python, 1, 0, {}, {}},
                    BulletCase{WEAPON::m134, 1, 0, {}, {}},
                    BulletCase{WEAPON::stun_gun, 1, 0, {}, {}}),
    [](const auto& info) { return std::string(ToString(info.param.weapon)); });

// ---- Landing of a support ----

struct SupportCase {
  SUPPORT support;
  Strings sounds;
  float shake;
  int freezeAreas;
  int flashes;
};

class SupportLandingTest : public EffectsWorld, public testing::WithParamInterface<SupportCase> {};

TEST_P(SupportLandingTest, ExplodesWithTheSupportsSoundsShakeAndExtras) {
  const SupportCase& c = GetParam();
  TheEventManager::PostEvent_OnSupportCompleted(c.support, kLanding);

  const auto large = ActiveOf(POOLING_OBJECT::main_exploison);
  // Stops the test here on a wrong count, because the next line indexes the first element.
  ASSERT_EQ(large.size(), 1u);
  EXPECT_FLOAT_EQ(DistanceToLanding(large[0]), 0.0f);
  EXPECT_EQ(Played(), c.sounds);
  EXPECT_TRUE(EffectCamera::Instance->bAllowshaking);
  EXPECT_FLOAT_EQ(EffectCamera::Instance->shakeDuration, c.shake);
  const auto areas = ActiveOf(POOLING_OBJECT::freeze_range);
  ASSERT_EQ(areas.size(), static_cast<std::size_t>(c.freezeAreas));
  for (const engine::SceneObject* area : areas)
    EXPECT_FLOAT_EQ(DistanceToLanding(area), 0.0f);
  // The flash is counted by object name, whereas the explosion and the freeze area are counted
  // through their pools.
  EXPECT_EQ(CountActiveNamed("WhitOfBigBom"), c.flashes);
}

// The shake values are multiples of 0.03 s, the step between the camera's levels: 0.09 for the
// grenade is the third level and 0.18 for the big bomb the sixth. Only freeze leaves an area
// behind, and only the big bomb flashes.
INSTANTIATE_TEST_SUITE_P(
    Supports, SupportLandingTest,
    testing::Values(SupportCase{SUPPORT::grenade, {"sfx_explosion_grenade"}, 0.09f, 0, 0},
                    SupportCase{
                        SUPPORT::freeze, {"sfx_break", "sfx_explosion_freeze"}, 0.03f, 1, 0},
                    SupportCase{SUPPORT::poison, {"sfx_break"}, 0.03f, 0, 0},
                    SupportCase{SUPPORT::big_bomb, {"sfx_explosion_bigbomb"}, 0.18f, 0, 1}),
    [](const auto& info) { return std::string(ToString(info.param.support)); });

using BigBombTest = EffectsWorld;

// Both bombs land with no frame between them, so a count of two shows that the second flash
// neither replaces nor reuses the first. One second later no active flash may remain.
TEST_F(BigBombTest, EveryBombClonesANewFlashThatGoesAway) {
  TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::big_bomb, kLanding);
  TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::big_bomb, kLanding);
  EXPECT_EQ(CountActiveNamed("WhitOfBigBom"), 2);
  EXPECT_EQ(ActiveOf(POOLING_OBJECT::main_exploison).size(), 2u);

  harness->StepSeconds(1.0f);
  EXPECT_EQ(CountActiveNamed("WhitOfBigBom"), 0);
}

// ---- Landing of a zombie bullet ----

struct ZombieBulletCase {
  ZOMBIE zombie;
  int smallExplosions;
  int largeExplosions;
  Strings sounds;
};

class ZombieBulletLandingTest : public EffectsWorld,
                                public testing::WithParamInterface<ZombieBulletCase> {};

TEST_P(ZombieBulletLandingTest, ShowsTheShootersImpact) {
  const ZombieBulletCase& c = GetParam();
  TheEventManager::PostEvent_OnZombieBulletCompleted(c.zombie, kLanding);

  EXPECT_EQ(ActiveOf(POOLING_OBJECT::exploison_bullet).size(),
            static_cast<std::size_t>(c.smallExplosions));
  EXPECT_EQ(ActiveOf(POOLING_OBJECT::main_exploison).size(),
            static_cast<std::size_t>(c.largeExplosions));
  EXPECT_EQ(Played(), c.sounds);
  // Holds for the bosses too: their large explosion looks and sounds like a grenade's but leaves
  // the camera still.
  EXPECT_FALSE(EffectCamera::Instance->bAllowshaking);
}

// The last two rows differ only in sound: both kinds show one small explosion, but muoi's lands
// silently.
INSTANTIATE_TEST_SUITE_P(
    Shooters, ZombieBulletLandingTest,
    testing::Values(ZombieBulletCase{ZOMBIE::boss_mug, 0, 1, {"sfx_explosion_grenade"}},
                    ZombieBulletCase{ZOMBIE::boss_soldier, 0, 1, {"sfx_explosion_grenade"}},
                    ZombieBulletCase{ZOMBIE::boss_frog, 0, 1, {"sfx_explosion_grenade"}},
                    ZombieBulletCase{ZOMBIE::ruoi, 1, 0, {"sfx_zom_bullet_explosion"}},
                    ZombieBulletCase{ZOMBIE::muoi, 1, 0, {}}),
    [](const auto& info) { return std::string(ToString(info.param.zombie)); });

using EffectManagerTest = EffectsWorld;

// Posts one event of each landing kind while the manager is inactive and expects no trace of them.
// After reactivation one bullet must give exactly one spark: two would mean a doubled subscription
// or a replay of the missed bullet, none a listener that did not come back.
TEST_F(EffectManagerTest, ListensOnlyWhileActive) {
  TheEffectManager::Instance->Object().SetActive(false);
  TheEventManager::PostEvent_OnBulletCompleted(WEAPON::ak47, kLanding, 1.0f, 30);
  TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::grenade, kLanding);
  TheEventManager::PostEvent_OnZombieBulletCompleted(ZOMBIE::ruoi, kLanding);
  EXPECT_TRUE(ActiveOf(POOLING_OBJECT::exploison_bullet).empty());
  EXPECT_TRUE(ActiveOf(POOLING_OBJECT::main_exploison).empty());
  EXPECT_TRUE(Played().empty());

  TheEffectManager::Instance->Object().SetActive(true);
  TheEventManager::PostEvent_OnBulletCompleted(WEAPON::ak47, kLanding, 1.0f, 30);
  EXPECT_EQ(ActiveOf(POOLING_OBJECT::exploison_bullet).size(), 1u);
}

// ---- Camera shake ----

struct ShakeCase {
  LEVEL level;
  float seconds;  // how long the camera stays off its rest place
};

class CameraShakeTest : public EffectsWorld, public testing::WithParamInterface<ShakeCase> {
 protected:
  // Seconds of frames during which the camera was shaken (the frame that puts it back excluded),
  // checking every shaken place on the way.
  float ShakeTime() {
    const engine::Vector3 rest = EffectCamera::Instance->vOriginalPos;
    // Starts at -1 to leave out the frame that puts the camera back: five passes through the loop
    // give four shaken frames. If no shake is running, the loop is skipped and the negative result
    // fails the lower bound in ExpectShakeTime.
    int shakenFrames = -1;
    // The frame limit ends the loop if the flag never clears, so a shake that does not stop fails
    // the test instead of hanging it.
    while (EffectCamera::Instance->bAllowshaking && shakenFrames < 200) {
      harness->StepFrames(1);
      ++shakenFrames;
      // A shaken camera may stray at most 0.1 units from rest; the tiny extra absorbs float
      // rounding.
      EXPECT_LE(engine::Distance(World().camera.position, rest), 0.1f + 1e-5f);
    }
    // Exact equality is meant: the camera has to be put back on its rest place, as any remainder
    // would add up over many shakes.
    EXPECT_EQ(World().camera.position, rest);
    return static_cast<float>(shakenFrames) * World().time.FixedStep();
  }

  // The shake covers `seconds`, ending within the frame that reaches it.
  void ExpectShakeTime(float seconds) {
    // Shakes end on whole frames, so the measured time may overshoot by up to one step. At 60
    // frames a second, 0.06 s is 3.6 frames, and four shaken frames, about 0.067 s, pass.
    const float shaken = ShakeTime();
    EXPECT_GE(shaken, seconds - 1e-3f);
    EXPECT_LE(shaken, seconds + World().time.FixedStep() + 1e-3f);
  }
};

TEST_P(CameraShakeTest, LastsTwiceItsDuration) {
  EffectCamera::Instance->ShakingCamera(GetParam().level);
  // Levels count from zero in this formula: level_3 has the value 2, so its duration is (2 + 1) *
  // 0.03 = 0.09 s, and the camera is expected to shake for twice that, 0.18 s.
  EXPECT_FLOAT_EQ(EffectCamera::Instance->shakeDuration,
                  (static_cast<float>(GetParam().level) + 1.0f) * 0.03f);
  ExpectShakeTime(GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, CameraShakeTest,
    testing::Values(ShakeCase{LEVEL::level_1, 0.06f}, ShakeCase{LEVEL::level_2, 0.12f},
                    ShakeCase{LEVEL::level_3, 0.18f}, ShakeCase{LEVEL::level_4, 0.24f},
                    ShakeCase{LEVEL::level_5, 0.30f}, ShakeCase{LEVEL::level_6, 0.36f}),
    [](const auto& info) { return std::string(ToString(info.param.level)); });

// Uses the parameterised fixture for its helpers only; GetParam() must not be called in a TEST_F,
// since no parameter is set there. After three frames most of the 0.36 s shake is still to run, so
// a total near 0.06 s proves that the new request replaced the remainder instead of extending it.
TEST_F(CameraShakeTest, ANewRequestReplacesTheRunningShake) {
  EffectCamera::Instance->ShakingCamera(LEVEL::level_6);
  harness->StepFrames(3);
  EffectCamera::Instance->ShakingCamera(LEVEL::level_1);
  EXPECT_FLOAT_EQ(EffectCamera::Instance->shakeDuration, 0.03f);
  ExpectShakeTime(0.06f);
}

TEST_F(CameraShakeTest, TheShakeMovesTheWorldCamera) {
  EffectCamera::Instance->ShakingCamera(LEVEL::level_6);
  bool moved = false;
  // One displaced frame out of five is enough, so a single shake offset that happens to fall on
  // the rest place does not fail the test.
  for (int i = 0; i < 5; ++i) {
    harness->StepFrames(1);
    moved = moved || World().camera.position != EffectCamera::Instance->vOriginalPos;
  }
  EXPECT_TRUE(moved);
}

TEST_F(CameraShakeTest, HoldsStillWhileGameTimeStandsStill) {
  EffectCamera::Instance->ShakingCamera(LEVEL::level_6);
  harness->StepFrames(2);
  World().time.SetScale(0.0f);
  // Runs one frame at scale zero before noting the position, so the comparison covers only frames
  // that lie wholly within the pause.
  harness->StepFrames(1);
  const engine::Vector3 held = World().camera.position;
  // At 60 frames a second this is half a second, longer than the whole 0.36 s shake. The flag can
  // still be set afterwards only if the shake is timed by scaled game time.
  harness->StepFrames(30);
  EXPECT_EQ(World().camera.position, held);
  EXPECT_TRUE(EffectCamera::Instance->bAllowshaking);

  World().time.SetScale(1.0f);
  harness->StepSeconds(0.5f);
  EXPECT_FALSE(EffectCamera::Instance->bAllowshaking);
  EXPECT_EQ(World().camera.position, EffectCamera::Instance->vOriginalPos);
}

// ---- Timed lifetime ----

class TimeLifeTest : public EffectsWorld {
 protected:
  // Sets the type and the lifetime while the build scope is still open, so both are in place
  // before any frame runs.
  TimeLife& MakeTimed(TYPE type, float seconds) {
    engine::World::BuildScope scope(World());
    engine::SceneObject& object = World().CreateObject("Timed");
    auto& life = object.AddComponent<TimeLife>();
    life.eType = type;
    life.fTimeLife = seconds;
    return life;
  }
};

// Brackets the 0.5 s lifetime from both sides: active after 0.45 s, inactive after 0.55 s. The
// same pair is repeated after reactivation to show that the timer starts again from zero, and the
// last check separates deactivating from destroying.
TEST_F(TimeLifeTest, ActiveTypeDeactivatesEveryLifetimeOfActiveTime) {
  TimeLife& life = MakeTimed(TYPE::Active, 0.5f);
  engine::SceneObject& object = life.Object();

  harness->StepSeconds(0.45f);
  EXPECT_TRUE(object.ActiveSelf());
  harness->StepSeconds(0.1f);
  EXPECT_FALSE(object.ActiveSelf());

  // Time spent inactive does not count; a new activation starts a full lifetime.
  harness->StepSeconds(1.0f);
  object.SetActive(true);
  harness->StepSeconds(0.45f);
  EXPECT_TRUE(object.ActiveSelf());
  harness->StepSeconds(0.1f);
  EXPECT_FALSE(object.ActiveSelf());
  EXPECT_FALSE(object.IsDestroyed());
}

TEST_F(TimeLifeTest, DestroyTypeDestroysItsObject) {
  MakeTimed(TYPE::Destroy, 0.25f);
  // Counted after the timed object is made, so it includes that object. The object count is
  // watched instead of the object itself, which must not be touched once it has been destroyed.
  const std::size_t before = World().ObjectCount();
  harness->StepSeconds(0.2f);
  EXPECT_EQ(World().ObjectCount(), before);
  harness->StepSeconds(0.1f);
  EXPECT_EQ(World().ObjectCount(), before - 1);
}

// ---- Damage number ----

using DamageNumberTest = EffectsWorld;

TEST_F(DamageNumberTest, ShowsTheNumberWithAMinusAndRises) {
  engine::SceneObject* number = Pool(POOLING_OBJECT::text_blood).GetObject();
  number->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
  number->SetActive(true);
  auto* value = number->GetComponent<TextValue>();
  ASSERT_NE(value, nullptr);

  // Only the first pair spells out its type; the other braces take theirs from it. Zero is
  // included because it must keep its minus sign as well.
  for (auto [v, text] : {std::pair{25, "-25"}, {0, "-0"}, {1234, "-1234"}}) {
    value->SetValue(v);
    EXPECT_EQ(value->m_TextMesh->text, text);
    EXPECT_EQ(value->m_ShadowMesh->text, text);
  }

  const float startAlpha = value->m_TextMesh->color.a;
  // Samples the number partway through its life, when it has risen and begun to fade but not yet
  // gone; the next test expects it to be inactive by one second.
  harness->StepSeconds(0.6f);
  EXPECT_GT(number->GetTransform().Position().y, 0.5f);
  EXPECT_LT(value->m_TextMesh->color.a, startAlpha);
}

TEST_F(DamageNumberTest, ComesBackFromThePoolAtFullStrength) {
  engine::SceneObject* number = Pool(POOLING_OBJECT::text_blood).GetObject();
  number->SetActive(true);
  auto* value = number->GetComponent<TextValue>();
  const float fullAlpha = value->m_TextMesh->color.a;
  harness->StepSeconds(1.0f);
  ASSERT_FALSE(number->ActiveSelf());

  // The pool must hand back the very same object, otherwise the value pointer taken earlier would
  // describe another number and the alpha check would prove nothing.
  ASSERT_EQ(Pool(POOLING_OBJECT::text_blood).GetObject(), number);
  number->SetActive(true);
  EXPECT_FLOAT_EQ(value->m_TextMesh->color.a, fullAlpha);
}

// ---- Falling item ----

using FallingItemTest = EffectsWorld;

TEST_F(FallingItemTest, ShowsTheItemAndFallsAway) {
  engine::SceneObject* item = Pool(POOLING_OBJECT::remove_item).GetObject();
  item->GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
  auto* remove = item->GetComponent<RemoveItem>();
  ASSERT_NE(remove, nullptr);
  // The sprite is set before activation, the order in which a pooled item is prepared, and must
  // survive being switched on.
  remove->SetItem(engine::Sprite("sprites/zombies/items/hat_1"));
  item->SetActive(true);
  EXPECT_EQ(remove->sprItems->sprite.path, "sprites/zombies/items/hat_1");

  harness->StepSeconds(0.7f);
  EXPECT_LT(item->GetTransform().Position().y, 1.0f);
  EXPECT_GT(item->GetTransform().Position().x, 0.0f);
}

// ---- Big blood burst ----

class BigBloodTest : public EffectsWorld {
 protected:
  // The count is written straight after instantiation and inside the build scope, so it is known
  // before the first frame shows the first burst.
  void Burst(int number) {
    engine::World::BuildScope scope(World());
    engine::SceneObject& big = World().Instantiate(
        TheObjectPoolingManager::Instance->prefabBigBlood, {1.0f, -2.0f, 0.0f}, 0.0f);
    big.GetComponent<EffectBigBlood>()->NumberOfBlood = number;
  }

  // Counts by prefix, because rfind with position 0 matches only at the start of the name; sounds
  // with different endings after the prefix all count. The result is a running total, not the
  // number since the last call.
  int DeathSounds() {
    int count = 0;
    for (const std::string& name : Played())
      if (name.rfind("sfx_zombie_die", 0) == 0) ++count;
    return count;
  }
};

// The first burst comes on the first frame and the third within the next 0.45 s. The object
// outlives its last burst for a moment, then goes within another 0.25 s, and the unchanged sound
// total shows that no fourth burst slipped in.
TEST_F(BigBloodTest, ShowsItsBurstsOneAfterAnotherThenGoes) {
  Burst(3);
  harness->StepFrames(1);
  EXPECT_EQ(ActiveOf(POOLING_OBJECT::zombie_blood_exploison).size(), 1u);
  EXPECT_EQ(DeathSounds(), 1);

  harness->StepSeconds(0.45f);
  EXPECT_EQ(DeathSounds(), 3);
  for (const engine::SceneObject* burst : Pool(POOLING_OBJECT::zombie_blood_exploison).LIST_POOL)
    if (burst->ActiveSelf()) {
      EXPECT_LE(engine::Distance(burst->GetTransform().Position().XY(), {1.0f, -2.0f}), 2.0f);
    }

  ASSERT_NE(World().Find("BigBlood"), nullptr);
  harness->StepSeconds(0.25f);
  EXPECT_EQ(World().Find("BigBlood"), nullptr);
  EXPECT_EQ(DeathSounds(), 3);
}

TEST_F(BigBloodTest, SkipsBurstsWhenThereIsNoPool) {
  // A pool list without the burst kind.
  TheObjectPoolingManager::Instance->LIST_POOLING_OBECJT.clear();
  // With no pool to draw from, the object must go within two frames instead of waiting out its
  // four bursts, and it must not play their sounds either.
  Burst(4);
  harness->StepFrames(2);
  EXPECT_EQ(World().Find("BigBlood"), nullptr);
  EXPECT_EQ(DeathSounds(), 0);
}

}  // namespace

// ---- Freeze area ----

// The frosty ring grows to the freeze bomb's reach, so the player sees who is caught.
TEST(FreezeAreaTest, GrowsToTheFreezeBombsReach) {
  holdline_test::Harness harness;
  engine::World& world = harness.World();
  {
    engine::World::BuildScope scope(world);
    auto& catalogue = world.CreateObject("TheWeaponManager").AddComponent<TheWeaponManager>();
    catalogue.LIST_WEAPON.emplace_back();  // a non-empty catalogue is not read from files
    SupportData freeze;
    freeze.ORIGINAL_DATA._support = SUPPORT::freeze;
    freeze.fRange = 2.4f;
    catalogue.LIST_SUPPORT.push_back(freeze);
  }
  // The order matters: the catalogue with the freeze range exists first, then the templates, then
  // the pools, and only then is an area taken from a pool.
  RegisterEffectTemplates(world);
  CreateObjectPoolingManagerObject(world);
  // Asks the catalogue for the reach instead of repeating 2.4, so the area is held to whatever
  // range GetRange() reports.
  const float reach = TheWeaponManager::Instance->GetSupport(SUPPORT::freeze)->GetRange();

  engine::SceneObject* area =
      TheObjectPoolingManager::Instance->GetObjectPooling(POOLING_OBJECT::freeze_range)
          ->GetObject();
  area->SetActive(true);
  // Late enough for the ring to have grown, yet the area must still be active to be measured. For
  // a reach of 2.4 the scale should be near 2.4 / 1.5 = 1.6.
  harness.StepSeconds(1.15f);
  ASSERT_TRUE(area->ActiveSelf());
  // The art's ring is 3 units across at scale 1.
  EXPECT_NEAR(area->GetTransform().Scale().x * 1.5f, reach, 0.1f);
}

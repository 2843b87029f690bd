/*
 * Checks the object pools that lend out effects and projectiles, first on a small hand-made
 * manager and then on the battle's own. The manager fills each pool with inactive clones of its
 * template, parked off to one side. GetObject hands out the first one not active in the scene and
 * grows the pool by one when there is none. Asking does not reserve an object: the caller has to
 * activate it, and deactivating it is what gives it back. The battle's tests then check which
 * effects return by themselves and which wait for their user.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/fx/effects.h"
#include "effects_fixture.h"
#include "engine/sprite_renderer.h"

namespace {

using POOLING_OBJECT = TheEnumManager::POOLING_OBJECT;

// ---- A pool of its own: growth, reuse and parking ----

class SmallPoolTest : public testing::Test {
 protected:
  // Builds a manager with two pools, of three objects and of one. The component is added before
  // its list is filled in, so its start-up has to wait for the build scope to close at the end of
  // this method.
  void SetUp() override {
    engine::World& world = harness.World();
    engine::Template dot = world.RegisterTemplate(
        "test/dot", [](engine::World& w, engine::SceneObject* parent) -> engine::SceneObject& {
          return w.CreateObject("Dot", parent);
        });
    engine::World::BuildScope scope(world);
    manager = &world.CreateObject("Pools").AddComponent<TheObjectPoolingManager>();
    TheObjectPoolingManager::PoolingObject pool;
    pool.ePoollingObject = POOLING_OBJECT::text_blood;
    pool.objPrefab = dot;
    // The three slots are empty here. Their number tells the manager how many clones to make.
    pool.LIST_POOL.resize(3);
    manager->LIST_POOLING_OBECJT.push_back(pool);
    // The list took a copy, so the same local now describes the second pool. It keeps the template
    // and changes just the kind and the size.
    pool.ePoollingObject = POOLING_OBJECT::remove_item;
    pool.LIST_POOL.resize(1);
    manager->LIST_POOLING_OBECJT.push_back(pool);
  }

  TheObjectPoolingManager::PoolingObject& Numbers() {
    return *manager->GetObjectPooling(POOLING_OBJECT::text_blood);
  }

  // Activation is what marks the object as in use. Without it the next GetObject would return the
  // same one.
  engine::SceneObject* Take() {
    engine::SceneObject* object = Numbers().GetObject();
    object->SetActive(true);
    return object;
  }

  holdline_test::Harness harness;
  TheObjectPoolingManager* manager = nullptr;
};

TEST_F(SmallPoolTest, FillsEveryPoolWithParkedInactiveClones) {
  EXPECT_EQ(TheObjectPoolingManager::Instance, manager);
  EXPECT_EQ(manager->iTotalObjectPooling, 2);
  ASSERT_EQ(Numbers().iTotalObject, 3);
  for (engine::SceneObject* object : Numbers().LIST_POOL) {
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(object->GetTransform().Position(), TheObjectPoolingManager::kParkingPlace);
  }
}

// Takes four objects from a pool of three, so that the last request finds none free.
TEST_F(SmallPoolTest, GrowsByOneWhenEveryObjectIsInUseAndNeverShrinks) {
  std::vector<engine::SceneObject*> taken;
  for (int i = 0; i < 4; ++i)
    taken.push_back(Take());

  EXPECT_EQ(Numbers().iTotalObject, 4);
  ASSERT_EQ(Numbers().LIST_POOL.size(), 4u);
  EXPECT_EQ(Numbers().LIST_POOL, taken);  // the first three, then the one grown
  // The grown object must be a new one and not one of the three already in use.
  EXPECT_EQ(std::count(taken.begin(), taken.end(), taken[3]), 1);

  for (engine::SceneObject* object : taken)
    object->SetActive(false);
  // A frame passes with everything free, and the pool must still hold all four.
  harness.StepFrames(1);
  EXPECT_EQ(Numbers().iTotalObject, 4);
}

TEST_F(SmallPoolTest, ReusesTheFirstInactiveObjectInListOrder) {
  std::vector<engine::SceneObject*> taken;
  for (int i = 0; i < 4; ++i)
    taken.push_back(Take());
  // The fourth is given back before the second, yet the second comes out first: the order in the
  // list decides, not the order of return.
  taken[3]->SetActive(false);
  taken[1]->SetActive(false);

  // This call just looks. The object stays inactive, so the Take below receives the same one.
  EXPECT_EQ(Numbers().GetObject(), taken[1]);
  EXPECT_EQ(Take(), taken[1]);
  EXPECT_EQ(Take(), taken[3]);
  EXPECT_EQ(Numbers().iTotalObject, 4);
}

TEST_F(SmallPoolTest, AnObjectUnderAnInactiveParentCountsAsFree) {
  engine::SceneObject* taken = Take();
  engine::SceneObject& holder = harness.World().CreateObject("Holder");
  // The object's own active flag stays on and only its parent is switched off, so the pool must
  // judge by the whole hierarchy and not by that flag.
  taken->GetTransform().SetParent(&holder.GetTransform());
  holder.SetActive(false);

  EXPECT_EQ(Numbers().GetObject(), taken);
}

TEST_F(SmallPoolTest, FindsPoolsByKind) {
  // The result must be the address of the list's own entry, since a copy would hide later growth
  // from the manager. A kind without a pool gives null.
  EXPECT_EQ(manager->GetObjectPooling(POOLING_OBJECT::remove_item),
            &manager->LIST_POOLING_OBECJT[1]);
  EXPECT_EQ(manager->GetObjectPooling(POOLING_OBJECT::bullet), nullptr);
}

TEST_F(SmallPoolTest, TheFirstManagerKeepsTheInstance) {
  engine::SceneObject& second = harness.World().CreateObject("SecondPools");
  second.AddComponent<TheObjectPoolingManager>();
  EXPECT_EQ(TheObjectPoolingManager::Instance, manager);

  // Destroying the first manager clears the instance, although a second one still exists: it does
  // not take over.
  harness.World().Destroy(manager->Object());
  harness.StepFrames(1);
  EXPECT_EQ(TheObjectPoolingManager::Instance, nullptr);
}

// ---- The battle's pools ----

using BattlePoolsTest = EffectsWorld;

TEST_F(BattlePoolsTest, EveryKindHasAFilledPoolOfItsOwn) {
  auto& manager = *TheObjectPoolingManager::Instance;
  EXPECT_EQ(manager.iTotalObjectPooling, EnumCount<POOLING_OBJECT>());
  // Runs over each value of the enum, so adding a kind without giving it a pool fails here under
  // its name.
  for (int i = 0; i < EnumCount<POOLING_OBJECT>(); ++i) {
    const auto kind = static_cast<POOLING_OBJECT>(i);
    auto* pool = manager.GetObjectPooling(kind);
    ASSERT_NE(pool, nullptr) << ToString(kind);
    EXPECT_TRUE(pool->objPrefab.Valid()) << ToString(kind);
    EXPECT_GT(pool->iTotalObject, 0) << ToString(kind);
    for (engine::SceneObject* object : pool->LIST_POOL) {
      ASSERT_NE(object, nullptr) << ToString(kind);
      EXPECT_FALSE(object->ActiveSelf()) << ToString(kind);
    }
  }
  EXPECT_FALSE(harness->Logged("POOLING", true));
}

TEST_F(BattlePoolsTest, RareTemplatesAreSet) {
  auto& manager = *TheObjectPoolingManager::Instance;
  EXPECT_TRUE(manager.prefabBigBlood.Valid());
  EXPECT_TRUE(manager.prefabBloodBoss.Valid());
  EXPECT_TRUE(manager.prefabExplosionBoss.Valid());
  EXPECT_TRUE(manager.prefabWhitOfBigBom.Valid());
}

// Each pooled effect hands itself back once it has played, so the pool does not grow.
TEST_F(BattlePoolsTest, PooledEffectsReturnToTheirPoolAfterTheirLife) {
  const POOLING_OBJECT kinds[] = {
      POOLING_OBJECT::exploison_bullet,     POOLING_OBJECT::main_exploison,
      POOLING_OBJECT::main_exploison_small, POOLING_OBJECT::zombie_blood_exploison,
      POOLING_OBJECT::blood_of_zombie,      POOLING_OBJECT::freeze_range,
      POOLING_OBJECT::smock_of_bazoka,      POOLING_OBJECT::text_blood,
      POOLING_OBJECT::remove_item};
  for (POOLING_OBJECT kind : kinds) {
    engine::SceneObject* effect = Pool(kind).GetObject();
    effect->GetTransform().SetPosition({1.0f, 1.0f, 0.0f});
    effect->SetActive(true);
    // Three seconds outlast each of these effects. Being the first free object again then proves
    // that the effect really went back.
    harness->StepSeconds(3.0f);
    EXPECT_FALSE(effect->ActiveSelf()) << ToString(kind);
    EXPECT_EQ(Pool(kind).GetObject(), effect) << ToString(kind);
  }
}

// A reused explosion starts again from its first drawing, not from the smoke it ended on.
TEST_F(BattlePoolsTest, AReusedEffectPlaysFromItsFirstFrame) {
  engine::SceneObject* blast = Pool(POOLING_OBJECT::main_exploison).GetObject();
  auto* art = blast->GetTransform().Find("Sprite")->Object().GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(art, nullptr);
  blast->SetActive(true);
  // At 0.45 s the blast shows its fourth drawing, and by 0.65 s it has ended and switched itself
  // off.
  harness->StepSeconds(0.45f);
  EXPECT_EQ(art->sprite.path, "sprites/battle/effects/explosion_large_4");
  harness->StepSeconds(0.2f);
  ASSERT_FALSE(blast->ActiveSelf());

  ASSERT_EQ(Pool(POOLING_OBJECT::main_exploison).GetObject(), blast);
  blast->SetActive(true);
  // No frame is stepped after the activation, so the reset has to happen on activation itself.
  // Otherwise the old smoke would show for a moment.
  EXPECT_EQ(art->sprite.path, "sprites/battle/effects/explosion_large_1");
}

// Flames and ice stay on their zombie until it hands them back itself.
TEST_F(BattlePoolsTest, FlamesAndIceStayUntilTheZombieLetsThemGo) {
  for (POOLING_OBJECT kind : {POOLING_OBJECT::fire_of_enemies, POOLING_OBJECT::effect_freeze}) {
    engine::SceneObject* effect = Pool(kind).GetObject();
    effect->SetActive(true);
    // This is longer than the 3 s in which the other effects have gone back.
    harness->StepSeconds(5.0f);
    EXPECT_TRUE(effect->ActiveSelf()) << ToString(kind);
  }
}

// The projectiles' own templates, registered before the effects, are the ones pooled.
TEST(PoolTemplatesTest, KeepsATemplateRegisteredFirst) {
  holdline_test::Harness harness;
  engine::World& world = harness.World();
  // The order matters: this template must be registered before the effects register theirs, and
  // both before the manager clones them. The name of the pooled object then tells which of the two
  // was used.
  world.RegisterTemplate(PoolTemplateName(POOLING_OBJECT::bullet),
                         [](engine::World& w, engine::SceneObject* parent) -> engine::SceneObject& {
                           return w.CreateObject("RealBullet", parent);
                         });
  RegisterEffectTemplates(world);
  CreateObjectPoolingManagerObject(world);

  auto* bullets = TheObjectPoolingManager::Instance->GetObjectPooling(POOLING_OBJECT::bullet);
  ASSERT_NE(bullets, nullptr);
  EXPECT_EQ(bullets->GetObject()->Name(), "RealBullet");
}

}  // namespace

/*
 * Exercises the zombie manager's catalogue lookups, pools and wave countdown, then the sprite
 * manager's picture tables, inside the battle world that the level fixture sets up. The pool tests
 * first call InitPool with catalogue entries, then take zombies with GetZombieInPool and run Init
 * on them, which is what makes a taken zombie busy. Setting the status to die frees it for the
 * next taker. Both managers are reached through their static Instance, so the fixture's world must
 * be alive throughout a test.
 */
#include "level_fixture.h"

namespace holdline_test {
namespace {

class ZombiePoolTest : public LevelWorld {
 protected:
  TheZombieManager& Manager() { return *TheZombieManager::Instance; }
  // Takes a zombie from the pool and releases it, so that it is busy.
  Zombie* TakeAndRelease(ZOMBIE kind) {
    Zombie* zombie = Manager().GetZombieInPool(kind);
    // A kind without a pool yields null, which goes back to the caller untouched. Without Init the
    // zombie would still count as free, and the next take could return it again.
    if (zombie) zombie->Init({5.0f, 0.0f}, false);
    return zombie;
  }
};

TEST_F(ZombiePoolTest, TheCatalogueIsReadWhenTheManagerWakes) {
  // The count equals the number of ZOMBIE values, and no InitPool call is needed before catalogue
  // lookups work.
  EXPECT_EQ(Manager().iTotalZombieinGame, EnumCount<ZOMBIE>());
  ZombieData* dog = Manager().GetZombie(ZOMBIE::dog);
  ASSERT_NE(dog, nullptr);
  EXPECT_EQ(dog->eZombie, ZOMBIE::dog);
  EXPECT_EQ(dog->objPrefab, ZombieTemplateName(ZOMBIE::dog));
}

TEST_F(ZombiePoolTest, LookupsStopAtTheCountTakenAtCreation) {
  // Entry 1 is still in the list, yet its lookup gives null: the search is bounded by
  // iTotalZombieinGame and not by the list's size.
  Manager().iTotalZombieinGame = 1;  // as if the catalogue held only its first entry
  EXPECT_NE(Manager().GetZombie(Manager().LIST_ZOMBIE_IN_GAME[0].eZombie), nullptr);
  EXPECT_EQ(Manager().GetZombie(Manager().LIST_ZOMBIE_IN_GAME[1].eZombie), nullptr);
}

TEST_F(ZombiePoolTest, EachKindGetsTenParkedInactiveZombies) {
  Manager().InitPool({Manager().GetZombie(ZOMBIE::zombie_1), Manager().GetZombie(ZOMBIE::dog)});
  // Fatal on mismatch, because the index [1] at the end relies on two pools, kept in the order of
  // the entries given.
  ASSERT_EQ(Manager().LIST_POOL_OF_ZOMBIE.size(), 2u);
  for (UnitZombie& pool : Manager().LIST_POOL_OF_ZOMBIE) {
    EXPECT_EQ(pool.CountZombie, 10);
    ASSERT_EQ(pool.LIST.size(), 10u);
    for (Zombie* zombie : pool.LIST) {
      EXPECT_FALSE(zombie->Object().ActiveSelf());
      EXPECT_FALSE(zombie->ALIVE);
      EXPECT_EQ(zombie->DATA->eZombie, pool._zombie);
      const engine::Vector3 at = zombie->GetTransform().Position();
      EXPECT_FLOAT_EQ(at.x, 100.0f);
      EXPECT_FLOAT_EQ(at.y, 100.0f);
    }
  }
  EXPECT_EQ(Manager().LIST_POOL_OF_ZOMBIE[1]._zombie, ZOMBIE::dog);
}

TEST_F(ZombiePoolTest, APoolHandsOutFreeZombiesAndGrowsByOneWhenAllAreBusy) {
  Manager().InitPool({Manager().GetZombie(ZOMBIE::zombie_1)});
  UnitZombie& pool = *Manager().GetPool(ZOMBIE::zombie_1);
  std::vector<Zombie*> taken;
  for (int i = 0; i < 10; ++i)
    taken.push_back(TakeAndRelease(ZOMBIE::zombie_1));
  // Comparing the pointers in order shows that the search runs from the front of the list and
  // skips the busy ones.
  EXPECT_EQ(taken, pool.LIST);  // in pool order, no growth yet
  EXPECT_EQ(pool.CountZombie, 10);

  Zombie* eleventh = TakeAndRelease(ZOMBIE::zombie_1);
  EXPECT_EQ(pool.CountZombie, 11);
  ASSERT_EQ(pool.LIST.size(), 11u);
  EXPECT_EQ(pool.LIST.back(), eleventh);
  EXPECT_FALSE(eleventh->Object().ActiveSelf());  // the taker activates it

  // A dead one is free again: it is handed out before the pool grows.
  taken[4]->Object().SetActive(true);
  // The other ten stay busy, so getting index 4 back can only come from reuse, and CountZombie
  // stays at 11.
  taken[4]->SetStatus(Zombie::ZOMBIE_STATUS::die);
  EXPECT_EQ(Manager().GetZombieInPool(ZOMBIE::zombie_1), taken[4]);
  EXPECT_EQ(pool.CountZombie, 11);
}

TEST_F(ZombiePoolTest, AKindWithoutAPoolGivesNothing) {
  Manager().InitPool({Manager().GetZombie(ZOMBIE::zombie_1)});
  EXPECT_EQ(Manager().GetZombieInPool(ZOMBIE::dog), nullptr);
}

TEST_F(ZombiePoolTest, ADeathCountsTheWaveDownAndTheLastStartsTheNextRun) {
  TheLevel& lvl = MakeLevel(Definition(2, {ZOMBIE::zombie_1}));
  Manager().iTotalZombieInWave = 2;
  // One zombie serves for both deaths, since the countdown follows the number of events and not
  // who died.
  Zombie& anyone = *Manager().GetPool(ZOMBIE::zombie_1)->LIST[0];
  TheEventManager::ZombieEvent_Die(anyone);
  EXPECT_EQ(Manager().iTotalZombieInWave, 1);
  // This wait is longer than the 0.6 seconds allowed after the second death, so a wave still at -1
  // shows that the first death started nothing.
  harness->StepSeconds(1.0f);
  EXPECT_EQ(lvl.iCurrentWave, -1);
  TheEventManager::ZombieEvent_Die(anyone);
  harness->StepSeconds(0.6f);
  EXPECT_EQ(lvl.iCurrentWave, 0);
}

TEST_F(ZombiePoolTest, BulletSpritesOfTheShootingKinds) {
  const SpriteBullet* acid = Manager().GetSpriteBullet(ZOMBIE::ruoi);
  ASSERT_NE(acid, nullptr);
  EXPECT_EQ(acid->sprBulletSprite.path, "sprites/battle/projectiles/zombie_bullet");
  for (ZOMBIE boss : {ZOMBIE::boss_mug, ZOMBIE::boss_soldier, ZOMBIE::boss_frog}) {
    const SpriteBullet* shot = Manager().GetSpriteBullet(boss);
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(World().resources.Exists(shot->sprBulletSprite.path.Text(), ".svg"));
  }
  EXPECT_EQ(Manager().GetSpriteBullet(ZOMBIE::zombie_1), nullptr);
}

class SpriteManagerTest : public LevelWorld {};

TEST_F(SpriteManagerTest, EveryItemAndSupportHasAPictureThatExists) {
  const TheSpriteManager& sprites = *TheSpriteManager::Instance;
  const ItemsForZombie& items = sprites.ITEM_FOR_ZOMBIE;
  auto exists = [&](const engine::Sprite& s) {
    return World().resources.Exists(s.path.Text(), ".svg") && s.pivot.has_value();
  };
  // Value 0 is the empty choice, which has no picture and gives null, so the three item loops
  // begin at 1. Supports have no such value and begin at 0.
  for (int i = 1; i < EnumCount<TheEnumManager::HAT_OF_ZOMBIE>(); ++i) {
    const auto* hat = items.GetHat(static_cast<TheEnumManager::HAT_OF_ZOMBIE>(i));
    ASSERT_NE(hat, nullptr) << i;
    EXPECT_TRUE(exists(hat->sprSprite)) << hat->sprSprite.path;
  }
  for (int i = 1; i < EnumCount<TheEnumManager::WEAPON_OF_ZOMBIE>(); ++i) {
    const auto* weapon = items.GetWeapon(static_cast<TheEnumManager::WEAPON_OF_ZOMBIE>(i));
    ASSERT_NE(weapon, nullptr) << i;
    EXPECT_TRUE(exists(weapon->sprSprite)) << weapon->sprSprite.path;
  }
  for (int i = 1; i < EnumCount<TheEnumManager::SHIELD_OF_ZOMBIE>(); ++i) {
    const auto* shield = items.GetShield(static_cast<TheEnumManager::SHIELD_OF_ZOMBIE>(i));
    ASSERT_NE(shield, nullptr) << i;
    EXPECT_TRUE(exists(shield->sprSprite)) << shield->sprSprite.path;
  }
  EXPECT_EQ(items.GetHat(TheEnumManager::HAT_OF_ZOMBIE::NO_HAT), nullptr);
  for (int i = 0; i < EnumCount<TheEnumManager::SUPPORT>(); ++i) {
    const auto* support = sprites.GetSpriteOfSupport(static_cast<TheEnumManager::SUPPORT>(i));
    ASSERT_NE(support, nullptr) << i;
    EXPECT_TRUE(World().resources.Exists(support->spriSprite.path.Text(), ".svg"));
  }
}

}  // namespace
}  // namespace holdline_test

/*
 * Checks the item definitions from four sides: values derived from base numbers, levels and star
 * upgrades; the binding of catalogue items to a player record; the authored data; and the messages
 * of failed loads. Derived values ask the upgrade manager through its static Instance, so those
 * tests create it, bind it to a player and then equip upgrades. Binding runs Init on the managers,
 * after which an item's DATA() is the player's own record and changes pass straight through. Most
 * tables use hand-picked numbers whose fractions reveal where a result is truncated.
 */
#include "core/definitions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/catalogues.h"
#include "core/the_player_data.h"
#include "core/the_upgrade_manager.h"
#include "core/the_weapon_manager.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/world.h"

namespace {

using E = TheEnumManager;
using U = E::KIND_OF_UPGRADE;
using L = E::ITEM_LEVEL;

// A world with the authored star-upgrade catalogue bound to a new player record; a test equips
// what it needs.
class UpgradesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    world.log.SetEcho(false);
    // The root comes before the manager, which takes its authored catalogue from these resources.
    world.resources.SetRoot(HOLDLINE_TEST_ASSETS);
    upgrades = &world.CreateObject("upgrades").AddComponent<TheUpgradeManager>();
    // Derived values ask the static IsEquiped, which answers through Instance. If another manager
    // held that place, Equip would change one catalogue while the values were worked out from
    // another.
    ASSERT_EQ(TheUpgradeManager::Instance, upgrades);
    upgrades->Init(player);
  }

  // Clears the whole catalogue before equipping, so a table row does not inherit the upgrades of
  // the row before it. Init must have run first, because the equipped flags live in the player
  // record.
  void Equip(std::vector<U> kinds) {
    for (auto& u : upgrades->LIST_UPGRADE_IN_GAME)
      u.Remove();
    for (U kind : kinds)
      upgrades->GetUpgrade(kind)->Upgrade();
  }

  // Declared before the world so that it is destroyed after it: members go in reverse order, and
  // the managers inside the world are bound to this record.
  ThePlayerData player;
  engine::World world;
  TheUpgradeManager* upgrades = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Derived values

using GunDamageTest = UpgradesFixture;

TEST_F(GunDamageTest, EachDamageUpgradeTruncatesInTurn) {
  struct Case {
    int base;
    std::vector<U> equipped;
    int expected;
  };
  const Case cases[] = {
      {95, {}, 95},
      {95, {U::weapon_damage5}, 99},                        // 99.75
      {95, {U::weapon_damage_10}, 104},                     // 104.5
      {95, {U::weapon_damage5, U::weapon_damage_10}, 108},  // 99, then 108.9
      {95, {U::zombie_damage20, U::grenade_damage25}, 95},  // other upgrades leave guns alone
  };
  for (const Case& c : cases) {
    Equip(c.equipped);
    GunData gun;
    // The table is indexed from zero, so level_4 reads entry 3. The gun is not bound to a player,
    // which GetDamage does not need because the level is passed in.
    gun.LIST_DAMAGE[3] = c.base;
    EXPECT_EQ(gun.GetDamage(L::level_4), c.expected) << "base " << c.base;
  }
}

TEST_F(GunDamageTest, DamageIsWrittenToTheDebugLog) {
  auto& weapons = world.CreateObject("weapons").AddComponent<TheWeaponManager>();
  // A null save callback is accepted here. The price settings are left at their defaults, since
  // damage does not depend on them.
  weapons.Init(player, PriceUnitConfig{}, nullptr);
  world.log.SetCapture(true);
  GunData& ak = *weapons.GetWeapon(E::WEAPON::ak47);
  // Overwrites the authored figure, so the expected 108 holds whatever the data files say.
  ak.LIST_DAMAGE[0] = 95;
  Equip({U::weapon_damage5, U::weapon_damage_10});

  EXPECT_EQ(ak.GetDamage(L::level_1), 108);
  EXPECT_TRUE(world.log.Contains("DAMAGE: 108"));
}

using DefensePointsTest = UpgradesFixture;

TEST_F(DefensePointsTest, BaseGrowsPerLevelAndBothUpgradesApplyBeforeTruncation) {
  struct Case {
    E::DEFENSE defense;
    int base;
    L level;
    std::vector<U> equipped;
    int expected;
  };
  // The expected points fit a fixed step for each level above the first: home 20 (301 + 2 × 20 =
  // 341), thorn 30, metal 35 (450 + 5 × 35 = 625). The metal row proves the single truncation: 625
  // × 1.15 × 1.25 = 898.4 gives 898, while truncating after the first factor would give 718 × 1.25
  // = 897.5, hence 897. The home row with both upgrades gives 490 either way.
  const Case cases[] = {
      {E::DEFENSE::home, 301, L::level_3, {}, 341},
      {E::DEFENSE::home, 301, L::level_3, {U::home_defense15}, 392},                     // 392.15
      {E::DEFENSE::home, 301, L::level_3, {U::home_defense15, U::home_defense25}, 490},  // 490.19
      {E::DEFENSE::home, 301, L::level_3, {U::metal_defense25}, 341},
      {E::DEFENSE::metal, 450, L::level_6, {U::metal_defense15, U::metal_defense25}, 898},
      {E::DEFENSE::thorn, 400, L::level_2, {U::thorn_defense25}, 537},  // 537.5
      {E::DEFENSE::thorn, 400, L::level_2, {U::thorn_defense15}, 494},  // 494.5
      {E::DEFENSE::thorn, 400, L::level_1, {}, 400},
  };
  for (const Case& c : cases) {
    Equip(c.equipped);
    DefenseData defense;
    defense.ORIGINAL_DATA.eDefense = c.defense;
    defense.iBaseDefense = c.base;
    EXPECT_EQ(defense.GetDefense(c.level), c.expected)
        << ToString(c.defense) << " " << ToString(c.level);
  }
}

TEST_F(DefensePointsTest, UnknownDefenseHasNoPoints) {
  DefenseData defense;
  // A value outside the three defences, as a cast can produce. The result is 0 and not the base of
  // 300.
  defense.ORIGINAL_DATA.eDefense = static_cast<E::DEFENSE>(7);
  defense.iBaseDefense = 300;
  EXPECT_EQ(defense.GetDefense(L::level_1), 0);
}

TEST_F(DefensePointsTest, UpgradePriceFollowsThePointsOfTheLevelLeftAndIsFreeAtTheTop) {
  auto& weapons = world.CreateObject("weapons").AddComponent<TheWeaponManager>();
  const PriceUnitConfig prices{0.5f};
  // Init hands the unit price to the catalogue's defences, so this test takes its defence from the
  // manager instead of building a loose one.
  weapons.Init(player, prices, nullptr);
  DefenseData& bound = *weapons.GetDefense(E::DEFENSE::home);
  bound.iBaseDefense = 301;

  Equip({});
  EXPECT_EQ(bound.GetPriceToUpgrade(L::level_3), 170);  // 0.5 × 341
  Equip({U::home_defense25});
  // The points are truncated before pricing: 341 × 1.25 = 426.25 becomes 426, and half of that is
  // 213. Equipping a defence upgrade therefore makes the next level dearer.
  EXPECT_EQ(bound.GetPriceToUpgrade(L::level_3), 213);  // 0.5 × 426, upgrades included
  EXPECT_EQ(bound.GetPriceToUpgrade(L::level_7), 0);
}

TEST(GunPriceTest, UpgradePriceIsTheTableEntryOfTheLevelLeftAndFreeAtTheTop) {
  GunData gun;
  // Six prices serve seven levels, because an entry belongs to the level being left. level_7 has
  // no entry, so the top level has to be answered with 0 before the table is read.
  gun.LIST_UPGRADE_PRICE = {10, 20, 30, 40, 50, 60};
  EXPECT_EQ(gun.GetPriceToUpgrade(L::level_1), 10);
  EXPECT_EQ(gun.GetPriceToUpgrade(L::level_6), 60);
  EXPECT_EQ(gun.GetPriceToUpgrade(L::level_7), 0);
}

using SupportValuesTest = UpgradesFixture;

// Rows pair a support with its own upgrades, then with those of other supports, which must leave
// the authored values alone. Time and range stay fractional (1.6 × 1.25 = 2.0), while damage is
// truncated: 121 × 1.25 = 151.25 gives 151.
TEST_F(SupportValuesTest, EachSupportHearsOnlyItsOwnUpgrades) {
  struct Case {
    E::SUPPORT support;
    std::vector<U> equipped;
    float time, range;
    int damage;
  };
  // Authored: time 4, range 1.6, damage 121 for every support.
  const Case cases[] = {
      {E::SUPPORT::grenade, {}, 4.0f, 1.6f, 121},
      {E::SUPPORT::grenade, {U::grenade_range25, U::grenade_damage25}, 4.0f, 2.0f, 151},
      {E::SUPPORT::grenade, {U::freeze_time50, U::posion_damage50}, 4.0f, 1.6f, 121},
      {E::SUPPORT::freeze, {U::freeze_time50, U::freeze_range25}, 6.0f, 2.0f, 121},
      {E::SUPPORT::freeze, {U::grenade_damage25, U::poision_time25}, 4.0f, 1.6f, 121},
      {E::SUPPORT::poison, {U::poision_time25, U::posion_range25}, 5.0f, 2.0f, 121},
      {E::SUPPORT::poison, {U::posion_damage50}, 4.0f, 1.6f, 181},  // 181.5
      {E::SUPPORT::big_bomb, {U::bigbom_damage25}, 4.0f, 1.6f, 151},
      {E::SUPPORT::big_bomb, {U::grenade_range25, U::freeze_time50}, 4.0f, 1.6f, 121},
  };
  for (const Case& c : cases) {
    Equip(c.equipped);
    SupportData support;
    support.ORIGINAL_DATA._support = c.support;
    support.fEffectTime = 4.0f;
    support.fRange = 1.6f;
    support.iDamage = 121;
    SCOPED_TRACE(std::string(ToString(c.support)));
    EXPECT_FLOAT_EQ(support.GetTime(), c.time);
    EXPECT_FLOAT_EQ(support.GetRange(), c.range);
    EXPECT_EQ(support.GetDamage(), c.damage);
  }
}

using ZombieValuesTest = UpgradesFixture;

TEST_F(ZombieValuesTest, HitPointsGrowWithWaveLevelAndDifficulty) {
  struct Case {
    bool boss;
    int hpBase, level, wave;
    E::DIFFICUFT difficulty;
    int expected;
  };
  // For ordinary zombies the sum is a wave factor × wave + 8 × level + a base factor × base. The
  // factor pairs are 2 and 1 on easy, 3 and 1.5 on normal, 5 and 2 on nightmare, so nightmare
  // gives 5 × 2 + 8 × 3 + 2 × 100 = 234. Bosses take just the base factor: level 9 with wave 4 and
  // level 45 with wave 0 both give 666.
  const Case cases[] = {
      {false, 100, 3, 2, E::DIFFICUFT::normal, 180},  // 3×2 + 8×3 + 1.5×100
      {false, 100, 3, 2, E::DIFFICUFT::easy, 128},
      {false, 100, 3, 2, E::DIFFICUFT::nightmare, 234},
      {false, 75, 1, 0, E::DIFFICUFT::normal, 120},  // 8 + 112.5
      {true, 333, 9, 4, E::DIFFICUFT::easy, 333},
      {true, 333, 9, 4, E::DIFFICUFT::normal, 499},  // 499.5
      {true, 333, 9, 4, E::DIFFICUFT::nightmare, 666},
      {true, 333, 45, 0, E::DIFFICUFT::nightmare, 666},
  };
  for (const Case& c : cases) {
    ZombieData zombie;
    zombie.bIsBoss = c.boss;
    zombie.iHpBase = c.hpBase;
    EXPECT_EQ(zombie.GetHp(c.level, c.wave, c.difficulty), c.expected)
        << (c.boss ? "boss " : "") << c.hpBase << " " << ToString(c.difficulty);
  }
}

TEST_F(ZombieValuesTest, HitPointsRecordTheDifficultyFactors) {
  ZombieData zombie;
  zombie.iHpBase = 100;
  // Called for its side effect: GetHp stores the wave factor in fBienThien and the base factor in
  // fDistanceBaseHp. Wave 0 cancels the first in the sum, yet it is still recorded.
  zombie.GetHp(1, 0, E::DIFFICUFT::nightmare);
  EXPECT_FLOAT_EQ(zombie.fBienThien, 5.0f);
  EXPECT_FLOAT_EQ(zombie.fDistanceBaseHp, 2.0f);
}

TEST_F(ZombieValuesTest, SpeedUpgradesMatchTheWayTheZombieMoves) {
  struct Case {
    bool flying;
    std::vector<U> equipped;
    float expected;
  };
  // Reductions multiply: 2 × 0.9 × 0.8 = 1.44, where adding the percentages would give 1.4. The
  // general upgrade slows both kinds of mover, while the infantry and airforce ones each touch
  // just their own.
  const Case cases[] = {
      {false, {}, 2.0f},
      {false, {U::zombie_all_speed10}, 1.8f},
      {false, {U::zombie_infantry_speed20}, 1.6f},
      {false, {U::zombie_all_speed10, U::zombie_infantry_speed20}, 1.44f},
      {false, {U::zombie_airforce_speed20}, 2.0f},
      {true, {U::zombie_infantry_speed20}, 2.0f},
      {true, {U::zombie_all_speed10, U::zombie_airforce_speed20}, 1.44f},
  };
  for (const Case& c : cases) {
    Equip(c.equipped);
    ZombieData zombie;
    zombie.bIsFlying = c.flying;
    zombie.fSpeed = 2.0f;
    EXPECT_FLOAT_EQ(zombie.GetSpeed(), c.expected);
  }
}

TEST_F(ZombieValuesTest, DamageUpgradeWeakensEveryBlow) {
  ZombieData zombie;
  zombie.fDamage = 12.5f;
  // Zombie damage stays fractional, unlike gun damage. The same object then gives 12.5 × 0.8 = 10
  // after Equip, so upgrades are looked up at the call and not stored when the zombie is made.
  EXPECT_FLOAT_EQ(zombie.GetDamage(), 12.5f);
  Equip({U::zombie_damage20});
  EXPECT_FLOAT_EQ(zombie.GetDamage(), 10.0f);
}

TEST(SingletonTest, SecondWeaponManagerRemovesItsOwnObject) {
  engine::World world;
  world.log.SetEcho(false);
  world.resources.SetRoot(HOLDLINE_TEST_ASSETS);
  auto& first = world.CreateObject("first").AddComponent<TheWeaponManager>();
  // Waking while Instance is already taken makes the newcomer mark its own object as destroyed and
  // leave the first manager in place. Code that adds a second one must not go on using it.
  auto& copy = world.CreateObject("copy").AddComponent<TheWeaponManager>();
  EXPECT_EQ(TheWeaponManager::Instance, &first);
  EXPECT_TRUE(copy.Object().IsDestroyed());
  EXPECT_TRUE(first.Object().IsKeptAcrossScenes());
  EXPECT_EQ(first.LIST_WEAPON.size(), 10u) << "the catalogue is read on awaking";
}

TEST(UpgradeAbsentTest, WithoutAnUpgradeCatalogueNothingIsEquipped) {
  // Depends on earlier tests' worlds having cleared the static Instance when they were destroyed.
  // With no manager, IsEquiped answers false, so base values come through unchanged.
  ASSERT_EQ(TheUpgradeManager::Instance, nullptr);
  EXPECT_FALSE(TheUpgradeManager::IsEquiped(U::weapon_damage5));
  GunData gun;
  gun.LIST_DAMAGE[0] = 95;
  EXPECT_EQ(gun.GetDamage(L::level_1), 95);
}

TEST(VictoryGemTest, ShareOfTheBaseByDefenceLeftButNeverBelowTen) {
  struct Case {
    float fraction;
    int base, expected;
  };
  // The share is truncated, so half of 45 is 22. The floor of ten applies last and can exceed the
  // base itself: a full share of 5 still pays 10.
  const Case cases[] = {
      {1.0f, 40, 40},  {0.5f, 45, 22}, {0.33f, 100, 33},
      {0.0f, 120, 10}, {1.0f, 5, 10},  {0.2f, 60, 12},
  };
  for (const Case& c : cases) {
    RewardData reward;
    reward.iValue = c.base;
    EXPECT_EQ(reward.GetVictoryGem(c.fraction), c.expected) << c.fraction << " of " << c.base;
  }
}

TEST(ItemChanceTest, NoItemNeverAndCertainItemAlwaysWithoutADraw) {
  engine::Random random;
  random.Seed(7);
  LevelData::Zombie zombie;
  zombie.eHat = E::HAT_OF_ZOMBIE::Hat_Viking;
  zombie.fPercent_HasHat = 1.0f;
  zombie.eShield = E::SHIELD_OF_ZOMBIE::NO_SHIELD;
  zombie.fPercent_HasShield = 1.0f;
  // A marker outside the 0 to 1 range of real draws, so finding it unchanged later shows that
  // nothing was stored.
  zombie._randomValue = -1.0f;

  for (int i = 0; i < 20; ++i) {
    EXPECT_TRUE(zombie.IsHat(random));
    EXPECT_FALSE(zombie.IsShield(random));
  }
  EXPECT_EQ(zombie._randomValue, -1.0f) << "no draw was made";
  // A twin generator with the same seed gives the same next number only if the first has not been
  // advanced. A needless draw for a certain or absent item would shift the later random results of
  // a level.
  engine::Random untouched;
  untouched.Seed(7);
  EXPECT_EQ(random.Range(0, 1000000), untouched.Range(0, 1000000));
}

TEST(ItemChanceTest, DrawIsKeptAndComparedWithTheChance) {
  engine::Random random;
  random.Seed(11);
  LevelData::Zombie zombie;
  zombie.eWeapon = E::WEAPON_OF_ZOMBIE::Weapon_Cole;
  zombie.fPercent_HasWeapon = 0.3f;
  int worn = 0;
  for (int i = 0; i < 1000; ++i) {
    const bool has = zombie.IsWeapon(random);
    EXPECT_GE(zombie._randomValue, 0.0f);
    EXPECT_LE(zombie._randomValue, 1.0f);
    // The comparison includes the chance itself. A new draw overwrites _randomValue on each call,
    // so the field explains just the latest answer.
    EXPECT_EQ(has, zombie._randomValue <= 0.3f);
    worn += has;
  }
  // About 300 of 1000 are expected at a chance of 0.3. The bounds are wide, and the fixed seed
  // makes the count repeatable.
  EXPECT_GT(worn, 200);
  EXPECT_LT(worn, 400);
}

TEST(LevelDataTest, GetZombieFindsTheFirstEntryOfAKind) {
  LevelData level;
  level.LIST_ZOMBIE_IN_LEVEL.resize(3);
  level.LIST_ZOMBIE_IN_LEVEL[0].ZOMBIE = E::ZOMBIE::dog;
  level.LIST_ZOMBIE_IN_LEVEL[1].ZOMBIE = E::ZOMBIE::ruoi;
  level.LIST_ZOMBIE_IN_LEVEL[2].ZOMBIE = E::ZOMBIE::ruoi;
  // Two entries share this kind, and the address shows that the earlier one wins. The result
  // points into the level's own list, so it is not a copy.
  EXPECT_EQ(level.GetZombie(E::ZOMBIE::ruoi), &level.LIST_ZOMBIE_IN_LEVEL[1]);
  EXPECT_EQ(level.GetZombie(E::ZOMBIE::boss_frog), nullptr);
}

TEST(InfoGameTest, LikeLinkIsTheStorePageOfTheBundle) {
  InfoGame info;
  info.strBundleId = "example.holdline.game";
  EXPECT_EQ(info.strLinkLike(), std::string(InfoGame::kStoreLinkPrefix) + "example.holdline.game");
  // The link ends with the last letter of the bundle id, so nothing is appended after it.
  EXPECT_EQ(info.strLinkLike().back(), 'e');
  EXPECT_NE(std::string(InfoGame::kStoreLinkPrefix).find("id="), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// Binding to the player record, with the authored catalogue

class BindingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.log.SetEcho(false);
    // Must precede the managers: the weapon catalogue is read as its component wakes, and the
    // files are looked up under this root.
    world.resources.SetRoot(HOLDLINE_TEST_ASSETS);
    SceneObject& managers = world.CreateObject("managers");
    weapons = &managers.AddComponent<TheWeaponManager>();
    upgrades = &managers.AddComponent<TheUpgradeManager>();
    prices = LoadPriceUnitConfig(world.resources);
    // Installed before Bind, so an announcement made during binding would be caught in the list as
    // well.
    weapons->SetRewardPresenter([this](E::REWARD r) { presented.push_back(r); });
  }

  // Kept apart from SetUp so that a test can first fill the player record or alter the catalogue.
  // The save callback goes to the weapon manager alone, and the counter records each time it is
  // called.
  void Bind() {
    weapons->Init(player, prices, [this] { ++saves; });
    upgrades->Init(player);
  }

  using SceneObject = engine::SceneObject;
  ThePlayerData player;
  engine::World world;
  TheWeaponManager* weapons = nullptr;
  TheUpgradeManager* upgrades = nullptr;
  PriceUnitConfig prices;
  std::vector<E::REWARD> presented;
  int saves = 0;
};

TEST_F(BindingTest, NewGameReceivesOneAuthoredStartingStatePerItem) {
  weapons->LIST_WEAPON[0].ORIGINAL_DATA.iCurrentAmmoInMagazin = 7;  // never copied
  Bind();

  ASSERT_EQ(player.LIST_WEAPON.size(), weapons->LIST_WEAPON.size());
  for (std::size_t i = 0; i < weapons->LIST_WEAPON.size(); ++i) {
    GunData& gun = weapons->LIST_WEAPON[i];
    WeData expected = gun.ORIGINAL_DATA;
    expected.iCurrentAmmoInMagazin = 0;
    EXPECT_EQ(player.LIST_WEAPON[i], expected);
    // Addresses are compared, not values: an equal copy would pass the check above, but writes
    // through DATA would then miss the player record.
    EXPECT_EQ(&gun.DATA(), &player.LIST_WEAPON[i]) << "DATA is the player's own record";
  }
  ASSERT_EQ(player.LIST_DEFENSE.size(), weapons->LIST_DEFENSE.size());
  for (std::size_t i = 0; i < weapons->LIST_DEFENSE.size(); ++i) {
    EXPECT_EQ(player.LIST_DEFENSE[i], weapons->LIST_DEFENSE[i].ORIGINAL_DATA);
    EXPECT_EQ(&weapons->LIST_DEFENSE[i].DATA(), &player.LIST_DEFENSE[i]);
  }
  ASSERT_EQ(player.LIST_SUPPORT.size(), weapons->LIST_SUPPORT.size());
  for (std::size_t i = 0; i < weapons->LIST_SUPPORT.size(); ++i) {
    EXPECT_EQ(player.LIST_SUPPORT[i], weapons->LIST_SUPPORT[i].ORIGINAL_DATA);
    EXPECT_EQ(&weapons->LIST_SUPPORT[i].DATA(), &player.LIST_SUPPORT[i]);
  }
  ASSERT_EQ(player.LIST_UPGRADE.size(), upgrades->LIST_UPGRADE_IN_GAME.size());
  for (std::size_t i = 0; i < upgrades->LIST_UPGRADE_IN_GAME.size(); ++i)
    EXPECT_EQ(player.LIST_UPGRADE[i], upgrades->LIST_UPGRADE_IN_GAME[i].ORIGINAL_DATA);

  // The default shotgun is the one gun whose starting state is equipped.
  ASSERT_EQ(weapons->LIST_EQUIPED_WEAPON.size(), 1u);
  EXPECT_EQ(weapons->LIST_EQUIPED_WEAPON[0]->DATA().eWeapon, E::WEAPON::shotgun);
  EXPECT_EQ(saves, 1) << "binding ends with a save";
  EXPECT_TRUE(presented.empty()) << "binding announces nothing";
}

TEST_F(BindingTest, LoadedGameKeepsItsStatesAndGainsItemsAddedLater) {
  WeData savedAk{E::WEAPON::ak47, L::level_4, true, true, 33, 12, false};
  WeData savedP90{E::WEAPON::fn_p90, L::level_2, true, true, 5, 0, false};
  // A short save: two guns, and one record each for defences, upgrades and supports. Binding has
  // to match records by kind, since a position in the save says nothing about the position in the
  // catalogue.
  player.LIST_WEAPON = {savedAk, savedP90};  // saved in another order than the catalogue's
  player.LIST_DEFENSE = {DeData{E::DEFENSE::metal, L::level_3, false, true, true}};
  player.LIST_UPGRADE = {Updata{U::zombie_damage20, true}};
  player.LIST_SUPPORT = {SuData{E::SUPPORT::poison, 9}};
  Bind();

  // Saved records keep their place and content, and missing ones are added without disturbing
  // them.
  EXPECT_EQ(player.LIST_WEAPON[0], savedAk);
  EXPECT_EQ(&weapons->GetWeapon(E::WEAPON::ak47)->DATA(), &player.LIST_WEAPON[0]);
  EXPECT_EQ(player.LIST_WEAPON.size(), weapons->LIST_WEAPON.size());
  const WeData* stun = player.GetWeapon(E::WEAPON::stun_gun);
  ASSERT_NE(stun, nullptr) << "an item the save does not know gets its starting state";
  EXPECT_FALSE(stun->bUnlocked);

  // Equipped guns come in catalogue order, whatever the order of the saved list.
  std::vector<E::WEAPON> equipped;
  for (GunData* gun : weapons->LIST_EQUIPED_WEAPON)
    equipped.push_back(gun->DATA().eWeapon);
  std::vector<E::WEAPON> catalogueOrder;
  for (GunData& gun : weapons->LIST_WEAPON)
    if (gun.DATA().bEquiped) catalogueOrder.push_back(gun.DATA().eWeapon);
  EXPECT_EQ(equipped, catalogueOrder);
  // The shotgun is absent from the save, so it arrives with its starting state, which is equipped,
  // and joins the two saved guns.
  EXPECT_EQ(equipped.size(), 3u);  // shotgun (new), fn_p90, ak47

  EXPECT_EQ(player.GetDefense(E::DEFENSE::metal)->eLevel, L::level_3);
  EXPECT_EQ(player.GetSupport(E::SUPPORT::poison)->iCurrentValue, 9);
  EXPECT_TRUE(upgrades->GetUpgrade(U::zombie_damage20)->bEQUIPED());
  EXPECT_FALSE(upgrades->GetUpgrade(U::weapon_damage5)->bEQUIPED());

  // Changes through DATA are changes of the player record.
  weapons->GetSupport(E::SUPPORT::poison)->DATA().iCurrentValue = 1;
  EXPECT_EQ(player.GetSupport(E::SUPPORT::poison)->iCurrentValue, 1);
}

// Init can run again on the same managers and player. It has to find the existing records instead
// of adding new ones, and must not list the equipped shotgun a second time.
TEST_F(BindingTest, BindingTwiceNeitherDuplicatesRecordsNorEquippedGuns) {
  Bind();
  Bind();
  EXPECT_EQ(player.LIST_WEAPON.size(), weapons->LIST_WEAPON.size());
  EXPECT_EQ(player.LIST_UPGRADE.size(), upgrades->LIST_UPGRADE_IN_GAME.size());
  EXPECT_EQ(weapons->LIST_EQUIPED_WEAPON.size(), 1u);
}

TEST_F(BindingTest, UpgradeStateIsThePlayersAndStarsCountOnlyEquippedOnes) {
  Bind();
  UpgradeData& cheap = *upgrades->GetUpgrade(U::zombie_all_speed10);
  UpgradeData& dear = *upgrades->GetUpgrade(U::zombie_damage20);
  EXPECT_EQ(upgrades->GetTotalStarEquied(), 0);

  cheap.Upgrade();
  dear.Upgrade();
  EXPECT_TRUE(player.GetUpgarde(U::zombie_damage20)->bEquiped);
  // The total is the sum of the stars of the equipped upgrades, so it follows Upgrade and Remove
  // without a new Init.
  EXPECT_EQ(upgrades->GetTotalStarEquied(), cheap.iStar + dear.iStar);
  EXPECT_TRUE(TheUpgradeManager::IsEquiped(U::zombie_damage20));

  dear.Remove();
  EXPECT_FALSE(player.GetUpgarde(U::zombie_damage20)->bEquiped);
  EXPECT_EQ(upgrades->GetTotalStarEquied(), cheap.iStar);
}

TEST_F(BindingTest, UnlockingAnnouncesItsRewardOnce) {
  Bind();
  GunData& p90 = *weapons->GetWeapon(E::WEAPON::fn_p90);
  p90.bUNLOCKED(true);
  // Only the change from locked to unlocked announces, so repeating the call adds nothing to the
  // list.
  p90.bUNLOCKED(true);
  EXPECT_TRUE(player.GetWeapon(E::WEAPON::fn_p90)->bUnlocked);

  p90.bUNLOCKED(false);  // locking again announces nothing
  EXPECT_FALSE(p90.bUNLOCKED());

  weapons->GetDefense(E::DEFENSE::thorn)->bUNLOCKED(true);
  // Home starts unlocked. Clearing the flag through DATA skips the setter and makes the next call
  // a real unlock, so the silence that follows comes from home having no reward and not from an
  // unchanged state.
  weapons->GetDefense(E::DEFENSE::home)->DATA().bUnlocked = false;
  weapons->GetDefense(E::DEFENSE::home)->bUNLOCKED(true);  // home has no reward
  EXPECT_TRUE(weapons->GetDefense(E::DEFENSE::home)->bUNLOCKED());

  EXPECT_EQ(presented,
            (std::vector<E::REWARD>{E::REWARD::unlock_gun_ar15, E::REWARD::unlock_defense_thorn}));
}

TEST_F(BindingTest, EveryGunAndDefenseAnnouncesItsOwnReward) {
  // The pairs cannot be worked out from the names: colt_python announces unlock_gun_glock and
  // fn_p90 announces unlock_gun_ar15. A new gun needs its own pairing here.
  const std::pair<E::WEAPON, E::REWARD> guns[] = {
      {E::WEAPON::colt_python, E::REWARD::unlock_gun_glock},
      {E::WEAPON::shotgun, E::REWARD::unlock_gun_shotgun},
      {E::WEAPON::shotgun2barrel, E::REWARD::unlock_gun_double_shotgun},
      {E::WEAPON::fn_p90, E::REWARD::unlock_gun_ar15},
      {E::WEAPON::ak47, E::REWARD::unlock_gun_ak47},
      {E::WEAPON::m16, E::REWARD::unlock_gun_m16},
      {E::WEAPON::m134, E::REWARD::unlock_gun_minigun},
      {E::WEAPON::firegun, E::REWARD::unlock_gun_firegun},
      {E::WEAPON::bazoka, E::REWARD::unlock_gun_bazoka},
      {E::WEAPON::stun_gun, E::REWARD::unlock_gun_electric},
  };
  Bind();
  for (auto [weapon, reward] : guns) {
    presented.clear();
    GunData& gun = *weapons->GetWeapon(weapon);
    // Locks the gun first, because one that is already unlocked, such as the shotgun, would
    // announce nothing.
    gun.DATA().bUnlocked = false;
    gun.bUNLOCKED(true);
    EXPECT_EQ(presented, std::vector<E::REWARD>{reward}) << ToString(weapon);
  }
  presented.clear();
  weapons->GetDefense(E::DEFENSE::metal)->bUNLOCKED(true);
  EXPECT_EQ(presented, std::vector<E::REWARD>{E::REWARD::unlock_defense_metal});
}

TEST_F(BindingTest, ProgressUnlocksAtExactlyTheWonLevelsNeededAndSaves) {
  struct Case {
    int wonLevels;
    bool onlyForGems;
    bool unlocks;
  };
  // The threshold is two won levels: 1 is too few, while 2 and 3 both unlock. An item sold only
  // for gems stays locked even at 40.
  const Case cases[] = {{0, false, false}, {1, false, false}, {2, false, true},
                        {3, false, true},  {2, true, false},  {40, true, false}};
  for (const Case& c : cases) {
    ThePlayerData fresh;
    // Replaces the whole record, so unlocks from the row before are gone. Bind has to follow, to
    // give the items records in the new content.
    player = fresh;
    Bind();
    // Reset after Bind, because binding itself saves once and would spoil the count below.
    saves = 0;
    presented.clear();
    // Won levels are counted by the number of entries in LIST_STAR, one for each level.
    player.LIST_STAR.assign(c.wonLevels, 1);
    GunData& gun = *weapons->GetWeapon(E::WEAPON::m16);
    gun.iLevelToUnlock = 2;
    gun.bIsOnlyCoinUnlock = c.onlyForGems;
    DefenseData& thorn = *weapons->GetDefense(E::DEFENSE::thorn);
    thorn.iLevelToUnlock = 2;
    thorn.bIsOnlyCoinUnlock = c.onlyForGems;

    gun.CheckUnlockWithLevel();
    thorn.CheckUnlockWithLevel();
    SCOPED_TRACE(::testing::Message() << c.wonLevels << " won, gems only " << c.onlyForGems);
    EXPECT_EQ(gun.bUNLOCKED(), c.unlocks);
    EXPECT_EQ(thorn.bUNLOCKED(), c.unlocks);
    // The gun and the defence each save when they unlock, hence two. A check that unlocks nothing
    // must not save.
    EXPECT_EQ(saves, c.unlocks ? 2 : 0);
    EXPECT_EQ(presented.size(), c.unlocks ? 2u : 0u);

    gun.CheckUnlockWithLevel();  // already unlocked: nothing more
    EXPECT_EQ(saves, c.unlocks ? 2 : 0);
  }
}

// ---------------------------------------------------------------------------------------------
// The authored content itself

TEST(AuthoredContentTest, StartingItemsAndUnlockOrderGiveSomethingNewEveryFewLevels) {
  const engine::Resources resources(HOLDLINE_TEST_ASSETS);
  const auto guns = ReadGuns(DataReader::Load(resources, "data/guns"));
  const auto defenses = ReadDefenses(DataReader::Load(resources, "data/defenses"));
  // Returns a copy and dereferences the search result without a test, so it may be asked only for
  // kinds that the catalogue holds.
  auto gun = [&](E::WEAPON w) {
    return *std::find_if(guns.begin(), guns.end(),
                         [w](const GunData& g) { return g.ORIGINAL_DATA.eWeapon == w; });
  };

  const GunData shotgun = gun(E::WEAPON::shotgun);
  EXPECT_TRUE(shotgun.ORIGINAL_DATA.bUnlocked && shotgun.ORIGINAL_DATA.bEquiped &&
              shotgun.ORIGINAL_DATA.bIsDefaultGun);
  EXPECT_EQ(gun(E::WEAPON::fn_p90).iLevelToUnlock, 1);
  const DefenseData& home = defenses[0];
  ASSERT_EQ(home.ORIGINAL_DATA.eDefense, E::DEFENSE::home);
  EXPECT_TRUE(home.ORIGINAL_DATA.bDefault && home.ORIGINAL_DATA.bUnlocked &&
              home.ORIGINAL_DATA.bEquiped);

  std::vector<int> unlockLevels;
  for (const GunData& other : guns) {
    SCOPED_TRACE(other.strNAME);
    if (other.ORIGINAL_DATA.eWeapon == E::WEAPON::shotgun) continue;
    EXPECT_FALSE(other.ORIGINAL_DATA.bUnlocked || other.ORIGINAL_DATA.bEquiped ||
                 other.ORIGINAL_DATA.bIsDefaultGun);
    EXPECT_GT(other.iPriceToUnlock, 0);
    EXPECT_GT(other.ORIGINAL_DATA.iCurrentAmmo, 0);
    // The starting ammunition must be above zero and must fit the gun's own limit.
    EXPECT_LE(other.ORIGINAL_DATA.iCurrentAmmo, other.iMaxAmmo);
    unlockLevels.push_back(other.iLevelToUnlock);
  }
  // Sorting makes neighbours comparable whatever the file order. The strict comparison then
  // rejects two guns at one level, and the limit of 6 keeps the gaps short: unlocks at 4 and 10
  // pass, 4 and 11 fail.
  std::sort(unlockLevels.begin(), unlockLevels.end());
  for (std::size_t i = 1; i < unlockLevels.size(); ++i) {
    EXPECT_GT(unlockLevels[i], unlockLevels[i - 1]);
    EXPECT_LE(unlockLevels[i] - unlockLevels[i - 1], 6) << "a long wait without a new gun";
  }
  EXPECT_LE(unlockLevels.back(), 45);
}

TEST(AuthoredContentTest, EveryUpgradeStepBuysMoreDamageForMoreGems) {
  const engine::Resources resources(HOLDLINE_TEST_ASSETS);
  for (const GunData& gun : ReadGuns(DataReader::Load(resources, "data/guns"))) {
    SCOPED_TRACE(gun.strNAME);
    for (int level = 1; level < kItemLevelCount; ++level)
      EXPECT_GT(gun.LIST_DAMAGE[level], gun.LIST_DAMAGE[level - 1]);
    // One step fewer than there are levels, since nothing is bought at the top. Prices must rise
    // strictly, just as damage does above.
    for (int level = 0; level < kItemLevelCount - 1; ++level) {
      EXPECT_GT(gun.LIST_UPGRADE_PRICE[level], 0);
      if (level > 0) {
        EXPECT_GT(gun.LIST_UPGRADE_PRICE[level], gun.LIST_UPGRADE_PRICE[level - 1]);
      }
    }
  }
}

TEST(AuthoredContentTest, EveryCatalogueLoadsWithOneRecordPerKey) {
  engine::Resources resources(HOLDLINE_TEST_ASSETS);
  EXPECT_EQ(LoadZombies(resources).size(), 14u);
  const auto rewards = LoadRewards(resources);
  // Fatal on mismatch, because the loop below indexes the list directly. Day 1 of the check-in
  // rewards sits at index 20, so inserting a reward ahead of them shifts the days.
  ASSERT_EQ(rewards.size(), 56u);
  for (int day = 1; day <= E::kCheckInDays; ++day)
    EXPECT_GT(rewards[19 + day].iValue, 0);
  const InfoGame info = LoadInfoGame(resources);
  EXPECT_EQ(info.NAME_GAME, "Holdline");
  EXPECT_GT(LoadPriceUnitConfig(resources).fUnitPriceGem_Defense, 0.0f);
  EXPECT_EQ(ReadUpgrades(DataReader::Load(resources, "data/upgrades")).size(), 20u);
  EXPECT_EQ(ReadSupports(DataReader::Load(resources, "data/supports")).size(), 4u);
}

// ---------------------------------------------------------------------------------------------
// Load checks: one clear message naming the file and the field

std::string LoadError(const std::string& text) {
  try {
    ReadDefenses(DataReader::Parse(text, "data/defenses.json"));
  } catch (const AuthoredDataError& error) {
    return error.what();
  }
  return "";
}

// Wraps the given home record in a complete catalogue with valid metal and thorn records, so a
// fault can come only from home. Home stands first, which is why the messages name
// LIST_DEFENSE[0].
std::string DefenseJson(const std::string& home) {
  const std::string rest =
      R"({"ORIGINAL_DATA": {"eDefense": "%", "eLevel": "level_1", "bDefault": false,
          "bUnlocked": false, "bEquiped": false}, "strName": "x", "bjPrefab": "x", "sprIcon": "x",
          "iBaseDefense": 1, "bIsOnlyCoinUnlock": false, "iLevelToUnlock": 1, "iPriteToUnlock": 1})";
  auto other = [&](const std::string& name) {
    std::string s = rest;
    // The first percent sign marks the place of the kind's name and is replaced once.
    s.replace(s.find('%'), 1, name);
    return s;
  };
  return R"({"LIST_DEFENSE": [)" + home + "," + other("metal") + "," + other("thorn") + "]}";
}

TEST(LoadCheckTest, EachFaultGivesOneMessageNamingFileAndField) {
  const std::string good =
      R"({"ORIGINAL_DATA": {"eDefense": "home", "eLevel": "level_1", "bDefault": true,
          "bUnlocked": true, "bEquiped": true}, "strName": "Wall", "bjPrefab": "t", "sprIcon": "s",
          "iBaseDefense": 300, "bIsOnlyCoinUnlock": false, "iLevelToUnlock": 0, "iPriteToUnlock": 0})";
  // The unaltered record must load cleanly, otherwise the cases below could fail for a reason
  // other than the fault they introduce.
  ASSERT_EQ(LoadError(DefenseJson(good)), "");

  auto with = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    // Changes the first match only. A pattern that no longer occurs in the good record makes
    // replace throw std::out_of_range, so an outdated case fails loudly instead of testing
    // unaltered text.
    s.replace(s.find(from), from.size(), to);
    return DefenseJson(s);
  };
  struct Case {
    std::string text, message;
  };
  // The cases cover a missing field, an unknown enum name, text in place of a number, a kind
  // without a record and cut-off JSON. Renaming home to metal leaves two metal records, and the
  // message expected is the one about the absent home.
  const Case cases[] = {
      {with(R"("iBaseDefense": 300, )", ""),
       "data/defenses.json: LIST_DEFENSE[0].iBaseDefense: missing"},
      {with(R"("eLevel": "level_1")", R"("eLevel": "level_8")"),
       "data/defenses.json: LIST_DEFENSE[0].ORIGINAL_DATA.eLevel: unknown ITEM_LEVEL name "
       "'level_8'"},
      {with(R"("iBaseDefense": 300)", R"("iBaseDefense": "300")"),
       "data/defenses.json: LIST_DEFENSE[0].iBaseDefense: expected a whole number"},
      {with(R"("eDefense": "home")", R"("eDefense": "metal")"),
       "data/defenses.json: LIST_DEFENSE: no record for home"},
      {"{\"LIST_DEFENSE\": [", "data/defenses.json: not valid JSON"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LoadError(c.text), c.message);
}

TEST(LoadCheckTest, TableOfTheWrongLengthIsNamed) {
  const DataReader file =
      DataReader::Parse(R"({"gun": {"LIST_DAMAGE": [1, 2, 3, 4, 5, 6]}})", "data/guns.json");
  try {
    // The length comes from the template argument, 7 here against 6 entries given. The result is
    // dropped because the call should throw, and the next line is reached only if it does not.
    file.Object("gun").IntTable<kItemLevelCount>("LIST_DAMAGE");
    FAIL() << "a short table was accepted";
  } catch (const AuthoredDataError& error) {
    EXPECT_STREQ(error.what(), "data/guns.json: gun.LIST_DAMAGE: expected 7 entries, found 6");
  }
}

TEST(LoadCheckTest, MissingFileIsNamed) {
  // The output folder serves as a root without a rewards file. The message names the path relative
  // to the root, with the .json ending added.
  engine::Resources resources(HOLDLINE_TEST_OUTPUT);
  try {
    LoadRewards(resources);
    FAIL() << "a missing file was accepted";
  } catch (const AuthoredDataError& error) {
    EXPECT_STREQ(error.what(), "data/rewards.json: file not found");
  }
}

}  // namespace

// The campaign player's shopping: what it carries, when it buys bullets, and what it saves for.

#include "sim/armory_plan.h"

#include <gtest/gtest.h>

#include "core/the_weapon_manager.h"
#include "support/harness.h"

namespace {

using holdline_test::Harness;
using Kind = ArmoryErrand::Kind;
using WEAPON = TheEnumManager::WEAPON;
using SUPPORT = TheEnumManager::SUPPORT;

GunData Gun(WEAPON kind, int damage, float cadence, int ammo = 0) {
  GunData gun;
  gun.ORIGINAL_DATA.eWeapon = kind;
  gun.ORIGINAL_DATA.bUnlocked = true;
  gun.ORIGINAL_DATA.iCurrentAmmo = ammo;
  gun.strNAME = std::string(ToString(kind));
  gun.fTimeloadOrBullet = cadence;
  gun.LIST_DAMAGE = {damage,     damage * 2, damage * 3, damage * 4,
                     damage * 5, damage * 6, damage * 7};
  gun.LIST_UPGRADE_PRICE = {100, 200, 300, 400, 500, 600};
  gun.iMaxAmmo = 1000;
  gun.iAmmoToBuy = 100;
  gun.iPriceToBuyAmmo = 30;
  return gun;
}

SupportData Grenades(int held) {
  SupportData support;
  support.ORIGINAL_DATA = {SUPPORT::grenade, held};
  support.strName = "Grenade";
  support.iPrice = 10;
  support.iMaxValue = 20;
  return support;
}

class ArmoryPlanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::BuildScope scope(harness.World());
    weapons = &harness.World().CreateObject("TheWeaponManager").AddComponent<TheWeaponManager>();
  }

  // The default gun, then the others, equipped as `equipped` says; no walls, no supports.
  void Own(std::vector<GunData> guns, std::vector<bool> equipped = {}) {
    weapons->LIST_DEFENSE.clear();
    weapons->LIST_SUPPORT.clear();
    weapons->LIST_WEAPON = std::move(guns);
    weapons->LIST_WEAPON.front().ORIGINAL_DATA.bIsDefaultGun = true;
    weapons->LIST_EQUIPED_WEAPON.clear();
    for (std::size_t i = 0; i < weapons->LIST_WEAPON.size(); ++i) {
      GunData& gun = weapons->LIST_WEAPON[i];
      gun.ORIGINAL_DATA.bEquiped = i == 0 || (i < equipped.size() && equipped[i]);
      if (gun.ORIGINAL_DATA.bEquiped) weapons->LIST_EQUIPED_WEAPON.push_back(&gun);
    }
  }

  Harness harness;
  TheWeaponManager* weapons = nullptr;
};

TEST_F(ArmoryPlanTest, GunsAreWeighedAsTheFingerFiresThem) {
  Own({Gun(WEAPON::shotgun, 10, 1.0f), Gun(WEAPON::m134, 20, 0.05f), Gun(WEAPON::ak47, 45, 0.15f)});
  // Held as fast as it goes, the minigun's 400 a second beat the rifle's 300...
  EXPECT_EQ(ArmoryPlan(0.0f).GunsToCarry(*weapons).front()->DATA().eWeapon, WEAPON::m134);
  // ...but a finger that taps every 0.15 s fires both alike, and the rifle hits harder.
  EXPECT_EQ(ArmoryPlan(0.15f).GunsToCarry(*weapons).front()->DATA().eWeapon, WEAPON::ak47);
}

TEST_F(ArmoryPlanTest, AStrongerGunTakesTheSlotOfAWeakerOne) {
  Own({Gun(WEAPON::shotgun, 10, 1.0f), Gun(WEAPON::fn_p90, 10, 0.5f), Gun(WEAPON::m16, 11, 0.5f),
       Gun(WEAPON::colt_python, 12, 0.5f), Gun(WEAPON::ak47, 50, 0.5f)},
      {false, true, true, true, false});
  const std::optional<ArmoryErrand> errand = ArmoryPlan(0.0f).Next(*weapons, 0);
  ASSERT_TRUE(errand);
  EXPECT_EQ(errand->kind, Kind::unequipGun);
  EXPECT_EQ(errand->gun->DATA().eWeapon, WEAPON::fn_p90);
}

TEST_F(ArmoryPlanTest, BulletsOnlyForAGunWorthThem) {
  struct Case {
    const char* name;
    int rifleDamage;
    int rifleAmmo;
    std::optional<Kind> expected;
  };
  const Case cases[] = {
      {"a rifle that outguns the default gun by far gets its two packs", 100, 150, Kind::buyAmmo},
      {"with two packs it has enough: the gems go to an upgrade", 100, 200, Kind::upgradeGun},
      {"a rifle only a little stronger gets no bullets", 12, 0, Kind::upgradeGun},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Own({Gun(WEAPON::shotgun, 10, 1.0f), Gun(WEAPON::ak47, c.rifleDamage, 1.0f, c.rifleAmmo)},
        {false, true});
    const std::optional<ArmoryErrand> errand = ArmoryPlan(0.0f).Next(*weapons, 1000);
    ASSERT_TRUE(errand);
    EXPECT_EQ(errand->kind, c.expected);
    if (errand->kind == Kind::buyAmmo) {
      EXPECT_EQ(errand->price, 30);
    }
  }
}

TEST_F(ArmoryPlanTest, TheBestUpgradeIsSavedForAndSupportsComeFromWhatIsLeft) {
  Own({Gun(WEAPON::shotgun, 10, 1.0f)});
  weapons->LIST_SUPPORT = {Grenades(0)};
  const ArmoryPlan plan(0.0f);
  // 100 gems buy the default gun's next level.
  ASSERT_TRUE(plan.Next(*weapons, 100));
  EXPECT_EQ(plan.Next(*weapons, 100)->kind, Kind::upgradeGun);
  // With 99 it saves: a grenade would leave too little for the upgrade.
  EXPECT_FALSE(plan.Next(*weapons, 99));
  // At the top level there is nothing to save for: the grenades are bought.
  weapons->LIST_WEAPON.front().ORIGINAL_DATA.eLevel = kTopItemLevel;
  ASSERT_TRUE(plan.Next(*weapons, 10));
  EXPECT_EQ(plan.Next(*weapons, 10)->kind, Kind::buySupport);
  EXPECT_FALSE(plan.Next(*weapons, 9)) << "a support it cannot afford is not asked for";
}

}  // namespace

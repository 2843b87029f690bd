// The simulation's player weighs guns as a player does: by the damage a second of fire deals at
// the gun's level. The bot holds the strongest equipped gun that can still fire, and the full
// gear equips the strongest guns by the same measure. It aims at what is on the field.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/guns_fixture.h"
#include "battle/zombie_fixture.h"
#include "core/the_upgrade_manager.h"
#include "sim/simulation_bot.h"
#include "sim/simulation_gear.h"

namespace holdline_test {
namespace {

using WEAPON = TheEnumManager::WEAPON;
using ITEM_LEVEL = TheEnumManager::ITEM_LEVEL;

struct BotGun {
  WEAPON kind;
  float cadence;
  int owned = 100;
  ITEM_LEVEL level = ITEM_LEVEL::level_1;
  bool isDefault = false;
};

struct GunChoiceCase {
  const char* name;
  std::vector<BotGun> guns;  // in slot order; damage 10 at level_1 up to 22 at level_7
  WEAPON held;
};

class SimulationBotTest : public GunsFixture {
 protected:
  void BuildWith(const std::vector<BotGun>& guns) {
    recorder.reset();
    std::vector<GunData> data;
    for (const BotGun& g : guns) {
      GunData gun = MakeRealGun({g.kind, g.owned, 10, g.cadence, g.isDefault});
      gun.ORIGINAL_DATA.eLevel = g.level;
      data.push_back(gun);
    }
    BuildBattle(data);
    gameplay->eGameStatus = MainCode_GameplayEnums::GAME_STATUS::playing;
  }

  WEAPON InHand() const { return soldier->WEAPON_MANAGER.CURRENT_GUN_DATA->DATA().eWeapon; }
};

TEST_F(SimulationBotTest, HoldsTheEquippedGunOfTheMostFirepowerThatCanFire) {
  const GunChoiceCase cases[] = {
      {"a fast gun beats the first equipped one",
       {{WEAPON::shotgun, 0.6f, 0, ITEM_LEVEL::level_1, true},
        {WEAPON::fn_p90, 0.5f},
        {WEAPON::m134, 0.05f}},
       WEAPON::m134},
      {"a dry gun is passed over",
       {{WEAPON::shotgun, 0.6f, 0, ITEM_LEVEL::level_1, true},
        {WEAPON::fn_p90, 0.5f},
        {WEAPON::m134, 0.05f, 0}},
       WEAPON::fn_p90},
      {"the default gun is kept when it outguns the others",
       {{WEAPON::shotgun, 0.2f, 0, ITEM_LEVEL::level_1, true}, {WEAPON::fn_p90, 0.5f}},
       WEAPON::shotgun},
      {"an upgraded gun outguns the same cadence at a lower level",
       {{WEAPON::shotgun, 0.6f, 0, ITEM_LEVEL::level_1, true},
        {WEAPON::fn_p90, 0.2f},
        {WEAPON::m16, 0.2f, 100, ITEM_LEVEL::level_7}},
       WEAPON::m16},
  };
  for (const GunChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    BuildWith(c.guns);
    SimulationBot bot(World(), kPerfect, 1);
    for (int frame = 0; frame < 2 * kPerfect.framesBetweenLooks; ++frame) {
      bot.Play();
      harness->StepFrames(1);
    }
    EXPECT_EQ(InHand(), c.held);
  }
}

TEST_F(SimulationBotTest, LeavesAGunThatRunsDryForTheNextStrongest) {
  BuildWith({{WEAPON::shotgun, 0.6f, 0, ITEM_LEVEL::level_1, true},
             {WEAPON::fn_p90, 0.5f},
             {WEAPON::m134, 0.05f}});
  SimulationBot bot(World(), kPerfect, 1);
  const auto playALook = [&] {
    for (int frame = 0; frame < kPerfect.framesBetweenLooks; ++frame) {
      bot.Play();
      harness->StepFrames(1);
    }
  };
  playALook();
  ASSERT_EQ(InHand(), WEAPON::m134);
  Data(2).DATA().iCurrentAmmo = 0;
  playALook();
  EXPECT_EQ(InHand(), WEAPON::fn_p90);
}

// The bot aims at the zombies on the field, those that join it after its first look included: a
// pool that runs out makes a new one, and a boss is cloned when its wave comes.
class SimulationBotAimTest : public ZombieWorld {
 protected:
  // Plays a look and the taps after it; the screen point of the last press, if any.
  std::optional<engine::Vector2> PlayALook(SimulationBot& bot) {
    std::optional<engine::Vector2> pressed;
    for (int frame = 0; frame < kPerfect.framesBetweenLooks; ++frame) {
      bot.Play();
      harness->StepFrames(1);
      if (World().input.RawHeld()) pressed = World().input.ScreenPosition();
    }
    return pressed;
  }
};

TEST_F(SimulationBotAimTest, AimsAtAZombieMadeAfterItsFirstLook) {
  SimulationBot bot(World(), kPerfect, 1);
  EXPECT_FALSE(PlayALook(bot)) << "nothing on the field to shoot at";
  Zombie& zombie = Release({2.0f, -1.0f});
  const std::optional<engine::Vector2> pressed = PlayALook(bot);
  ASSERT_TRUE(pressed) << "the new zombie was not seen";
  // Where it stands now: it has walked on a little since the bot looked.
  const engine::Vector2 aim = World().camera.WorldToScreen(zombie.CenterPoint());
  EXPECT_NEAR(pressed->x, aim.x, 8.0f);
  EXPECT_NEAR(pressed->y, aim.y, 8.0f);
}

GunData GearGun(WEAPON kind, int topDamage, float cadence, int pellets = 1) {
  GunData gun;
  gun.ORIGINAL_DATA.eWeapon = kind;
  gun.fTimeloadOrBullet = cadence;
  gun.iBulletInEachGroup = pellets;
  gun.iMaxAmmo = 50;
  gun.LIST_DAMAGE.fill(1);
  gun.LIST_DAMAGE.back() = topDamage;
  return gun;
}

TEST(SimulationGearTest, FullGearEquipsTheDefaultGunAndTheThreeOfTheMostFirepower) {
  Harness harness;
  engine::World& world = harness.World();
  TheWeaponManager* catalogue = nullptr;
  TheUpgradeManager* upgrades = nullptr;
  {
    engine::World::BuildScope scope(world);
    catalogue = &world.CreateObject("TheWeaponManager").AddComponent<TheWeaponManager>();
    upgrades = &world.CreateObject("TheUpgradeManager").AddComponent<TheUpgradeManager>();
  }
  TheWeaponManager& weapons = *catalogue;
  GunData defaultGun = GearGun(WEAPON::shotgun, 10, 1.0f);
  defaultGun.ORIGINAL_DATA.bIsDefaultGun = true;
  weapons.LIST_WEAPON = {
      defaultGun,
      // Many pellets in its group count for nothing: the gun fires one a shot.
      GearGun(WEAPON::shotgun2barrel, 100, 1.0f, 8),  // 100 a second
      GearGun(WEAPON::m134, 60, 0.05f),               // 1200
      GearGun(WEAPON::ak47, 90, 0.15f),               // 600
      GearGun(WEAPON::colt_python, 120, 0.5f),        // 240
      GearGun(WEAPON::bazoka, 500, 2.0f),             // 250
  };
  GiveFullGear(weapons, *upgrades);

  std::vector<WEAPON> equipped;
  for (const GunData* gun : weapons.LIST_EQUIPED_WEAPON)
    equipped.push_back(gun->DATA().eWeapon);
  EXPECT_EQ(equipped,
            (std::vector<WEAPON>{WEAPON::shotgun, WEAPON::m134, WEAPON::ak47, WEAPON::bazoka}));
  for (const GunData& gun : weapons.LIST_WEAPON) {
    SCOPED_TRACE(std::string(ToString(gun.DATA().eWeapon)));
    EXPECT_EQ(gun.DATA().eLevel, kTopItemLevel);
    if (!gun.DATA().bIsDefaultGun) {
      EXPECT_EQ(gun.DATA().iCurrentAmmo, gun.iMaxAmmo);
    }
  }
}

}  // namespace
}  // namespace holdline_test

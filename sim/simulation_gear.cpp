/*
 * Works out how much damage a gun deals over time and, by that measure, arms a player record with
 * full gear. Giving the gear sets levels and flags on the items first, then rebuilds the list of
 * equipped guns from those flags. Two small functions turn a gear choice into text and back.
 */
#include "sim/simulation_gear.h"

#include <algorithm>
#include <vector>

#include "core/definitions.h"
#include "core/the_upgrade_manager.h"
#include "core/the_weapon_manager.h"

namespace {

// The HUD has four gun slots; the default gun takes one.
constexpr int kGunSlots = 4;

void EquipTheStrongestGuns(std::vector<GunData>& guns) {
  std::vector<GunData*> others;
  for (GunData& gun : guns) {
    gun.DATA().bEquiped = gun.DATA().bIsDefaultGun;
    if (!gun.DATA().bIsDefaultGun) others.push_back(&gun);
  }
  // Pointers are sorted, so the guns keep their places in the list, and the stable sort leaves
  // equals in list order.
  std::stable_sort(others.begin(), others.end(), [](const GunData* a, const GunData* b) {
    return Firepower(*a, kTopItemLevel) > Firepower(*b, kTopItemLevel);
  });
  const auto slots = static_cast<std::size_t>(kGunSlots - 1);
  for (std::size_t i = 0; i < others.size() && i < slots; ++i)
    others[i]->DATA().bEquiped = true;
}

}  // namespace

// Example: 30 damage, 0.1 s between shots and a finger limit of 0.25 s give 30 / 0.25 = 120. With
// no gap at all the damage itself is returned, which avoids dividing by zero.
float Firepower(const GunData& gun, TheEnumManager::ITEM_LEVEL level, float fastestShot) {
  const auto damage = static_cast<float>(gun.LIST_DAMAGE[static_cast<std::size_t>(level)]);
  const float betweenShots = std::max(gun.fTimeloadOrBullet, fastestShot);
  return betweenShots > 0.0f ? damage / betweenShots : damage;
}

bool TryParseGear(std::string_view text, SimulationGear& gear) {
  if (text == "start")
    gear = SimulationGear::start;
  else if (text == "full")
    gear = SimulationGear::full;
  else
    return false;
  return true;
}

std::string_view ToString(SimulationGear gear) {
  return gear == SimulationGear::full ? "full" : "start";
}

void GiveFullGear(TheWeaponManager& weapons, TheUpgradeManager& upgrades) {
  for (GunData& gun : weapons.LIST_WEAPON) {
    WeData& data = gun.DATA();
    data.bUnlocked = true;
    data.eLevel = kTopItemLevel;
    if (!data.bIsDefaultGun) data.iCurrentAmmo = gun.iMaxAmmo;
  }
  EquipTheStrongestGuns(weapons.LIST_WEAPON);
  // Must follow the equipping above. The entries point into LIST_WEAPON, so growing that vector
  // would leave them dangling.
  weapons.LIST_EQUIPED_WEAPON.clear();
  for (GunData& gun : weapons.LIST_WEAPON)
    if (gun.DATA().bEquiped) weapons.LIST_EQUIPED_WEAPON.push_back(&gun);
  for (DefenseData& defense : weapons.LIST_DEFENSE) {
    DeData& data = defense.DATA();
    data.bUnlocked = data.bEquiped = true;
    data.eLevel = kTopItemLevel;
  }
  for (SupportData& support : weapons.LIST_SUPPORT)
    support.DATA().iCurrentValue = support.iMaxValue;
  for (UpgradeData& upgrade : upgrades.LIST_UPGRADE_IN_GAME)
    upgrade.Upgrade();
}

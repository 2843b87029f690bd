/*
 * Chooses the next armory errand by trying the kinds in a fixed order: change guns, equip a wall,
 * buy bullets, upgrade, buy supports. Nothing is remembered between calls; each answer is worked
 * out afresh from the weapon manager's current data, so the caller must carry out an errand before
 * asking again or it gets the same one. An errand points at the manager's own gun, wall or support
 * entries rather than copying them.
 */
#include "sim/armory_plan.h"

#include <algorithm>

#include "core/the_weapon_manager.h"
#include "sim/simulation_gear.h"

namespace {

using Kind = ArmoryErrand::Kind;
using ITEM_LEVEL = TheEnumManager::ITEM_LEVEL;

// A wall only counts once the guns let a zombie through: its gain weighs half a gun's.
constexpr float kWallWeight = 0.5f;
// The spare guns fire only while they have bullets; the strongest and the default gun most.
constexpr float kSpareGunWeight = 0.5f;

// The caller must rule out kTopItemLevel first, because the result would lie beyond the last
// level.
ITEM_LEVEL NextLevel(ITEM_LEVEL level) {
  return static_cast<ITEM_LEVEL>(static_cast<int>(level) + 1);
}

GunData* DefaultGun(TheWeaponManager& weapons) {
  for (GunData& gun : weapons.LIST_WEAPON)
    if (gun.DATA().bIsDefaultGun) return &gun;
  return nullptr;
}

bool Carried(const std::vector<GunData*>& carried, const GunData* gun) {
  return std::find(carried.begin(), carried.end(), gun) != carried.end();
}

std::optional<ArmoryErrand> WallToEquip(TheWeaponManager& weapons) {
  for (DefenseData& defense : weapons.LIST_DEFENSE)
    if (defense.bUNLOCKED() && !defense.DATA().bEquiped)
      return ArmoryErrand{.kind = Kind::equipDefense, .defense = &defense};
  return std::nullopt;
}

// The outer loop runs over kSupportsKept, so its order decides what is bought first, not the order
// of the manager's list. The item's own maximum caps the stock: three grenades are wanted, but
// with an iMaxValue of 2 buying stops at two.
std::optional<ArmoryErrand> SupportToBuy(TheWeaponManager& weapons) {
  for (const ArmoryPlan::Stock& stock : ArmoryPlan::kSupportsKept)
    for (SupportData& support : weapons.LIST_SUPPORT)
      if (support.DATA()._support == stock.support &&
          support.DATA().iCurrentValue < std::min(stock.kept, support.iMaxValue))
        return ArmoryErrand{.kind = Kind::buySupport, .support = &support, .price = support.iPrice};
  return std::nullopt;
}

}  // namespace

std::string ArmoryErrand::Sink() const {
  switch (kind) {
    case Kind::buyAmmo:
      return "ammo";
    case Kind::buySupport:
      return "supports";
    case Kind::upgradeGun:
      return "gun_upgrades";
    case Kind::upgradeDefense:
      return "wall_upgrades";
    default:
      return "none";
  }
}

std::string ArmoryErrand::Describe() const {
  // Levels are stored from zero and shown from one, and this names the level after the present
  // one: a stored 1 gives "3". It reads the gear's level at the time of the call, so the text is
  // right only before the upgrade is applied.
  const auto levelAfter = [](ITEM_LEVEL level) {
    return std::to_string(static_cast<int>(level) + 2);
  };
  switch (kind) {
    case Kind::unequipGun:
      return "unequip " + gun->strNAME;
    case Kind::equipGun:
      return "equip " + gun->strNAME;
    case Kind::equipDefense:
      return "equip " + defense->strName;
    case Kind::buyAmmo:
      return "ammo " + gun->strNAME;
    case Kind::buySupport:
      return "support " + support->strName;
    case Kind::upgradeGun:
      return "upgrade " + gun->strNAME + " to " + levelAfter(gun->DATA().eLevel);
    case Kind::upgradeDefense:
      return "upgrade " + defense->strName + " to " + levelAfter(defense->DATA().eLevel);
  }
  return {};
}

float ArmoryPlan::FirepowerAt(const GunData& gun, TheEnumManager::ITEM_LEVEL level) const {
  return Firepower(gun, level, fastestShot_);
}

float ArmoryPlan::FirepowerNow(const GunData& gun) const {
  return FirepowerAt(gun, gun.DATA().eLevel);
}

// Guns that no longer belong are taken off before new ones are put on, so a slot is free when the
// stronger gun arrives. Each call returns one change; repeated calls finish the swap.
std::optional<ArmoryErrand> ArmoryPlan::ChangeOfGuns(TheWeaponManager& weapons) const {
  const std::vector<GunData*> carried = GunsToCarry(weapons);
  for (GunData* gun : weapons.LIST_EQUIPED_WEAPON)
    if (!gun->DATA().bIsDefaultGun && !Carried(carried, gun))
      return ArmoryErrand{.kind = Kind::unequipGun, .gun = gun};
  for (GunData* gun : carried)
    if (!gun->DATA().bEquiped) return ArmoryErrand{.kind = Kind::equipGun, .gun = gun};
  return std::nullopt;
}

// Bullets are bought for the strongest gun carried, and only while it outguns the default gun
// by enough to be worth them: the default gun never runs dry.
std::optional<ArmoryErrand> ArmoryPlan::AmmoToBuy(TheWeaponManager& weapons) const {
  const std::vector<GunData*> carried = GunsToCarry(weapons);
  const GunData* fallback = DefaultGun(weapons);
  if (carried.empty() || !fallback) return std::nullopt;
  GunData& gun = *carried.front();
  // With a default gun of firepower 100, the strongest carried gun needs at least 130 to be worth
  // bullets.
  if (FirepowerNow(gun) < kAmmoWorthIt * FirepowerNow(*fallback)) return std::nullopt;
  // With packs of 30 the target is 60: at 59 bullets a pack is bought, at 60 none. An iMaxAmmo of
  // 50 lowers the target to 50.
  const int kept = std::min(gun.iMaxAmmo, kAmmoPacksKept * gun.iAmmoToBuy);
  if (gun.DATA().iCurrentAmmo >= kept) return std::nullopt;
  return ArmoryErrand{.kind = Kind::buyAmmo, .gun = &gun, .price = gun.PriceOfNextAmmoPack()};
}

// The upgrade of the most gain for each gem: gains are shares of what the gear has now (the
// strongest gun's firepower, the walls' points), so guns and walls compare.
std::optional<ArmoryErrand> ArmoryPlan::BestUpgrade(TheWeaponManager& weapons) const {
  std::vector<GunData*> guns = GunsToCarry(weapons);
  // GunsToCarry leaves the default gun out, yet it can be upgraded too, so it joins the candidates
  // here.
  if (GunData* fallback = DefaultGun(weapons)) guns.push_back(fallback);
  float strongest = 0.0f, wallPoints = 0.0f;
  for (GunData* gun : guns)
    strongest = std::max(strongest, FirepowerNow(*gun));
  for (DefenseData& defense : weapons.LIST_DEFENSE)
    if (defense.DATA().bEquiped)
      wallPoints += static_cast<float>(defense.GetDefense(defense.DATA().eLevel));

  std::optional<ArmoryErrand> best;
  float bestValue = 0.0f;
  const auto consider = [&](ArmoryErrand errand, float gain) {
    // Counting a price below 1 as 1 avoids dividing by zero. As bestValue starts at zero and the
    // test is strict, an upgrade without gain is never chosen, and a tie keeps the earlier
    // candidate, guns before walls.
    const float value = gain / static_cast<float>(std::max(errand.price, 1));
    if (value > bestValue) {
      best = errand;
      bestValue = value;
    }
  };
  for (GunData* gun : guns) {
    const ITEM_LEVEL level = gun->DATA().eLevel;
    if (level == kTopItemLevel || strongest <= 0.0f) continue;
    const bool mainGun = FirepowerNow(*gun) >= strongest || gun->DATA().bIsDefaultGun;
    const float weight = mainGun ? 1.0f : kSpareGunWeight;
    // If the strongest gun has 200 and a spare would go from 100 to 120, the gain is 0.1, halved
    // to 0.05 by its weight; at 50 gems that is worth 0.001 a gem. The check above keeps
    // `strongest` from being zero here.
    const float gain = (FirepowerAt(*gun, NextLevel(level)) - FirepowerAt(*gun, level)) / strongest;
    consider({.kind = Kind::upgradeGun, .gun = gun, .price = gun->GetPriceToUpgrade(level)},
             gain * weight);
  }
  for (DefenseData& defense : weapons.LIST_DEFENSE) {
    const ITEM_LEVEL level = defense.DATA().eLevel;
    if (!defense.DATA().bEquiped || level == kTopItemLevel || wallPoints <= 0.0f) continue;
    // The share is of all equipped walls together: raising one from 200 to 250 when they total 500
    // gives 0.1, then 0.05 after kWallWeight.
    const auto gain =
        static_cast<float>(defense.GetDefense(NextLevel(level)) - defense.GetDefense(level)) /
        wallPoints;
    consider({.kind = Kind::upgradeDefense,
              .defense = &defense,
              .price = defense.GetPriceToUpgrade(level)},
             gain * kWallWeight);
  }
  return best;
}

std::vector<GunData*> ArmoryPlan::GunsToCarry(TheWeaponManager& weapons) const {
  std::vector<GunData*> owned;
  for (GunData& gun : weapons.LIST_WEAPON)
    if (gun.bUNLOCKED() && !gun.DATA().bIsDefaultGun) owned.push_back(&gun);
  // Strongest first, which AmmoToBuy relies on when it takes the front gun. The stable sort gives
  // a tie for the last slot to the gun listed earlier.
  std::stable_sort(owned.begin(), owned.end(), [this](const GunData* a, const GunData* b) {
    return FirepowerNow(*a) > FirepowerNow(*b);
  });
  if (owned.size() > static_cast<std::size_t>(kGunsCarried)) owned.resize(kGunsCarried);
  return owned;
}

// Equipping costs nothing, so those errands ignore `gems`. Bullets that are too dear are passed
// over, not saved for, and a cheaper upgrade may still be bought.
std::optional<ArmoryErrand> ArmoryPlan::Next(TheWeaponManager& weapons, int gems) const {
  if (auto errand = ChangeOfGuns(weapons)) return errand;
  if (auto errand = WallToEquip(weapons)) return errand;
  // Bullets for the guns it carries come first: a gun without them is no gun.
  if (auto errand = AmmoToBuy(weapons); errand && errand->price <= gems) return errand;
  // Then the best upgrade, saved for when it is dear; supports come from what is left over.
  const std::optional<ArmoryErrand> upgrade = BestUpgrade(weapons);
  if (upgrade && upgrade->price <= gems) return upgrade;
  // Reached with an upgrade only when it is too dear. With 100 gems and an upgrade at 300,
  // supports have 100 - 300 = -200 to spend, so they wait until no upgrade is left to save for.
  const int saved = upgrade ? upgrade->price : 0;
  if (auto errand = SupportToBuy(weapons); errand && errand->price <= gems - saved) return errand;
  return std::nullopt;
}

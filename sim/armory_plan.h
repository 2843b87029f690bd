#pragma once

// What a player who spends well does next in the armory, one errand at a time: carry the
// strongest guns and every wall it owns, keep bullets for its strongest gun while that outguns
// the default gun, buy the upgrade that adds the most to its gear for each gem (saving for it
// when it is dear), and keep a few supports with what is left over. The errands are
// carried out by tapping the armory's own buttons (sim/campaign_player.h), so the armory's
// rules decide what each costs and whether it is sold.

#include <optional>
#include <string>
#include <vector>

#include "core/definitions.h"

class TheWeaponManager;

struct ArmoryErrand {
  enum class Kind {
    unequipGun,
    equipGun,
    equipDefense,
    buyAmmo,
    buySupport,
    upgradeGun,
    upgradeDefense,
  };
  Kind kind = Kind::equipGun;
  GunData* gun = nullptr;
  DefenseData* defense = nullptr;
  SupportData* support = nullptr;
  int price = 0;  // gems; 0 for what costs nothing

  // The sink its gems go to, as the campaign's summary names it.
  std::string Sink() const;
  // What was done, for the battle's line: "upgrade P90 to 3", "ammo P90".
  std::string Describe() const;
};

class ArmoryPlan {
 public:
  // Gun slots beside the default gun.
  static constexpr int kGunsCarried = 3;
  // Bullets kept for the strongest gun: this many packs, while it has this much more
  // firepower than the default gun.
  static constexpr int kAmmoPacksKept = 2;
  static constexpr float kAmmoWorthIt = 1.3f;
  // Uses of each support kept in stock, in the order they are bought.
  struct Stock {
    TheEnumManager::SUPPORT support;
    int kept;
  };
  static constexpr Stock kSupportsKept[] = {{TheEnumManager::SUPPORT::grenade, 3},
                                            {TheEnumManager::SUPPORT::big_bomb, 1},
                                            {TheEnumManager::SUPPORT::freeze, 1},
                                            {TheEnumManager::SUPPORT::poison, 1}};

  // Guns are weighed as the player fires them: no faster than one shot in `fastestShot` seconds.
  explicit ArmoryPlan(float fastestShot) : fastestShot_(fastestShot) {}

  // The next errand worth doing with `gems`, or none: the armory is done.
  std::optional<ArmoryErrand> Next(TheWeaponManager& weapons, int gems) const;

  // The unlocked guns a player carries: the strongest by firepower at their levels.
  std::vector<GunData*> GunsToCarry(TheWeaponManager& weapons) const;

 private:
  float FirepowerAt(const GunData& gun, TheEnumManager::ITEM_LEVEL level) const;
  float FirepowerNow(const GunData& gun) const;
  std::optional<ArmoryErrand> ChangeOfGuns(TheWeaponManager& weapons) const;
  std::optional<ArmoryErrand> AmmoToBuy(TheWeaponManager& weapons) const;
  std::optional<ArmoryErrand> BestUpgrade(TheWeaponManager& weapons) const;

  float fastestShot_;
};

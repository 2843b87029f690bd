// The star-upgrade catalogue: one definition per upgrade kind, bound to the player record.
// It keeps its first instance in `Instance` but does not survive scene changes by itself, so it
// sits on an object that lives for the whole run (the derived values read it in every scene).
#pragma once

#include <vector>

#include "core/definitions.h"
#include "engine/behaviour.h"
#include "engine/run_instance.h"

// It reads data/upgrades when it awakes, unless its list was filled before.
class TheUpgradeManager final : public engine::Behaviour {
 public:
  static inline TheUpgradeManager* Instance = nullptr;

  std::vector<UpgradeData> LIST_UPGRADE_IN_GAME;

  void Awake() override;
  void OnDestroy() override;

  // Binds every upgrade of the catalogue to the player record.
  void Init(ThePlayerData& player);
  // The first upgrade of that kind, or nullptr.
  UpgradeData* GetUpgrade(TheEnumManager::KIND_OF_UPGRADE kind);
  // Stars of the upgrades the player has equipped.
  int GetTotalStarEquied() const;

  // Whether upgrade `kind` is equipped; a kind missing from the catalogue, or no catalogue at
  // all, counts as not equipped.
  static bool IsEquiped(TheEnumManager::KIND_OF_UPGRADE kind);

 private:
  engine::InstanceClaim<TheUpgradeManager> instanceClaim_{Instance, *this};
};

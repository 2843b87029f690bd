// The catalogue of guns, defences and supports. One instance for the whole run: it survives
// scene changes, and a second copy (from a reloaded Menu scene) destroys its own object.
//
// It reads its authored lists (data/guns, data/defenses, data/supports) when it awakes, unless
// they were filled before; authoring faults throw AuthoredDataError.
// Wiring: TheDataManager binds the catalogue with Init(player, prices, saver) after the player
// record is loaded or created; TheUiManager installs the reward presenter when it starts, so an
// unlock can show its reward popup from core without core knowing the menus.
#pragma once

#include <functional>
#include <vector>

#include "core/definitions.h"
#include "engine/behaviour.h"
#include "engine/run_instance.h"

class TheWeaponManager final : public engine::Behaviour {
 public:
  static inline TheWeaponManager* Instance = nullptr;

  std::vector<GunData> LIST_WEAPON;
  std::vector<GunData*> LIST_EQUIPED_WEAPON;  // runtime; changed by the armory
  std::vector<DefenseData> LIST_DEFENSE;
  std::vector<SupportData> LIST_SUPPORT;

  void Awake() override;
  void OnDestroy() override;

  // Binds every gun, then every defence, then every support to the player record, collects the
  // equipped guns in catalogue order, then saves the player file.
  void Init(ThePlayerData& player, const PriceUnitConfig& prices,
            std::function<void()> savePlayerFile);

  // Shows the reward popup for a reward value. Installed by the popup manager.
  void SetRewardPresenter(std::function<void(TheEnumManager::REWARD)> presenter);

  // The first definition whose state has that key, or nullptr.
  GunData* GetWeapon(TheEnumManager::WEAPON weapon);
  DefenseData* GetDefense(TheEnumManager::DEFENSE defense);
  SupportData* GetSupport(TheEnumManager::SUPPORT support);

  const CatalogueBinding& Binding() const { return binding_; }
  // For tests and tools that use the catalogue without a world: where the debug lines go.
  void SetLog(engine::Log* log) { binding_.log = log; }

 private:
  engine::InstanceClaim<TheWeaponManager> instanceClaim_{Instance, *this};
  CatalogueBinding binding_;
};

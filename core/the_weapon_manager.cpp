/*
 * Loads the catalogue of guns, defences and supports and connects it to the player record. Awake
 * reads the lists, then Init fills one shared binding, hands it to every item and rebuilds the
 * equipped list from the saved states; the lookups search the lists by the key in each item's
 * state.
 */
#include "core/the_weapon_manager.h"

#include <algorithm>

#include "core/catalogues.h"
#include "engine/world.h"

void TheWeaponManager::Awake() {
  // A copy that fails to claim the instance stops here and loads nothing.
  if (!instanceClaim_.ClaimForTheRun()) return;
  binding_.log = &GetWorld().log;
  if (LIST_WEAPON.empty()) LoadWeaponCatalogue(*this, GetWorld().resources);
}

void TheWeaponManager::OnDestroy() {
  instanceClaim_.Release();
}

void TheWeaponManager::Init(ThePlayerData& player, const PriceUnitConfig& prices,
                            std::function<void()> savePlayerFile) {
  binding_.player = &player;
  binding_.priceConfig = &prices;
  binding_.savePlayerFile = std::move(savePlayerFile);

  LIST_EQUIPED_WEAPON.clear();
  for (GunData& gun : LIST_WEAPON) {
    gun.Init(binding_);
    const bool listed = std::find(LIST_EQUIPED_WEAPON.begin(), LIST_EQUIPED_WEAPON.end(), &gun) !=
                        LIST_EQUIPED_WEAPON.end();
    // Stores addresses inside LIST_WEAPON, so that vector must not be resized or reordered
    // afterwards.
    if (gun.DATA().bEquiped && !listed) LIST_EQUIPED_WEAPON.push_back(&gun);
  }
  for (DefenseData& defense : LIST_DEFENSE)
    defense.Init(binding_);
  for (SupportData& support : LIST_SUPPORT)
    support.Init(binding_);

  // Saves once, after all items are bound; calling an empty std::function would throw, hence the
  // test.
  if (binding_.savePlayerFile) binding_.savePlayerFile();
}

void TheWeaponManager::SetRewardPresenter(std::function<void(TheEnumManager::REWARD)> presenter) {
  binding_.presentReward = std::move(presenter);
}

namespace {

template <class List, class Key, class KeyOf>
auto* FindByKey(List& list, Key key, KeyOf keyOf) {
  const auto found =
      std::find_if(list.begin(), list.end(), [&](const auto& item) { return keyOf(item) == key; });
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

GunData* TheWeaponManager::GetWeapon(TheEnumManager::WEAPON weapon) {
  return FindByKey(LIST_WEAPON, weapon, [](const GunData& g) { return g.DATA().eWeapon; });
}

DefenseData* TheWeaponManager::GetDefense(TheEnumManager::DEFENSE defense) {
  return FindByKey(LIST_DEFENSE, defense, [](const DefenseData& d) { return d.DATA().eDefense; });
}

SupportData* TheWeaponManager::GetSupport(TheEnumManager::SUPPORT support) {
  return FindByKey(LIST_SUPPORT, support, [](const SupportData& s) { return s.DATA()._support; });
}

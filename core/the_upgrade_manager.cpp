/*
 * Holds the star-upgrade definitions and answers which of them the player has equipped. Awake
 * fills the list, Init binds each entry to the player record, and the static query goes through
 * Instance so that callers need no object of their own.
 */
#include "core/the_upgrade_manager.h"

#include <algorithm>

#include "core/catalogues.h"
#include "engine/world.h"

void TheUpgradeManager::Awake() {
  instanceClaim_.Claim();
  if (LIST_UPGRADE_IN_GAME.empty()) LoadUpgradeCatalogue(*this, GetWorld().resources);
}

void TheUpgradeManager::OnDestroy() {
  instanceClaim_.Release();
}

void TheUpgradeManager::Init(ThePlayerData& player) {
  for (UpgradeData& upgrade : LIST_UPGRADE_IN_GAME)
    upgrade.Init(player);
}

UpgradeData* TheUpgradeManager::GetUpgrade(TheEnumManager::KIND_OF_UPGRADE kind) {
  const auto found =
      std::find_if(LIST_UPGRADE_IN_GAME.begin(), LIST_UPGRADE_IN_GAME.end(),
                   [kind](const UpgradeData& u) { return u.DATA().eUpgrade == kind; });
  // Points into the vector, so it stays valid only while the list is not resized or refilled.
  return found == LIST_UPGRADE_IN_GAME.end() ? nullptr : &*found;
}

int TheUpgradeManager::GetTotalStarEquied() const {
  int stars = 0;
  for (const UpgradeData& upgrade : LIST_UPGRADE_IN_GAME)
    if (upgrade.bEQUIPED()) stars += upgrade.iStar;
  return stars;
}

bool TheUpgradeManager::IsEquiped(TheEnumManager::KIND_OF_UPGRADE kind) {
  const UpgradeData* upgrade = Instance ? Instance->GetUpgrade(kind) : nullptr;
  return upgrade && upgrade->bEQUIPED();
}

/*
 * Passes rewards from watched videos to the popup manager and VictoryReward, so the ads manager
 * needs to know only the RewardHandOff interface.
 */
#include "menus/results/ads_reward_popup.h"

#include <memory>

#include "core/the_data_manager.h"
#include "engine/world.h"
#include "menus/popups/the_ui_manager.h"
#include "menus/results/victory_reward.h"

void RewardPopupHandOff::ShowRewardPopup() {
  if (TheUiManager::Instance) TheUiManager::Instance->ShowPopup(TheUiManager::POP_UP::reward);
}

void RewardPopupHandOff::SetReward(TheEnumManager::REWARD reward) {
  // The reward is looked up in the data manager; without one, the popup's content is left as it
  // was.
  if (TheDataManager::Instance)
    VictoryReward::SetReward(TheDataManager::Instance->GetReward(reward));
}

void RewardPopupHandOff::GetX2Gem() {
  VictoryReward::GetX2Gem();
}

TheAdsManager& CreateAdsManagerObject(engine::World& world) {
  return CreateAdsManagerObject(world, std::make_unique<RewardPopupHandOff>());
}

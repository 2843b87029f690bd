#pragma once

// The ads manager of the first scene, handing watched videos' rewards to the reward popup.

#include "services/the_ads_manager.h"

namespace engine {
class World;
}

// Shows the reward popup and puts a reward, or the doubled victory gems, on it.
class RewardPopupHandOff : public RewardHandOff {
 public:
  void ShowRewardPopup() override;
  void SetReward(TheEnumManager::REWARD reward) override;
  void GetX2Gem() override;
};

// The ads manager with the house networks, wired to the reward popup.
TheAdsManager& CreateAdsManagerObject(engine::World& world);

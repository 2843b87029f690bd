#pragma once

// How the ads manager hands a watched video's reward to the reward popup. The popup lives in
// the menus, above the services, so the menus install an implementation
// (menus/results/ads_reward_popup.h).

#include "core/vocabulary.h"

class RewardHandOff {
 public:
  virtual ~RewardHandOff() = default;
  virtual void ShowRewardPopup() = 0;
  // Puts the reward record of that value on the reward popup.
  virtual void SetReward(TheEnumManager::REWARD reward) = 0;
  // Doubles the victory gems on show.
  virtual void GetX2Gem() = 0;
};

#pragma once

// The components of the popups in the UI manager's registry. Each popup is an object under the
// popup canvas, inactive until shown; the screens that fill a popup with its content build it
// in their layout and give these components their widgets and rules.

#include "core/definitions.h"
#include "engine/behaviour.h"

class Setting : public engine::Behaviour {};
class Pause : public engine::Behaviour {};
class Note : public engine::Behaviour {};
class AboutUs : public engine::Behaviour {};
class Shop : public engine::Behaviour {};
class Victory : public engine::Behaviour {};
class Gameover : public engine::Behaviour {};
class Rate : public engine::Behaviour {};
class VideoReward : public engine::Behaviour {};
class CheckIn : public engine::Behaviour {};

// The one place where a reward is shown and taken.
class VictoryReward : public engine::Behaviour {
 public:
  static inline VictoryReward* Instance = nullptr;
  RewardData* rewardShown = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void SetReward(RewardData* reward) { rewardShown = reward; }
};

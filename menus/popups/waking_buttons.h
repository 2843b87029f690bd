#pragma once

// A popup that opens by itself (a battle's result, the reward after the stars) must not take a
// tap the player meant for the screen before it. Its buttons wake up over their first half second
// of real time: they grow in from a little smaller and take no press until they are full size.

#include <vector>

#include "engine/behaviour.h"
#include "engine/widgets.h"

class WakingButtons final : public engine::Behaviour {
 public:
  static constexpr float kWakeSeconds = 0.5f;
  static constexpr float kSleepingScale = 0.8f;

  std::vector<engine::Button*> buttons;  // authored

  void OnEnable() override;
  void Update() override;
  bool Woken() const { return asleepFor_ <= 0.0f; }

 private:
  void Show(float wokenShare);

  float asleepFor_ = 0.0f;
};

// Whether a press on `object` is taken: no waking buttons on it or above it are still asleep.
bool AwakeToPresses(const engine::SceneObject& object);

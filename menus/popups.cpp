#include "menus/popups.h"

void VictoryReward::Awake() {
  if (!Instance) Instance = this;
}

void VictoryReward::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

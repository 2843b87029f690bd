#pragma once

// The armory's support tab: one TrackSupport entry a support (grenade, freeze, poison, big
// bomb), bought one at a time up to its most, with the detail of the support on show.

#include <vector>

#include "core/definitions.h"
#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/widgets.h"

class TrackSupport final : public engine::Behaviour {
 public:
  TheEnumManager::SUPPORT eSupport = TheEnumManager::SUPPORT::grenade;
  SupportData* SUPPORT_DATA = nullptr;
  engine::Text* txtName = nullptr;
  engine::Text* txtCurrentValue = nullptr;
  engine::Button* buThis = nullptr;

  void Awake() override;
  // "3/5": the uses owned of the most.
  void ShowInfo();

 private:
  void ButtonThis();
};

class MainPanelSupport {
 public:
  std::vector<TrackSupport*> LIST_TRACK;
  TrackSupport* CURRENT_TRACK = nullptr;
  engine::Button* buBuy = nullptr;
  engine::Button* buUpgrade = nullptr;
  engine::Text* txtName = nullptr;
  engine::Text* txtValue = nullptr;
  engine::Text* txtContent = nullptr;
  engine::Text* txtPriceToBuy = nullptr;
  engine::Image* imaMainIcon = nullptr;

  void Init();
  void ShowTrack(TrackSupport* track);
  void Upgrade();

 private:
  void StateOfButtons(TrackSupport& track);
  void Buy();
};

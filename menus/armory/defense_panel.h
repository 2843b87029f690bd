#pragma once

// The armory's defence tab: one TrackDefense entry a defence, the detail area of the defence on
// show (unlock for gems, upgrade), and the defence equip bar (MainEquipedDefense, one SubDefense
// a slot). A default defence stays in its slot.

#include <vector>

#include "core/definitions.h"
#include "engine/behaviour.h"
#include "engine/widgets.h"
#include "engine/world.h"

class TrackDefense final : public engine::Behaviour {
 public:
  DefenseData* DEFENSE_DATA = nullptr;
  engine::Image* imaIcon = nullptr;
  engine::Text* txtName = nullptr;
  engine::Button* buEquip = nullptr;
  engine::Button* buThis = nullptr;
  engine::SceneObject* imaLock = nullptr;
  engine::Sprite sprButtonGray, sprButtonEquiped;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void Init(DefenseData* defense);
  void UnlockNow();

  void HandleAddToEquipedDefense(DefenseData* defense);
  void HandleRemoveToEquipedDefense(DefenseData* defense);

 private:
  void SetButton(engine::Button& button);
};

// One slot of the defence equip bar; its button has child images "Icon" and "Close".
class SubDefense {
 public:
  DefenseData* _data = nullptr;
  engine::Button* _button = nullptr;

  void Init(DefenseData* defense);

 private:
  friend class MainEquipedDefense;
  void Remove();
  engine::Sprite sprEmpty_;
};

class MainEquipedDefense {
 public:
  engine::Sprite sprEmpty;
  std::vector<SubDefense> LIST_BUTTON_DEFENSE_EQUITPED;

  void AddEquipedDefense(DefenseData* defense);
  SubDefense* GetSubWeapon(const DefenseData* defense);
};

class MainPanelDefense {
 public:
  static constexpr float kDefenseOfFullBar = 400.0f;

  engine::Template objPrefab;
  engine::Transform* GROUP_CONTAIN = nullptr;
  std::vector<TrackDefense*> LIST_TRACK;
  TrackDefense* CURRENT_TRACK = nullptr;
  engine::Button* buUpgrade = nullptr;
  engine::Button* buFix = nullptr;
  engine::Button* buUnlockNow = nullptr;
  engine::Text* txtWeaponName = nullptr;
  engine::Text* txtPriceToUpgrade = nullptr;
  engine::Text* txtPriteToUnlock = nullptr;
  engine::Text* txtUnlockState = nullptr;
  engine::Image* imaWeaponIcon = nullptr;
  engine::Image* imaBarOfDefense = nullptr;
  engine::Image* imaBarOfDefenseNextLevel = nullptr;
  engine::Image* imaLevelOfDefense = nullptr;
  // Ours: the height of one entry of the list.
  float fTrackHeight = 0.0f;

  void Init(engine::World& world);
  void ShowTrack(TrackDefense* track);

 private:
  void StateOfButtons(TrackDefense& track);
  void UnlockNow();
  void Upgrade();
  void Fix();
};

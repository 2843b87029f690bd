#pragma once

// The armory's gun tab: the gun list (one TrackWeapon entry a gun, in a scroll view), the detail
// area of the gun on show with its bars, level badge, prices and actions (unlock for gems,
// upgrade, buy ammunition), and the gun equip bar (MainEquipedWeapon, one SubWeapon a slot).
// A gun's equipped state changes only through OnAddToEquipedWeaponList and
// OnRemoveFromEquipedWeaponList, which each entry answers for its own gun.

#include <vector>

#include "core/definitions.h"
#include "engine/behaviour.h"
#include "engine/widgets.h"
#include "engine/world.h"

// One gun of the list.
class TrackWeapon final : public engine::Behaviour {
 public:
  GunData* GUN_DATA = nullptr;
  engine::Button* buThis = nullptr;
  engine::Button* buEquip = nullptr;
  engine::Sprite sprButtonGray, sprButtonEquiped;
  engine::Text* txtName = nullptr;
  engine::Image* imaIcon = nullptr;
  engine::Image* imaLock = nullptr;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Shows the gun (unlocking it first when the levels won allow it).
  void Init(GunData* gun);
  // Unlocks the gun for gems, or says there are too few.
  void UnlockNow();

  void HandleAddToEquipedWeaponList(GunData* gun);
  void HandleRemoveFromListEquipedList(GunData* gun);

 private:
  void SetButton(engine::Button& button);
};

// One slot of the gun equip bar; its button has child images "Icon" and "Close".
class SubWeapon {
 public:
  GunData* _gundata = nullptr;
  engine::Button* _button = nullptr;
  engine::Text* txtAmmo = nullptr;

  void Init(GunData* gun);

 private:
  void Remove();
};

class MainEquipedWeapon {
 public:
  // Their number is the most guns a player takes into battle.
  std::vector<SubWeapon> LIST_BUTTON_WEAPON_EQUITPED;

  void AddEquipedWeapon(GunData* gun);
  SubWeapon* GetSubWeapon(const GunData* gun);
};

class MainPanelWeapon {
 public:
  static constexpr float kDamageOfFullBar = 420.0f;
  static constexpr float kFireRateOfFullBar = 80.0f;

  engine::ScrollView* m_ScrollRect = nullptr;
  engine::Template objPrefab;
  engine::Transform* GROUP_CONTAIN = nullptr;
  std::vector<TrackWeapon*> LIST_TRACK;
  TrackWeapon* CURRENT_TRACK = nullptr;
  engine::Button* buUpgrade = nullptr;
  engine::Button* buBuyAmmo = nullptr;
  engine::Button* buUnlockNow = nullptr;
  engine::Text* txtUnlocked = nullptr;
  engine::Text* txtWeaponName = nullptr;
  engine::Text* txtAmmo = nullptr;
  engine::Text* txtPriceToUpgrade = nullptr;
  engine::Text* txtPriceToBuyAmmo = nullptr;
  engine::Text* txtPriceToUnlock = nullptr;
  engine::Image* imaWeaponIcon = nullptr;
  engine::Image* imaBarOfDamage = nullptr;
  engine::Image* imaBarOfDamage_NextLevel = nullptr;
  engine::Image* imaBarOfFireRate = nullptr;
  engine::Image* imaLevelOfWeapon = nullptr;
  // Ours: the height of one entry of the list, for the scroll view's content.
  float fTrackHeight = 0.0f;

  void Init(engine::World& world);
  void ShowTrack(TrackWeapon* track);
  void UnlockScrollRect(bool active);

 private:
  void StateOfButtons(TrackWeapon& track);
  void UnlockNow();
  void Upgrade();
  void BuyAmmo();
};

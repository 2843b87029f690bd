/*
 * Builds the list of defences, fills the detail area for the one on show, and moves defences in
 * and out of the equip bar. Each entry keeps a pointer to its DefenseData, and the panel's actions
 * work on CURRENT_TRACK, so ShowTrack must have chosen an entry before they run. Equipping goes
 * from the entry straight to the bar, while removal starts at a slot and reaches the entry through
 * the removal event. The entries find the panel and the bar through MainCode_Weapon::Instance,
 * which has to be set first.
 */
#include "menus/armory/defense_panel.h"

#include <algorithm>
#include <string>

#include "core/the_data_manager.h"
#include "core/the_event_manager.h"
#include "core/the_weapon_manager.h"
#include "menus/armory/armory_purse.h"
#include "menus/armory/main_code_weapon.h"
#include "menus/popups/popup_actions.h"
#include "menus/popups/the_ui_manager.h"
#include "menus/results/victory_reward.h"
#include "services/the_analytics_manager.h"

namespace {

using SOUND = TheSoundManagerEnums::SOUND;
using ITEM_LEVEL = TheEnumManager::ITEM_LEVEL;
using popup_actions::Play;

MainPanelDefense& Panel() {
  return MainCode_Weapon::Instance->m_MainPanelDefense;
}

float BarFill(int points) {
  return std::clamp(static_cast<float>(points) / MainPanelDefense::kDefenseOfFullBar, 0.0f, 1.0f);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The entries

void TrackDefense::Start() {
  // The button is captured by value, so each listener keeps its own pointer and SetButton can tell
  // the two apart by address.
  for (engine::Button* button : {buEquip, buThis})
    button->AddListener([this, button] { SetButton(*button); });
}

void TrackDefense::OnEnable() {
  TheEventManager::OnAddToEquipedDefenseList.Subscribe<&TrackDefense::HandleAddToEquipedDefense>(
      this);
  TheEventManager::OnRemoveToEquipedDefenseList
      .Subscribe<&TrackDefense::HandleRemoveToEquipedDefense>(this);
}

void TrackDefense::OnDisable() {
  TheEventManager::OnAddToEquipedDefenseList.Unsubscribe<&TrackDefense::HandleAddToEquipedDefense>(
      this);
  TheEventManager::OnRemoveToEquipedDefenseList
      .Unsubscribe<&TrackDefense::HandleRemoveToEquipedDefense>(this);
}

// Redraws the whole entry from the data, which is why the event handlers and UnlockNow call it
// again after a change. A null defence leaves the entry as it was.
void TrackDefense::Init(DefenseData* defense) {
  if (!defense) return;
  DEFENSE_DATA = defense;
  // Comes before bUNLOCKED is read, so that the lock and the equip button reflect its result.
  defense->CheckUnlockWithLevel();
  txtName->text = defense->strName;
  imaIcon->sprite = engine::Sprite(defense->sprIcon);
  const bool unlocked = defense->bUNLOCKED();
  imaLock->SetActive(!unlocked);
  buEquip->Object().SetActive(unlocked);
  // Gray goes on first as the default, so an entry redrawn after a removal loses its equipped
  // image.
  armory::ImageOf(*buEquip).sprite = sprButtonGray;
  if (defense->DATA().bEquiped) armory::ImageOf(*buEquip).sprite = sprButtonEquiped;
  armory::SetLabel(*buEquip, defense->DATA().bEquiped ? "EQUIPPED" : "EQUIP");
}

void TrackDefense::UnlockNow() {
  DefenseData& defense = *DEFENSE_DATA;
  if (armory::Pay(defense.iPriteToUnlock)) {
    TheEnumManager::REWARD reward;
    // bUNLOCKED is tested before it is set below, so the reward popup belongs to the first unlock
    // only. UnlockRewardOf fills `reward`; when it returns false the popup is skipped and `reward`
    // is not read.
    if (!defense.bUNLOCKED() && UnlockRewardOf(defense.DATA().eDefense, reward) &&
        TheUiManager::Instance && TheDataManager::Instance) {
      TheUiManager::Instance->ShowPopup(TheUiManagerEnums::POP_UP::reward);
      VictoryReward::SetReward(TheDataManager::Instance->GetReward(reward));
    }
    // Set before the save and before ShowTrack, which reads it to swap the unlock button for the
    // upgrade button.
    defense.bUNLOCKED(true);
    if (TheDataManager::Instance) TheDataManager::Instance->SaveDataPlayer();
    Panel().ShowTrack(this);
    Play(SOUND::ui_purchase);
    if (TheAnalyticsManager::Instance)
      TheAnalyticsManager::Instance->PostEvent_BuyDefense(
          std::string(ToString(defense.DATA().eDefense)));
  }
  // Runs whether or not the payment went through, so the lock and the equip button match the data
  // either way.
  Init(DEFENSE_DATA);
}

void TrackDefense::SetButton(engine::Button& button) {
  if (!armory::Gated()) return;
  if (&button == buThis) {
    Play(SOUND::ui_wood_board);
    Panel().ShowTrack(this);
  } else if (&button == buEquip) {
    Panel().ShowTrack(this);
    Play(SOUND::ui_equiped);
    if (DEFENSE_DATA->DATA().bEquiped) return;
    DEFENSE_DATA->DATA().bEquiped = true;
    armory::ImageOf(*buEquip).sprite = sprButtonEquiped;
    armory::SetLabel(*buEquip, "EQUIPPED");
    MainCode_Weapon::Instance->m_mainEquitpedDefense.AddEquipedDefense(DEFENSE_DATA);
  }
}

// Every enabled entry hears each removal and acts only on its own defence, matched by pointer. The
// flag is cleared before Init, which reads it to choose the image and label.
void TrackDefense::HandleRemoveToEquipedDefense(DefenseData* defense) {
  if (defense != DEFENSE_DATA) return;
  defense->DATA().bEquiped = false;
  Init(DEFENSE_DATA);
}

void TrackDefense::HandleAddToEquipedDefense(DefenseData* defense) {
  if (defense != DEFENSE_DATA) return;
  defense->DATA().bEquiped = true;
  Init(DEFENSE_DATA);
}

// ---------------------------------------------------------------------------------------------
// The equip bar

SubDefense* MainEquipedDefense::GetSubWeapon(const DefenseData* defense) {
  // An empty slot holds a null _data, so passing null finds the first free slot. The result points
  // into the vector and must not be kept across a change to its size.
  for (SubDefense& slot : LIST_BUTTON_DEFENSE_EQUITPED)
    if (slot._data == defense) return &slot;
  return nullptr;
}

void MainEquipedDefense::AddEquipedDefense(DefenseData* defense) {
  if (GetSubWeapon(defense)) return;
  SubDefense* free = GetSubWeapon(nullptr);
  if (!free) return;
  // Remove puts this image back, and a slot has no pointer to its bar, so the image is handed over
  // before the slot is filled.
  free->sprEmpty_ = sprEmpty;
  free->Init(defense);
}

void SubDefense::Init(DefenseData* defense) {
  _data = defense;
  if (!defense) {
    armory::SetChildColor(*_button, "Close", armory::kInvisible);
  } else {
    armory::ImageOf(*_button).sprite = engine::Sprite(defense->sprIcon);
    armory::SetChildColor(*_button, "Close", engine::Color::White());
    // Overrides the white set just above: Remove refuses a default defence, so its slot shows no
    // close mark.
    if (defense->DATA().bDefault) armory::SetChildColor(*_button, "Close", armory::kInvisible);
  }
  // Old listeners go first, or a refilled slot would run Remove more than once for a single tap.
  // The new one holds this slot's address, so the bar's vector must not be resized afterwards.
  _button->RemoveAllListeners();
  _button->AddListener([this] { Remove(); });
}

void SubDefense::Remove() {
  if (!_data || _data->DATA().bDefault) {
    Play(SOUND::ui_cannot);
    return;
  }
  armory::ImageOf(*_button).sprite = sprEmpty_;
  DefenseData* defense = _data;
  // The matching entry answers by clearing bEquiped and redrawing itself. The slot still holds the
  // defence while the event runs and is emptied after it.
  TheEventManager::Defense_OnRemoveToEquipedDefenseList(defense);
  _data = nullptr;
  armory::SetChildColor(*_button, "Icon", armory::kInvisible);
  armory::SetChildColor(*_button, "Close", armory::kInvisible);
  Play(SOUND::ui_cannot);
}

// ---------------------------------------------------------------------------------------------
// The panel

void MainPanelDefense::Init(engine::World& world) {
  // Entries keep the address of the list's own elements, so LIST_DEFENSE must not reallocate while
  // the panel is in use.
  for (DefenseData& defense : TheWeaponManager::Instance->LIST_DEFENSE) {
    engine::SceneObject& entry = world.Instantiate(objPrefab, &GROUP_CONTAIN->Object());
    entry.GetTransform().localScale = {1.0f, 1.0f};
    auto* track = entry.GetComponent<TrackDefense>();
    // size() is read before push_back, so it is this entry's index: with a height of 100 the
    // entries sit at -50, -150 and -250.
    entry.GetTransform().localPosition = {0.0f, -fTrackHeight * (LIST_TRACK.size() + 0.5f), 0.0f};
    LIST_TRACK.push_back(track);
    track->Init(&defense);
    entry.SetActive(true);
  }
  ShowTrack(LIST_TRACK.empty() ? nullptr : LIST_TRACK.front());
}

// Runs again after each unlock or upgrade, so listeners are cleared before they are added;
// otherwise they would pile up and one tap could pay several times. A null track leaves the detail
// area as it was.
void MainPanelDefense::ShowTrack(TrackDefense* track) {
  buUpgrade->RemoveAllListeners();
  buUpgrade->AddListener([this] { Upgrade(); });
  buFix->RemoveAllListeners();
  buFix->AddListener([this] { Fix(); });
  buUnlockNow->RemoveAllListeners();
  buUnlockNow->AddListener([this] { UnlockNow(); });
  if (!track) return;
  armory::Highlight(LIST_TRACK, track);
  CURRENT_TRACK = track;

  const DefenseData& defense = *track->DEFENSE_DATA;
  const DeData& state = defense.DATA();
  if (defense.bUNLOCKED()) {
    txtUnlockState->text = "STATE: UNLOCKED";
  } else {
    txtUnlockState->text = defense.bIsOnlyCoinUnlock
                               ? "UNLOCKS ONLY WITH GEMS"
                               : "UNLOCKS ON LEVEL " + std::to_string(defense.iLevelToUnlock);
  }
  txtWeaponName->text = defense.strName;
  imaWeaponIcon->sprite = engine::Sprite(defense.sprIcon);
  imaBarOfDefense->fillAmount = BarFill(defense.GetDefense(state.eLevel));
  imaBarOfDefenseNextLevel->fillAmount =
      state.eLevel == kTopItemLevel ? 0.0f
                                    : BarFill(defense.GetDefense(armory::NextLevel(state.eLevel)));
  // The level's numeric value is the index, and at() throws if the list has no star sprite for it.
  imaLevelOfDefense->sprite = MainCode_Weapon::Instance->LIST_STAR_SPRITE_FOR_WEAPON_LEVEL.at(
      static_cast<std::size_t>(state.eLevel));
  txtPriceToUpgrade->text = std::to_string(defense.GetPriceToUpgrade(state.eLevel));
  txtPriteToUnlock->text = std::to_string(defense.iPriteToUnlock);
  StateOfButtons(*track);
}

// Shows either the unlock or the upgrade button, not both. At the top level the upgrade button
// stays active but turns grey; Upgrade itself does the refusing.
void MainPanelDefense::StateOfButtons(TrackDefense& track) {
  const DefenseData& defense = *track.DEFENSE_DATA;
  const bool unlocked = defense.bUNLOCKED();
  buUnlockNow->Object().SetActive(!unlocked);
  buUpgrade->Object().SetActive(unlocked);
  const bool top = defense.DATA().eLevel == kTopItemLevel;
  armory::SetLabel(*buUpgrade, top ? "MAX" : "UPGRADE");
  armory::SetLit(*buUpgrade, !top);
}

void MainPanelDefense::UnlockNow() {
  if (!armory::Gated()) return;
  CURRENT_TRACK->UnlockNow();
}

void MainPanelDefense::Upgrade() {
  if (!armory::Gated()) return;
  DefenseData& defense = *CURRENT_TRACK->DEFENSE_DATA;
  DeData& state = defense.DATA();
  if (!defense.bUNLOCKED() || state.eLevel == kTopItemLevel) {
    Play(SOUND::ui_cannot);
    return;
  }
  if (armory::Pay(defense.GetPriceToUpgrade(state.eLevel))) {
    state.eLevel = armory::NextLevel(state.eLevel);
    // The player's record may be a separate object from the state shown here. It then receives the
    // new level, and the address test skips the copy when both are the same object.
    if (DeData* saved = armory::Player().GetDefense(state.eDefense); saved && saved != &state)
      saved->eLevel = state.eLevel;
    ShowTrack(CURRENT_TRACK);
    Play(SOUND::ui_upgrade);
  }
  StateOfButtons(*CURRENT_TRACK);
}

void MainPanelDefense::Fix() {}

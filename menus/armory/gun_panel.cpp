/*
 * Lists the guns, shows one in the detail area, and lets the player unlock, upgrade, equip and buy
 * ammunition for it. Taps change the shared GunData, and the widgets are then redrawn from it. The
 * equip bar changes its slot first and raises an event afterwards; the entry of that gun answers
 * by updating bEquiped and LIST_EQUIPED_WEAPON. Entries must therefore be enabled before the bar
 * is used. The panel's actions work on CURRENT_TRACK, which ShowTrack sets.
 */
#include "menus/armory/gun_panel.h"

#include <algorithm>
#include <string>

#include "core/the_data_manager.h"
#include "core/the_event_manager.h"
#include "core/the_weapon_manager.h"
#include "menus/armory/armory_purse.h"
#include "menus/armory/main_code_weapon.h"
#include "menus/popups/popup_actions.h"
#include "services/the_analytics_manager.h"

namespace {

using SOUND = TheSoundManagerEnums::SOUND;
using ITEM_LEVEL = TheEnumManager::ITEM_LEVEL;
using popup_actions::Play;

MainPanelWeapon& Panel() {
  return MainCode_Weapon::Instance->m_MainPanelWeapon;
}

MainEquipedWeapon& EquipBar() {
  return MainCode_Weapon::Instance->m_mainEquitpedWeapon;
}

// The player's record of the gun takes what the gun's state says.
void CopyToPlayerRecord(const GunData& gun) {
  // Nothing is copied when there is no record or when the record is the gun's own state. Otherwise
  // the whole state is copied, not just the field that changed.
  if (WeData* saved = armory::Player().GetWeapon(gun.DATA().eWeapon); saved && saved != &gun.DATA())
    *saved = gun.DATA();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The list's entries

void TrackWeapon::Start() {
  for (engine::Button* button : {buThis, buEquip})
    button->AddListener([this, button] { SetButton(*button); });
}

// While an entry is unsubscribed it misses equip events, and its gun's bEquiped flag and place in
// LIST_EQUIPED_WEAPON would no longer follow the bar.
void TrackWeapon::OnEnable() {
  TheEventManager::OnAddToEquipedWeaponList.Subscribe<&TrackWeapon::HandleAddToEquipedWeaponList>(
      this);
  TheEventManager::OnRemoveFromEquipedWeaponList
      .Subscribe<&TrackWeapon::HandleRemoveFromListEquipedList>(this);
}

void TrackWeapon::OnDisable() {
  TheEventManager::OnAddToEquipedWeaponList.Unsubscribe<&TrackWeapon::HandleAddToEquipedWeaponList>(
      this);
  TheEventManager::OnRemoveFromEquipedWeaponList
      .Unsubscribe<&TrackWeapon::HandleRemoveFromListEquipedList>(this);
}

// Run again after each change to the gun's lock or equipped state, so both outcomes of each test
// are drawn in full. `gun` must not be null.
void TrackWeapon::Init(GunData* gun) {
  GUN_DATA = gun;
  gun->CheckUnlockWithLevel();
  txtName->text = gun->strNAME;
  armory::ImageOf(*buEquip).sprite = sprButtonGray;
  if (gun->bUNLOCKED()) {
    // The lock is hidden by its colour alone; its object stays active.
    imaLock->color = armory::kInvisible;
    imaIcon->sprite = engine::Sprite(gun->sprIcon);
    buEquip->Object().SetActive(true);
  } else {
    imaLock->color = engine::Color::White();
    imaIcon->sprite = engine::Sprite(gun->sprIcon_gray);
    buEquip->Object().SetActive(false);
  }
  if (gun->DATA().bEquiped) armory::ImageOf(*buEquip).sprite = sprButtonEquiped;
  armory::SetLabel(*buEquip, gun->DATA().bEquiped ? "EQUIPPED" : "EQUIP");
}

void TrackWeapon::UnlockNow() {
  GunData& gun = *GUN_DATA;
  if (armory::Pay(gun.iPriceToUnlock)) {
    // Set before the save and before the redraws below, which read it to choose the icon and the
    // buttons.
    gun.bUNLOCKED(true);
    if (TheDataManager::Instance) TheDataManager::Instance->SaveDataPlayer();
    Play(SOUND::ui_purchase);
    if (TheAnalyticsManager::Instance)
      TheAnalyticsManager::Instance->PostEvent_BuyWeapon(std::string(ToString(gun.DATA().eWeapon)));
  }
  // These two also run after a refused payment, so the entry ends up on show either way.
  Init(GUN_DATA);
  Panel().ShowTrack(this);
}

void TrackWeapon::SetButton(engine::Button& button) {
  if (!armory::Gated()) return;
  if (&button == buThis) {
    Play(SOUND::ui_wood_board);
    Panel().ShowTrack(this);
  } else if (&button == buEquip) {
    Panel().ShowTrack(this);
    Play(SOUND::ui_cannot);
    // The entry marks nothing itself. AddEquipedWeapon raises the add event once a slot is filled,
    // and the handler below then sets bEquiped; with a full bar the gun stays unequipped.
    if (!GUN_DATA->DATA().bEquiped) EquipBar().AddEquipedWeapon(GUN_DATA);
  }
}

void TrackWeapon::HandleAddToEquipedWeaponList(GunData* gun) {
  if (gun != GUN_DATA) return;
  gun->DATA().bEquiped = true;
  std::vector<GunData*>& equipped = TheWeaponManager::Instance->LIST_EQUIPED_WEAPON;
  // The search keeps a gun from being listed twice, which matters when the bar is first filled
  // with guns that are already in this list.
  if (std::find(equipped.begin(), equipped.end(), gun) == equipped.end()) equipped.push_back(gun);
  Init(GUN_DATA);
}

void TrackWeapon::HandleRemoveFromListEquipedList(GunData* gun) {
  if (gun != GUN_DATA) return;
  // Does nothing if the gun is not listed.
  std::erase(TheWeaponManager::Instance->LIST_EQUIPED_WEAPON, gun);
  gun->DATA().bEquiped = false;
  Init(GUN_DATA);
}

// ---------------------------------------------------------------------------------------------
// The equip bar

SubWeapon* MainEquipedWeapon::GetSubWeapon(const GunData* gun) {
  // As in the defence bar, null finds the first empty slot, because Remove leaves _gundata null.
  for (SubWeapon& slot : LIST_BUTTON_WEAPON_EQUITPED)
    if (slot._gundata == gun) return &slot;
  return nullptr;
}

void MainEquipedWeapon::AddEquipedWeapon(GunData* gun) {
  if (GetSubWeapon(gun)) return;
  Play(SOUND::ui_equiped);
  // A full bar takes no more guns.
  SubWeapon* free = GetSubWeapon(nullptr);
  if (!free) return;
  free->Init(gun);
  // Raised only once a slot holds the gun, so a gun that found no room is not marked as equipped.
  TheEventManager::Weapon_OnAddToEquipedWeaponList(gun);
}

// `gun` must not be null. AddEquipedWeapon keeps to this: given null, its first lookup finds an
// empty slot and returns, and in a full bar its second lookup finds none.
void SubWeapon::Init(GunData* gun) {
  _gundata = gun;
  // Remove turns both child images transparent, so filling the slot again has to make them white.
  armory::SetChildColor(*_button, "Icon", engine::Color::White());
  if (engine::Transform* icon = _button->Object().GetTransform().Find("Icon"))
    icon->Object().GetComponent<engine::Image>()->sprite = engine::Sprite(gun->sprIcon);
  armory::SetChildColor(*_button, "Close", engine::Color::White());
  txtAmmo->text = std::to_string(gun->DATA().iCurrentAmmo);
  // A default gun cannot be removed and shows no ammunition count, so the close mark and the text
  // set above are undone.
  if (gun->DATA().bIsDefaultGun) {
    armory::SetChildColor(*_button, "Close", armory::kInvisible);
    txtAmmo->text = "";
  }
  _button->RemoveAllListeners();
  _button->AddListener([this] { Remove(); });
}

void SubWeapon::Remove() {
  if (!armory::Gated()) return;
  if (!_gundata || _gundata->DATA().bIsDefaultGun) return;
  GunData* gun = _gundata;
  // The slot is emptied before the event, so a handler that searches the bar no longer finds the
  // gun. The local pointer keeps it for the call.
  _gundata = nullptr;
  TheEventManager::Weapon_OnRemoveFromEquipedWeaponList(gun);
  armory::SetChildColor(*_button, "Icon", armory::kInvisible);
  armory::SetChildColor(*_button, "Close", armory::kInvisible);
  txtAmmo->text = "";
  Play(SOUND::ui_cannot);
}

// ---------------------------------------------------------------------------------------------
// The panel

void MainPanelWeapon::Init(engine::World& world) {
  // Each entry points at the list's own element, so LIST_WEAPON must not reallocate while the
  // panel is in use.
  for (GunData& gun : TheWeaponManager::Instance->LIST_WEAPON) {
    engine::SceneObject& entry = world.Instantiate(objPrefab, &GROUP_CONTAIN->Object());
    entry.GetTransform().localPosition = {0.0f, -fTrackHeight * (LIST_TRACK.size() + 0.5f), 0.0f};
    entry.GetTransform().localScale = {1.0f, 1.0f};
    // Named after its gun, so a tutorial step can point at it.
    entry.SetName("TrackWeapon_" + std::string(ToString(gun.DATA().eWeapon)));
    auto* track = entry.GetComponent<TrackWeapon>();
    LIST_TRACK.push_back(track);
    track->Init(&gun);
    entry.SetActive(true);
  }
  // Needs the final number of entries, so it follows the loop: 10 entries of height 120 give 1200.
  m_ScrollRect->contentHeight = fTrackHeight * static_cast<float>(LIST_TRACK.size());
  // at() throws on an empty list, so the panel needs at least one gun.
  ShowTrack(LIST_TRACK.at(0));
  m_ScrollRect->SetNormalizedPosition(1.0f);
  if (TheDataManager::TutorialUnfinished(TheTutorialManagerEnums::TUTORIAL::weapon))
    UnlockScrollRect(false);
}

void MainPanelWeapon::UnlockScrollRect(bool active) {
  m_ScrollRect->SetInteractable(active);
}

// Redraws the whole detail area; `track` and its GUN_DATA must be set. Listeners are cleared first
// because each unlock and upgrade comes back here, and a second Upgrade listener could charge
// twice for one tap.
void MainPanelWeapon::ShowTrack(TrackWeapon* track) {
  armory::Highlight(LIST_TRACK, track);
  CURRENT_TRACK = track;
  buUpgrade->RemoveAllListeners();
  buUpgrade->AddListener([this] { Upgrade(); });
  buBuyAmmo->RemoveAllListeners();
  buBuyAmmo->AddListener([this] { BuyAmmo(); });
  buUnlockNow->RemoveAllListeners();
  buUnlockNow->AddListener([this] { UnlockNow(); });

  const GunData& gun = *track->GUN_DATA;
  const WeData& state = gun.DATA();
  txtWeaponName->text = gun.strNAME;
  txtAmmo->text = state.bIsDefaultGun ? "" : std::to_string(state.iCurrentAmmo);
  const bool unlocked = gun.bUNLOCKED();
  buUnlockNow->Object().SetActive(!unlocked);
  buUpgrade->Object().SetActive(unlocked);
  buBuyAmmo->Object().SetActive(unlocked);
  if (unlocked) {
    txtUnlocked->text = "STATE: UNLOCKED";
  } else {
    txtUnlocked->text = gun.bIsOnlyCoinUnlock
                            ? "UNLOCKS ONLY WITH GEMS"
                            : "UNLOCKS ON LEVEL " + std::to_string(gun.iLevelToUnlock);
  }
  imaWeaponIcon->sprite = engine::Sprite(unlocked ? gun.sprIcon : gun.sprIcon_gray);

  // A damage of 105 fills 105 / 420 = 0.25 of the bar, and 420 or more fills it completely.
  imaBarOfDamage->fillAmount =
      std::clamp(static_cast<float>(gun.GetDamage(state.eLevel)) / kDamageOfFullBar, 0.0f, 1.0f);
  // The top level has no level after it, so this bar is left empty and NextLevel is not asked.
  imaBarOfDamage_NextLevel->fillAmount =
      state.eLevel == kTopItemLevel
          ? 0.0f
          : std::clamp(static_cast<float>(gun.GetDamage(armory::NextLevel(state.eLevel))) /
                           kDamageOfFullBar,
                       0.0f, 1.0f);
  // The inverse makes a smaller fTimeloadOrBullet fill more of the bar: 0.05 gives 1 / 0.05 = 20,
  // and 20 / 80 = 0.25.
  imaBarOfFireRate->fillAmount =
      std::clamp((1.0f / gun.fTimeloadOrBullet) / kFireRateOfFullBar, 0.0f, 1.0f);
  imaLevelOfWeapon->sprite = MainCode_Weapon::Instance->LIST_STAR_SPRITE_FOR_WEAPON_LEVEL.at(
      static_cast<std::size_t>(state.eLevel));

  txtPriceToUpgrade->text = std::to_string(gun.GetPriceToUpgrade(state.eLevel));
  txtPriceToBuyAmmo->text = std::to_string(gun.iPriceToBuyAmmo);
  txtPriceToUnlock->text = std::to_string(gun.iPriceToUnlock);
  StateOfButtons(*track);
}

void MainPanelWeapon::StateOfButtons(TrackWeapon& track) {
  const GunData& gun = *track.GUN_DATA;
  // ShowTrack has already hidden the upgrade and ammunition buttons of a locked gun, so their
  // labels do not matter.
  if (!gun.bUNLOCKED()) return;
  const bool top = gun.DATA().eLevel == kTopItemLevel;
  armory::SetLabel(*buUpgrade, top ? "MAX LEVEL" : "UPGRADE");
  armory::SetLit(*buUpgrade, !top);
  const bool room = gun.DATA().iCurrentAmmo < gun.iMaxAmmo;
  armory::SetLabel(*buBuyAmmo, room ? "BUY AMMO" : "MAX");
  armory::SetLit(*buBuyAmmo, room);
}

void MainPanelWeapon::UnlockNow() {
  CURRENT_TRACK->UnlockNow();
}

void MainPanelWeapon::Upgrade() {
  if (!armory::Gated()) return;
  GunData& gun = *CURRENT_TRACK->GUN_DATA;
  WeData& state = gun.DATA();
  if (!gun.bUNLOCKED() || state.eLevel == kTopItemLevel) {
    Play(SOUND::ui_cannot);
    return;
  }
  // The price belongs to the current level, so it is read before the level rises. A refused
  // payment leaves the gun unchanged.
  if (!armory::Pay(gun.GetPriceToUpgrade(state.eLevel))) return;
  state.eLevel = armory::NextLevel(state.eLevel);
  // Follows the level change, so that the record receives the new level.
  CopyToPlayerRecord(gun);
  ShowTrack(CURRENT_TRACK);
  Play(SOUND::ui_upgrade);
  StateOfButtons(*CURRENT_TRACK);
}

void MainPanelWeapon::BuyAmmo() {
  if (!armory::Gated()) return;
  GunData& gun = *CURRENT_TRACK->GUN_DATA;
  WeData& state = gun.DATA();
  if (!gun.bUNLOCKED() || state.iCurrentAmmo == gun.iMaxAmmo || state.bIsDefaultGun) {
    Play(SOUND::ui_cannot);
    return;
  }
  const int missing = gun.iMaxAmmo - state.iCurrentAmmo;
  if (missing >= 1) {
    // The last pack may be smaller than iAmmoToBuy: at 95 of 100 rounds with packs of 20, min(5,
    // 20) adds 5.
    const int amount = std::min(missing, gun.iAmmoToBuy);
    // The price is asked for before the count changes, while the gun still lacks the rounds being
    // paid for.
    if (armory::Pay(gun.PriceOfNextAmmoPack())) {
      state.iCurrentAmmo = AddToCount(state.iCurrentAmmo, amount);
      txtAmmo->text = std::to_string(state.iCurrentAmmo);
      Play(SOUND::ui_purchase);
    }
  }
  // A gun that is also in the equip bar has a second count there, which the detail area's txtAmmo
  // does not update.
  if (SubWeapon* slot = MainCode_Weapon::Instance->m_mainEquitpedWeapon.GetSubWeapon(&gun);
      slot && !state.bIsDefaultGun)
    slot->txtAmmo->text = std::to_string(state.iCurrentAmmo);
  CopyToPlayerRecord(gun);
  StateOfButtons(*CURRENT_TRACK);
}

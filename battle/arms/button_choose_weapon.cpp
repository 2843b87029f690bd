/*
 * Ties each weapon slot of the battle HUD to one equipped gun. BuildWeaponButtons creates the
 * objects and numbers them; Start then looks up the gun for that number, finds the child widgets
 * and subscribes to the weapon events, or hides the slot when there is no gun for it. A tap goes
 * out through Choose to the soldier's weapon manager, and the change comes back as an event that
 * rescales the buttons. The listening_ flag keeps subscriptions paired across enabling and
 * disabling.
 */
#include "battle/arms/button_choose_weapon.h"

#include <string>

#include "battle/arms/soldier.h"
#include "battle/state/hud_slots.h"
#include "core/definitions.h"
#include "core/the_data_manager.h"
#include "core/the_event_manager.h"
#include "core/the_weapon_manager.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "services/the_sound_manager.h"

namespace {

constexpr engine::Vector2 kIconSize{108.0f, 58.0f};
constexpr engine::Vector3 kIconPosition{0.0f, 10.0f, 0.0f};
constexpr engine::Vector3 kAmmoPosition{0.0f, -40.0f, 0.0f};
constexpr engine::Vector2 kAmmoSize{116.0f, 34.0f};
constexpr float kAmmoFontSize = 28.0f;
const engine::Color kOutline{0.106f, 0.106f, 0.141f, 1.0f};

// Guns are matched by weapon kind, not by address. A null matches nothing, not even another null.
bool SameGun(const GunData* a, const GunData* b) {
  return a && b && a->DATA().eWeapon == b->DATA().eWeapon;
}

}  // namespace

void ButtonChooseWeapon::Start() {
  m_tranform = &GetTransform();
  const auto* catalogue = TheWeaponManager::Instance;
  const int equipped = catalogue ? static_cast<int>(catalogue->LIST_EQUIPED_WEAPON.size()) : 0;
  // With two guns equipped, slots 2 and 3 hide here. A missing catalogue counts as zero guns, so
  // this return also guards the use of `catalogue` below.
  if (iIndexOfWeapon >= equipped) {
    Object().SetActive(false);
    return;
  }
  GUN_DATA = catalogue->LIST_EQUIPED_WEAPON[static_cast<std::size_t>(iIndexOfWeapon)];
  buChoose = Object().GetComponent<engine::Button>();
  if (buChoose) buChoose->AddListener([this] { Choose(); });
  engine::Transform& self = GetTransform();
  // The children are found by position, so BuildWeaponButtons must create the icon first and the
  // ammunition text second.
  if (self.ChildCount() > 1) txtAmmo = self.GetChild(1).Object().GetComponent<engine::Text>();
  if (self.ChildCount() > 0) imaIcon = self.GetChild(0).Object().GetComponent<engine::Image>();
  ShowAmmo();
  if (imaIcon) imaIcon->sprite = engine::Sprite(GUN_DATA->sprIcon);
  // OnEnable skips listening while GUN_DATA is null, so the first subscription has to be made
  // here.
  Listen(true);
  // The first slot puts its gun in hand as the battle begins.
  if (iIndexOfWeapon == 0) Invoke([this] { Choose(); }, kFirstChoiceDelay);
}

void ButtonChooseWeapon::OnEnable() {
  if (GUN_DATA) Listen(true);
}

void ButtonChooseWeapon::OnDisable() {
  Listen(false);
}

void ButtonChooseWeapon::ShowAmmo() {
  if (!txtAmmo || !GUN_DATA) return;
  // A default gun shows no count.
  txtAmmo->text =
      GUN_DATA->DATA().bIsDefaultGun ? "" : std::to_string(GUN_DATA->DATA().iCurrentAmmo);
}

void ButtonChooseWeapon::Choose() {
  // The delayed first choice made in Start passes through this check too.
  if (!TheDataManager::TutorialAllowsInput()) return;
  if (TheSoundManager::Instance)
    TheSoundManager::Instance->PlaySound(TheSoundManager::SOUND::ui_click_next);
  if (Soldier::Instance && GUN_DATA)
    Soldier::Instance->WEAPON_MANAGER.ChooseWeapon(GUN_DATA->DATA().eWeapon);
}

void ButtonChooseWeapon::HandleWeaponShot(GunData* gun) {
  if (SameGun(gun, GUN_DATA)) ShowAmmo();
}

void ButtonChooseWeapon::HandleChangedWeapon(GunData* gun) {
  // A null gun matches no slot, so the button then takes the unselected scale of 0.9.
  const float scale = SameGun(gun, GUN_DATA) ? 1.0f : kUnselectedScale;
  if (m_tranform) m_tranform->localScale = {scale, scale};
}

void ButtonChooseWeapon::Listen(bool listen) {
  // Lets Start, OnEnable and OnDisable call this in any order without subscribing twice.
  if (listen == listening_) return;
  listening_ = listen;
  if (listen) {
    TheEventManager::OnWeaponShot.Subscribe<&ButtonChooseWeapon::HandleWeaponShot>(this);
    TheEventManager::OnChangedWeapon.Subscribe<&ButtonChooseWeapon::HandleChangedWeapon>(this);
  } else {
    TheEventManager::OnWeaponShot.Unsubscribe<&ButtonChooseWeapon::HandleWeaponShot>(this);
    TheEventManager::OnChangedWeapon.Unsubscribe<&ButtonChooseWeapon::HandleChangedWeapon>(this);
  }
}

void BuildWeaponButtons(engine::World& world, engine::SceneObject& panel) {
  for (int slot = 0; slot < hud_slots::kSlots; ++slot) {
    engine::SceneObject& object =
        world.CreateObject("ButtonChooseWeapon_" + std::to_string(slot), &panel);
    object.GetTransform().localPosition = hud_slots::SlotPosition(slot);
    auto& frame =
        object.AddComponent<engine::Image>("sprites/ui/hud_gun_slot", hud_slots::kSlotSize);
    auto& button = object.AddComponent<engine::Button>();
    button.targetGraphic = &frame;

    auto& icon = world.CreateObject("imaIcon", &object)
                     .AddComponent<engine::Image>(engine::Sprite(), kIconSize);
    // Keeps the icon from catching taps meant for the frame behind it.
    icon.raycastTarget = false;
    icon.GetTransform().localPosition = kIconPosition;
    auto& ammo =
        world.CreateObject("txtAmmo", &object).AddComponent<engine::Text>("", kAmmoFontSize);
    ammo.GetTransform().localPosition = kAmmoPosition;
    ammo.size = kAmmoSize;
    ammo.bold = true;
    ammo.outlineWidth = 3.0f;
    ammo.outlineColor = kOutline;

    // The slot number must be set before Start runs, since Start picks the gun by it.
    object.AddComponent<ButtonChooseWeapon>().iIndexOfWeapon = slot;
  }
}

/*
 * Carries a support item from the button press to the throw. A press spends a use and switches the
 * battle's shared input type to using_support; Update then lets the marker follow the held touch
 * and, on release, returns the input to shooting and starts the throw routine, which takes an item
 * from its pool and sends it to the last touched point. LateUpdate ends the frame by clearing the
 * press flag and redrawing the hint and highlights. The layout half builds buttons, marker and
 * hint; the units must be in the list before Start, which looks up their data and texts.
 */
#include "battle/arms/the_support_manager.h"

#include <string>

#include "battle/arms/item_of_support.h"
#include "battle/arms/soldier.h"
#include "battle/fx/the_object_pooling_manager.h"
#include "battle/state/battle_state.h"
#include "battle/state/hud_slots.h"
#include "core/definitions.h"
#include "core/the_data_manager.h"
#include "core/the_weapon_manager.h"
#include "engine/sprite_renderer.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "services/the_analytics_manager.h"
#include "services/the_sound_manager.h"

namespace {

using SUPPORT = TheEnumManager::SUPPORT;
using POOLING_OBJECT = TheEnumManager::POOLING_OBJECT;
using INPUT_TYPE = BattleState::INPUT_TYPE;
using engine::Vector2;
using engine::Vector3;

const engine::Color kUsableColor = engine::Color::White();
const engine::Color kUsedUpColor{0.5f, 0.5f, 0.5f, 1.0f};

// Points into the current battle's state, or is null without a battle. In that case ChoosingTarget
// answers false and SetInputType does nothing.
INPUT_TYPE* InputType() {
  BattleState* battle = BattleState::Current();
  return battle ? &battle->eInputType : nullptr;
}

bool ChoosingTarget() {
  const INPUT_TYPE* input = InputType();
  return input && *input == INPUT_TYPE::using_support;
}

void SetInputType(INPUT_TYPE type) {
  if (INPUT_TYPE* input = InputType()) *input = type;
}

}  // namespace

// ---- SupportUI ----

void TheSupportManager::SupportUI::Init() {
  for (Unit& unit : LIST_UI_SUPPORT)
    unit.Init();
}

// The pointer leads into the vector, so adding a unit to the list can invalidate it.
TheSupportManager::SupportUI::Unit* TheSupportManager::SupportUI::GetSupportUI(SUPPORT support) {
  for (Unit& unit : LIST_UI_SUPPORT)
    if (unit.eSupport == support) return &unit;
  return nullptr;
}

void TheSupportManager::SupportUI::Unit::Init() {
  // Without a weapon manager DATA stays null: the button then shows 0 and Use refuses every press.
  if (TheWeaponManager::Instance) DATA = TheWeaponManager::Instance->GetSupport(eSupport);
  // The support panel may be hidden when the battle starts.
  if (buUse) txtValue = buUse->Object().GetComponentInChildren<engine::Text>(true);
  SetStatusUI();
}

void TheSupportManager::SupportUI::Unit::Use() {
  if (!DATA || DATA->DATA().iCurrentValue <= 0) return;
  // The use is spent at the press, before any target is chosen; it is part of the saved state.
  --DATA->DATA().iCurrentValue;
  SetStatusUI();
  SetInputType(INPUT_TYPE::using_support);
  // A unit holds no link to its manager, so it reports the press through Instance.
  if (Instance) Instance->OnSupportPressed(eSupport);
  if (TheAnalyticsManager::Instance)
    TheAnalyticsManager::Instance->PostEvent_UsedSupport(std::string(ToString(eSupport)));
}

void TheSupportManager::SupportUI::Unit::SetStatusUI() {
  const int left = DATA ? DATA->DATA().iCurrentValue : 0;
  if (txtValue) txtValue->text = std::to_string(left);
  if (!buUse) return;
  engine::Graphic* image = buUse->targetGraphic;
  if (!image) image = buUse->Object().GetComponent<engine::Image>();
  // The grey is only a look. The button still takes presses at zero, and it is Use that turns them
  // away.
  if (image) image->color = left >= 1 ? kUsableColor : kUsedUpColor;
}

// ---- TheSupportManager ----

void TheSupportManager::Awake() {
  instanceClaim_.Claim();
}

void TheSupportManager::Start() {
  if (!MAIN_SOLDIER) MAIN_SOLDIER = Soldier::Instance;
  SUPPORT_UI.Init();
  ParkMarker();
  m_MainCamera = &GetWorld().camera;
}

void TheSupportManager::OnDestroy() {
  instanceClaim_.Release();
}

void TheSupportManager::UseSupport_Grenade() {
  Use(SUPPORT::grenade);
}

void TheSupportManager::UseSupport_Freeze() {
  Use(SUPPORT::freeze);
}

void TheSupportManager::UseSupport_Poison() {
  Use(SUPPORT::poison);
}

void TheSupportManager::UseSupport_Bigbomb() {
  Use(SUPPORT::big_bomb);
}

void TheSupportManager::Use(SUPPORT support) {
  if (SupportUI::Unit* unit = SUPPORT_UI.GetSupportUI(support)) unit->Use();
}

void TheSupportManager::OnSupportPressed(SUPPORT support) {
  // A later press replaces the choice, since only one support is remembered at a time.
  eCurrentSupport = support;
  // The button clicks on its release, which this frame's Update sees as well: the target is
  // chosen by the next touch.
  pressedThisFrame_ = true;
}

void TheSupportManager::Update() {
  const engine::Input& input = GetWorld().input;
  if (input.Held()) {
    if (!ChoosingTarget()) return;
    const engine::Camera& camera = m_MainCamera ? *m_MainCamera : GetWorld().camera;
    // The target is stored only while the touch is held, so the release below throws at the
    // position of the last held frame.
    vInputOfPlayer = camera.ScreenToWorld(input.ScreenPosition());
    if (m_tranOfPointOfSupport) {
      m_tranOfPointOfSupport->SetPosition({vInputOfPlayer.x, vInputOfPlayer.y, 0.0f});
      // The previous release left the marker at 1.7 times its size; a new touch brings it back to
      // normal.
      m_tranOfPointOfSupport->localScale = {1.0f, 1.0f};
    }
  }
  // Take a button released in one frame: its press sets the flag, so that same release is passed
  // over here and LateUpdate clears the flag. The next touch moves the marker, and its release
  // gets through.
  if (ChoosingTarget() && input.Up() && !pressedThisFrame_) {
    // Leaving using_support before the routine starts means that one choice gives at most one
    // throw.
    SetInputType(INPUT_TYPE::shooting);
    if (m_tranOfPointOfSupport)
      m_tranOfPointOfSupport->localScale = {kMarkerReleasedScale, kMarkerReleasedScale};
    // A release while a throw is still running only ends the choice: its use stays spent.
    if (!bSupporting) StartRoutine(IeStartSupport(eCurrentSupport));
  }
}

void TheSupportManager::LateUpdate() {
  // This has to wait until Update has run, or the button's own release would count as the choice
  // of a target.
  pressedThisFrame_ = false;
  ShowChoosing();
}

Vector2 TheSupportManager::StartPointOfItem(SUPPORT support, Vector2 target) {
  // For a target at (3, -1) the big bomb starts at (3, 8) and shares the target's x, while the
  // other items start at the hand, (-4.91, 2.54).
  if (support == SUPPORT::big_bomb) return {target.x, kBigBombStartHeight};
  return kHandStartPosOfItem;
}

POOLING_OBJECT TheSupportManager::PoolOfItem(SUPPORT support) {
  switch (support) {
    case SUPPORT::grenade:
      return POOLING_OBJECT::support_grenade;
    case SUPPORT::freeze:
      return POOLING_OBJECT::support_freeze;
    case SUPPORT::poison:
      return POOLING_OBJECT::support_poison;
    case SUPPORT::big_bomb:
      return POOLING_OBJECT::support_bigbom;
  }
  // Reached only by a value outside the enum, as the switch covers the four supports.
  return POOLING_OBJECT::support_grenade;
}

void TheSupportManager::ParkMarker() {
  if (m_tranOfPointOfSupport) m_tranOfPointOfSupport->SetPosition(kParkingPlace);
}

// Runs in two waits of 0.05 seconds: the soldier's throw shows first, the item leaves after the
// first wait, and the marker stays at the target until the second is over. bSupporting is set for
// the whole span, which keeps a second throw from starting in between.
engine::Routine TheSupportManager::IeStartSupport(SUPPORT support) {
  bSupporting = true;
  if (MAIN_SOLDIER) MAIN_SOLDIER->PlayerAnimationThrow(support);
  co_await engine::Seconds(kThrowStepDelay);

  vStartPosOfItem = StartPointOfItem(support, vInputOfPlayer);
  if (support == SUPPORT::big_bomb && TheSoundManager::Instance)
    TheSoundManager::Instance->PlaySound(TheSoundManager::SOUND::sfx_throw_big_bomb);
  ThrowItem(support);
  co_await engine::Seconds(kThrowStepDelay);

  SetInputType(INPUT_TYPE::shooting);
  ParkMarker();
  bSupporting = false;
}

void TheSupportManager::ThrowItem(SUPPORT support) {
  if (!TheObjectPoolingManager::Instance) return;
  auto* pool = TheObjectPoolingManager::Instance->GetObjectPooling(PoolOfItem(support));
  engine::SceneObject* item = pool ? pool->GetObject() : nullptr;
  // With no pool or no free item the throw passes without one, and the routine still finishes and
  // resets its state.
  if (!item) return;
  item->GetTransform().SetPosition({vStartPosOfItem.x, vStartPosOfItem.y, 0.0f});
  if (auto* flight = item->GetComponent<ItemOfSupport>())
    flight->SetMove(vStartPosOfItem, vInputOfPlayer);
  // Activation comes last, so that the item appears with its start position and flight already set
  // rather than where its last use left it.
  item->SetActive(true);
}

// ---- Layout ----

namespace {

// The four buttons take the slots the gun buttons have in the other panel.
constexpr SUPPORT kButtonOrder[] = {SUPPORT::grenade, SUPPORT::freeze, SUPPORT::poison,
                                    SUPPORT::big_bomb};
constexpr Vector2 kIconSize{76.0f, 76.0f};
constexpr Vector3 kIconPosition{0.0f, 12.0f, 0.0f};
constexpr Vector3 kValuePosition{0.0f, -40.0f, 0.0f};
constexpr Vector2 kValueSize{116.0f, 34.0f};
constexpr float kValueFontSize = 28.0f;
const engine::Color kOutline{0.106f, 0.106f, 0.141f, 1.0f};

constexpr const char* kSlotSprite = "sprites/ui/hud_support_slot";
constexpr const char* kChosenSlotSprite = "sprites/ui/hud_support_slot_selected";
constexpr Vector3 kHintPosition{0.0f, 300.0f, 0.0f};
constexpr Vector2 kHintSize{900.0f, 70.0f};
constexpr float kHintFontSize = 50.0f;
const engine::Color kHintColor{1.0f, 0.86f, 0.35f, 1.0f};

constexpr const char* kMarkerSprite = "sprites/battle/supports/target_marker";
// Over the zombies and the thrown items, under the impacts.
constexpr int kMarkerOrder = 40;

// Maps a support to the public click action of its button, so that the listener can call it
// through the manager.
void (TheSupportManager::*ClickOf(SUPPORT support))() {
  switch (support) {
    case SUPPORT::grenade:
      return &TheSupportManager::UseSupport_Grenade;
    case SUPPORT::freeze:
      return &TheSupportManager::UseSupport_Freeze;
    case SUPPORT::poison:
      return &TheSupportManager::UseSupport_Poison;
    case SUPPORT::big_bomb:
      return &TheSupportManager::UseSupport_Bigbomb;
  }
  return &TheSupportManager::UseSupport_Grenade;
}

std::string IconOf(SUPPORT support) {
  if (TheWeaponManager::Instance)
    if (const SupportData* data = TheWeaponManager::Instance->GetSupport(support))
      return data->sprIcon;
  return {};
}

// Fills in only the support and the button of the unit; the data and the value text are found
// later by Unit::Init.
TheSupportManager::SupportUI::Unit BuildButton(engine::World& world, engine::SceneObject& panel,
                                               TheSupportManager& manager, SUPPORT support,
                                               int slot) {
  engine::SceneObject& object =
      world.CreateObject("buSupport_" + std::string(ToString(support)), &panel);
  object.GetTransform().localPosition = hud_slots::SlotPosition(slot);
  auto& frame = object.AddComponent<engine::Image>(kSlotSprite, hud_slots::kSlotSize);
  auto& button = object.AddComponent<engine::Button>();
  // This frame carries both signals of the button: SetStatusUI tints it by the uses left, and
  // ShowChoosing swaps its sprite.
  button.targetGraphic = &frame;
  // The manager is captured by reference although the button hangs under the panel, so the manager
  // must still exist whenever a click arrives. The tutorial is asked at each click, not once at
  // build time.
  button.AddListener([&manager, click = ClickOf(support)] {
    if (TheDataManager::TutorialAllowsInput()) (manager.*click)();
  });

  auto& icon = world.CreateObject("imaIcon", &object)
                   .AddComponent<engine::Image>(engine::Sprite(IconOf(support)), kIconSize);
  // The icon lies over the frame and must not catch the touch meant for the button.
  icon.raycastTarget = false;
  icon.GetTransform().localPosition = kIconPosition;
  auto& value =
      world.CreateObject("txtValue", &object).AddComponent<engine::Text>("", kValueFontSize);
  value.GetTransform().localPosition = kValuePosition;
  value.size = kValueSize;
  value.bold = true;
  value.outlineWidth = 3.0f;
  value.outlineColor = kOutline;

  TheSupportManager::SupportUI::Unit unit;
  unit.eSupport = support;
  unit.buUse = &button;
  return unit;
}

// Shown while a chosen support waits for its target.
engine::Text& AddHint(engine::World& world, engine::SceneObject& canvas) {
  engine::SceneObject& object = world.CreateObject("txtSupportHint", &canvas);
  object.GetTransform().localPosition = kHintPosition;
  auto& hint = object.AddComponent<engine::Text>("Tap the field to throw", kHintFontSize);
  hint.size = kHintSize;
  hint.bold = true;
  hint.color = kHintColor;
  hint.outlineWidth = 4.0f;
  hint.outlineColor = kOutline;
  // Hidden from the start to match the empty shownChoice_: ShowChoosing draws only changes, so it
  // would not hide a hint that began visible.
  object.SetActive(false);
  return hint;
}

}  // namespace

void TheSupportManager::ShowChoosing() {
  const bool choosing = ChoosingTarget();
  // Folding the input state and the support into one optional lets a single comparison catch a
  // start, an end and a switch from one support to another.
  const std::optional<SUPPORT> chosen = choosing ? std::optional(eCurrentSupport) : std::nullopt;
  if (chosen == shownChoice_) return;  // asked every frame: only a change is drawn
  shownChoice_ = chosen;
  if (txtHint) txtHint->Object().SetActive(choosing);
  for (SupportUI::Unit& unit : SUPPORT_UI.LIST_UI_SUPPORT) {
    auto* frame =
        unit.buUse ? engine::ComponentAs<engine::Image>(unit.buUse->targetGraphic) : nullptr;
    if (!frame) continue;
    // An empty choice equals no support, so every frame returns to the plain slot. On a switch
    // from grenade to freeze, the same pass clears the first and marks the second.
    frame->sprite = engine::Sprite(unit.eSupport == chosen ? kChosenSlotSprite : kSlotSprite);
  }
}

engine::SceneObject& CreateSupportManagerObject(engine::World& world, engine::SceneObject& panel) {
  engine::World::BuildScope scope(world);
  engine::SceneObject& object = world.CreateObject("TheSupportManager");
  auto& manager = object.AddComponent<TheSupportManager>();

  engine::SceneObject& marker = world.CreateObject("PointOfSupport", &object);
  marker.AddComponent<engine::SpriteRenderer>(engine::Sprite(kMarkerSprite), kMarkerOrder);
  manager.m_tranOfPointOfSupport = &marker.GetTransform();

  int slot = 0;
  // The slots run from 0 for the grenade to 3 for the big bomb, following kButtonOrder.
  for (SUPPORT support : kButtonOrder)
    manager.SUPPORT_UI.LIST_UI_SUPPORT.push_back(
        BuildButton(world, panel, manager, support, slot++));
  // The hint goes under the panel's parent, so hiding the panel does not hide it. A panel without
  // a parent gets no hint, and txtHint stays null.
  if (engine::Transform* canvas = panel.GetTransform().Parent())
    manager.txtHint = &AddHint(world, canvas->Object());
  return object;
}

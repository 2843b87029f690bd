/*
 * Keeps a gem count on screen in step with the player record and turns a tap on it into a visit to
 * the shop. Enabling draws the current count and subscribes to board updates; disabling
 * unsubscribes, so a hidden counter does no work and catches up when it is enabled again.
 */
#include "menus/popups/board.h"

#include <string>

#include "core/the_event_manager.h"
#include "core/the_player_data.h"
#include "engine/world.h"
#include "menus/popups/result_popup_frame.h"
#include "menus/popups/reward_services.h"
#include "menus/popups/the_ui_manager.h"

void Board::Start() {
  if (buButtonThis) buButtonThis->AddListener([this] { SetButton(); });
}

void Board::OnEnable() {
  ShowValue();
  // The flag keeps the subscription single and lets OnDisable remove it just when it was made.
  if (!listening_) TheEventManager::OnUpdatedBoard.Subscribe<&Board::ShowValue>(this);
  listening_ = true;
}

void Board::OnDisable() {
  if (listening_) TheEventManager::OnUpdatedBoard.Unsubscribe<&Board::ShowValue>(this);
  listening_ = false;
}

void Board::ShowValue() {
  // Without a player record the label keeps its last text.
  const ThePlayerData* player = reward_services::Player();
  if (txtValue && player) txtValue->text = std::to_string(player->iGem);
}

void Board::SetButton() {
  // A tap the tutorial blocks makes no sound and opens nothing.
  if (!reward_services::TutorialAllowsInput()) return;
  reward_services::PlaySound(TheSoundManagerEnums::SOUND::ui_click_next);
  if (TheUiManager::Instance) TheUiManager::Instance->ShowPopup(TheUiManagerEnums::POP_UP::shop);
}

namespace {

using namespace result_popup;

constexpr engine::Vector2 kPlateSize{300.0f, 84.0f};
// The icon reaches x -166 while the plate ends at -150, so it overhangs the left edge by 16.
constexpr engine::Vector3 kIconPosition{-118.0f, 4.0f, 0.0f};
constexpr engine::Vector2 kIconSize{96.0f, 96.0f};
constexpr engine::Vector3 kValuePosition{28.0f, 2.0f, 0.0f};
constexpr engine::Vector2 kValueSize{200.0f, 70.0f};
constexpr float kValueFontSize = 46.0f;

}  // namespace

Board& BuildBoard(engine::World& world, engine::SceneObject& parent, engine::Vector3 position) {
  engine::World::BuildScope scope(world);  // it wakes once its widgets are wired
  engine::Button& button =
      AddButton(world, parent, {"Board", "sprites/ui/hud_wave_plate", position, kPlateSize});
  engine::SceneObject& object = button.Object();
  // The icon lies over the plate, so it must let taps through to the button.
  AddImage(world, object, "Icon", "sprites/icons/icon_gem", kIconPosition, kIconSize)
      .raycastTarget = false;
  engine::Text& text =
      AddLabel(world, object, "Value", "0", kValuePosition, kValueSize, kValueFontSize);

  auto& board = object.AddComponent<Board>();
  board.buButtonThis = &button;
  board.txtValue = &text;
  return board;
}

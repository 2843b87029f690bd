/*
 * Helpers for paying in gems and for restyling buttons. Player and Pay work on the one record held
 * by the data manager, whose Instance must exist before they are called.
 */
#include "menus/armory/armory_purse.h"

#include "core/the_data_manager.h"
#include "core/the_event_manager.h"
#include "menus/popups/popup_actions.h"

namespace armory {

namespace {

const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

ThePlayerData& Player() {
  return TheDataManager::Instance->THE_DATA_PLAYER;
}

bool Pay(int price) {
  ThePlayerData& player = Player();
  // An exact balance is enough: 50 gems pay a price of 50. A refusal takes nothing.
  if (player.iGem < price) {
    popup_actions::Play(TheSoundManagerEnums::SOUND::ui_click_next);
    popup_actions::ShowNote(NoteEnums::NOTE::no_gem);
    return false;
  }
  player.iGem -= price;
  // Posted after the deduction, so listeners read the new balance.
  TheEventManager::PostEvent_OnUpdatedBoard();
  return true;
}

bool Gated() {
  // True means input is allowed, not blocked.
  return TheDataManager::TutorialAllowsInput();
}

void SetLabel(engine::Button& button, const std::string& text) {
  engine::Transform& self = button.Object().GetTransform();
  if (self.ChildCount() == 0) return;
  if (auto* label = self.GetChild(0).Object().GetComponent<engine::Text>()) label->text = text;
}

engine::Image& ImageOf(engine::Button& button) {
  // The cast is unchecked: targetGraphic must be set and be an Image.
  return *static_cast<engine::Image*>(button.targetGraphic);
}

void SetLit(engine::Button& button, bool lit) {
  ImageOf(button).color = lit ? engine::Color::White() : kGrey;
}

void SetChildColor(engine::Button& button, const char* child, engine::Color color) {
  engine::Transform* part = button.Object().GetTransform().Find(child);
  if (auto* image = part ? part->Object().GetComponent<engine::Image>() : nullptr)
    image->color = color;
}

TheEnumManager::ITEM_LEVEL NextLevel(TheEnumManager::ITEM_LEVEL level) {
  // There is no upper limit here; the caller must not pass the last level.
  return static_cast<TheEnumManager::ITEM_LEVEL>(static_cast<int>(level) + 1);
}

}  // namespace armory

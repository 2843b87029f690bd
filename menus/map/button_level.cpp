/*
 * Works out a level's state from the stars on record and acts on a press accordingly. Init must
 * run after Awake, which finds the label and button it writes to. It sets Unlock, and a press
 * later relies on that: an open level is stored as the current one before the difficulty popup is
 * opened.
 */
#include "menus/map/button_level.h"

#include <string>

#include "core/the_data_manager.h"
#include "engine/world.h"
#include "menus/map/main_code_level_selection.h"
#include "menus/popups/popup_actions.h"

namespace {

using SOUND = TheSoundManagerEnums::SOUND;

int TotalLevels() {
  return TheDataManager::Instance ? TheDataManager::Instance->TOTAL_LEVEL_IN_GAME : 0;
}

int StarOf(int level) {
  return TheDataManager::Instance ? TheDataManager::Instance->THE_DATA_PLAYER.GetStar(level) : -1;
}

bool DebugMode() {
  return TheDataManager::Instance && TheDataManager::Instance->eMode == TheDataManager::MODE::Debug;
}

void SetFace(engine::Button& button, const engine::Sprite& face) {
  if (auto* image = engine::ComponentAs<engine::Image>(button.targetGraphic)) image->sprite = face;
}

}  // namespace

void ButtonLevel::Awake() {
  buButtonLevel = Object().GetComponent<engine::Button>();
  txtLevel = Object().GetComponentInChildren<engine::Text>();
  if (buButtonLevel) buButtonLevel->AddListener([this] { SetButton(); });
}

bool ButtonLevel::LevelExists() const {
  // Levels count from 0: in a game of 30, level 29 exists and level 30 does not.
  return iLevel + 1 <= TotalLevels();
}

void ButtonLevel::Init(int level) {
  iLevel = level;
  txtLevel->color = engine::Color::White();
  if (!LevelExists()) {
    Unlock = false;
    txtLevel->text = "";
    return;
  }
  txtLevel->text = std::to_string(level + 1);
  iStar = StarOf(level);
  const MainCode_LevelSelection* map = MainCode_LevelSelection::Instance;
  if (iStar > 0) {
    Unlock = true;
    // Won with 1 to 3 stars, which pick faces 0 to 2.
    if (map) SetFace(*buButtonLevel, map->SPRITE_OF_LEVEL.at(static_cast<std::size_t>(iStar - 1)));
  } else if (level > 0 && StarOf(level - 1) <= 0) {
    // Locked while the level before has no stars. Level 0 has none before it, so it is open from
    // the start.
    Unlock = false;
    if (map) SetFace(*buButtonLevel, map->sprLockedLevelSprite);
    txtLevel->color = kLockedLabel;
  } else {
    Unlock = true;
    if (map) SetFace(*buButtonLevel, map->sprCurrentLevelSprite);
  }
}

void ButtonLevel::SetButton() {
  if (!TheDataManager::TutorialAllowsInput()) return;
  // Debug mode opens locked levels too, but not those past the last.
  if (Unlock || (DebugMode() && LevelExists())) {
    popup_actions::Play(SOUND::ui_click_next);
    TheDataManager::Instance->THE_DATA_PLAYER.iCurrentLevel = iLevel;
    if (MainCode_LevelSelection::Instance)
      MainCode_LevelSelection::Instance->SetActiveDifficuftPopup(true);
  } else if (LevelExists()) {
    popup_actions::Play(SOUND::ui_cannot);
    GetWorld().log.Debug("LOCKED!");
  }
}

#pragma once

// The real game from its title to the level map, with the player's record set up before the map
// opens, a fixed calendar day, and helpers to read the page and tap what a player taps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/the_data_manager.h"
#include "game/holdline_game.h"
#include "menus/map/button_level.h"
#include "menus/map/main_code_level_selection.h"
#include "menus/popups/the_ui_manager.h"
#include "support/harness.h"

namespace holdline_test {

class LevelSelectionTest : public ::testing::Test {
 protected:
  using POP_UP = TheUiManagerEnums::POP_UP;
  using SCENE = TheUiManagerEnums::SCENE;
  using DIFFICUFT = TheEnumManager::DIFFICUFT;
  using Popup = MainCode_LevelSelection::DifficuftPopup;

  static constexpr engine::LocalDate kToday{2026, 12, 24};

  void SetUp() override {
    world().calendar.SetToday(kToday);
    StartHoldline(world());
    harness.StepFrames(2);
    ASSERT_NE(TheDataManager::Instance, nullptr);
    // A check-in claimed today, so that only the tests about it see it.
    player().iCheckInYear = kToday.year;
    player().iCheckInMonth = kToday.month;
    player().iCheckInDay = kToday.day;
  }

  // A record with `won` levels won, each with `stars` stars.
  void WinLevels(int won, int stars = 1) { player().LIST_STAR.assign(won, stars); }

  // Goes to the map the way Play does and waits until its page is filled.
  void OpenMap() {
    ui().LoadScene(SCENE::LevelSelection);
    ASSERT_TRUE(
        harness.StepUntil([] { return MainCode_LevelSelection::Instance != nullptr; }, 2.0f));
    harness.StepSeconds(1.0f);
  }

  engine::World& world() { return harness.World(); }
  TheUiManager& ui() { return *TheUiManager::Instance; }
  TheDataManager& data() { return *TheDataManager::Instance; }
  ThePlayerData& player() { return data().THE_DATA_PLAYER; }
  MainCode_LevelSelection& map() { return *MainCode_LevelSelection::Instance; }
  Popup& popup() { return map().m_DifficuftPopup; }

  // The i-th button of the page on show (0 top left).
  ButtonLevel& Button(int i) {
    return *map().GROUP_LEVEL_BUTTONS->GetChild(i).Object().GetComponent<ButtonLevel>();
  }
  std::string FaceOf(const engine::Button& button) {
    return static_cast<const engine::Image*>(button.targetGraphic)->sprite.path;
  }
  void Tap(const engine::Button& button) {
    harness.TapButton(button);
    harness.StepFrames(2);
  }
  // Taps the button of level `level` (from 0), turning to its page first.
  void OpenLevel(int level) {
    while (map().iIndexOfMap != level / MainCode_LevelSelection::kLevelsPerPage) {
      Tap(*map().buMapNext);
      harness.StepSeconds(0.1f);
    }
    Tap(*Button(level % MainCode_LevelSelection::kLevelsPerPage).buButtonLevel);
  }
  bool DifficultyPopupShowing() { return map().POPUP_DIFFICUFT->ActiveInHierarchy(); }
  void PressBack() { harness.PressKey(engine::Key::Back); }

  Harness harness;
};

}  // namespace holdline_test

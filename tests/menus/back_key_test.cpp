// The back key on the armory and the upgrade screen: it closes the popup on top first, keeps a
// reward on show, and then goes back to the map.
#include <gtest/gtest.h>

#include <functional>

#include "game/holdline_game.h"
#include "menus/armory/main_code_weapon.h"
#include "menus/map/main_code_level_selection.h"
#include "menus/popups/the_ui_manager.h"
#include "menus/upgrades/main_code_upgrade.h"
#include "support/harness.h"

namespace holdline_test {
namespace {

using POP_UP = TheUiManagerEnums::POP_UP;
using SCENE = TheUiManagerEnums::SCENE;

// One row per screen. The same open function serves as the wait condition in SetUp and later as
// proof that the screen is still there.
struct BackCase {
  const char* name;
  SCENE scene;
  std::function<bool()> open;  // the scene's controller is up
};

class BackKeyTest : public ::testing::TestWithParam<BackCase> {
 protected:
  void SetUp() override {
    StartHoldline(harness.World());
    harness.StepFrames(2);
    TheUiManager::Instance->LoadScene(GetParam().scene);
    ASSERT_TRUE(harness.StepUntil(GetParam().open, 3.0f));
    harness.StepSeconds(1.0f);
  }
  void PressBack() { harness.PressKey(engine::Key::Back); }
  TheUiManager& Ui() { return *TheUiManager::Instance; }

  Harness harness;
};

TEST_P(BackKeyTest, ClosesThePopupOnTopThenGoesBackToTheMap) {
  // The order matters: the note is shown last and so lies on top, and the first press must close
  // it and leave the settings.
  Ui().ShowPopup(POP_UP::setting);
  Ui().ShowPopup(POP_UP::note);
  PressBack();
  EXPECT_FALSE(Ui().isShowing(POP_UP::note));
  EXPECT_TRUE(Ui().isShowing(POP_UP::setting));
  PressBack();
  EXPECT_FALSE(Ui().isShowing());
  ASSERT_TRUE(GetParam().open()) << "a closed popup does not leave the screen too";

  Ui().ShowPopup(POP_UP::reward);
  PressBack();
  EXPECT_TRUE(Ui().isShowing(POP_UP::reward)) << "a reward is taken with its own button";
  // Back does not close a reward, so it is hidden through the manager; the next press must find no
  // popup, or it would not reach the screen.
  Ui().HidePopup(POP_UP::reward);
  harness.StepFrames(2);

  PressBack();
  // The scene change takes some frames, so the test waits up to three seconds for the map's
  // controller.
  EXPECT_TRUE(harness.StepUntil([] { return MainCode_LevelSelection::Instance != nullptr; }, 3.0f));
}

// The last argument turns each row's name into the test's name, so names must be unique and made
// of characters gtest accepts.
INSTANTIATE_TEST_SUITE_P(
    Screens, BackKeyTest,
    ::testing::Values(
        BackCase{"Armory", SCENE::Weapon, [] { return MainCode_Weapon::Instance != nullptr; }},
        BackCase{"Upgrades", SCENE::Upgrade, [] { return MainCode_Upgrade::Instance != nullptr; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace holdline_test

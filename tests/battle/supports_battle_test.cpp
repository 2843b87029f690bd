// The supports in the real battle scene: the HUD's support panel, the player's saved uses and a
// big bomb thrown through the scene's own pools. The moment it falls onto its marker is rendered
// to a PNG under the test output folder for a person to look at.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/arms/item_of_support.h"
#include "battle/arms/the_support_manager.h"
#include "battle/main_code_gameplay.h"
#include "core/the_event_manager.h"
#include "engine/screenshot.h"
#include "game/holdline_game.h"
#include "gameplay_fixture.h"
#include "support/harness.h"

namespace holdline_test {
namespace {

using SUPPORT = TheEnumManager::SUPPORT;

// Returns void because the ASSERT macros need it. A failed one leaves only this function, and the
// calling test goes on.
void SavePicture(engine::World& world, const char* file) {
  auto picture = engine::RenderPicture(world, 1920, 1080);
  ASSERT_TRUE(picture.has_value());
  std::string error;
  ASSERT_TRUE(engine::SavePng(
      *picture, std::filesystem::path(HOLDLINE_TEST_OUTPUT) / "battle" / file, &error))
      << error;
}

// The value of last means something only once landings is above 0; before that it is just the zero
// value of the enum.
struct LandingCounter {
  int landings = 0;
  SUPPORT last{};
  void Handle(SUPPORT support, engine::Vector2 /*point*/) {
    ++landings;
    last = support;
  }
};

// Runs level 1 as the game starts it instead of building a battle by hand. The battle events are
// static and shared by all tests, so they are cleared both before the scene is made and after it
// is destroyed.
class SupportBattleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearBattleEvents();
    harness = std::make_unique<Harness>();
    StartTheBattleOfLevel(harness->World(), 1);
    harness->StepSeconds(0.5f);
    TheEventManager::OnSupportCompleted.Subscribe<&LandingCounter::Handle>(&counter);
  }

  void TearDown() override {
    // Each test gets its own fixture object, so a subscription left behind would point at a
    // destroyed counter.
    TheEventManager::OnSupportCompleted.Unsubscribe<&LandingCounter::Handle>(&counter);
    harness.reset();
    ClearBattleEvents();
  }

  std::unique_ptr<Harness> harness;
  LandingCounter counter;
};

TEST_F(SupportBattleTest, TheSupportPanelThrowsTheSavedSupportsThroughTheScenesPools) {
  TheSupportManager* manager = TheSupportManager::Instance;
  ASSERT_NE(manager, nullptr);
  MainCode_Gameplay& gameplay = *MainCode_Gameplay::Instance;
  // Each support needs its data, its label and a button that really sits under the HUD's support
  // panel, and the label has to match the saved number.
  for (SUPPORT kind : {SUPPORT::grenade, SUPPORT::freeze, SUPPORT::poison, SUPPORT::big_bomb}) {
    SCOPED_TRACE(ToString(kind));
    TheSupportManager::SupportUI::Unit* unit = manager->SUPPORT_UI.GetSupportUI(kind);
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(unit->DATA, nullptr);
    ASSERT_NE(unit->txtValue, nullptr);
    EXPECT_TRUE(unit->buUse->GetTransform().IsChildOf(gameplay.PANEL_SUPPORT->GetTransform()));
    EXPECT_EQ(unit->txtValue->text, std::to_string(unit->DATA->DATA().iCurrentValue));
  }

  TheSupportManager::SupportUI::Unit& bigBomb =
      *manager->SUPPORT_UI.GetSupportUI(SUPPORT::big_bomb);
  // Setting 2 uses makes the result independent of what the scene started with: the press below
  // must leave 1. The data is written directly, so SetStatusUI is called to bring the button into
  // line.
  bigBomb.DATA->DATA().iCurrentValue = 2;
  bigBomb.SetStatusUI();
  // The support panel is opened first, then the bomb's button in it is tapped.
  harness->TapButton(*gameplay.buCallSupport);
  harness->TapButton(*bigBomb.buUse);
  EXPECT_EQ(bigBomb.DATA->DATA().iCurrentValue, 1);
  EXPECT_EQ(bigBomb.txtValue->text, "1");
  // Holding only chooses the point, so the first picture shows the marker before anything is
  // thrown. The release starts the throw.
  harness->PressAtWorld({1.5f, -1.5f});
  harness->HoldAtWorld({1.5f, -1.5f});
  SavePicture(harness->World(), "support_target_chosen.png");
  harness->ReleaseAtWorld({1.5f, -1.5f});
  harness->StepSeconds(0.35f);  // falling, halfway down
  SavePicture(harness->World(), "big_bomb_falling.png");

  // Together with the 0.35 s above this gives the bomb 0.85 s from the release to land, and it
  // must have landed exactly once.
  harness->StepSeconds(0.5f);
  ASSERT_EQ(counter.landings, 1);
  EXPECT_EQ(counter.last, SUPPORT::big_bomb);
}

}  // namespace
}  // namespace holdline_test

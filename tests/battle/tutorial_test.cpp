// The first-time tutorial: the input gate with and without a step, advancing on a release over
// the step's control, a step whose control is covered, skipping on a lost battle, no tutorial
// for a player with a star, and a new player taken through every tutorial touching only what
// each step points at, each step's line clear of what its popup says.

#include <gtest/gtest.h>

#include <memory>

#include "battle/enemies/the_zombie_manager.h"
#include "battle/enemies/zombie.h"
#include "battle/main_code_gameplay.h"
#include "battle/scene/the_level.h"
#include "core/the_data_manager.h"
#include "core/the_event_manager.h"
#include "core/the_weapon_manager.h"
#include "game/holdline_game.h"
#include "gameplay_fixture.h"
#include "menus/armory/main_code_weapon.h"
#include "menus/main_code_menu.h"
#include "menus/map/main_code_level_selection.h"
#include "menus/popups/the_ui_manager.h"
#include "menus/popups/waking_buttons.h"
#include "menus/results/victory.h"
#include "menus/results/victory_reward.h"
#include "menus/rewards/check_in.h"
#include "menus/tutorial/the_tutorial_manager.h"
#include "new_game_fixture.h"
#include "services/the_ads_manager.h"
#include "support/harness.h"

namespace holdline_test {
namespace {

using TUTORIAL = TheTutorialManagerEnums::TUTORIAL;

class TutorialTest : public NewGameTest {
 protected:
  void SetUp() override {
    NewGameTest::SetUp();
    ASSERT_NE(TheTutorialManager::Instance, nullptr) << "a new player has no tutorial";
  }

  TheTutorialManager& Tutorial() { return *TheTutorialManager::Instance; }

  // Waits for a step of that tutorial to show, then taps the middle of its control.
  void FollowTheHand(TUTORIAL tutorial) {
    ASSERT_TRUE(harness->StepUntil(
        [&] {
          const StepTutorial* step = Tutorial().CURRENT_STEP_TUTORIAL;
          return step && step->eTutorial == tutorial && step->Placed().w > 0.0f;
        },
        5.0f))
        << "no step of " << ToString(tutorial) << " showed";
    // A person looks before tapping; a popup's buttons wake up meanwhile.
    harness->StepSeconds(WakingButtons::kWakeSeconds);
    ExpectTheLineCoversNoWordsOfItsPopup(*Tutorial().CURRENT_STEP_TUTORIAL);
    const engine::Rect at = Tutorial().CURRENT_STEP_TUTORIAL->Placed();
    harness->TapAtCanvas(at.Center());
    harness->StepFrames(2);
  }
  bool StepShowing() { return Tutorial().CURRENT_STEP_TUTORIAL != nullptr; }

  // The popup a step's control is on: the object below the canvas that holds it (none for a
  // control on the battlefield).
  const engine::SceneObject* PopupUnder(const StepTutorial& step) {
    const engine::SceneObject* target = step.FindTarget();
    for (const engine::Transform* t = target ? &target->GetTransform() : nullptr; t && t->Parent();
         t = t->Parent())
      if (t->Parent()->Object().GetComponent<engine::Canvas>()) return &t->Object();
    return nullptr;
  }

  // The line must not lie over what the popup itself says (its title, its reward, its buttons'
  // words): a person reads both.
  void ExpectTheLineCoversNoWordsOfItsPopup(const StepTutorial& step) {
    const engine::SceneObject* popup = PopupUnder(step);
    if (!popup) return;
    const engine::Rect line = engine::CanvasRectOf(step.imaLinePlate->Object());
    for (const engine::Text* words : popup->GetComponentsInChildren<engine::Text>()) {
      if (words->text.empty() || !words->Enabled()) continue;
      EXPECT_FALSE(line.Overlaps(engine::CanvasRectOf(words->Object())))
          << "\"" << step.strText << "\" lies over \"" << words->text << "\"";
    }
  }

  // The first check-in, as the map offers it.
  void OpenTheCheckIn() {
    Player().iCurrentDay = 0;
    Ui().ShowPopup(POP_UP::check_in);
    harness->StepSeconds(1.0f);
  }
};

TEST_F(TutorialTest, WithNoStepEveryGatedTouchMayAct) {
  EXPECT_FALSE(StepShowing());
  EXPECT_TRUE(TheDataManager::TutorialAllowsInput());
  EXPECT_TRUE(harness->Logged("NULL - TRUE"));
}

TEST_F(TutorialTest, WithAStepOnlyAReleaseOverItsControlActsAndMovesOn) {
  OpenTheCheckIn();
  ASSERT_TRUE(StepShowing());
  ASSERT_EQ(Tutorial().CURRENT_STEP_TUTORIAL->eTutorial, TUTORIAL::check_in);
  CheckIn& checkIn = PopupOf<CheckIn>(POP_UP::check_in);
  Tap(*checkIn.buClose);
  EXPECT_TRUE(Ui().isShowing(POP_UP::check_in)) << "a touch off the step closed the popup";
  EXPECT_TRUE(harness->Logged("WRONG POS"));

  // Pressed elsewhere, released on the step's control: that moves on.
  const engine::Rect tile = Tutorial().CURRENT_STEP_TUTORIAL->Placed();
  harness->PressAtCanvas({-700.0f, -400.0f});
  harness->ReleaseAtCanvas(tile.Center());
  harness->StepFrames(2);
  EXPECT_EQ(Tutorial().GetTutorial(TUTORIAL::check_in)->iCurrentStepIndex, 1);
  FollowTheHand(TUTORIAL::check_in);  // take the reward
  EXPECT_TRUE(Tutorial().GetTutorial(TUTORIAL::check_in)->bCompleted);
  EXPECT_FALSE(Ui().isShowing(POP_UP::reward));
}

TEST_F(TutorialTest, AStepWhoseControlIsCoveredBlocksNothing) {
  OpenTheCheckIn();
  ASSERT_TRUE(StepShowing());
  Ui().ShowPopup(POP_UP::setting);
  harness->StepFrames(2);
  EXPECT_TRUE(TheDataManager::TutorialAllowsInput());
}

TEST_F(TutorialTest, LosingTheFirstBattleSkipsItsTutorialAndAReplayShowsNone) {
  Ui().LoadScene(SCENE::Gameplay);
  ASSERT_TRUE(harness->StepUntil([&] { return StepShowing(); }, 5.0f));
  EXPECT_EQ(Tutorial().CURRENT_STEP_TUTORIAL->eTutorial, TUTORIAL::gameplay);
  MainCode_Gameplay::Instance->SetGameStartus(GAME_STATUS::gameover);
  harness->StepSeconds(1.5f);
  ASSERT_TRUE(Ui().isShowing(POP_UP::gameover));
  EXPECT_FALSE(StepShowing());
  EXPECT_TRUE(Tutorial().GetTutorial(TUTORIAL::gameplay)->bCompleted);
  Ui().LoadScene(SCENE::Gameplay);
  harness->StepSeconds(2.0f);
  EXPECT_FALSE(StepShowing()) << "the replay showed the battle's steps again";
}

TEST_F(TutorialTest, APlayerWithAStarAtStartHasNoTutorial) {
  Player().LIST_STAR = {1};
  ASSERT_TRUE(TheDataManager::Instance->SaveDataPlayer());
  World().Destroy(Tutorial().Object());
  harness->StepFrames(1);
  TheDataManager::Instance->Init();  // the next start of the game reads that save
  harness->StepFrames(2);
  EXPECT_EQ(TheTutorialManager::Instance, nullptr);
  EXPECT_TRUE(TheDataManager::TutorialAllowsInput());
}

TEST_F(TutorialTest, ANewPlayerFollowsTheHandThroughEveryTutorial) {
  auto* menu = World().Find("MainCode_Menu")->GetComponent<MainCode_Menu>();
  harness->StepSeconds(menu->fTimeToloading + 0.1f);
  Tap(*menu->buPlay);
  ASSERT_TRUE(
      harness->StepUntil([] { return MainCode_LevelSelection::Instance != nullptr; }, 3.0f));

  FollowTheHand(TUTORIAL::check_in);         // today's gift
  FollowTheHand(TUTORIAL::check_in);         // take it
  FollowTheHand(TUTORIAL::level_selection);  // level 1
  FollowTheHand(TUTORIAL::level_selection);  // START on Easy
  ASSERT_TRUE(harness->StepUntil([] { return MainCode_Weapon::Instance != nullptr; }, 3.0f));
  harness->StepSeconds(1.0f);
  Tap(*MainCode_Weapon::Instance->buStart);  // the armory has no step for a new player

  ASSERT_TRUE(harness->StepUntil(
      [] { return TheLevel::Instance && TheLevel::Instance->iTotalZombie > 0; }, 5.0f));
  FollowTheHand(TUTORIAL::gameplay);  // the barrel: the shot calls the first wave
  ASSERT_TRUE(
      harness->StepUntil([] { return TheZombieManager::Instance->iTotalZombieInWave > 0; }, 10.0f))
      << "the shot at the barrel did not call the zombies";
  ASSERT_TRUE(ShootEveryZombieUntilTheBattleIsWon());
  ASSERT_TRUE(harness->StepUntil([&] { return Ui().isShowing(POP_UP::reward); }, 10.0f));
  Tap(*PopupOf<VictoryReward>(POP_UP::reward).buReceive);
  Tap(*PopupOf<Victory>(POP_UP::victory).buContinue);
  ASSERT_TRUE(
      harness->StepUntil([] { return MainCode_LevelSelection::Instance != nullptr; }, 3.0f));
  harness->StepSeconds(1.0f);

  // Level 2 on Easy, and the armory presents the gun the win unlocked.
  auto* map = MainCode_LevelSelection::Instance;
  Tap(*map->GROUP_LEVEL_BUTTONS->GetChild(1).Object().GetComponent<engine::Button>());
  Tap(*map->m_DifficuftPopup.buStart);
  ASSERT_TRUE(harness->StepUntil([] { return MainCode_Weapon::Instance != nullptr; }, 3.0f));
  FollowTheHand(TUTORIAL::equip_fn90);  // take the P90
  FollowTheHand(TUTORIAL::equip_fn90);  // equip it
  EXPECT_TRUE(TheWeaponManager::Instance->GetWeapon(WEAPON::fn_p90)->DATA().bEquiped);
  EXPECT_TRUE(Tutorial().IsCompleted());

  Tap(*MainCode_Weapon::Instance->buStart);
  harness->StepSeconds(2.0f);
  EXPECT_EQ(TheTutorialManager::Instance, nullptr) << "the finished tutorial stayed";
  EXPECT_TRUE(TheDataManager::TutorialAllowsInput());
}

}  // namespace
}  // namespace holdline_test

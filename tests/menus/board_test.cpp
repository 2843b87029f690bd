// The gem counter: it follows every OnUpdatedBoard while active, including the one the reward
// popup posts when it closes, and opens the shop when tapped.

#include "menus/popups/board.h"
#include "core/the_event_manager.h"
#include "rewards_fixture.h"

namespace {

class BoardTest : public rewards_test::RewardsTest {};

TEST_F(BoardTest, ShowsThePlayersGemsWhenItComesUp) {
  player().iGem = 345;
  engine::SceneObject& canvas = world().CreateObject("TestCanvas");
  canvas.AddComponent<engine::Canvas>(0);
  Board& board = BuildBoard(world(), canvas, {});
  EXPECT_EQ(board.txtValue->text, "345");
  player().iGem = 346;
  TheEventManager::PostEvent_OnUpdatedBoard();
  EXPECT_EQ(board.txtValue->text, "346");
}

TEST_F(BoardTest, ClosingTheRewardPopupRefreshesEveryActiveBoard) {
  engine::SceneObject& canvas = world().CreateObject("TestCanvas");
  canvas.AddComponent<engine::Canvas>(0);
  Board& left = BuildBoard(world(), canvas, {-500.0f, 0.0f, 0.0f});
  Board& right = BuildBoard(world(), canvas, {500.0f, 0.0f, 0.0f});
  Board& away = BuildBoard(world(), canvas, {0.0f, -300.0f, 0.0f});
  harness.StepFrames(1);
  away.Object().SetActive(false);

  Offer(Record(REWARD::ads_free_gem));
  player().iGem = 777;             // changed behind the boards' backs
  ui().HidePopup(POP_UP::reward);  // closed without taking the reward
  EXPECT_EQ(left.txtValue->text, "777");
  EXPECT_EQ(right.txtValue->text, "777");
  EXPECT_NE(away.txtValue->text, "777");  // an inactive board does not listen...
  away.Object().SetActive(true);
  EXPECT_EQ(away.txtValue->text, "777");  // ...and catches up when shown
}

TEST_F(BoardTest, ABoardTapOpensTheShop) {
  engine::SceneObject& canvas = world().CreateObject("TestCanvas");
  canvas.AddComponent<engine::Canvas>(0);
  Board& board = BuildBoard(world(), canvas, {});
  harness.StepFrames(1);
  harness.TapButton(*board.buButtonThis);
  EXPECT_TRUE(Showing(POP_UP::shop));
  EXPECT_EQ(Count("ui_click_next"), 1);
}

}  // namespace

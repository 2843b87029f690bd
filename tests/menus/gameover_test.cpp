// The game-over popup: it silences the music and its buttons lead back into the battle, to the
// level map, or to the shop.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/results/gameover.h"
#include "result_popups_fixture.h"

namespace {

using holdline_test::ResultPopupsTest;

class GameoverTest : public ResultPopupsTest {
 protected:
  Gameover& gameover() { return PopupOf<Gameover>(POP_UP::gameover); }

  // Forgetting the sounds first leaves only those made by the popup's opening.
  void Lose() {
    ForgetSounds();
    Open(POP_UP::gameover);
  }
};

TEST_F(GameoverTest, OpeningSoundsTheLossAndStopsTheMusic) {
  // Without this the later check would also pass if the music had never been playing.
  ASSERT_TRUE(MusicPlaying());
  Lose();
  EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_game_over"});
  EXPECT_FALSE(MusicPlaying());
  EXPECT_EQ(FullScreenAds(), 0);
}

TEST_F(GameoverTest, ReplayRestartsTheBattleWithoutMusic) {
  Lose();
  // Drops the loss sound, so the list below holds only what the tap caused.
  ForgetSounds();
  harness.TapButton(*gameover().buReplay);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_click_next"});
  EXPECT_FALSE(MusicPlaying());
  // Leaving for a new battle or for the map shows one full-screen ad; opening the popup or the
  // shop shows none.
  EXPECT_EQ(FullScreenAds(), 1);
  EXPECT_EQ(ui().CURRENT_SCENE, SCENE::Gameplay);
  EXPECT_TRUE(WentTo("Gameplay"));
  EXPECT_FALSE(Showing(POP_UP::gameover));
}

TEST_F(GameoverTest, LevelSelectionBringsTheMusicBackOnTheWayToTheMap) {
  Lose();
  ForgetSounds();
  harness.TapButton(*gameover().buLevelSelection);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_click_next"});
  // Unlike Replay, which keeps the silence, the way to the map starts the music again.
  EXPECT_TRUE(MusicPlaying());
  EXPECT_EQ(FullScreenAds(), 1);
  EXPECT_TRUE(WentTo("LevelSelection"));
}

TEST_F(GameoverTest, ShopOpensOverTheGameoverPopup) {
  Lose();
  ForgetSounds();
  harness.TapButton(*gameover().buShop);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_click_next"});
  EXPECT_TRUE(MusicPlaying());
  EXPECT_TRUE(Showing(POP_UP::shop));
  EXPECT_TRUE(Showing(POP_UP::gameover));
  // Both popups are showing, so the order among siblings decides which is in front: the shop needs
  // the higher index.
  EXPECT_GT(ui().PopupObject(POP_UP::shop).GetTransform().GetSiblingIndex(),
            ui().PopupObject(POP_UP::gameover).GetTransform().GetSiblingIndex());
  // The shop is a popup and not a scene, so no load may have begun and the game-over popup stays
  // beneath it.
  EXPECT_FALSE(ui().bLoadingScene);
  EXPECT_EQ(FullScreenAds(), 0);
}

}  // namespace

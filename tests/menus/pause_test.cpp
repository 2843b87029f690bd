// The pause popup: the music stops while it is open and comes back on the way out; its buttons
// resume the battle, restart it, or leave for the level map.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/results/pause.h"
#include "result_popups_fixture.h"

namespace {

using holdline_test::ResultPopupsTest;

class PauseTest : public ResultPopupsTest {
 protected:
  Pause& pause() { return PopupOf<Pause>(POP_UP::pause); }

  void PauseBattle() {
    Open(POP_UP::pause);
    ForgetSounds();
  }
};

TEST_F(PauseTest, BackResumesTheMusicAndClosesThePopup) {
  ASSERT_TRUE(MusicPlaying());
  PauseBattle();
  EXPECT_FALSE(MusicPlaying());
  EXPECT_EQ(FullScreenAds(), 1);
  harness.TapButton(*pause().buBack);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_click_back"});
  EXPECT_TRUE(MusicPlaying());
  EXPECT_FALSE(Showing(POP_UP::pause));
  EXPECT_FALSE(ui().bLoadingScene);
}

TEST_F(PauseTest, ReplayRestartsTheBattleAndTheSceneChangeTakesThePopupAway) {
  PauseBattle();
  harness.TapButton(*pause().buReplay);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_click_next"});
  EXPECT_FALSE(MusicPlaying());
  EXPECT_EQ(FullScreenAds(), 1);  // only the one shown on opening
  EXPECT_TRUE(Showing(POP_UP::pause));
  EXPECT_EQ(ui().CURRENT_SCENE, SCENE::Gameplay);
  EXPECT_TRUE(WentTo("Gameplay"));
  EXPECT_FALSE(Showing(POP_UP::pause));
}

TEST_F(PauseTest, LevelSelectionLeavesForTheMapWithMusic) {
  PauseBattle();
  harness.TapButton(*pause().buLevelSelection);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_click_next"});
  EXPECT_TRUE(MusicPlaying());
  EXPECT_EQ(FullScreenAds(), 1);
  EXPECT_FALSE(Showing(POP_UP::pause));
  EXPECT_EQ(ui().CURRENT_SCENE, SCENE::LevelSelection);
  EXPECT_TRUE(WentTo("LevelSelection"));
}

}  // namespace

// The victory gems: offered on the reward popup once the stars are revealed, their amount set by
// the defence left standing, doubled by the rewarded video, and granted on receive; every gem
// counter refreshes when the reward popup closes.

#include <gtest/gtest.h>

#include <string>

#include "menus/popups/board.h"
#include "menus/results/victory.h"
#include "menus/results/victory_reward.h"
#include "result_popups_fixture.h"

namespace {

using holdline_test::ResultPopupsTest;

class VictoryGemsTest : public ResultPopupsTest {
 protected:
  void SetUp() override {
    ResultPopupsTest::SetUp();
    // A quarter-and-a-bit of the walls stand: 125 of 400 points, so 100 easy victory gems
    // become 31.
    ui().m_VictoryHandOff.defenseLeftFraction = 125.0f / 400.0f;
    player().CURRENT_DIFFICUFT = TheEnumManager::DIFFICUFT::easy;
    ASSERT_EQ(data().GetReward(TheEnumManager::REWARD::victory_gem_easy)->iValue, 100);
  }

  VictoryReward& reward() { return *VictoryReward::Instance; }

  // Wins the battle and waits until the gems are on offer.
  void WinAndWaitForTheGems() {
    ui().ShowPopup(POP_UP::victory);
    world().time.SetScale(0.0f);
    harness.StepSeconds(3.0f);
    ASSERT_TRUE(Showing(POP_UP::reward));
    ASSERT_NE(VictoryReward::Instance, nullptr);
  }

  Board& BoardOn(POP_UP popup) {
    engine::Transform* board = ui().PopupObject(popup).GetTransform().Find("Board");
    return *board->Object().GetComponent<Board>();
  }
};

struct GemCase {
  const char* name;
  bool videoWatched;
  std::string offer;
  int granted;
};

class VictoryGemsGrantTest : public VictoryGemsTest,
                             public ::testing::WithParamInterface<GemCase> {};

TEST_P(VictoryGemsGrantTest, OfferIsShownAndGrantedOnReceive) {
  const GemCase& c = GetParam();
  WinAndWaitForTheGems();
  EXPECT_EQ(reward().REWARD->eReward, TheEnumManager::REWARD::victory_gem_easy);
  EXPECT_EQ(reward().txtContent->text, "Get +31 gems now! ");
  if (c.videoWatched) VictoryReward::GetX2Gem();
  EXPECT_EQ(reward().txtContent->text, c.offer);

  const int before = player().iGem;
  harness.TapButton(*reward().buReceive);
  EXPECT_EQ(player().iGem, before + c.granted);
  EXPECT_FALSE(Showing(POP_UP::reward));
  EXPECT_TRUE(Showing(POP_UP::victory));
  EXPECT_EQ(BoardOn(POP_UP::victory).txtValue->text, std::to_string(before + c.granted));
}

INSTANTIATE_TEST_SUITE_P(Offers, VictoryGemsGrantTest,
                         ::testing::Values(GemCase{"Single", false, "Get +31 gems now! ", 31},
                                           GemCase{"Doubled", true, "Get +62 gems now! ", 62}),
                         [](const ::testing::TestParamInfo<GemCase>& info) {
                           return info.param.name;
                         });

TEST_F(VictoryGemsTest, ClosingTheRewardPopupRefreshesEveryBoardEvenWithoutAGrant) {
  WinAndWaitForTheGems();
  player().iGem = 777;
  ui().HidePopup(POP_UP::reward);
  EXPECT_EQ(BoardOn(POP_UP::victory).txtValue->text, "777");
}

}  // namespace

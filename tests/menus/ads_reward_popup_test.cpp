// The ads and analytics managers of the real Menu scene: a video watched on the house networks
// reaches the reward popup, and the view is written to the analytics file.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/the_data_manager.h"
#include "game/holdline_game.h"
#include "menus/popups/the_ui_manager.h"
#include "menus/results/victory_reward.h"
#include "services/house_ads.h"
#include "services/the_ads_manager.h"
#include "services/the_analytics_manager.h"
#include "support/harness.h"

namespace {

using REWARED_VIDEO = TheAdsManager::REWARED_VIDEO;
using REWARD = TheEnumManager::REWARD;
using POP_UP = TheUiManager::POP_UP;

// Runs the whole game from its start on a harness, so the managers are the ones the Menu scene
// creates and are reached through their Instance pointers.
class AdsRewardPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartHoldline(harness.World());
    harness.StepFrames(2);
    // A fatal failure in SetUp skips the test body, which uses these pointers without checking
    // them.
    ASSERT_NE(TheAdsManager::Instance, nullptr);
    ASSERT_NE(TheAnalyticsManager::Instance, nullptr);
    // Initialised after a second, then the house networks load their first ads.
    harness.StepSeconds(TheAdsManager::kInitDelay + HouseAds::kLoadSeconds + 0.2f);
  }

  TheAdsManager& Ads() { return *TheAdsManager::Instance; }
  // Steps through the full video and the delay before the reward is handed over, with 0.2 seconds
  // to spare. A failed ASSERT here leaves just this helper, not the test that called it.
  void WatchToTheEnd(REWARED_VIDEO video) {
    ASSERT_TRUE(Ads().isReadyRewardedVideoAd());
    Ads().WatchRewardedVideo(video);
    harness.StepSeconds(HouseAds::kRewardedSeconds + TheAdsManager::kHandOffDelay + 0.2f);
  }
  // Reads the file afresh on each call, and gives an empty string if there is none.
  std::string AnalyticsFile() {
    std::ifstream in(harness.DataDir() / "analytics.jsonl");
    return {std::istreambuf_iterator<char>(in), {}};
  }

  holdline_test::Harness harness;
};

TEST_F(AdsRewardPopupTest, TheAuthoredGameInformationSwitchesBothNetworksOn) {
  EXPECT_TRUE(Ads().bIsInit);
  EXPECT_TRUE(Ads().bShowNetAAds);
  EXPECT_TRUE(Ads().bShowNetBAds);
  EXPECT_EQ(Ads().strNetBID, TheDataManager::Instance->GAME_INFO.strNetB_Android);
}

TEST_F(AdsRewardPopupTest, AWatchedGiftVideoOpensTheRewardPopupWithTheGift) {
  WatchToTheEnd(REWARED_VIDEO::gift_2);
  EXPECT_TRUE(TheUiManager::Instance->isShowing(POP_UP::reward));
  ASSERT_NE(VictoryReward::Instance, nullptr);
  EXPECT_EQ(VictoryReward::Instance->REWARD,
            TheDataManager::Instance->GetReward(REWARD::ads_gift_pack_2));
  // The closing quote is part of the search, so a longer value would not match.
  EXPECT_NE(AnalyticsFile().find("\"value\":\"Gift2_NetA\""), std::string::npos) << AnalyticsFile();
}

TEST_F(AdsRewardPopupTest, AWatchedDoublingVideoDoublesTheVictoryGemsWithoutAnalytics) {
  // Doubling works on a reward already on show, so the popup is opened and given the victory gems
  // before the video starts.
  TheUiManager::Instance->ShowPopup(POP_UP::reward);
  VictoryReward::SetReward(TheDataManager::Instance->GetReward(REWARD::victory_gem_easy));
  harness.StepFrames(1);
  WatchToTheEnd(REWARED_VIDEO::x2Gem);
  EXPECT_TRUE(VictoryReward::Instance->bX2Gem);
  EXPECT_EQ(AnalyticsFile().find("WATCH_ADS"), std::string::npos);
}

}  // namespace

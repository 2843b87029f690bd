// The reward popup: showing a reward, taking it, doubling victory gems through a rewarded video,
// and refreshing every gem counter when it closes.

#include <filesystem>
#include <vector>

#include "core/the_event_manager.h"
#include "menus/popups/waking_buttons.h"
#include "menus/results/victory.h"
#include "rewards_fixture.h"

namespace {

using rewards_test::RewardsTest;
namespace fs = std::filesystem;

// Checks the reward popup by driving the real one through the fixture's harness and reading back
// the player's gems, the played sounds and the fake ad network's counters. RewardRecorder listens
// for the announcement that SetReward posts. OfferVictoryGems and Receive wrap the two ends of a
// reward's path, offering it and tapping Receive, and the tests put the doubling video, early taps
// or a missing video between them. The share of defence left must be handed over before the reward
// is set, because the amount is worked out from it.
struct RewardRecorder {
  std::vector<TheEnumManager::REWARD> announced;
  RewardRecorder() { TheEventManager::OnGetReward.Subscribe<&RewardRecorder::On>(this); }
  // Unsubscribing with the same `this` keeps the static event from calling a recorder that has
  // gone out of scope.
  ~RewardRecorder() { TheEventManager::OnGetReward.Unsubscribe<&RewardRecorder::On>(this); }
  void On(TheEnumManager::REWARD reward) { announced.push_back(reward); }
};

class RewardPopupTest : public RewardsTest {
 protected:
  VictoryReward& popup() { return *VictoryReward::Instance; }

  // The victory gems of a battle won with `current` of `total` defence points standing.
  VictoryReward& OfferVictoryGems(float current, float total) {
    // A total of zero gives a share of 0 instead of a division by zero; 30 of 100 gives 0.3.
    ui().m_VictoryHandOff.defenseLeftFraction = total > 0.0f ? current / total : 0.0f;
    ui().ShowPopup(POP_UP::reward);
    VictoryReward::SetReward(&Record(REWARD::victory_gem_easy));
    harness.StepFrames(1);
    return popup();
  }

  void Receive() {
    harness.TapButton(*popup().buReceive);
    harness.StepFrames(1);
  }
};

TEST_F(RewardPopupTest, ShowsTheRewardAndAnnouncesIt) {
  // The recorder must exist before Offer, or the announcement would be missed.
  RewardRecorder recorder;
  RewardData& day = Record(REWARD::check_in_d3_grenade);
  VictoryReward& shown = Offer(day);
  EXPECT_EQ(shown.txtContent->text, day.strContent);
  EXPECT_EQ(shown.imaIcon->sprite.path, day.sprIcon);
  EXPECT_FALSE(shown.buX2Gem->Object().ActiveSelf());  // only victory gems can be doubled
  EXPECT_EQ(recorder.announced, (std::vector{REWARD::check_in_d3_grenade}));
  EXPECT_EQ(shown.REWARD, &day);

  VictoryReward::SetReward(nullptr);  // nothing to show: the popup keeps what it has
  EXPECT_EQ(recorder.announced.size(), 1u);
  EXPECT_EQ(shown.REWARD, &day);
}

TEST_F(RewardPopupTest, ReceivingGrantsTheRewardOnceSavesAndCloses) {
  const fs::path saveFile = TheDataManager::Instance->PATH_OF_PLAYER_DATA_XML;
  // Stops the test before fs::remove can be given an empty path.
  ASSERT_FALSE(saveFile.empty());
  // With the old file gone, finding one at the end proves that Receive wrote it.
  fs::remove(saveFile);
  RewardData& day = Record(REWARD::check_in_d1_gem);
  const int gems = player().iGem;
  Offer(day);
  Receive();
  EXPECT_EQ(player().iGem, gems + day.iValue);
  EXPECT_FALSE(Showing(POP_UP::reward));
  EXPECT_TRUE(fs::exists(saveFile));
  EXPECT_EQ(Count("ui_purchase"), 1);
  EXPECT_EQ(Count("ui_click_next"), 1);
}

TEST_F(RewardPopupTest, AnUnlockRewardPlaysNoPurchaseSound) {
  const int gems = player().iGem;
  Offer(Record(REWARD::unlock_gun_m16));
  Receive();
  EXPECT_EQ(player().iGem, gems);
  EXPECT_EQ(Count("ui_purchase"), 0);
  EXPECT_EQ(Count("ui_click_next"), 1);
}

TEST_F(RewardPopupTest, VictoryGemsFollowTheWallsLeftAndOfferTheDoublingVideo) {
  // victory_gem_easy is worth 100 at full walls: 30 of 100 points left gives 30.
  VictoryReward& shown = OfferVictoryGems(30.0f, 100.0f);
  EXPECT_EQ(shown.txtContent->text, "Get +30 gems now! ");
  EXPECT_TRUE(shown.buX2Gem->Object().ActiveSelf());

  harness.TapButton(*shown.buX2Gem);
  EXPECT_FALSE(shown.buX2Gem->Object().ActiveSelf());
  EXPECT_EQ(network.rewardedShows, 1);
  EXPECT_EQ(ads->eRewaredVideo, REWARED_VIDEO::x2Gem);

  // Called directly, so the popup's doubling is tested apart from the network's answer: 30 gems
  // become 60.
  VictoryReward::GetX2Gem();  // the ads front-end, once the video was watched
  EXPECT_EQ(shown.txtContent->text, "Get +60 gems now! ");
  const int gems = player().iGem;
  Receive();
  EXPECT_EQ(player().iGem, gems + 60);
}

// The reward popup opens by itself when the victory's stars end, under a finger that is tapping
// on: no video may start from a tap meant for the screen before.
TEST_F(RewardPopupTest, ATapInItsFirstHalfSecondStartsNoVideo) {
  VictoryReward& shown = OfferVictoryGems(30.0f, 100.0f);
  const engine::Vector2 x2 = engine::CanvasCenterOf(shown.buX2Gem->Object());
  harness.TapAtCanvas(x2);
  // This step and the later one of 0.2 s add up to kWakeSeconds, so the second tap falls while the
  // button still sleeps and the last one after it has woken.
  harness.StepSeconds(WakingButtons::kWakeSeconds - 0.2f);
  EXPECT_FALSE(AwakeToPresses(shown.buX2Gem->Object())) << "asleep under its popup";
  harness.TapAtCanvas(x2);
  EXPECT_EQ(network.rewardedShows, 0);
  EXPECT_TRUE(Showing(POP_UP::reward));

  harness.StepSeconds(0.2f);
  EXPECT_TRUE(AwakeToPresses(shown.buX2Gem->Object()));
  harness.TapAtCanvas(x2);
  EXPECT_EQ(network.rewardedShows, 1) << "awake, the button works";
}

TEST_F(RewardPopupTest, APressThatBeganBeforeThePopupStartsNoVideo) {
  ui().m_VictoryHandOff.defenseLeftFraction = 0.3f;
  // Fetched through the popup registry, because the button's position is needed while the popup is
  // still closed.
  const auto& closed = *ui().PopupObject(POP_UP::reward).GetComponent<VictoryReward>();
  const engine::Vector2 x2 = engine::CanvasCenterOf(closed.buX2Gem->Object());
  harness.PressAtCanvas(x2);
  ui().ShowPopup(POP_UP::reward);
  VictoryReward::SetReward(&Record(REWARD::victory_gem_easy));
  // By the release the button is awake, so a count of zero comes from where the press began and
  // not from the button sleeping.
  harness.StepSeconds(WakingButtons::kWakeSeconds + 0.1f);
  harness.ReleaseAtCanvas(x2);
  EXPECT_EQ(network.rewardedShows, 0);
}

TEST_F(RewardPopupTest, TheVideoButtonIsNotWhereTheVictorysContinueWas) {
  VictoryReward& shown = OfferVictoryGems(30.0f, 100.0f);
  // Waits out the wake time before the two rectangles are compared.
  harness.StepSeconds(WakingButtons::kWakeSeconds);
  const Victory& victory = *ui().PopupObject(POP_UP::victory).GetComponent<Victory>();
  const engine::Rect x2 = engine::CanvasRectOf(shown.buX2Gem->Object());
  const engine::Rect continueButton = engine::CanvasRectOf(victory.buContinue->Object());
  EXPECT_FALSE(x2.Overlaps(continueButton));
}

TEST_F(RewardPopupTest, ASkippedDoublingVideoGrantsTheSingleAmount) {
  VictoryReward& shown = OfferVictoryGems(30.0f, 100.0f);
  harness.TapButton(*shown.buX2Gem);
  // The network reports the video as skipped, so no doubling follows and the text stays at 30.
  network.Finish(ads::ShowResult::Skipped);
  harness.StepSeconds(1.0f);
  EXPECT_EQ(shown.txtContent->text, "Get +30 gems now! ");
  const int gems = player().iGem;
  Receive();
  EXPECT_EQ(player().iGem, gems + 30);
}

TEST_F(RewardPopupTest, NoDoublingIsOfferedWithoutAReadyVideo) {
  // Must be set before the offer, which decides whether the doubling button is shown.
  network.ready = false;
  VictoryReward& shown = OfferVictoryGems(100.0f, 100.0f);
  EXPECT_FALSE(shown.buX2Gem->Object().ActiveSelf());
  EXPECT_EQ(shown.txtContent->text, "Get +100 gems now! ");
}

TEST_F(RewardPopupTest, ANewRewardForgetsAnEarlierDoubling) {
  // Offered and doubled but not received, so the doubling is still pending when the next reward
  // arrives. If it leaked, the grant would be 60 and not 30.
  OfferVictoryGems(30.0f, 100.0f);
  VictoryReward::GetX2Gem();
  VictoryReward& shown = OfferVictoryGems(30.0f, 100.0f);
  EXPECT_FALSE(shown.bX2Gem);
  const int gems = player().iGem;
  Receive();
  EXPECT_EQ(player().iGem, gems + 30);
}

}  // namespace

// The four video gifts: only the next one is lit while a video is ready, they are taken strictly
// in order, and a gift is used up as soon as its video is asked for.

#include <array>
#include <ostream>

#include "rewards_fixture.h"

namespace {

using rewards_test::RewardsTest;

class VideoRewardTest : public RewardsTest {
 protected:
  // The frame after ShowPopup gives the popup an update before its colours are read.
  VideoReward& Open() {
    ui().ShowPopup(POP_UP::video_reward);
    harness.StepFrames(1);
    return popup();
  }
  VideoReward& popup() {
    return *ui().PopupObject(POP_UP::video_reward).GetComponent<VideoReward>();
  }
  // Gifts are numbered from 1 as in iIndex. at() throws for anything outside 1 to 4, where plain
  // indexing would read past the array.
  engine::Button& Gift(int n) {
    const std::array<engine::Button*, 4> gifts = {popup().buWacthAds1, popup().buWacthAds2,
                                                  popup().buWacthAds3, popup().buWacthAds4};
    return *gifts.at(static_cast<std::size_t>(n - 1));
  }
  engine::Color Tint(int n) { return Gift(n).Object().GetComponent<engine::Image>()->color; }
  // The badge is the first child of the gift's button and is hidden by a clear colour, not by
  // deactivating it. Another child placed in front would be read instead.
  engine::Color Badge(int n) {
    return Gift(n)
        .Object()
        .GetTransform()
        .GetChild(0)
        .Object()
        .GetComponent<engine::Image>()
        ->color;
  }
  // Which gift is lit, 0 for none; every other gift must be grey with its badge hidden.
  int LitGift() {
    int lit = 0;
    for (int n = 1; n <= 4; ++n) {
      // Tint and badge must both be white. A gift with just one of them right falls into the other
      // branch and fails there, so a half-lit gift never goes unnoticed.
      if (Tint(n) == engine::Color::White() && Badge(n) == engine::Color::White()) {
        EXPECT_EQ(lit, 0) << "two gifts lit";
        lit = n;
      } else {
        EXPECT_EQ(Tint(n), VideoReward::kGrey) << "gift " << n;
        EXPECT_EQ(Badge(n), engine::Color::Clear()) << "gift " << n;
      }
    }
    return lit;
  }
  // The frame after the tap lets its effects show before the caller looks.
  void Tap(int n) {
    harness.TapButton(Gift(n));
    harness.StepFrames(1);
  }
};

// iIndex is the number of the next gift to take. It runs from 1 to 5, where 5 means that all four
// are gone.
struct LightingCase {
  int iIndex;
  bool videoReady;
  int lit;
};

// Used by the test framework to describe a failing case.
std::ostream& operator<<(std::ostream& out, const LightingCase& c) {
  return out << "next gift " << c.iIndex << (c.videoReady ? ", video ready" : ", no video");
}

class VideoRewardLighting : public VideoRewardTest,
                            public testing::WithParamInterface<LightingCase> {};

TEST_P(VideoRewardLighting, OnlyTheNextGiftIsLitWhileAVideoIsReady) {
  // iIndex is static and so outlives any one popup. Both it and the network's state are set before
  // the opening.
  VideoReward::iIndex = GetParam().iIndex;
  network.ready = GetParam().videoReady;
  Open();
  EXPECT_EQ(LitGift(), GetParam().lit);
}

INSTANTIATE_TEST_SUITE_P(Gifts, VideoRewardLighting,
                         testing::Values(LightingCase{1, true, 1}, LightingCase{2, true, 2},
                                         LightingCase{3, true, 3}, LightingCase{4, true, 4},
                                         LightingCase{5, true, 0},  // all four taken
                                         LightingCase{1, false, 0}, LightingCase{3, false, 0}));

TEST_F(VideoRewardTest, GiftsAreTakenStrictlyInOrder) {
  const REWARED_VIDEO videos[] = {REWARED_VIDEO::gift_1, REWARED_VIDEO::gift_2,
                                  REWARED_VIDEO::gift_3, REWARED_VIDEO::gift_4};
  for (int n = 1; n <= 4; ++n) {
    // The popup closes after each accepted gift, so it has to be opened again on every round.
    Open();
    // Gift 4 has no successor to try. In round 1 this taps gift 2 and expects no show, then gift 1
    // brings the count to 1 and moves iIndex to 2.
    if (n < 4) {
      Tap(n + 1);  // the gift after the next one does not answer
      EXPECT_TRUE(Showing(POP_UP::video_reward));
      EXPECT_EQ(network.rewardedShows, n - 1);
    }
    Tap(n);
    EXPECT_FALSE(Showing(POP_UP::video_reward));
    EXPECT_EQ(network.rewardedShows, n);
    EXPECT_EQ(ads->eRewaredVideo, videos[n - 1]);
    // No video is finished anywhere in this loop, so the index moves on when the video is
    // requested and not when it has been watched.
    EXPECT_EQ(VideoReward::iIndex, n + 1);
  }

  Open();  // all four taken: nothing is lit and nothing answers
  EXPECT_EQ(LitGift(), 0);
  // With iIndex at 5 even the last gift is dead: the popup stays open and the count of shows stays
  // at 4.
  Tap(4);
  EXPECT_TRUE(Showing(POP_UP::video_reward));
  EXPECT_EQ(network.rewardedShows, 4);
}

TEST_F(VideoRewardTest, ASkippedVideoStillUsesItsGift) {
  Open();
  Tap(1);
  network.Finish(ads::ShowResult::Skipped);
  // Gives a reward popup time to appear before its absence is checked.
  harness.StepSeconds(1.0f);
  EXPECT_FALSE(Showing(POP_UP::reward));
  Open();
  // Gift 1 paid nothing, yet it can't be tried again: the next one is lit.
  EXPECT_EQ(LitGift(), 2);
}

TEST_F(VideoRewardTest, WithNoVideoReadyTheNextGiftOnlyCloses) {
  network.ready = false;
  Open();
  Tap(1);
  EXPECT_FALSE(Showing(POP_UP::video_reward));
  EXPECT_EQ(network.rewardedShows, 0);
  // The gift is kept for later, because no video was requested. Closing without a show must not
  // move the index.
  EXPECT_EQ(VideoReward::iIndex, 1);
}

TEST_F(VideoRewardTest, CloseHidesThePopupWithTheForwardClick) {
  Open();
  harness.TapButton(*popup().buClose);
  EXPECT_FALSE(Showing(POP_UP::video_reward));
  // Counts this one sound by name, so whatever the opening played makes no difference.
  EXPECT_EQ(Count("ui_click_next"), 1);
  EXPECT_EQ(VideoReward::iIndex, 1);
}

}  // namespace

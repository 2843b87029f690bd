/*
 * Checks the built-in ads from the pacing rule up to the reward popup. The pacing rule is tested
 * as plain arithmetic on given times, then the card is driven through two network front-ends that
 * share it and the same pacing. An ad goes through a fixed order: request, a wait of about a
 * second and a half, show, then a close button or a countdown, and callbacks at the end. Tests
 * move through it by stepping the harness, and most waits sit just before or just after a limit.
 * The last test runs the same path through the ads manager.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/screenshot.h"
#include "engine/world.h"
#include "services/house_ads.h"
#include "services/the_ads_manager.h"
#include "support/harness.h"

namespace {

struct PacingCase {
  const char* label;
  int levelReached;
  double now;
  double lastShown;
  // Seconds played in the battle that is now paused. Without a value the play-time rule has no say
  // in the case.
  std::optional<float> pausedBattlePlay;
  bool allowed;
};

class InterstitialPacingTest : public testing::TestWithParam<PacingCase> {};

TEST_P(InterstitialPacingTest, AFullScreenCardComesOnlyWhenAPlayerToleratesIt) {
  const PacingCase& c = GetParam();
  InterstitialPacing pacing;
  // The rule asks for level and play time through callbacks, while the two times are plain
  // arguments. No world or clock is needed here.
  pacing.levelReached = [&] { return c.levelReached; };
  pacing.pausedBattlePlay = [&] { return c.pausedBattlePlay; };
  EXPECT_EQ(pacing.Allows(c.now, c.lastShown), c.allowed);
}

// Puts the last show far before time zero, so the gap since then is always long enough.
constexpr double kLongAgo = -HouseAds::kNever;

// Each refused case breaks one rule while the others hold, and its neighbour sits on the limit,
// which counts as allowed. With now at 1000, a last show at 821 is 179 s ago and refused, while
// 820 is 180 s ago and allowed.
INSTANTIATE_TEST_SUITE_P(
    Rules, InterstitialPacingTest,
    testing::Values(
        PacingCase{"BeforeLevel4", 3, 1000.0, kLongAgo, std::nullopt, false},
        PacingCase{"AtLevel4", 4, 1000.0, kLongAgo, std::nullopt, true},
        PacingCase{"InTheFirstThreeMinutes", 9, 179.9, kLongAgo, std::nullopt, false},
        PacingCase{"AfterThreeMinutes", 9, 180.0, kLongAgo, std::nullopt, true},
        PacingCase{"LessThanThreeMinutesAfterTheLast", 9, 1000.0, 821.0, std::nullopt, false},
        PacingCase{"ThreeMinutesAfterTheLast", 9, 1000.0, 820.0, std::nullopt, true},
        PacingCase{"APauseAfterLessThanTwoMinutesOfPlay", 9, 1000.0, kLongAgo, 119.0f, false},
        PacingCase{"APauseAfterTwoMinutesOfPlay", 9, 1000.0, kLongAgo, 120.0f, true}),
    [](const auto& info) { return std::string(info.param.label); });

// The card itself, with the pacing past its waits: a player at level 4, three minutes into a run.
class HouseAdsTest : public testing::Test {
 protected:
  HouseAdsTest() {
    house.pacing.levelReached = [] { return InterstitialPacing::kFirstLevel; };
    // The quiet start is really waited out, so every test in this fixture begins with it already
    // behind the world.
    Wait(static_cast<float>(InterstitialPacing::kQuietStartSeconds));
  }

  engine::World& World() { return harness.World(); }
  void Wait(float seconds) { harness.StepSeconds(seconds); }

  // Starts the request but doesn't wait, so the ad is not loaded on return. The caller owns it,
  // and destroying it takes its close callback along.
  std::unique_ptr<ads::NetworkAInterstitial> LoadInterstitial() {
    auto ad = house.NetworkA().CreateInterstitial("inter");
    ad->LoadAd({});
    ad->OnAdClosed = [this] { ++closed; };
    return ad;
  }

  // The video belongs to the network and is the same object at each call, so this can be called
  // again for the next request. The callbacks write into one list to keep their order.
  ads::NetworkARewardedVideo& LoadVideo() {
    ads::NetworkARewardedVideo& video = house.NetworkA().RewardedVideo();
    video.LoadAd({}, "video");
    video.OnAdRewarded = [this] { calls.push_back("rewarded"); };
    video.OnAdClosed = [this] { calls.push_back("closed"); };
    return video;
  }

  bool CloseButtonShows() const { return house.buClose->Object().ActiveInHierarchy(); }

  // Must stay declared before house, whose initialiser already needs the harness's world.
  holdline_test::Harness harness;
  HouseAds& house = AddHouseAds(World(), World().CreateObject("Owner"));
  int closed = 0;
  std::vector<std::string> calls;
};

TEST_F(HouseAdsTest, TheCardCanvasDrawsAboveThePopups) {
  const auto* canvas = World().Find("Owner/HouseAds/HouseAdCanvas")->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  // Above 200, the order the touch test below gives its popup canvas.
  EXPECT_GT(canvas->sortingOrder, 200);
  EXPECT_FALSE(house.objCard->ActiveInHierarchy()) << "no card before an ad shows";
}

TEST_F(HouseAdsTest, AnAdIsReadyOnlyAMomentAfterItsRequest) {
  auto interstitial = LoadInterstitial();
  ads::NetworkARewardedVideo& video = LoadVideo();
  house.NetworkB().Initialize("game");
  // 1.4 s is still too early and 1.6 s is enough, which brackets the load time for all three kinds
  // of ad.
  Wait(1.4f);
  EXPECT_FALSE(interstitial->IsLoaded());
  EXPECT_FALSE(video.IsLoaded());
  EXPECT_FALSE(house.NetworkB().IsReady());
  Wait(0.2f);
  EXPECT_TRUE(interstitial->IsLoaded());
  EXPECT_TRUE(video.IsLoaded());
  EXPECT_TRUE(house.NetworkB().IsReady());
}

TEST_F(HouseAdsTest, ShowingAnAdThatHasNotLoadedDoesNothing) {
  auto interstitial = LoadInterstitial();
  interstitial->Show();
  // This video was never even requested, while the interstitial is still loading. Both have to be
  // ignored.
  house.NetworkA().RewardedVideo().Show();
  EXPECT_FALSE(house.IsShowing());
}

TEST_F(HouseAdsTest, AFullScreenCardCanBeClosedOnlyAfterTwoSeconds) {
  auto interstitial = LoadInterstitial();
  Wait(1.6f);
  interstitial->Show();
  ASSERT_TRUE(house.IsShowing());
  ASSERT_NE(house.CardOnShow(), nullptr);
  EXPECT_FALSE(std::string(house.CardOnShow()->title).empty());
  // Skipping belongs to the rewarded card; a full-screen card is left by its close button.
  EXPECT_FALSE(house.buSkip->Object().ActiveInHierarchy());

  // Together with the next wait this brackets the two seconds: no button at 1.9 s, a button at 2.1
  // s.
  Wait(1.9f);
  EXPECT_FALSE(CloseButtonShows());
  Wait(0.2f);
  ASSERT_TRUE(CloseButtonShows());
  harness.TapButton(*house.buClose);
  EXPECT_FALSE(house.IsShowing());
  EXPECT_FALSE(house.objCard->ActiveInHierarchy());
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(interstitial->IsLoaded()) << "an interstitial is shown once";
}

TEST_F(HouseAdsTest, TheCardTakesTouchesMeantForWhatLiesUnderIt) {
  engine::SceneObject& popupCanvas = World().CreateObject("Popups");
  popupCanvas.AddComponent<engine::Canvas>(200);
  engine::SceneObject& under = World().CreateObject("Under", &popupCanvas);
  under.GetTransform().localPosition = {0.0f, -250.0f, 0.0f};  // beneath the card's middle
  under.AddComponent<engine::Image>().size = {400.0f, 200.0f};
  auto& button = under.AddComponent<engine::Button>();
  // The button would count the tap if the card let it through: it lies on a lower canvas at the
  // very spot that is tapped.
  int clicks = 0;
  button.AddListener([&] { ++clicks; });

  auto interstitial = LoadInterstitial();
  Wait(1.6f);
  interstitial->Show();
  harness.TapButton(button);
  EXPECT_EQ(clicks, 0);
}

TEST_F(HouseAdsTest, InterstitialsOfBothNetworksAreThreeMinutesApart) {
  house.NetworkB().Initialize("game");
  auto first = LoadInterstitial();
  Wait(1.6f);
  first->Show();
  Wait(2.1f);
  harness.TapButton(*house.buClose);

  auto second = LoadInterstitial();
  // Far longer than loading takes, so what keeps the ad from being loaded is the pacing. It is
  // 177.1 s since the first card went up.
  Wait(175.0f);
  EXPECT_FALSE(second->IsLoaded());
  house.NetworkB().Show();
  EXPECT_FALSE(house.IsShowing()) << "network B's full-screen ad came too soon";
  Wait(3.0f);  // 180.1 s after the first went on screen
  EXPECT_TRUE(second->IsLoaded());
  // Network B's card uses up the shared allowance, so network A's ad, ready a moment ago, stops
  // being ready without having been shown itself.
  house.NetworkB().Show();
  EXPECT_TRUE(house.IsShowing());
  EXPECT_FALSE(second->IsLoaded()) << "one card at a time, and the next three minutes later";
}

TEST_F(HouseAdsTest, TheRewardedCardCountsDownFiveSecondsAndThenPays) {
  ads::NetworkARewardedVideo& video = LoadVideo();
  Wait(1.6f);
  video.Show();
  ASSERT_TRUE(house.IsShowing());
  EXPECT_TRUE(house.buSkip->Object().ActiveInHierarchy());
  EXPECT_EQ(house.txtCountdown->text, "Reward in 5");
  // 2.95 s are left, shown as 3: the countdown rounds up, so it doesn't drop to a lower number
  // early.
  Wait(2.05f);
  EXPECT_EQ(house.txtCountdown->text, "Reward in 3");
  // At 4.85 s nothing may have been paid yet; the next wait reaches 5.05 s.
  Wait(2.8f);
  EXPECT_TRUE(calls.empty());
  Wait(0.2f);
  // The reward is reported before the close, and a listener can rely on that order.
  EXPECT_EQ(calls, (std::vector<std::string>{"rewarded", "closed"}));
  EXPECT_FALSE(house.IsShowing());
}

TEST_F(HouseAdsTest, SkippingTheRewardedCardPaysNothing) {
  ads::NetworkARewardedVideo& video = LoadVideo();
  Wait(1.6f);
  video.Show();
  Wait(1.0f);
  harness.TapButton(*house.buSkip);
  EXPECT_EQ(calls, (std::vector<std::string>{"closed"}));
  // About 4 s of the countdown were left, so a timer still running would have paid by now.
  Wait(6.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"closed"})) << "the countdown stopped";
  EXPECT_FALSE(video.IsLoaded()) << "a shown video is used up until the next request";
}

TEST_F(HouseAdsTest, CardsRunInRealTimeWhileTheGameIsPaused) {
  ads::NetworkARewardedVideo& video = LoadVideo();
  // Set before the ad has loaded, so both the loading and the countdown have to run on real time.
  World().time.SetScale(0.0f);
  Wait(1.6f);
  video.Show();
  Wait(5.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"rewarded", "closed"}));
}

struct PlacementCase {
  const char* label;
  const char* placement;
  bool skip;
  ads::ShowResult expected;
};

class HousePlacementTest : public HouseAdsTest,
                           public testing::WithParamInterface<PlacementCase> {};

// The callback must come exactly once for each show, whatever the outcome; comparing the whole
// list catches a second report.
TEST_P(HousePlacementTest, NetworkBReportsHowTheRewardedPlacementEnded) {
  house.NetworkB().Initialize("game");
  Wait(1.6f);
  std::vector<ads::ShowResult> results;
  house.NetworkB().Show(GetParam().placement,
                        [&](ads::ShowResult result) { results.push_back(result); });
  if (GetParam().skip) {
    Wait(1.0f);
    harness.TapButton(*house.buSkip);
  } else {
    Wait(5.1f);
  }
  EXPECT_EQ(results, (std::vector<ads::ShowResult>{GetParam().expected}));
  EXPECT_FALSE(house.IsShowing());
}

// An unknown placement is reported as failed and leaves no card on screen, so its case has nothing
// to tap.
INSTANTIATE_TEST_SUITE_P(
    Placements, HousePlacementTest,
    testing::Values(PlacementCase{"Watched", "rewardedVideo", false, ads::ShowResult::Finished},
                    PlacementCase{"Skipped", "rewardedVideo", true, ads::ShowResult::Skipped},
                    PlacementCase{"UnknownPlacement", "other", false, ads::ShowResult::Failed}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(HouseAdsTest, NetworkBReloadsAMomentAfterItsDefaultAdCloses) {
  house.NetworkB().Initialize("game");
  Wait(1.6f);
  house.NetworkB().Show();
  EXPECT_FALSE(house.NetworkB().IsReady()) << "busy while its card shows";
  Wait(2.1f);
  // Nothing asks network B for another ad after this tap: it starts the next load by itself, and
  // that takes the usual moment.
  harness.TapButton(*house.buClose);
  EXPECT_FALSE(house.NetworkB().IsReady());
  Wait(1.6f);
  EXPECT_TRUE(house.NetworkB().IsReady());
}

TEST_F(HouseAdsTest, AnInterstitialReplacedWhileOnScreenClosesSafely) {
  auto interstitial = LoadInterstitial();
  Wait(1.6f);
  interstitial->Show();
  // The card is still up while its ad is gone. It must stay closable without calling into the
  // destroyed object, which is why no close is counted.
  interstitial.reset();  // the front-end asked for a new one meanwhile
  Wait(2.1f);
  harness.TapButton(*house.buClose);
  EXPECT_FALSE(house.IsShowing());
  EXPECT_EQ(closed, 0);
}

TEST_F(HouseAdsTest, CardsRenderForAPersonToLookAt) {
  ads::NetworkARewardedVideo& video = LoadVideo();
  auto interstitial = LoadInterstitial();
  // Covers the loading of both ads, so the video can follow the interstitial directly. The
  // three-minute gap doesn't hold a rewarded video back.
  Wait(2.0f);
  interstitial->Show();
  Wait(2.1f);
  const auto dir = std::filesystem::path(HOLDLINE_TEST_OUTPUT) / "screenshots";
  std::string error;
  // The pictures are compared with nothing; this fails when a file can't be written.
  ASSERT_TRUE(engine::SaveScreenshot(World(), dir / "house_ad_full_screen.png", 960, 540, &error))
      << error;
  harness.TapButton(*house.buClose);
  video.Show();
  Wait(1.0f);
  ASSERT_TRUE(engine::SaveScreenshot(World(), dir / "house_ad_rewarded.png", 960, 540, &error))
      << error;

  const auto picture = engine::RenderPicture(World(), 960, 540);
  ASSERT_TRUE(picture.has_value());
  // A point near the corner lies on the backdrop and one on the middle column lies on the panel.
  // The limits are sums of three channels, so they judge brightness and leave the colours free.
  const engine::Color corner = picture->At(10, 10);
  const engine::Color panel = picture->At(480, 150);
  EXPECT_LT(corner.r + corner.g + corner.b, 0.5f) << "the dark backdrop covers the screen";
  EXPECT_GT(panel.r + panel.g + panel.b, corner.r + corner.g + corner.b + 0.3f)
      << "the card's panel stands out of it";
}

// ---- The card owns the pointer ----

// Counts what the battle would read of the pointer: presses, held frames and releases.
class PointerProbe : public engine::Behaviour {
 public:
  void Update() override {
    const engine::Input& input = GetWorld().input;
    // A press adds to the sum in several ways and over several frames, so the total is only good
    // for telling none from some.
    touches += input.Down() + input.Held() + input.Up();
  }
  int touches = 0;
};

class HouseAdsPointerTest : public HouseAdsTest {
 protected:
  bool Captured() { return World().input.PointerCaptured(); }
  // Lives on its own object and not under "Owner", so it keeps watching when the card's owner is
  // destroyed.
  PointerProbe& game = World().CreateObject("Battle").AddComponent<PointerProbe>();
};

TEST_F(HouseAdsPointerTest, AFullScreenCardHoldsThePointerBackUntilItsCloseButtonCloses) {
  auto interstitial = LoadInterstitial();
  Wait(1.6f);
  interstitial->Show();
  EXPECT_TRUE(Captured());
  // The press, one second of holding and the release all fall on the card. With the 1.2 s that
  // follow, 2.2 s have passed and the close button is there.
  harness.PressAtCanvas({0.0f, -250.0f});
  Wait(1.0f);  // held on the card, where a battle would walk the soldier
  harness.ReleaseAtCanvas({0.0f, -250.0f});
  Wait(1.2f);
  harness.TapButton(*house.buClose);
  EXPECT_EQ(closed, 1) << "the close button still works";
  EXPECT_FALSE(Captured());
  // Extra frames after the capture ends, in which a late part of the closing tap would still reach
  // the probe.
  Wait(0.1f);
  EXPECT_EQ(game.touches, 0) << "no touch on the card, nor the closing tap, reached the game";

  // Proves that the zero above came from the capture and not from a probe that never counts.
  harness.TapAtCanvas({0.0f, -250.0f});
  EXPECT_GT(game.touches, 0) << "the game has the pointer back";
}

TEST_F(HouseAdsPointerTest, ARewardedCardGivesThePointerBackHoweverItEnds) {
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skipped" : "watched");
    // Requested again in each round, because a video that has been shown is used up.
    ads::NetworkARewardedVideo& video = LoadVideo();
    Wait(1.6f);
    video.Show();
    EXPECT_TRUE(Captured());
    if (skip) {
      Wait(1.0f);
      harness.TapButton(*house.buSkip);
    } else {
      Wait(5.1f);
    }
    EXPECT_FALSE(house.IsShowing());
    EXPECT_FALSE(Captured());
  }
  // Covers both rounds, including the tap on the skip button.
  EXPECT_EQ(game.touches, 0);
}

TEST_F(HouseAdsPointerTest, ACardThatGoesAwayWithItsObjectGivesThePointerBack) {
  auto interstitial = LoadInterstitial();
  Wait(1.6f);
  interstitial->Show();
  ASSERT_TRUE(Captured());
  World().Destroy(*World().Find("Owner"));
  // The step lets the destruction take effect. The fixture's house refers to a destroyed component
  // from here on, so the test asks only the world.
  World().Step();
  EXPECT_FALSE(Captured());
}

// ---- With the ads manager ----

struct RecordingHandOff : RewardHandOff {
  void ShowRewardPopup() override { calls.push_back("popup"); }
  void SetReward(TheEnumManager::REWARD reward) override {
    calls.push_back("reward " + std::string(ToString(reward)));
  }
  void GetX2Gem() override { calls.push_back("x2"); }
  // A reference, because the manager takes ownership of this object while the test goes on reading
  // the list.
  std::vector<std::string>& calls;
  explicit RecordingHandOff(std::vector<std::string>& c) : calls(c) {}
};

TEST(HouseAdsWithManagerTest, AGiftVideoWatchedOnTheHouseNetworkReachesTheRewardPopup) {
  std::vector<std::string> calls;
  InfoGame info;
  // Network A's ads have to be switched on in the game's info for this path.
  info.bShowNetAAds = true;
  {
    // The harness lives in an inner block, so info and calls, which are held by pointer and
    // reference, outlive the world that uses them. It also lets the check after the block see what
    // is left behind.
    holdline_test::Harness harness;
    TheAdsManager& ads =
        CreateAdsManagerObject(harness.World(), std::make_unique<RecordingHandOff>(calls));
    ads.m_GameInfo = &info;
    // The second on top of the load time leaves the manager room to start up and make its first
    // request.
    harness.StepSeconds(1.0f + HouseAds::kLoadSeconds + 0.2f);
    ASSERT_TRUE(ads.isReadyRewardedVideoAd());
    ads.WatchRewardedVideo(TheAdsManager::REWARED_VIDEO::gift_4);
    harness.StepSeconds(HouseAds::kRewardedSeconds + 0.6f);
    // The popup is opened first and then told its reward. An "x2" here would mean that the gift
    // was taken for a gem-doubling video.
    EXPECT_EQ(calls, (std::vector<std::string>{"popup", "reward ads_gift_pack_4"}));
    harness.StepSeconds(HouseAds::kLoadSeconds + 0.1f);
    EXPECT_TRUE(ads.isReadyRewardedVideoAd()) << "the next video loads after the close";
  }
  // Destroying the world must clear the static instance, or the next world would find a dangling
  // manager.
  EXPECT_EQ(TheAdsManager::Instance, nullptr);
}

}  // namespace

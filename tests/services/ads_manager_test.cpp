/*
 * Drives the ads manager through a simulated world with two scripted ad networks, and checks which
 * network serves, what gets requested and what reward is paid. A test sets the fakes' ready flags,
 * steps the harness past the start-up delay, calls the manager and reads the counters the fakes
 * kept. For rewarded videos the test also plays the viewer by firing the network's callbacks, then
 * steps past the hand-off delay before looking at the recorded popup, reward and analytics calls.
 * The fakes, the game info and the event list belong to the fixture and are shared with the
 * managers, so they must outlive the world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics_recording_sink.h"
#include "engine/world.h"
#include "services/the_ads_manager.h"
#include "services/the_analytics_manager.h"
#include "support/harness.h"

namespace {

using REWARED_VIDEO = TheAdsManager::REWARED_VIDEO;
using holdline_test::RecordedEvent;

// ---- Scripted networks ----

struct FakeNetA : ads::AdNetworkA {
  // The three ad types keep no state of their own. Each writes to the FakeNetA it refers to, so a
  // test reads one object even after the manager has replaced an ad.
  struct Banner : ads::NetworkABanner {
    explicit Banner(FakeNetA& n) : net(n) {}
    void LoadAd(const ads::AdRequest& request) override { net.requests.push_back(request); }
    void Show() override { net.bannerVisible = true; }
    void Hide() override { net.bannerVisible = false; }
    FakeNetA& net;
  };
  struct Interstitial : ads::NetworkAInterstitial {
    explicit Interstitial(FakeNetA& n) : net(n) {}
    void LoadAd(const ads::AdRequest& request) override {
      net.requests.push_back(request);
      // Loading is counted but does not set interstitialLoaded. The test decides when an ad counts
      // as loaded, so a request that is still unanswered can be staged.
      ++net.interstitialLoads;
    }
    bool IsLoaded() const override { return net.interstitialLoaded; }
    void Show() override { ++net.interstitialShows; }
    FakeNetA& net;
  };
  struct Video : ads::NetworkARewardedVideo {
    explicit Video(FakeNetA& n) : net(n) {}
    void LoadAd(const ads::AdRequest& request, const std::string& unitId) override {
      net.requests.push_back(request);
      net.videoUnit = unitId;
      ++net.videoLoads;
    }
    bool IsLoaded() const override { return net.videoLoaded; }
    void Show() override { ++net.videoShows; }
    FakeNetA& net;
  };

  void Initialize(const std::string& appId) override { initialisedWith = appId; }
  std::unique_ptr<ads::NetworkABanner> CreateBanner(const std::string& unitId, ads::AdSize,
                                                    ads::AdPosition position) override {
    bannerUnit = unitId;
    bannerAtBottom = position == ads::AdPosition::Bottom;
    return std::make_unique<Banner>(*this);
  }
  std::unique_ptr<ads::NetworkAInterstitial> CreateInterstitial(
      const std::string& unitId) override {
    interstitialUnit = unitId;
    auto ad = std::make_unique<Interstitial>(*this);
    // The manager owns the ad through the returned pointer. This raw copy lets a test fire
    // OnAdClosed and is valid only while the manager keeps that ad.
    lastInterstitial = ad.get();
    return ad;
  }
  ads::NetworkARewardedVideo& RewardedVideo() override { return video; }

  // The viewer watches the video to the end, or closes it early.
  void Watch() {
    // Reward before close: a close that follows a reward is what sets a paid view apart from
    // CloseEarly(), where the close comes alone.
    video.OnAdRewarded();
    video.OnAdClosed();
  }
  void CloseEarly() { video.OnAdClosed(); }

  bool interstitialLoaded = false;
  bool videoLoaded = false;
  std::string initialisedWith, bannerUnit, interstitialUnit, videoUnit;
  bool bannerAtBottom = false;
  bool bannerVisible = false;
  int interstitialLoads = 0, interstitialShows = 0, videoLoads = 0, videoShows = 0;
  std::vector<ads::AdRequest> requests;
  Interstitial* lastInterstitial = nullptr;
  Video video{*this};
};

// Network B has two ways to show. Plain Show() is just counted, while a show with a placement
// keeps its callback until the test picks the outcome with Report().
struct FakeNetB : ads::AdNetworkB {
  void Initialize(const std::string& gameId) override { initialisedWith = gameId; }
  bool IsReady() const override { return ready; }
  void Show() override { ++defaultShows; }
  void Show(const std::string& placement, std::function<void(ads::ShowResult)> onResult) override {
    placementShown = placement;
    pendingResult = std::move(onResult);
  }
  // The stored callback is cleared before it runs, so one that calls Show() again can store a new
  // callback without losing it. A Report() with no show pending calls an empty std::function,
  // which throws std::bad_function_call.
  void Report(ads::ShowResult result) { std::exchange(pendingResult, nullptr)(result); }

  bool ready = false;
  std::string initialisedWith, placementShown;
  int defaultShows = 0;
  std::function<void(ads::ShowResult)> pendingResult;
};

struct FakeHandOff : RewardHandOff {
  void ShowRewardPopup() override { calls.push_back("popup"); }
  void SetReward(TheEnumManager::REWARD reward) override {
    calls.push_back("reward " + std::string(ToString(reward)));
  }
  void GetX2Gem() override { calls.push_back("x2"); }
  std::vector<std::string> calls;
};

InfoGame BothNetworks() {
  // Every identifier is different, so an id passed to the wrong network or ad type shows up as a
  // wrong string instead of matching by luck.
  InfoGame info;
  info.strNetA_IdPublisher = "app-a";
  info.strNetA_Id_Banner = "banner-a";
  info.strNetA_Id_Interstitital = "inter-a";
  info.strNetA_Id_VideoReward = "video-a";
  info.strTestDevicesId = "device-1";
  info.strNetB_Android = "game-b";
  info.bShowNetAAds = true;
  info.bShowNetBAds = true;
  return info;
}

class AdsManagerTest : public testing::Test {
 protected:
  void SetUp() override { CreateManagers(); }

  void TearDown() override {
    // The world is destroyed here rather than with the fixture, so the Instance checks run after
    // the managers are gone. A static pointer left set would carry over into the next test.
    harness.reset();
    EXPECT_EQ(TheAdsManager::Instance, nullptr);
    EXPECT_EQ(TheAnalyticsManager::Instance, nullptr);
  }

  void CreateManagers() {
    engine::World& world = harness->World();
    ads = &world.CreateObject("TheAdsManager").AddComponent<TheAdsManager>();
    // Everything is wired before the first step, and by address. A test can therefore still change
    // info or the fakes after SetUp(), but values used at start-up must be set before
    // Initialise().
    ads->m_NetA = &netA;
    ads->m_NetB = &netB;
    ads->m_RewardHandOff = &handOff;
    ads->m_GameInfo = &info;
    auto& analytics = world.CreateObject("TheAnalyticsManager").AddComponent<TheAnalyticsManager>();
    analytics.SetSink(std::make_unique<holdline_test::RecordingSink>(events));
  }

  void Initialise() { harness->StepSeconds(TheAdsManager::kInitDelay + 0.1f); }
  // Past the half second of real time the hand-off waits.
  void FinishHandOff() { harness->StepSeconds(TheAdsManager::kHandOffDelay + 0.05f); }

  std::vector<RecordedEvent> WatchAdsEvents() const {
    std::vector<RecordedEvent> found;
    for (const RecordedEvent& e : events)
      if (e.name == "WATCH_ADS") found.push_back(e);
    return found;
  }

  // Declared before the harness so the world (and the managers in it) goes first.
  FakeNetA netA;
  FakeNetB netB;
  FakeHandOff handOff;
  InfoGame info = BothNetworks();
  std::vector<RecordedEvent> events;
  std::unique_ptr<holdline_test::Harness> harness = std::make_unique<holdline_test::Harness>();
  TheAdsManager* ads = nullptr;
};

// ---- Start-up ----

TEST_F(AdsManagerTest, NothingIsReadyOrShownBeforeTheFirstSecond) {
  // Every ad is reported available, so the start-up delay is the one thing left to hold the calls
  // back. 0.9 s stops short of it.
  netA.interstitialLoaded = netA.videoLoaded = netB.ready = true;
  harness->StepSeconds(0.9f);
  EXPECT_FALSE(ads->isReadyRewardedVideoAd());
  ads->ShowFullAds();
  ads->WatchRewardedVideo(REWARED_VIDEO::free_gem);
  EXPECT_EQ(netA.interstitialShows + netA.videoShows + netB.defaultShows, 0);
  EXPECT_TRUE(netA.initialisedWith.empty());
  EXPECT_TRUE(netB.placementShown.empty());
}

TEST_F(AdsManagerTest, InitialisationPassesTheAuthoredIdentifiersToEachNetwork) {
  Initialise();
  EXPECT_TRUE(ads->bIsInit);
  EXPECT_EQ(netA.initialisedWith, "app-a");
  EXPECT_EQ(netA.bannerUnit, "banner-a");
  EXPECT_TRUE(netA.bannerAtBottom);
  EXPECT_FALSE(netA.bannerVisible) << "the banner is loaded hidden";
  EXPECT_FALSE(ads->isShowingBannger);
  EXPECT_EQ(netA.interstitialUnit, "inter-a");
  EXPECT_EQ(netA.interstitialLoads, 1);
  EXPECT_EQ(netA.videoUnit, "video-a");
  EXPECT_EQ(netA.videoLoads, 1);
  EXPECT_EQ(netB.initialisedWith, "game-b");
  EXPECT_EQ(ads->strNetBID, "game-b");
}

TEST_F(AdsManagerTest, InitialisationHappensOnce) {
  Initialise();
  // A direct second Init() and two more seconds give a repeated start-up the chance to appear; it
  // would raise both load counts to 2.
  ads->Init();
  harness->StepSeconds(2.0f);
  EXPECT_EQ(netA.interstitialLoads, 1);
  EXPECT_EQ(netA.videoLoads, 1);
}

struct TestDeviceCase {
  const char* label;
  bool testAds;
  const char* expectedDevice;
};

class AdsTestDeviceTest : public AdsManagerTest,
                          public testing::WithParamInterface<TestDeviceCase> {};

TEST_P(AdsTestDeviceTest, EveryNetworkARequestCarriesTheTestDeviceOnlyWhenAsked) {
  info.bTestAdsNetA = GetParam().testAds;
  Initialise();
  ads->ShowFullAds();                                // nothing loaded: a fresh interstitial request
  ads->WatchRewardedVideo(REWARED_VIDEO::free_gem);  // likewise a fresh video request
  // Three requests come from start-up (banner, interstitial, video) and two from the calls above:
  // 3 + 2 = 5. The check also keeps the loop below from passing on an empty list.
  ASSERT_GE(netA.requests.size(), 5u);
  for (const ads::AdRequest& request : netA.requests)
    EXPECT_EQ(request.testDevice, GetParam().expectedDevice);
}

// The label becomes the end of the test's name, so it must be unique in its list and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Requests, AdsTestDeviceTest,
                         testing::Values(TestDeviceCase{"Test", true, "device-1"},
                                         TestDeviceCase{"Live", false, ""}),
                         [](const auto& info) { return std::string(info.param.label); });

struct UsedNetworks {
  const char* label;
  bool useA, useB;
};

class AdsUsedNetworksTest : public AdsManagerTest,
                            public testing::WithParamInterface<UsedNetworks> {};

TEST_P(AdsUsedNetworksTest, ANetworkThatIsNotUsedIsNeverInitialisedNorShown) {
  info.bShowNetAAds = GetParam().useA;
  info.bShowNetBAds = GetParam().useB;
  // Both networks claim to have ads in every case, so one that stays silent does so because its
  // flag is off or, for B, because A went first.
  netA.interstitialLoaded = netA.videoLoaded = netB.ready = true;
  Initialise();
  ads->ShowFullAds();
  ads->WatchRewardedVideo(REWARED_VIDEO::gift_1);
  ads->ShowBanner();

  EXPECT_EQ(!netA.initialisedWith.empty(), GetParam().useA);
  EXPECT_EQ(netA.interstitialShows + netA.videoShows > 0, GetParam().useA);
  EXPECT_EQ(netA.bannerVisible, GetParam().useA);
  EXPECT_EQ(!netB.initialisedWith.empty(), GetParam().useB);
  // Network A, when used, serves both; network B only stands in.
  const bool bServes = GetParam().useB && !GetParam().useA;
  EXPECT_EQ(netB.defaultShows > 0, bServes);
  EXPECT_EQ(!netB.placementShown.empty(), bServes);
}

INSTANTIATE_TEST_SUITE_P(Networks, AdsUsedNetworksTest,
                         testing::Values(UsedNetworks{"Both", true, true},
                                         UsedNetworks{"OnlyA", true, false},
                                         UsedNetworks{"OnlyB", false, true},
                                         UsedNetworks{"None", false, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- Full-screen ads ----

struct FullAdCase {
  const char* label;
  bool interstitialLoaded, bReady;
  int interstitialShows, bShows;
  int interstitialLoads;  // counting the one made at initialisation
};

class AdsFullScreenTest : public AdsManagerTest, public testing::WithParamInterface<FullAdCase> {};

TEST_P(AdsFullScreenTest, NetworkAIsPreferredAndBStandsInWhileANewInterstitialLoads) {
  Initialise();
  // Set after start-up, when the first request has already been counted. Each row's load count
  // thus starts at 1 and gains 1 when ShowFullAds() finds nothing loaded, as in OnlyB: 0 shows
  // from A, 1 from B, 2 loads.
  netA.interstitialLoaded = GetParam().interstitialLoaded;
  netB.ready = GetParam().bReady;
  ads->ShowFullAds();
  EXPECT_EQ(netA.interstitialShows, GetParam().interstitialShows);
  EXPECT_EQ(netB.defaultShows, GetParam().bShows);
  EXPECT_EQ(netA.interstitialLoads, GetParam().interstitialLoads);
}

// In the two rows where A shows, the load count stays at 1, because the next interstitial is
// requested on closing and not on showing.
INSTANTIATE_TEST_SUITE_P(ShowFullAds, AdsFullScreenTest,
                         testing::Values(FullAdCase{"BothReady", true, true, 1, 0, 1},
                                         FullAdCase{"OnlyA", true, false, 1, 0, 1},
                                         FullAdCase{"OnlyB", false, true, 0, 1, 2},
                                         FullAdCase{"Neither", false, false, 0, 0, 2}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(AdsManagerTest, TheOncePerRunAdShowsOnlyTheFirstTime) {
  Initialise();
  // The fake stays loaded after a show, so a second one would be possible. The count of 1 comes
  // from the limit and not from a lack of ads.
  netA.interstitialLoaded = true;
  ads->ShowFullAdsOneTimeInGame();
  ads->ShowFullAdsOneTimeInGame();
  ads->ShowFullAdsOneTimeInGame();
  EXPECT_EQ(netA.interstitialShows, 1);
  EXPECT_TRUE(ads->bShowOneTime);
  ads->ShowFullAds();
  EXPECT_EQ(netA.interstitialShows, 2) << "ordinary full-screen ads are not limited";
}

TEST_F(AdsManagerTest, ClosingTheFirstInterstitialRequestsTheNext) {
  Initialise();
  netA.lastInterstitial->OnAdClosed();
  EXPECT_EQ(netA.interstitialLoads, 2);
}

TEST_F(AdsManagerTest, BannerShowsAndHidesOnRequest) {
  Initialise();
  ads->ShowBanner();
  EXPECT_TRUE(netA.bannerVisible);
  EXPECT_TRUE(ads->isShowingBannger);
  ads->HideBanner();
  EXPECT_FALSE(netA.bannerVisible);
  EXPECT_FALSE(ads->isShowingBannger);
}

// ---- Rewarded videos ----

struct ReadinessCase {
  const char* label;
  bool aLoaded, bReady;
  bool ready;
  const char* tag;  // CURRENT_ADS_NETWORK afterwards; it starts as "earlier"
};

class AdsReadinessTest : public AdsManagerTest,
                         public testing::WithParamInterface<ReadinessCase> {};

TEST_P(AdsReadinessTest, ReadinessRecordsTheNetworkThatWillServe) {
  Initialise();
  // A marker set by the test itself lets the Neither row tell a tag that was left alone from one
  // that was cleared or overwritten.
  ads->CURRENT_ADS_NETWORK = "earlier";
  netA.videoLoaded = GetParam().aLoaded;
  netB.ready = GetParam().bReady;
  EXPECT_EQ(ads->isReadyRewardedVideoAd(), GetParam().ready);
  EXPECT_EQ(ads->CURRENT_ADS_NETWORK, GetParam().tag);
}

INSTANTIATE_TEST_SUITE_P(
    isReadyRewardedVideoAd, AdsReadinessTest,
    testing::Values(ReadinessCase{"BothReady", true, true, true, TheAdsManager::kNetATag},
                    ReadinessCase{"OnlyA", true, false, true, TheAdsManager::kNetATag},
                    ReadinessCase{"OnlyB", false, true, true, TheAdsManager::kNetBTag},
                    ReadinessCase{"Neither", false, false, false, "earlier"}),
    [](const auto& info) { return std::string(info.param.label); });

struct PayoutCase {
  const char* label;
  REWARED_VIDEO video;
  std::vector<std::string> handOff;
  const char* analytics;  // nullptr: no event
};

class AdsPayoutTest : public AdsManagerTest, public testing::WithParamInterface<PayoutCase> {};

TEST_P(AdsPayoutTest, AWatchedVideoHandsItsRewardToThePopupAndReportsTheView) {
  Initialise();
  netA.videoLoaded = true;
  ASSERT_TRUE(ads->isReadyRewardedVideoAd());
  ads->WatchRewardedVideo(GetParam().video);
  ASSERT_EQ(netA.videoShows, 1);
  netA.Watch();
  // 0.4 s is short of the delay. FinishHandOff() then adds its 0.55 s on top, so about 0.95 s have
  // passed when the calls are compared.
  harness->StepSeconds(0.4f);
  EXPECT_TRUE(handOff.calls.empty()) << "the popup waits half a second";
  FinishHandOff();
  EXPECT_EQ(handOff.calls, GetParam().handOff);
  if (GetParam().analytics) {
    EXPECT_EQ(WatchAdsEvents(),
              (std::vector<RecordedEvent>{{"WATCH_ADS", "watch_ad", GetParam().analytics}}));
  } else {
    // Looks at the whole list, not just WATCH_ADS: x2Gem and Null must send no event of any name.
    EXPECT_TRUE(events.empty());
  }
}

// The rows differ in what follows the popup. A gem or gift video sets a reward, x2Gem calls
// GetX2Gem() instead, and Null has the popup with nothing after it.
INSTANTIATE_TEST_SUITE_P(
    Payouts, AdsPayoutTest,
    testing::Values(
        PayoutCase{
            "FreeGem", REWARED_VIDEO::free_gem, {"popup", "reward ads_free_gem"}, "free_gemNetA"},
        PayoutCase{
            "Gift1", REWARED_VIDEO::gift_1, {"popup", "reward ads_gift_pack_1"}, "Gift1_NetA"},
        PayoutCase{
            "Gift2", REWARED_VIDEO::gift_2, {"popup", "reward ads_gift_pack_2"}, "Gift2_NetA"},
        PayoutCase{
            "Gift3", REWARED_VIDEO::gift_3, {"popup", "reward ads_gift_pack_3"}, "Gift3_NetA"},
        PayoutCase{
            "Gift4", REWARED_VIDEO::gift_4, {"popup", "reward ads_gift_pack_4"}, "Gift4_NetA"},
        PayoutCase{"DoublingVideo", REWARED_VIDEO::x2Gem, {"popup", "x2"}, nullptr},
        PayoutCase{"Null", REWARED_VIDEO::Null, {"popup"}, nullptr}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AdsManagerTest, ANetworkAVideoClosedEarlyPaysNothingAndLoadsTheNext) {
  Initialise();
  netA.videoLoaded = true;
  ads->WatchRewardedVideo(REWARED_VIDEO::free_gem);
  netA.CloseEarly();
  // Twice the hand-off delay, so a payout scheduled by the close would have arrived before the
  // empty checks.
  harness->StepSeconds(1.0f);
  EXPECT_TRUE(handOff.calls.empty());
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(netA.videoLoads, 2);
}

TEST_F(AdsManagerTest, TheHandOffRunsInRealTimeDuringAPausedBattle) {
  Initialise();
  netA.videoLoaded = true;
  ads->WatchRewardedVideo(REWARED_VIDEO::gift_3);
  // At scale 0 a timer on game time would stand still and the popup would not come. The video ends
  // after the pause begins, so the whole wait falls into it.
  harness->World().time.SetScale(0.0f);
  netA.Watch();
  FinishHandOff();
  EXPECT_EQ(handOff.calls, (std::vector<std::string>{"popup", "reward ads_gift_pack_3"}));
}

TEST_F(AdsManagerTest, WithNoVideoReadyNothingPlaysButANetworkAVideoIsRequested) {
  Initialise();
  ads->WatchRewardedVideo(REWARED_VIDEO::gift_1);
  EXPECT_EQ(netA.videoShows, 0);
  EXPECT_TRUE(netB.placementShown.empty());
  EXPECT_EQ(netA.videoLoads, 2);
  EXPECT_EQ(ads->eRewaredVideo, REWARED_VIDEO::Null);
}

// The level is compared only together with logLine, so the Info in the Finished row has no effect.
struct NetBOutcome {
  const char* label;
  ads::ShowResult result;
  bool paid;
  engine::LogLevel level;
  const char* logLine;  // nullptr: none expected
};

class AdsNetBOutcomeTest : public AdsManagerTest,
                           public testing::WithParamInterface<NetBOutcome> {};

TEST_P(AdsNetBOutcomeTest, NetworkBServesWhenANotLoadedAndOnlyAFinishedVideoPays) {
  Initialise();
  netB.ready = true;
  ASSERT_TRUE(ads->isReadyRewardedVideoAd());
  ads->WatchRewardedVideo(REWARED_VIDEO::gift_2);
  EXPECT_EQ(netB.placementShown, "rewardedVideo");
  EXPECT_EQ(netA.videoLoads, 2) << "network A is asked for a new video meanwhile";
  // The result arrives after WatchRewardedVideo() has returned, so the manager has to remember
  // gift_2 until then.
  netB.Report(GetParam().result);
  FinishHandOff();

  if (GetParam().paid) {
    EXPECT_EQ(handOff.calls, (std::vector<std::string>{"popup", "reward ads_gift_pack_2"}));
    EXPECT_EQ(WatchAdsEvents(),
              (std::vector<RecordedEvent>{{"WATCH_ADS", "watch_ad", "Gift2_NetB"}}));
  } else {
    EXPECT_TRUE(handOff.calls.empty());
    EXPECT_TRUE(events.empty());
  }
  if (GetParam().logLine) {
    bool found = false;
    // Other log lines are allowed; one line that matches in both text and level is enough.
    for (const engine::LogLine& line : harness->LogLines())
      found |= line.text == GetParam().logLine && line.level == GetParam().level;
    EXPECT_TRUE(found) << GetParam().logLine;
  }
}

INSTANTIATE_TEST_SUITE_P(
    HandleShowResult, AdsNetBOutcomeTest,
    testing::Values(
        NetBOutcome{"Finished", ads::ShowResult::Finished, true, engine::LogLevel::Info, nullptr},
        NetBOutcome{"Skipped", ads::ShowResult::Skipped, false, engine::LogLevel::Warning,
                    "Video was skipped - Do NOT reward the player"},
        NetBOutcome{"Failed", ads::ShowResult::Failed, false, engine::LogLevel::Error,
                    "Video failed to show"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AdsManagerTest, WithBothReadyTheVideoComesFromNetworkA) {
  Initialise();
  netA.videoLoaded = netB.ready = true;
  ads->WatchRewardedVideo(REWARED_VIDEO::free_gem);
  EXPECT_EQ(netA.videoShows, 1);
  EXPECT_TRUE(netB.placementShown.empty());
}

// ---- Lifetime ----

TEST_F(AdsManagerTest, ASecondManagerDestroysItsOwnObjectAndSurvivesSceneChanges) {
  engine::World& world = harness->World();
  // The copy is left without networks or game info. It has to give way by itself while Instance
  // keeps pointing at the first manager.
  world.CreateObject("Copy").AddComponent<TheAdsManager>();
  // This scene builds nothing, so a TheAdsManager object found after the load was carried over and
  // not made anew.
  world.RegisterScene("Other", [](engine::World&) {});
  world.LoadScene("Other");
  harness->StepFrames(2);
  EXPECT_EQ(world.Find("Copy"), nullptr);
  EXPECT_EQ(TheAdsManager::Instance, ads);
  EXPECT_NE(world.Find("TheAdsManager"), nullptr);
}

}  // namespace

/*
 * Requests ads from two networks, tries network A first, and turns a video watched to its end into
 * a reward. Init runs some time after Start, copies the switches and ids from the game information
 * and makes the first requests; until then the full-screen and video calls return at once.
 * isReadyRewardedVideoAd records the network's tag and WatchRewardedVideo records what the video
 * is for. The network's callback then starts a routine that opens the reward popup, sets the
 * reward and posts the analytics event.
 */
#include "services/the_ads_manager.h"

#include "core/the_data_manager.h"
#include "engine/world.h"
#include "services/house_ads.h"
#include "services/the_analytics_manager.h"

using REWARED_VIDEO = TheAdsManagerEnums::REWARED_VIDEO;
using REWARD = TheEnumManager::REWARD;

namespace {

struct VideoPayout {
  REWARED_VIDEO video;
  REWARD reward;
  const char* analyticsPrefix;
};

// What a watched video pays for, and how the view is reported; doubling and Null are not here.
constexpr VideoPayout kPayouts[] = {
    {REWARED_VIDEO::free_gem, REWARD::ads_free_gem, "free_gem"},
    {REWARED_VIDEO::gift_1, REWARD::ads_gift_pack_1, "Gift1_"},
    {REWARED_VIDEO::gift_2, REWARD::ads_gift_pack_2, "Gift2_"},
    {REWARED_VIDEO::gift_3, REWARD::ads_gift_pack_3, "Gift3_"},
    {REWARED_VIDEO::gift_4, REWARD::ads_gift_pack_4, "Gift4_"},
};

// Returns null for a purpose outside the table, such as x2Gem, which the caller handles before
// looking here.
const VideoPayout* PayoutFor(REWARED_VIDEO video) {
  for (const VideoPayout& payout : kPayouts)
    if (payout.video == video) return &payout;
  return nullptr;
}

}  // namespace

void TheAdsManager::Awake() {
  if (!instanceClaim_.ClaimForTheRun()) return;
}

void TheAdsManager::Start() {
  if (Instance != this) return;
  Invoke([this] { Init(); }, kInitDelay);
}

void TheAdsManager::OnDestroy() {
  instanceClaim_.Release();
}

const InfoGame* TheAdsManager::GameInfo() const {
  // A game information set directly on the manager wins over the data manager's.
  if (m_GameInfo) return m_GameInfo;
  return TheDataManager::Instance ? &TheDataManager::Instance->GAME_INFO : nullptr;
}

void TheAdsManager::Init() {
  if (bIsInit) return;
  // Set before the information is checked, so a start without it logs the error once and a later
  // call returns at once.
  bIsInit = true;
  const InfoGame* info = GameInfo();
  if (!info) {
    GetWorld().log.Error("TheAdsManager: no game information, no ads");
    return;
  }
  // Each switch also requires its network to be present. Later code tests only the switch before
  // using the pointer, so the pointers must stay set after this.
  bShowNetAAds = info->bShowNetAAds && m_NetA;
  bShowNetBAds = info->bShowNetBAds && m_NetB;
  bTestAdsNetA = info->bTestAdsNetA;

  if (bShowNetAAds) {
    strNetAAppID = info->strNetA_IdPublisher;
    strNetABannderID = info->strNetA_Id_Banner;
    strNetAInterstitialID = info->strNetA_Id_Interstitital;
    strNetARewardedVideoID = info->strNetA_Id_VideoReward;
    strTestDeviceNetA = info->strTestDevicesId;
    m_NetA->Initialize(strNetAAppID);
    RequestBanner();
    RequestInterstitial();
    m_InterstitialAd->OnAdClosed = [this] { HandleOnAdClosed(); };
    // RequestRewardBasedVideo returns without loading while this pointer is null, so it has to be
    // set first.
    m_RewardedVideoNetA = &m_NetA->RewardedVideo();
    RequestRewardBasedVideo();
    // Network A keeps one rewarded video object and loads it again after use, so handlers set once
    // serve later videos too.
    m_RewardedVideoNetA->OnAdRewarded = [this] { HandleRewardBasedVideoRewarded(); };
    m_RewardedVideoNetA->OnAdClosed = [this] { HandleRewardBasedVideoClosed(); };
  }
  if (bShowNetBAds) {
    strNetBID = info->strNetB_Android;
    // Network B starts loading by itself on Initialize, so no request follows.
    m_NetB->Initialize(strNetBID);
  }
}

ads::AdRequest TheAdsManager::BuildRequest() const {
  ads::AdRequest request;
  if (bTestAdsNetA) request.testDevice = strTestDeviceNetA;
  return request;
}

void TheAdsManager::RequestBanner() {
  if (!bShowNetAAds) return;
  m_BannerView =
      m_NetA->CreateBanner(strNetABannderID, ads::AdSize::Banner, ads::AdPosition::Bottom);
  m_BannerView->LoadAd(BuildRequest());
  // The banner is loaded hidden and stays so until ShowBanner is called.
  m_BannerView->Hide();
  isShowingBannger = false;
}

void TheAdsManager::ShowBanner() {
  if (!bShowNetAAds || !m_BannerView || isShowingBannger) return;
  m_BannerView->Show();
  isShowingBannger = true;
}

void TheAdsManager::HideBanner() {
  if (m_BannerView) m_BannerView->Hide();
  isShowingBannger = false;
}

void TheAdsManager::RequestInterstitial() {
  if (!bShowNetAAds) return;
  // An interstitial can be shown once, so each request makes a new object and the assignment
  // destroys the previous one.
  m_InterstitialAd = m_NetA->CreateInterstitial(strNetAInterstitialID);
  m_InterstitialAd->LoadAd(BuildRequest());
}

void TheAdsManager::RequestRewardBasedVideo() {
  if (!bShowNetAAds || !m_RewardedVideoNetA) return;
  m_RewardedVideoNetA->LoadAd(BuildRequest(), strNetARewardedVideoID);
}

bool TheAdsManager::NetAVideoLoaded() const {
  return bShowNetAAds && m_RewardedVideoNetA && m_RewardedVideoNetA->IsLoaded();
}

bool TheAdsManager::NetBReady() const {
  return bShowNetBAds && m_NetB->IsReady();
}

void TheAdsManager::ShowFullAds() {
  if (!bIsInit) return;
  if (bShowNetAAds && m_InterstitialAd && m_InterstitialAd->IsLoaded()) {
    m_InterstitialAd->Show();
    return;
  }
  // Network A had nothing to show, so a new ad is requested for a later call while network B gets
  // its chance now.
  RequestInterstitial();
  if (NetBReady()) m_NetB->Show();
}

void TheAdsManager::ShowFullAdsOneTimeInGame() {
  if (bShowOneTime) return;
  // The single try is spent before the attempt, whether or not an ad comes up.
  bShowOneTime = true;
  ShowFullAds();
}

bool TheAdsManager::isReadyRewardedVideoAd() {
  if (!bIsInit) return false;
  if (NetAVideoLoaded()) {
    // The tag set here ends up in the analytics event. WatchRewardedVideo does not change it, so
    // callers ask for readiness first.
    CURRENT_ADS_NETWORK = kNetATag;
    return true;
  }
  const bool netBReady = NetBReady();
  GetWorld().log.Debug(std::string("TheAdsManager: network B ready: ") +
                       (netBReady ? "true" : "false"));
  if (!netBReady) return false;
  CURRENT_ADS_NETWORK = kNetBTag;
  return true;
}

void TheAdsManager::WatchRewardedVideo(REWARED_VIDEO _eRewaredVideo) {
  if (!bIsInit) return;
  if (NetAVideoLoaded()) {
    // The purpose is stored only when a video is about to be shown, so a call that finds none
    // ready leaves the earlier value alone.
    eRewaredVideo = _eRewaredVideo;
    m_RewardedVideoNetA->Show();
    return;
  }
  RequestRewardBasedVideo();
  if (!NetBReady()) return;
  eRewaredVideo = _eRewaredVideo;
  m_NetB->Show(kNetBRewardedPlacement,
               [this](ads::ShowResult result) { HandleShowResult(result); });
}

void TheAdsManager::HandleOnAdClosed() {
  RequestInterstitial();
}

void TheAdsManager::HandleRewardBasedVideoRewarded() {
  // The purpose is passed by value, so a video started during the hand-off delay cannot change
  // what this one pays.
  StartRoutine(IeVideoAdsSeccefull(eRewaredVideo));
}

void TheAdsManager::HandleRewardBasedVideoClosed() {
  RequestRewardBasedVideo();
}

void TheAdsManager::HandleShowResult(ads::ShowResult result) {
  switch (result) {
    case ads::ShowResult::Finished:
      // Only a finished video pays; the other two results are just logged.
      StartRoutine(IeVideoAdsSeccefull(eRewaredVideo));
      break;
    case ads::ShowResult::Skipped:
      GetWorld().log.Warning("Video was skipped - Do NOT reward the player");
      break;
    case ads::ShowResult::Failed:
      GetWorld().log.Error("Video failed to show");
      break;
  }
}

engine::Routine TheAdsManager::IeVideoAdsSeccefull(REWARED_VIDEO _eRewaredVideo) {
  co_await engine::RealSeconds(kHandOffDelay);
  if (!m_RewardHandOff) co_return;
  // The popup is opened before the reward is put on it. Doubling the gems then ends the routine
  // without an analytics event. For gift_1 the event is "Gift1_" followed by the network's tag.
  m_RewardHandOff->ShowRewardPopup();
  if (_eRewaredVideo == REWARED_VIDEO::x2Gem) {
    m_RewardHandOff->GetX2Gem();
    co_return;
  }
  const VideoPayout* payout = PayoutFor(_eRewaredVideo);
  if (!payout) co_return;
  m_RewardHandOff->SetReward(payout->reward);
  if (TheAnalyticsManager::Instance)
    TheAnalyticsManager::Instance->PostEvent_WatchAds(payout->analyticsPrefix +
                                                      CURRENT_ADS_NETWORK);
}

TheAdsManager& CreateAdsManagerObject(engine::World& world,
                                      std::unique_ptr<RewardHandOff> handOff) {
  engine::SceneObject& object = world.CreateObject("TheAdsManager");
  auto& manager = object.AddComponent<TheAdsManager>();
  HouseAds& house = AddHouseAds(world, object);
  // Init tests these pointers only after its delay, so setting them once the component has been
  // added is early enough.
  manager.m_NetA = &house.NetworkA();
  manager.m_NetB = &house.NetworkB();
  // The manager owns the hand-off and m_RewardHandOff only points to it. If a null one is passed
  // in, a watched video ends without popup or reward.
  manager.ownedHandOff_ = std::move(handOff);
  manager.m_RewardHandOff = manager.ownedHandOff_.get();
  return manager;
}

#pragma once

// The game's single front-end to the two advertising networks: full-screen ads at natural
// breaks and rewarded videos that pay gems or gifts. Network A is always preferred, network B is
// the fallback. One instance for the whole run: it lives on its own object of the first scene
// and survives scene changes; a copy brought by a reloaded first scene destroys its own object.
//
// It initialises 1 second (game time) after it starts; until then no ad is ready. Which
// networks are used, and their identifiers, come from the game information record.

#include <memory>
#include <string>

#include "core/definitions.h"
#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/run_instance.h"
#include "services/ad_networks.h"
#include "services/reward_hand_off.h"

namespace engine {
class World;
}

class TheAdsManager final : public engine::Behaviour, public TheAdsManagerEnums {
 public:
  static inline TheAdsManager* Instance = nullptr;
  static constexpr const char* kNetATag = "NetA";
  static constexpr const char* kNetBTag = "NetB";
  static constexpr const char* kNetBRewardedPlacement = "rewardedVideo";
  static constexpr float kInitDelay = 1.0f;
  static constexpr float kHandOffDelay = 0.5f;

  // Authored: copied from the game information record at initialisation.
  bool bShowNetAAds = false;
  bool bShowNetBAds = false;
  bool bTestAdsNetA = false;
  std::string strTestDeviceNetA;
  std::string strNetAAppID, strNetABannderID, strNetAInterstitialID, strNetARewardedVideoID;
  std::string strNetBID;

  std::unique_ptr<ads::NetworkABanner> m_BannerView;
  std::unique_ptr<ads::NetworkAInterstitial> m_InterstitialAd;
  ads::NetworkARewardedVideo* m_RewardedVideoNetA = nullptr;

  std::string CURRENT_ADS_NETWORK;
  bool bIsInit = false;
  bool isShowingBannger = false;
  REWARED_VIDEO eRewaredVideo = REWARED_VIDEO::Null;
  bool bShowOneTime = false;

  // Wiring (not owned): the two networks, the reward popup, and the game information record
  // (the data manager's when not set).
  ads::AdNetworkA* m_NetA = nullptr;
  ads::AdNetworkB* m_NetB = nullptr;
  RewardHandOff* m_RewardHandOff = nullptr;
  const InfoGame* m_GameInfo = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Init();

  void ShowFullAds();
  void ShowFullAdsOneTimeInGame();
  bool isReadyRewardedVideoAd();
  void WatchRewardedVideo(REWARED_VIDEO _eRewaredVideo);

  void RequestBanner();
  void ShowBanner();
  void HideBanner();

  void HandleOnAdClosed();
  void HandleRewardBasedVideoRewarded();
  void HandleRewardBasedVideoClosed();
  void HandleShowResult(ads::ShowResult result);

 private:
  engine::InstanceClaim<TheAdsManager> instanceClaim_{Instance, *this};
  ads::AdRequest BuildRequest() const;
  void RequestInterstitial();
  void RequestRewardBasedVideo();
  bool NetAVideoLoaded() const;
  bool NetBReady() const;
  const InfoGame* GameInfo() const;
  engine::Routine IeVideoAdsSeccefull(REWARED_VIDEO _eRewaredVideo);

  std::unique_ptr<RewardHandOff> ownedHandOff_;
  friend TheAdsManager& CreateAdsManagerObject(engine::World&, std::unique_ptr<RewardHandOff>);
};

// The first scene's ads manager: an object "TheAdsManager" with the manager, the house networks
// (their card canvas under it) and the given reward hand-off, which it keeps.
TheAdsManager& CreateAdsManagerObject(engine::World& world, std::unique_ptr<RewardHandOff> handOff);

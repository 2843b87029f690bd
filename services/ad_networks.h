#pragma once

// The two advertising networks the ads manager talks to, as the game uses them. A provider
// implements these over its own service; house_ads.h ships one that needs no outside service.
//
// Callbacks arrive on the main thread. An ad object may be replaced (and so destroyed) by the
// front-end from inside its own callback: a provider calls a callback as the last thing it
// does with the object.

#include <functional>
#include <memory>
#include <string>

namespace ads {

// A request for an ad; a test device marks it as coming from that device.
struct AdRequest {
  std::string testDevice;  // empty: an ordinary request
};

enum class AdSize { Banner };  // the standard banner
enum class AdPosition { Bottom };

// ---- Network A: banner, interstitial and rewarded video by unit identifier ----

class NetworkABanner {
 public:
  virtual ~NetworkABanner() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class NetworkAInterstitial {
 public:
  virtual ~NetworkAInterstitial() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  std::function<void()> OnAdClosed;
};

// The network's single rewarded-video object.
class NetworkARewardedVideo {
 public:
  virtual ~NetworkARewardedVideo() = default;
  virtual void LoadAd(const AdRequest& request, const std::string& unitId) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  std::function<void()> OnAdRewarded;  // the viewer earned the reward
  std::function<void()> OnAdClosed;    // watched or not
};

class AdNetworkA {
 public:
  virtual ~AdNetworkA() = default;
  virtual void Initialize(const std::string& appId) = 0;
  virtual std::unique_ptr<NetworkABanner> CreateBanner(const std::string& unitId, AdSize size,
                                                       AdPosition position) = 0;
  virtual std::unique_ptr<NetworkAInterstitial> CreateInterstitial(const std::string& unitId) = 0;
  virtual NetworkARewardedVideo& RewardedVideo() = 0;
};

// ---- Network B: a default full-screen ad and named placements ----

enum class ShowResult { Finished, Skipped, Failed };

class AdNetworkB {
 public:
  virtual ~AdNetworkB() = default;
  virtual void Initialize(const std::string& gameId) = 0;
  // Whether an ad of the default placement can be shown now.
  virtual bool IsReady() const = 0;
  virtual void Show() = 0;  // the default full-screen ad
  virtual void Show(const std::string& placement, std::function<void(ShowResult)> onResult) = 0;
};

}  // namespace ads

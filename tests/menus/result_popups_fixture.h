#pragma once

// The real Menu scene's managers, with the battle as the current scene so the result popups may
// open, and stand-in scenes for where their buttons lead.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/the_data_manager.h"
#include "game/holdline_game.h"
#include "menus/popups/the_ui_manager.h"
#include "services/ad_networks.h"
#include "services/the_ads_manager.h"
#include "support/harness.h"

namespace holdline_test {

// The only network: a full-screen ad is always ready, and showing one is counted.
class CountingNetworkB : public ads::AdNetworkB {
 public:
  int fullScreenAds = 0;
  void Initialize(const std::string&) override {}
  bool IsReady() const override { return true; }
  void Show() override { ++fullScreenAds; }
  void Show(const std::string&, std::function<void(ads::ShowResult)>) override {}
};

class ResultPopupsTest : public ::testing::Test {
 protected:
  using POP_UP = TheUiManager::POP_UP;
  using SCENE = TheUiManager::SCENE;

  void SetUp() override {
    StartHoldline(world());
    for (const char* name : {"LevelSelection", "Gameplay"}) {
      world().RegisterScene(name, [name](engine::World& w) { w.CreateObject(name); });
    }
    harness.StepFrames(2);
    ASSERT_NE(TheUiManager::Instance, nullptr);
    ASSERT_NE(TheAdsManager::Instance, nullptr);
    TheAdsManager::Instance->m_NetA = nullptr;
    TheAdsManager::Instance->m_NetB = &adNetwork;
    harness.StepSeconds(TheAdsManager::kInitDelay + 0.1f);
    ASSERT_TRUE(TheAdsManager::Instance->bIsInit);
    ui().CURRENT_SCENE = SCENE::Gameplay;
  }

  engine::World& world() { return harness.World(); }
  TheUiManager& ui() { return *TheUiManager::Instance; }
  TheDataManager& data() { return *TheDataManager::Instance; }
  ThePlayerData& player() { return data().THE_DATA_PLAYER; }

  template <class Popup>
  Popup& PopupOf(POP_UP popup) {
    return *ui().PopupObject(popup).GetComponent<Popup>();
  }
  bool Showing(POP_UP popup) { return ui().isShowing(popup); }

  // Opens a popup as the battle does, and lets its buttons get their handlers.
  void Open(POP_UP popup) {
    ui().ShowPopup(popup);
    harness.StepFrames(1);
  }

  bool MusicPlaying() { return world().GetAudio().IsMusicPlaying(); }

  // One-shots played from now on.
  void ForgetSounds() { harness.Audio().ClearPlayed(); }
  std::vector<std::string> Sounds() { return harness.PlayedSounds(); }

  // Whether a scene change to `scene` has been asked for and carried out.
  bool WentTo(const char* scene) {
    harness.StepSeconds(1.0f);
    return world().Find(scene) != nullptr;
  }

  int FullScreenAds() const { return adNetwork.fullScreenAds; }

  CountingNetworkB adNetwork;  // outlives the harness's world, which holds it
  Harness harness;
};

}  // namespace holdline_test

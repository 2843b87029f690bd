#pragma once

// The real Menu scene with its managers and popups, a scripted advertising network behind the
// real ads manager, and helpers to reach the reward popups.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/the_data_manager.h"
#include "game/holdline_game.h"
#include "menus/popups/the_ui_manager.h"
#include "menus/results/victory_reward.h"
#include "menus/rewards/check_in.h"
#include "menus/rewards/video_reward.h"
#include "services/ad_networks.h"
#include "services/the_ads_manager.h"
#include "support/harness.h"

namespace rewards_test {

// Network B with a rewarded placement that is ready on demand and finishes when told.
class ScriptedNetworkB : public ads::AdNetworkB {
 public:
  bool ready = true;
  int rewardedShows = 0;

  void Initialize(const std::string&) override {}
  bool IsReady() const override { return ready; }
  void Show() override {}
  void Show(const std::string&, std::function<void(ads::ShowResult)> onResult) override {
    ++rewardedShows;
    pending_ = std::move(onResult);
  }
  void Finish(ads::ShowResult result) {
    auto onResult = std::move(pending_);
    pending_ = nullptr;
    if (onResult) onResult(result);
  }

 private:
  std::function<void(ads::ShowResult)> pending_;
};

class RewardsTest : public ::testing::Test {
 protected:
  using POP_UP = TheUiManagerEnums::POP_UP;
  using REWARD = TheEnumManager::REWARD;
  using REWARED_VIDEO = TheAdsManagerEnums::REWARED_VIDEO;

  void SetUp() override {
    VideoReward::iIndex = 1;  // a fresh run of the application
    StartHoldline(world());
    harness.StepFrames(2);
    ASSERT_NE(TheUiManager::Instance, nullptr);
    ASSERT_NE(TheDataManager::Instance, nullptr);
    UseScriptedAds();
  }

  // The ads manager of the scene (or one of our own) over the scripted network only.
  void UseScriptedAds() {
    TheAdsManager* manager = TheAdsManager::Instance;
    if (!manager) manager = &world().CreateObject("ScriptedAds").AddComponent<TheAdsManager>();
    gameInfo.bShowNetAAds = false;
    gameInfo.bShowNetBAds = true;
    manager->m_NetA = nullptr;
    manager->m_NetB = &network;
    manager->m_GameInfo = &gameInfo;
    manager->bIsInit = false;
    manager->Init();
    ads = manager;
  }

  engine::World& world() { return harness.World(); }
  TheUiManager& ui() { return *TheUiManager::Instance; }
  ThePlayerData& player() { return TheDataManager::Instance->THE_DATA_PLAYER; }
  RewardData& Record(REWARD reward) { return *TheDataManager::Instance->GetReward(reward); }
  bool Showing(POP_UP popup) { return ui().isShowing(popup); }
  int Uses(TheEnumManager::SUPPORT support) { return player().GetSupport(support)->iCurrentValue; }
  int Count(const std::string& sound) {
    int n = 0;
    for (const std::string& played : harness.PlayedSounds())
      n += played == sound;
    return n;
  }

  // Shows the reward popup with a record, as every caller does.
  VictoryReward& Offer(RewardData& reward) {
    ui().ShowPopup(POP_UP::reward);
    VictoryReward::SetReward(&reward);
    harness.StepFrames(1);
    return *VictoryReward::Instance;
  }

  holdline_test::Harness harness;
  ScriptedNetworkB network;
  InfoGame gameInfo;
  TheAdsManager* ads = nullptr;
};

}  // namespace rewards_test

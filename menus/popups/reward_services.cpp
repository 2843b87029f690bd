/*
 * Gives the reward screens one narrow way to the ads, sound and data managers, and fits icon
 * sprites into a slot. Calls made through an absent manager's instance do nothing or return false
 * or null.
 */
#include "menus/popups/reward_services.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/the_data_manager.h"
#include "engine/resources.h"
#include "engine/sprite.h"
#include "services/the_ads_manager.h"
#include "services/the_sound_manager.h"

namespace reward_services {

bool IsRewardedVideoReady() {
  return TheAdsManager::Instance && TheAdsManager::Instance->isReadyRewardedVideoAd();
}

void WatchRewardedVideo(TheAdsManagerEnums::REWARED_VIDEO video) {
  if (TheAdsManager::Instance) TheAdsManager::Instance->WatchRewardedVideo(video);
}

void PlaySound(TheSoundManagerEnums::SOUND sound) {
  if (TheSoundManager::Instance) TheSoundManager::Instance->PlaySound(sound);
}

// Points into the data manager's own record, so changes act on the live data and the pointer must
// not outlive the manager.
ThePlayerData* Player() {
  return TheDataManager::Instance ? &TheDataManager::Instance->THE_DATA_PLAYER : nullptr;
}

void SavePlayerFile() {
  if (TheDataManager::Instance) TheDataManager::Instance->SaveDataPlayer();
}

bool TutorialAllowsInput() {
  return TheDataManager::TutorialAllowsInput();
}

engine::Vector2 FitSprite(const engine::Resources& resources, const std::string& sprite,
                          engine::Vector2 box) {
  // Reads the SVG on every call, so call this when an icon is set, not each frame.
  std::ifstream file(resources.FullPath(sprite, ".svg"));
  std::stringstream text;
  text << file.rdbuf();
  const auto svg = engine::ParseSvgBox(text.str());
  if (!svg) return box;
  // The tighter side decides: a 200 by 100 sprite in a 96 by 96 box scales by 0.48 to 96 by 48.
  const float scale = std::min(box.x / svg->width, box.y / svg->height);
  return {svg->width * scale, svg->height * scale};
}

}  // namespace reward_services

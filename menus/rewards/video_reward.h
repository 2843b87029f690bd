#pragma once

// The gift popup: four rewarded-video gifts, taken strictly in order, once per run of the
// application. Only the next gift is lit, and only while a video is ready. A gift counts as
// taken as soon as its video is requested, so a skipped video still uses it up.

#include <array>

#include "engine/behaviour.h"
#include "engine/widgets.h"

namespace engine {
class World;
}

class VideoReward final : public engine::Behaviour {
 public:
  static constexpr int kGiftCount = 4;
  static constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

  // The number of the next gift (1-4; more once all four are taken). Kept in memory only, so
  // every run of the application offers the four gifts again.
  static inline int iIndex = 1;

  // Authored (menus/rewards/video_reward_layout.cpp). The first child of each gift button is its
  // badge.
  engine::Button* buClose = nullptr;
  engine::Button* buWacthAds1 = nullptr;
  engine::Button* buWacthAds2 = nullptr;
  engine::Button* buWacthAds3 = nullptr;
  engine::Button* buWacthAds4 = nullptr;

  void Start() override;
  void OnEnable() override;
  // The four gift buttons, in order.
  std::array<engine::Button*, kGiftCount> Gifts() const;

 private:
  void Refresh();
  void SetButton(engine::Button& button);
  void TakeGift(int gift);
};

// Builds the gift popup under the popup canvas and returns its object, inactive.
engine::SceneObject& BuildVideoRewardPopup(engine::World& world, engine::SceneObject& canvas);

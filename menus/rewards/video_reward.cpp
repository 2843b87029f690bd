/*
 * Offers four video gifts in a fixed order and keeps the place in the static iIndex. OnEnable
 * lights the next gift through Refresh. A tap goes through SetButton, which turns the button into
 * a gift number, to TakeGift, which requests the video, advances iIndex and closes the popup. Gift
 * numbers run from 1 to 4, so the arrays are read at number - 1.
 */
#include "menus/rewards/video_reward.h"

#include "engine/world.h"
#include "menus/popups/reward_services.h"
#include "menus/popups/the_ui_manager.h"

namespace {

using SOUND = TheSoundManagerEnums::SOUND;
using REWARED_VIDEO = TheAdsManagerEnums::REWARED_VIDEO;

constexpr REWARED_VIDEO kGiftVideos[VideoReward::kGiftCount] = {
    REWARED_VIDEO::gift_1, REWARED_VIDEO::gift_2, REWARED_VIDEO::gift_3, REWARED_VIDEO::gift_4};

engine::Image* ImageOf(engine::SceneObject& object) {
  return object.GetComponent<engine::Image>();
}

// Relies on the badge being the first child; a button without children has none and gives null.
engine::Image* BadgeOf(engine::Button& button) {
  engine::Transform& transform = button.Object().GetTransform();
  if (transform.ChildCount() == 0) return nullptr;
  return ImageOf(transform.GetChild(0).Object());
}

// The next gift is lit with its badge; every other gift is grey with its badge hidden.
void Light(engine::Button& gift, bool lit) {
  if (engine::Image* image = ImageOf(gift.Object()))
    image->color = lit ? engine::Color::White() : VideoReward::kGrey;
  if (engine::Image* badge = BadgeOf(gift))
    badge->color = lit ? engine::Color::White() : engine::Color::Clear();
}

}  // namespace

std::array<engine::Button*, VideoReward::kGiftCount> VideoReward::Gifts() const {
  return {buWacthAds1, buWacthAds2, buWacthAds3, buWacthAds4};
}

void VideoReward::Start() {
  if (buClose) buClose->AddListener([this] { SetButton(*buClose); });
  for (engine::Button* gift : Gifts()) {
    if (gift) gift->AddListener([this, gift] { SetButton(*gift); });
  }
}

void VideoReward::OnEnable() {
  Refresh();
}

void VideoReward::Refresh() {
  // After the fourth gift iIndex is 5, so nothing is lit. Readiness is read once per Refresh,
  // which runs only on enabling.
  const bool offered = reward_services::IsRewardedVideoReady() && iIndex <= kGiftCount;
  const auto gifts = Gifts();
  for (int n = 1; n <= kGiftCount; ++n) {
    if (engine::Button* gift = gifts[n - 1]) Light(*gift, offered && n == iIndex);
  }
}

void VideoReward::SetButton(engine::Button& button) {
  reward_services::PlaySound(SOUND::ui_click_next);
  if (&button == buClose) {
    if (TheUiManager::Instance)
      TheUiManager::Instance->HidePopup(TheUiManagerEnums::POP_UP::video_reward);
    return;
  }
  const auto gifts = Gifts();
  for (int n = 1; n <= kGiftCount; ++n) {
    if (gifts[n - 1] == &button) TakeGift(n);
  }
}

void VideoReward::TakeGift(int gift) {
  if (gift != iIndex) return;  // only the next gift answers; the popup stays
  // With no video ready the popup still closes but iIndex stays, so the same gift is offered next
  // time.
  if (reward_services::IsRewardedVideoReady()) {
    reward_services::WatchRewardedVideo(kGiftVideos[gift - 1]);
    ++iIndex;
  }
  if (TheUiManager::Instance)
    TheUiManager::Instance->HidePopup(TheUiManagerEnums::POP_UP::video_reward);
}

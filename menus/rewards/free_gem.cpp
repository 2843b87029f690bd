/*
 * Runs a button that shows how many gems a rewarded video pays and starts that video when tapped.
 * BuildFreeGem creates the widgets and hands them to the FreeGem component; Start then fills in
 * the amount and attaches the listener, while OnEnable decides on each showing whether the button
 * stays visible. SetButton only requests the video and pays nothing itself.
 */
#include "menus/rewards/free_gem.h"

#include <string>

#include "core/the_data_manager.h"
#include "engine/world.h"
#include "menus/popups/result_popup_frame.h"
#include "menus/popups/reward_services.h"

void FreeGem::Start() {
  const RewardData* reward =
      TheDataManager::Instance
          ? TheDataManager::Instance->GetReward(TheEnumManager::REWARD::ads_free_gem)
          : nullptr;
  // Without a data manager or a matching reward the label keeps the "+0" from BuildFreeGem.
  if (txtValue && reward) txtValue->text = "+" + std::to_string(reward->iValue);
  if (buThis) buThis->AddListener([this] { SetButton(); });
}

void FreeGem::OnEnable() {
  // This only switches the object off, so it has to be activated again from outside for readiness
  // to be rechecked.
  if (!reward_services::IsRewardedVideoReady()) Object().SetActive(false);
}

void FreeGem::SetButton() {
  if (!reward_services::TutorialAllowsInput()) return;
  reward_services::WatchRewardedVideo(TheAdsManagerEnums::REWARED_VIDEO::free_gem);
}

namespace {

using namespace result_popup;

constexpr engine::Vector2 kButtonSize{130.0f, 130.0f};
constexpr engine::Vector3 kGemsPosition{-48.0f, -100.0f, 0.0f};
constexpr engine::Vector2 kGemsSize{75.0f, 60.0f};
constexpr engine::Vector3 kValuePosition{32.0f, -100.0f, 0.0f};
constexpr engine::Vector2 kValueSize{120.0f, 60.0f};
constexpr float kValueFontSize = 44.0f;
constexpr engine::Color kGemGreen{0.55f, 1.0f, 0.6f, 1.0f};

}  // namespace

FreeGem& BuildFreeGem(engine::World& world, engine::SceneObject& parent, engine::Vector3 position) {
  engine::World::BuildScope scope(world);  // it wakes once its widgets are wired
  engine::Button& button =
      AddButton(world, parent, {"FreeGem", "sprites/ui/button_round_video", position, kButtonSize});
  engine::SceneObject& object = button.Object();
  AddImage(world, object, "Gems", "sprites/rewards/gem_pile", kGemsPosition, kGemsSize)
      .raycastTarget = false;
  engine::Text& text =
      AddLabel(world, object, "Value", "+0", kValuePosition, kValueSize, kValueFontSize);
  text.color = kGemGreen;

  // The component sits on the button's own object, so hiding that object also hides the gems and
  // the amount below it.
  auto& freeGem = object.AddComponent<FreeGem>();
  freeGem.buThis = &button;
  freeGem.txtValue = &text;
  return freeGem;
}

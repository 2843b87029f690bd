// The reward popup: light rays turning behind a medium panel whose ribbon reads REWARD, the
// reward's icon and text, a wide Receive button and the video button that doubles victory gems,
// with the gem counter in the corner so the player sees the gems arrive.

#include "engine/world.h"
#include "menus/popups/board.h"
#include "menus/popups/result_popup_frame.h"
#include "menus/popups/waking_buttons.h"
#include "menus/results/victory_reward.h"

namespace {

using namespace result_popup;

constexpr engine::Vector3 kRayPosition{0.0f, 110.0f, 0.0f};
constexpr engine::Vector2 kRaySize{1100.0f, 1100.0f};
constexpr engine::Vector3 kPanelPosition{0.0f, -30.0f, 0.0f};
constexpr engine::Vector2 kPanelSize{960.0f, 660.0f};
constexpr engine::Vector3 kIconPosition{0.0f, 110.0f, 0.0f};
constexpr engine::Vector2 kIconBox{300.0f, 250.0f};
constexpr engine::Vector3 kContentPosition{0.0f, -70.0f, 0.0f};
constexpr engine::Vector2 kContentSize{860.0f, 110.0f};
constexpr float kContentFontSize = 54.0f;
// The video button stays off the spot of the victory popup's Continue (on the right), which is
// where the player's next tap is going.
constexpr engine::Vector3 kReceivePosition{190.0f, -220.0f, 0.0f};
constexpr engine::Vector3 kReceiveAlonePosition{0.0f, -220.0f, 0.0f};
constexpr engine::Vector3 kX2Position{-190.0f, -220.0f, 0.0f};
constexpr engine::Vector2 kButtonSize{340.0f, 136.0f};

}  // namespace

engine::SceneObject& BuildVictoryRewardPopup(engine::World& world, engine::SceneObject& canvas) {
  engine::SceneObject& root = AddPopupRoot(world, canvas, "reward");
  auto& popup = root.AddComponent<VictoryReward>();

  popup.m_tranOfRay = &AddRays(world, root, kRayPosition, kRaySize).Object().GetTransform();

  engine::SceneObject& panel =
      AddPanel(world, root, {"sprites/ui/panel_medium", kPanelPosition, kPanelSize, "REWARD"});
  popup.imaIcon =
      &AddImage(world, panel, "Icon", "sprites/icons/icon_gem_pack", kIconPosition, kIconBox);
  popup.imaIcon->raycastTarget = false;
  popup.vIconBox = kIconBox;
  popup.txtContent =
      &AddLabel(world, panel, "Content", "", kContentPosition, kContentSize, kContentFontSize);
  popup.txtContent->color = kGold;

  popup.buReceive =
      &AddButton(world, panel,
                 {"Receive", "sprites/ui/button_green", kReceivePosition, kButtonSize, "RECEIVE"});
  popup.buX2Gem = &AddButton(
      world, panel, {"X2Gem", "sprites/ui/button_orange", kX2Position, kButtonSize, "x2 GEMS"});

  root.AddComponent<WakingButtons>().buttons = {popup.buReceive, popup.buX2Gem};
  popup.vReceiveBeside = kReceivePosition;
  popup.vReceiveAlone = kReceiveAlonePosition;

  BuildBoard(world, root, kBoardCorner);
  return root;
}

// The rating dialog: a medium panel whose ribbon reads RATE US, a big gold star, the question,
// and a green yes and a red no button.

#include "engine/world.h"
#include "menus/popups/result_popup_frame.h"
#include "menus/results/rate.h"

namespace {

using namespace result_popup;

constexpr engine::Vector3 kPanelPosition{0.0f, -20.0f, 0.0f};
// Wide enough for the longest question on one line.
constexpr engine::Vector2 kPanelSize{1240.0f, 660.0f};
constexpr engine::Vector3 kStarPosition{0.0f, 130.0f, 0.0f};
constexpr engine::Vector2 kStarSize{170.0f, 170.0f};
constexpr engine::Vector3 kQuestionPosition{0.0f, -20.0f, 0.0f};
constexpr engine::Vector2 kQuestionSize{1140.0f, 110.0f};
constexpr float kQuestionFontSize = 48.0f;
constexpr engine::Vector2 kButtonSize{420.0f, 136.0f};
constexpr engine::Vector3 kNoPosition{-250.0f, -190.0f, 0.0f};
constexpr engine::Vector3 kYesPosition{250.0f, -190.0f, 0.0f};

}  // namespace

engine::SceneObject& BuildRatePopup(engine::World& world, engine::SceneObject& canvas) {
  engine::SceneObject& root = AddPopupRoot(world, canvas, "rate");
  auto& rate = root.AddComponent<Rate>();

  engine::SceneObject& panel =
      AddPanel(world, root, {"sprites/ui/panel_medium", kPanelPosition, kPanelSize, "RATE US"});
  AddImage(world, panel, "Star", "sprites/icons/icon_star_big", kStarPosition, kStarSize)
      .raycastTarget = false;
  rate.txtContent = &AddLabel(world, panel, "Question", "Enjoying this game?", kQuestionPosition,
                              kQuestionSize, kQuestionFontSize);
  rate.buNot = &AddButton(world, panel,
                          {"No", "sprites/ui/button_red", kNoPosition, kButtonSize, "NO REALLY"});
  rate.buYes = &AddButton(world, panel,
                          {"Yes", "sprites/ui/button_green", kYesPosition, kButtonSize, "YES"});
  return root;
}

// The victory popup: light rays turning behind a large panel whose ribbon reads VICTORY, the
// level title, three star sockets with the earned stars over them, the gem counter in the corner,
// and Rate and Continue buttons.

#include "engine/world.h"
#include "menus/popups/board.h"
#include "menus/popups/result_popup_frame.h"
#include "menus/popups/waking_buttons.h"
#include "menus/results/victory.h"

namespace {

using namespace result_popup;

constexpr engine::Vector3 kRayPosition{0.0f, 300.0f, 0.0f};
constexpr engine::Vector2 kRaySize{1150.0f, 1150.0f};
constexpr engine::Vector3 kPanelPosition{0.0f, -40.0f, 0.0f};
constexpr engine::Vector2 kPanelSize{1140.0f, 760.0f};
constexpr engine::Vector3 kLevelPosition{0.0f, 215.0f, 0.0f};
constexpr engine::Vector2 kLevelSize{800.0f, 90.0f};
constexpr float kLevelFontSize = 72.0f;

struct StarPlace {
  engine::Vector3 position;
  float size;
};
// The middle star stands higher and larger than its neighbours.
constexpr StarPlace kStarPlaces[3] = {{{-250.0f, 10.0f, 0.0f}, 200.0f},
                                      {{0.0f, 50.0f, 0.0f}, 250.0f},
                                      {{250.0f, 10.0f, 0.0f}, 200.0f}};
constexpr float kSocketShare = 0.86f;  // an empty socket is a little smaller than its star

constexpr engine::Vector3 kRatePosition{-230.0f, -250.0f, 0.0f};
constexpr engine::Vector3 kContinuePosition{230.0f, -250.0f, 0.0f};
constexpr engine::Vector2 kButtonSize{380.0f, 152.0f};

void AddStars(engine::World& world, engine::SceneObject& panel, Victory& victory) {
  static const char* const kNames[3] = {"Star1", "Star2", "Star3"};
  for (int i = 0; i < 3; ++i) {
    const StarPlace& place = kStarPlaces[i];
    const float socket = place.size * kSocketShare;
    AddImage(world, panel, "StarSocket", "sprites/icons/icon_star_empty", place.position,
             {socket, socket});
    engine::Image& star = AddImage(world, panel, kNames[i], "sprites/icons/icon_star_big",
                                   place.position, {place.size, place.size});
    star.raycastTarget = false;
    star.Object().SetActive(false);
    victory.LIST_STAR.push_back(&star);
  }
}

}  // namespace

engine::SceneObject& BuildVictoryPopup(engine::World& world, engine::SceneObject& canvas) {
  engine::SceneObject& root = AddPopupRoot(world, canvas, "victory");
  auto& victory = root.AddComponent<Victory>();

  victory.m_tranOfRay = &AddRays(world, root, kRayPosition, kRaySize).Object().GetTransform();

  engine::SceneObject& panel =
      AddPanel(world, root, {"sprites/ui/panel_large", kPanelPosition, kPanelSize, "VICTORY!"});
  victory.txtLevel =
      &AddLabel(world, panel, "Level", "LEVEL 1", kLevelPosition, kLevelSize, kLevelFontSize);
  victory.txtLevel->color = kGold;
  AddStars(world, panel, victory);

  victory.buRate = &AddButton(
      world, panel, {"Rate", "sprites/ui/button_orange", kRatePosition, kButtonSize, "RATE US"});
  victory.buContinue = &AddButton(
      world, panel,
      {"Continue", "sprites/ui/button_green", kContinuePosition, kButtonSize, "CONTINUE"});
  // It opens while the player is still tapping the field.
  root.AddComponent<WakingButtons>().buttons = {victory.buRate, victory.buContinue};
  BuildBoard(world, root, kBoardCorner);
  return root;
}

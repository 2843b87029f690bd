// The pause popup: a medium panel whose ribbon reads PAUSED, and three large round buttons:
// level map, restart and resume.

#include "engine/world.h"
#include "menus/popups/result_popup_frame.h"
#include "menus/results/pause.h"

namespace {

using namespace result_popup;

constexpr engine::Vector3 kPanelPosition{0.0f, -20.0f, 0.0f};
// Same width as the game-over panel but 60 lower, since the message here has one line instead of
// two.
constexpr engine::Vector2 kPanelSize{1000.0f, 640.0f};
constexpr engine::Vector3 kMessagePosition{0.0f, 110.0f, 0.0f};
// One line at font size 52 fits in the 90.
constexpr engine::Vector2 kMessageSize{860.0f, 90.0f};
constexpr float kMessageFontSize = 52.0f;
constexpr engine::Vector2 kRoundButtonSize{190.0f, 190.0f};
// Centres of message and buttons lie 210 apart; less the half heights, 45 and 95, that leaves 70
// between them.
constexpr float kButtonsY = -100.0f;
// Centre to centre: 280 less the button width of 190 leaves 90 between neighbours.
constexpr float kButtonSpacing = 280.0f;

}  // namespace

engine::SceneObject& BuildPausePopup(engine::World& world, engine::SceneObject& canvas) {
  engine::SceneObject& root = AddPopupRoot(world, canvas, "pause");
  // Pause::Start dereferences all three button pointers without a check, so each must be assigned
  // below before Start runs.
  auto& pause = root.AddComponent<Pause>();

  engine::SceneObject& panel =
      AddPanel(world, root, {"sprites/ui/panel_medium", kPanelPosition, kPanelSize, "PAUSED"});
  AddLabel(world, panel, "Message", "The zombies are waiting.", kMessagePosition, kMessageSize,
           kMessageFontSize)
      .color = kGold;

  // The order differs from the game-over popup, where the map button is in the middle and replay
  // on the right. Here the map is on the left, restart in the middle and resume on the right.
  pause.buLevelSelection = &AddButton(world, panel,
                                      {"LevelSelection",
                                       "sprites/ui/button_round_home",
                                       {-kButtonSpacing, kButtonsY, 0.0f},
                                       kRoundButtonSize,
                                       "MAP",
                                       true});
  pause.buReplay = &AddButton(world, panel,
                              {"Replay",
                               "sprites/ui/button_round_replay",
                               {0.0f, kButtonsY, 0.0f},
                               kRoundButtonSize,
                               "RESTART",
                               true});
  pause.buBack = &AddButton(world, panel,
                            {"Back",
                             "sprites/ui/button_round_play",
                             {kButtonSpacing, kButtonsY, 0.0f},
                             kRoundButtonSize,
                             "RESUME",
                             true});
  return root;
}

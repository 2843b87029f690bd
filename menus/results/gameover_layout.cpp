// The game-over popup: a medium panel whose ribbon reads GAME OVER, a line of text, and three
// large round buttons: shop, level map and replay.

#include "engine/world.h"
#include "menus/popups/result_popup_frame.h"
#include "menus/popups/waking_buttons.h"
#include "menus/results/gameover.h"

namespace {

using namespace result_popup;

// Positions are taken from the panel's middle: the message sits above it, the buttons below.
constexpr engine::Vector3 kPanelPosition{0.0f, -20.0f, 0.0f};
// The button row spans 2 * 280 + 190 = 750 of this width of 1000. A fourth button at the same
// spacing would need 3 * 280 + 190 = 1030 and no longer fit.
constexpr engine::Vector2 kPanelSize{1000.0f, 700.0f};
constexpr engine::Vector3 kMessagePosition{0.0f, 120.0f, 0.0f};
// Holds the two lines of the message, which at font size 52 take at least 104 of the 160.
constexpr engine::Vector2 kMessageSize{860.0f, 160.0f};
constexpr float kMessageFontSize = 52.0f;
constexpr engine::Vector2 kRoundButtonSize{190.0f, 190.0f};
// Centres of message and buttons lie 240 apart; less their half heights, 80 and 95, that leaves a
// gap of 65.
constexpr float kButtonsY = -120.0f;
// Measured centre to centre, so buttons 190 wide stand 90 apart; below 190 they would overlap.
constexpr float kButtonSpacing = 280.0f;

const engine::Color kLossRed{1.0f, 0.55f, 0.45f, 1.0f};

}  // namespace

// Adds the component before its widgets exist, then fills its button pointers as each button is
// made. The pointers stay null until then.
engine::SceneObject& BuildGameoverPopup(engine::World& world, engine::SceneObject& canvas) {
  engine::SceneObject& root = AddPopupRoot(world, canvas, "gameover");
  auto& gameover = root.AddComponent<Gameover>();

  engine::SceneObject& panel =
      AddPanel(world, root, {"sprites/ui/panel_medium", kPanelPosition, kPanelSize, "GAME OVER"});
  AddLabel(world, panel, "Message", "The line has fallen!\nArm up and hold it again.",
           kMessagePosition, kMessageSize, kMessageFontSize)
      .color = kLossRed;

  gameover.buShop = &AddButton(world, panel,
                               {"Shop",
                                "sprites/ui/button_round_shop",
                                {-kButtonSpacing, kButtonsY, 0.0f},
                                kRoundButtonSize,
                                "SHOP",
                                true});
  gameover.buLevelSelection = &AddButton(world, panel,
                                         {"LevelSelection",
                                          "sprites/ui/button_round_home",
                                          {0.0f, kButtonsY, 0.0f},
                                          kRoundButtonSize,
                                          "MAP",
                                          true});
  gameover.buReplay = &AddButton(world, panel,
                                 {"Replay",
                                  "sprites/ui/button_round_replay",
                                  {kButtonSpacing, kButtonsY, 0.0f},
                                  kRoundButtonSize,
                                  "RETRY",
                                  true});
  // It opens while the player is still tapping the field.
  root.AddComponent<WakingButtons>().buttons = {gameover.buShop, gameover.buLevelSelection,
                                                gameover.buReplay};
  return root;
}

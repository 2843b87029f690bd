// The about box: a medium panel whose ribbon reads ABOUT, the logo, the address and e-mail
// lines, a wide red RESET GAME and a wide MORE GAMES, and a round close button.

#include "engine/world.h"
#include "menus/popups/about_us.h"
#include "menus/popups/result_popup_frame.h"

namespace {

using namespace result_popup;

// Every position below except this one is relative to the panel's centre, with y pointing up.
constexpr engine::Vector3 kPanelPosition{0.0f, -20.0f, 0.0f};
constexpr engine::Vector2 kPanelSize{1100.0f, 720.0f};
// Half the panel is 550 by 360 and half the button is 60, so the button's outer edges meet the
// panel's top right corner.
constexpr engine::Vector3 kClosePosition{490.0f, 300.0f, 0.0f};
constexpr engine::Vector2 kCloseSize{120.0f, 120.0f};
constexpr engine::Vector3 kLogoPosition{0.0f, 150.0f, 0.0f};
constexpr engine::Vector2 kLogoSize{200.0f, 200.0f};
constexpr engine::Vector3 kContentPosition{0.0f, -40.0f, 0.0f};
constexpr engine::Vector2 kContentSize{960.0f, 130.0f};
constexpr float kContentFontSize = 36.0f;
// The rows stack without touching: the logo ends at y 50, the text runs from 25 down to -105, and
// the buttons start at -152.
constexpr float kButtonsY = -220.0f;
// Measured between the two centres: they sit at -190 and 190, which leaves a gap of 40 between
// buttons 340 wide.
constexpr float kButtonSpacing = 380.0f;
constexpr engine::Vector2 kButtonSize{340.0f, 136.0f};

}  // namespace

engine::SceneObject& BuildAboutUsPopup(engine::World& world, engine::SceneObject& canvas) {
  // The root comes back inactive, and the widget pointers set below must be in place before it is
  // shown, because AboutUs::Start uses them unchecked.
  engine::SceneObject& root = AddPopupRoot(world, canvas, "about_us");
  auto& about = root.AddComponent<AboutUs>();
  engine::SceneObject& panel =
      AddPanel(world, root, {"sprites/ui/panel_medium", kPanelPosition, kPanelSize, "ABOUT"});
  about.imaLogo =
      &AddImage(world, panel, "Logo", "sprites/ui/logo_emblem", kLogoPosition, kLogoSize);
  // Left empty here; Start writes the address and e-mail.
  about.txtContent =
      &AddLabel(world, panel, "Content", "", kContentPosition, kContentSize, kContentFontSize);
  about.buResetGame = &AddButton(world, panel,
                                 {"ResetGame",
                                  "sprites/ui/button_red",
                                  {-kButtonSpacing * 0.5f, kButtonsY, 0.0f},
                                  kButtonSize,
                                  "RESET GAME"});
  about.buMoregame = &AddButton(world, panel,
                                {"MoreGame",
                                 "sprites/ui/button_orange",
                                 {kButtonSpacing * 0.5f, kButtonsY, 0.0f},
                                 kButtonSize,
                                 "MORE GAMES"});
  about.buBack = &AddButton(
      world, panel, {"Back", "sprites/ui/button_round_close", kClosePosition, kCloseSize, ""});
  return root;
}

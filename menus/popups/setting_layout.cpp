// The settings popup: a medium panel whose ribbon reads SETTINGS, the music and sound switches
// as two large round buttons with their state under them, a row of wide link buttons, and a
// round close button.

#include <algorithm>
#include <vector>

#include "engine/world.h"
#include "menus/popups/result_popup_frame.h"
#include "menus/popups/setting.h"

namespace {

using namespace result_popup;

constexpr engine::Vector3 kPanelPosition{0.0f, -20.0f, 0.0f};
constexpr engine::Vector2 kPanelSize{1180.0f, 760.0f};
// Measured from the panel's centre, 530 + 60 = 590 and 320 + 60 = 380, half the panel's width and
// height, so the button fills the top right corner exactly.
constexpr engine::Vector3 kClosePosition{530.0f, 320.0f, 0.0f};
constexpr engine::Vector2 kCloseSize{120.0f, 120.0f};

constexpr float kSwitchesY = 120.0f;
// The distance between the two centres, which lie at x = -150 and 150. At 190 wide each, the
// switches keep a gap of 110.
constexpr float kSwitchSpacing = 300.0f;
constexpr engine::Vector2 kSwitchSize{190.0f, 190.0f};

constexpr engine::Vector2 kLinkSize{320.0f, 128.0f};
// Columns 350 apart with links 320 wide leave gaps of 30. The outer edges reach 350 + 160 = 510,
// inside the panel's 590.
constexpr float kLinkColumn = 350.0f;
constexpr float kLinksTopY = -150.0f;
// The rows are 130 apart and the links 128 high, so only 2 units separate them; a taller link
// needs a lower bottom row.
constexpr float kLinksBottomY = -280.0f;

}  // namespace

engine::SceneObject& BuildSettingPopup(engine::World& world, engine::SceneObject& canvas) {
  engine::SceneObject& root = AddPopupRoot(world, canvas, "setting");
  // Start and OnEnable use the button fields without a null check, so all of them have to be
  // filled in below before the popup is first activated.
  auto& setting = root.AddComponent<Setting>();
  engine::SceneObject& panel =
      AddPanel(world, root, {"sprites/ui/panel_medium", kPanelPosition, kPanelSize, "SETTINGS"});

  // The face and label given here are the unmuted ones. Setting::Init replaces them on enabling,
  // so they need not match the stored state.
  setting.buMusic = &AddButton(world, panel,
                               {"Music",
                                "sprites/ui/button_round_music_on",
                                {-kSwitchSpacing * 0.5f, kSwitchesY, 0.0f},
                                kSwitchSize,
                                "MUSIC ON",
                                true});
  setting.buSound = &AddButton(world, panel,
                               {"Sound",
                                "sprites/ui/button_round_sound_on",
                                {kSwitchSpacing * 0.5f, kSwitchesY, 0.0f},
                                kSwitchSize,
                                "SOUND ON",
                                true});

  auto link = [&](const char* name, const char* sprite, float x, float y, const char* label) {
    return &AddButton(world, panel, {name, sprite, {x, y, 0.0f}, kLinkSize, label});
  };
  setting.buFacebook =
      link("Facebook", "sprites/ui/button_orange", -kLinkColumn, kLinksTopY, "COMMUNITY");
  setting.buLikeUs = link("LikeUs", "sprites/ui/button_orange", 0.0f, kLinksTopY, "RATE US");
  setting.buMoregame =
      link("MoreGame", "sprites/ui/button_orange", kLinkColumn, kLinksTopY, "MORE GAMES");
  // Half a column to either side puts the two lower links at x = -175 and 175, centred under the
  // gaps of the row above and again 30 apart.
  setting.buReport =
      link("Report", "sprites/ui/button_grey", -kLinkColumn * 0.5f, kLinksBottomY, "REPORT BUG");
  setting.buAbout =
      link("About", "sprites/ui/button_green", kLinkColumn * 0.5f, kLinksBottomY, "ABOUT");

  // One size for the row of links, the size the longest of them fits.
  std::vector<engine::Text*> labels;
  // Each of these buttons needs a child named "Label" with a Text on it, because the result of
  // Find is used directly.
  for (engine::Button* button : {setting.buFacebook, setting.buLikeUs, setting.buMoregame,
                                 setting.buReport, setting.buAbout})
    labels.push_back(
        button->Object().GetTransform().Find("Label")->Object().GetComponent<engine::Text>());
  // The smallest size wins: labels at 40, 36 and 44 would all end at 36. The list holds five
  // labels, so front() is valid.
  float fontSize = labels.front()->fontSize;
  for (engine::Text* label : labels)
    fontSize = std::min(fontSize, label->fontSize);
  for (engine::Text* label : labels)
    label->fontSize = fontSize;

  setting.buBack = &AddButton(
      world, panel, {"Back", "sprites/ui/button_round_close", kClosePosition, kCloseSize, ""});
  return root;
}

// The Menu scene: the long-lived managers, then the title screen with its loading bar, the logo
// and Play.

#include "core/the_data_manager.h"
#include "core/the_upgrade_manager.h"
#include "core/the_weapon_manager.h"
#include "engine/world.h"
#include "menus/main_code_menu.h"
#include "menus/popups/result_popup_frame.h"
#include "menus/results/ads_reward_popup.h"
#include "menus/tutorial/the_tutorial_manager.h"
#include "menus/ui_manager_layout.h"
#include "services/music_manager.h"
#include "services/the_analytics_manager.h"
#include "services/the_sound_manager.h"

namespace {

using result_popup::AddButton;
using result_popup::AddImage;
using result_popup::AddLabel;
using result_popup::AddPanel;
using result_popup::AddPopupRoot;

constexpr engine::Vector2 kBackgroundSize{1920.0f, 1080.0f};
constexpr engine::Vector3 kEmblemPosition{0.0f, 150.0f, 0.0f};
constexpr engine::Vector2 kEmblemSize{360.0f, 360.0f};
constexpr engine::Vector3 kTitlePosition{0.0f, -90.0f, 0.0f};
constexpr engine::Vector2 kTitleSize{1200.0f, 150.0f};
constexpr float kTitleFontSize = 132.0f;
constexpr engine::Vector3 kTaglinePosition{0.0f, -175.0f, 0.0f};
constexpr float kTaglineFontSize = 36.0f;
constexpr engine::Vector3 kPlayPosition{0.0f, -330.0f, 0.0f};
constexpr engine::Vector2 kPlaySize{440.0f, 160.0f};
constexpr float kPlayFontSize = 64.0f;
// The bar occupies the same part of the screen as Play, which spans y = -410 to -250. The two are
// meant to take turns, which is why BuildLogo leaves its object hidden while the bar is shown.
constexpr engine::Vector3 kBarPosition{0.0f, -380.0f, 0.0f};
constexpr engine::Vector2 kBarFrameSize{820.0f, 64.0f};
// Smaller than the frame by 28 and 24 and centred on the same point, so the frame shows 14 units
// at the sides and 12 above and below.
constexpr engine::Vector2 kBarFillSize{792.0f, 40.0f};
constexpr engine::Vector3 kLoadingTextPosition{0.0f, -310.0f, 0.0f};
constexpr float kLoadingFontSize = 34.0f;

const engine::Color kTitleColor{0.98f, 0.86f, 0.42f, 1.0f};

constexpr engine::Vector3 kQuitPanelPosition{0.0f, -20.0f, 0.0f};
constexpr engine::Vector2 kQuitPanelSize{1000.0f, 560.0f};
constexpr engine::Vector3 kQuitQuestionPosition{0.0f, 60.0f, 0.0f};
constexpr engine::Vector2 kQuitQuestionSize{860.0f, 160.0f};
constexpr float kQuitQuestionFontSize = 64.0f;
constexpr engine::Vector2 kQuitButtonSize{360.0f, 150.0f};
// Mirrored with No about the panel's centre. At 360 wide the two leave a gap of 80 units, from -40
// to 40.
constexpr engine::Vector3 kQuitYesPosition{-220.0f, -150.0f, 0.0f};
constexpr engine::Vector3 kQuitNoPosition{220.0f, -150.0f, 0.0f};

// Creates the managers in a fixed order, the data manager's object first. Scenes that follow reach
// some of them through their static Instance, as the level map does with the data manager.
void BuildManagers(engine::World& world) {
  // The upgrade catalogue does not keep itself alive, so it rides on the data manager's object.
  engine::SceneObject& data = world.CreateObject("TheDataManager");
  // The right-hand side of an assignment is evaluated first, so the tutorial template is
  // registered before the data manager component is added, and the component then receives it.
  data.AddComponent<TheDataManager>().prefabTUTORIAL_SYSTEM = RegisterTutorialTemplate(world);
  data.AddComponent<TheUpgradeManager>();
  world.CreateObject("TheWeaponManager").AddComponent<TheWeaponManager>();
  BuildUiManager(world);
  CreateSoundManagerObject(world);
  CreateMusicManagerObject(world);
  CreateAdsManagerObject(world);
  CreateAnalyticsManagerObject(world);
}

// Returns the root so that the caller can store it as one switch for the emblem, the texts and
// Play together; menu gets the button itself.
engine::SceneObject& BuildLogo(engine::World& world, engine::SceneObject& canvas,
                               MainCode_Menu& menu) {
  engine::SceneObject& logo = world.CreateObject("LogoGame", &canvas);
  AddImage(world, logo, "Emblem", "sprites/ui/logo_emblem", kEmblemPosition, kEmblemSize);
  AddLabel(world, logo, "Title", "HOLDLINE", kTitlePosition, kTitleSize, kTitleFontSize).color =
      kTitleColor;
  AddLabel(world, logo, "Tagline", "Hold the line. Let none through.", kTaglinePosition,
           {1200.0f, 60.0f}, kTaglineFontSize);
  engine::Image& play =
      AddImage(world, logo, "Play", "sprites/ui/button_play", kPlayPosition, kPlaySize);
  // Play is put together by hand here: the button goes on the same object as its picture, and the
  // label is a child, so hiding the logo hides them too.
  menu.buPlay = &play.Object().AddComponent<engine::Button>();
  AddLabel(world, play.Object(), "Label", "PLAY", {0.0f, 4.0f, 0.0f}, {284.0f, 120.0f},
           kPlayFontSize);
  // Hidden from the start, so the title opens with the loading bar alone; the logo appears once
  // objLogoGame is set active.
  logo.SetActive(false);
  return logo;
}

engine::SceneObject& BuildLoadingBar(engine::World& world, engine::SceneObject& canvas,
                                     MainCode_Menu& menu) {
  engine::SceneObject& bar = world.CreateObject("LoadingBar", &canvas);
  AddImage(world, bar, "Frame", "sprites/ui/loading_bar_frame", kBarPosition, kBarFrameSize);
  engine::Image& fill =
      AddImage(world, bar, "Fill", "sprites/ui/loading_bar_fill", kBarPosition, kBarFillSize);
  // Filling horizontally reveals the picture by fillAmount, from 0 for empty to 1 for whole,
  // without stretching it. It starts at 0, and imaLoadingRender gives the menu the means to
  // advance it.
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.fillAmount = 0.0f;
  menu.imaLoadingRender = &fill;
  AddLabel(world, bar, "Label", "Loading...", kLoadingTextPosition, {600.0f, 60.0f},
           kLoadingFontSize);
  return bar;
}

// Over the whole title, dimmed: the question and its two answers, No the green one.
engine::SceneObject& BuildQuitConfirm(engine::World& world, engine::SceneObject& canvas,
                                      MainCode_Menu& menu) {
  // The panel and its buttons hang under this root, so switching the root shows or hides the
  // question as a whole. The positions of the text and the answers are relative to the panel, not
  // the canvas.
  engine::SceneObject& root = AddPopupRoot(world, canvas, "QuitConfirm");
  engine::SceneObject& panel = AddPanel(
      world, root, {"sprites/ui/panel_medium", kQuitPanelPosition, kQuitPanelSize, "QUIT"});
  AddLabel(world, panel, "Question", "Quit Holdline?", kQuitQuestionPosition, kQuitQuestionSize,
           kQuitQuestionFontSize);
  // Here the buttons are merely created and stored; what Yes and No do is not attached in this
  // function.
  menu.buQuitYes = &AddButton(
      world, panel, {"Yes", "sprites/ui/button_orange", kQuitYesPosition, kQuitButtonSize, "YES"});
  menu.buQuitNo = &AddButton(
      world, panel, {"No", "sprites/ui/button_green", kQuitNoPosition, kQuitButtonSize, "NO"});
  return root;
}

}  // namespace

void BuildMenuScene(engine::World& world) {
  world.camera.letterbox = result_popup::kMenuLetterbox;
  // Comes before the title's objects, so the managers' objects are already in the world when
  // MainCode_Menu is added.
  BuildManagers(world);

  engine::SceneObject& canvas = world.CreateObject("CanvasMenu");
  canvas.AddComponent<engine::Canvas>(0);
  AddImage(world, canvas, "Background", "sprites/ui/menu_background", {}, kBackgroundSize);

  // Created ahead of the three builders because they store their buttons and the bar's fill in it.
  // The roots they return go into its fields afterwards, so those three are null until the lines
  // below have run.
  auto& menu = world.CreateObject("MainCode_Menu").AddComponent<MainCode_Menu>();
  menu.objLogoGame = &BuildLogo(world, canvas, menu);
  menu.objLoadingPopup = &BuildLoadingBar(world, canvas, menu);
  menu.objQuitConfirm = &BuildQuitConfirm(world, canvas, menu);
}

// The Upgrade scene: the backdrop, Back, the title and the star budget along the top; the twenty
// upgrades in five columns on the left, each with its cost, and the selection ring; on the
// right the information board with the selected upgrade, what it does, its cost, the stars still
// free, and Equip and Remove.

#include <string>

#include "core/the_upgrade_manager.h"
#include "core/vocabulary.h"
#include "engine/world.h"
#include "menus/popups/result_popup_frame.h"
#include "menus/upgrades/main_code_upgrade.h"

namespace {

using namespace result_popup;
using engine::Vector2;
using engine::Vector3;
using KIND = TheEnumManager::KIND_OF_UPGRADE;

constexpr Vector2 kFullCanvas{1920.0f, 1080.0f};
constexpr engine::Color kBackdropShade{0.02f, 0.02f, 0.05f, 0.55f};

// Back, the title and the budget share this height. The canvas reaches 540 above its middle, so 70
// units remain above this line, and the title, the tallest of the three at 133, needs 66.5 of
// them.
constexpr float kTopY = 470.0f;
constexpr Vector3 kBackPosition{-860.0f, kTopY, 0.0f};
constexpr Vector2 kRoundSize{110.0f, 110.0f};
constexpr Vector3 kTitlePosition{-300.0f, kTopY, 0.0f};
constexpr Vector2 kTitleSize{640.0f, 133.0f};
constexpr Vector3 kBudgetPosition{700.0f, kTopY, 0.0f};
constexpr Vector2 kBudgetSize{360.0f, 94.0f};

// Five columns spaced 200 apart put the icon centres at x from -820 to -20. Twenty upgrades fill
// four rows, at y 300, 110, -80 and -270. A sixth column would centre at 180 and run under the
// board, whose left edge is at 200.
constexpr int kColumns = 5;
constexpr float kGridLeft = -820.0f;
constexpr float kGridTop = 300.0f;
constexpr float kCellWidth = 200.0f;
constexpr float kCellHeight = 190.0f;
constexpr Vector2 kIconSize{130.0f, 130.0f};
// Measured from the icon's centre, as the star and the cost are children of the button. The star
// covers y from -62 to -98, and the icon in the row below begins at -125, so the cost stays clear
// of it.
constexpr Vector3 kCostStarPosition{-22.0f, -80.0f, 0.0f};
constexpr Vector3 kCostPosition{22.0f, -80.0f, 0.0f};
constexpr Vector2 kCostStarSize{36.0f, 36.0f};
constexpr float kCostFontSize = 34.0f;
// Leaves 20 units around the 130-unit icon on each side. The ring reaches 85 from its centre,
// while the nearest icon in the same row begins 135 away.
constexpr Vector2 kRingSize{170.0f, 170.0f};

// With a size of 720 by 800 the board spans x from 200 to 920 and y from 350 to -450, inside the
// canvas edges at 960 and -540.
constexpr Vector3 kBoardPosition{560.0f, -50.0f, 0.0f};
constexpr Vector2 kBoardSize{720.0f, 800.0f};
constexpr Vector3 kBoardIconPosition{0.0f, 200.0f, 0.0f};
constexpr Vector2 kBoardIconSize{200.0f, 200.0f};
constexpr Vector3 kBoardNamePosition{0.0f, 60.0f, 0.0f};
constexpr float kBoardNameFontSize = 50.0f;
constexpr Vector3 kBoardContentPosition{0.0f, -20.0f, 0.0f};
constexpr float kBoardContentFontSize = 30.0f;
constexpr Vector2 kBoardLineSize{660.0f, 60.0f};
constexpr Vector3 kBoardCostStarPosition{-40.0f, -100.0f, 0.0f};
constexpr Vector3 kBoardCostPosition{30.0f, -100.0f, 0.0f};
constexpr Vector3 kBoardFreePosition{0.0f, -170.0f, 0.0f};
// Measured from the board's centre. The two buttons stand at x -150 and 150 and are 260 wide,
// which leaves a gap of 40 between them.
constexpr float kButtonsY = -280.0f;
constexpr Vector2 kButtonSize{260.0f, 104.0f};

void BuildTopBar(engine::World& world, engine::SceneObject& canvas, MainCode_Upgrade& screen) {
  screen.buBack = &AddButton(world, canvas,
                             {"Back", "sprites/ui/button_round_back", kBackPosition, kRoundSize});
  engine::Image& title =
      AddImage(world, canvas, "Title", "sprites/ui/ribbon_banner", kTitlePosition, kTitleSize);
  AddLabel(world, title.Object(), "Label", "STAR UPGRADES", {0.0f, 6.0f, 0.0f}, {480.0f, 70.0f},
           48.0f)
      .color = kTitleColor;
  engine::Image& budget =
      AddImage(world, canvas, "Budget", "sprites/ui/hud_wave_plate", kBudgetPosition, kBudgetSize);
  AddImage(world, budget.Object(), "Star", "sprites/icons/icon_star", {-110.0f, 4.0f, 0.0f},
           {80.0f, 80.0f});
  // The "0/0" shows only until MainCode_Upgrade::Start writes the real numbers through
  // UpdateTextStar.
  screen.txtStar_Yellow = &AddLabel(world, budget.Object(), "Value", "0/0", {40.0f, 2.0f, 0.0f},
                                    {220.0f, 70.0f}, 50.0f);
  screen.txtStar_Yellow->color = kGold;
}

// Makes one button for each upgrade kind, in enum order, so a kind added to the enum gets its cell
// without a change here, and reordering the enum reorders the grid.
void BuildGrid(engine::World& world, engine::SceneObject& canvas, MainCode_Upgrade& screen) {
  engine::SceneObject& grid = world.CreateObject("Upgrades", &canvas);
  // The ring has to stay under the same parent as the buttons, because ButtonUpgrade::ClickMe
  // copies a button's local position to it. It waits on the first cell until a selection moves it.
  engine::Image& ring = AddImage(world, grid, "YellowCircle", "sprites/armory/ring",
                                 {kGridLeft, kGridTop, 0.0f}, kRingSize);
  // The ring lies around the selected button and would otherwise take the touches meant for it.
  ring.raycastTarget = false;
  screen.tranOfYellowCirle = &ring.Object().GetTransform();
  for (int i = 0; i < EnumCount<KIND>(); ++i) {
    engine::World::BuildScope scope(world);
    // The remainder gives the column and the whole quotient the row. For i = 7 that is column 2,
    // row 1: x = -820 + 2 * 200 = -420 and y = 300 - 190 = 110.
    const Vector3 at{kGridLeft + kCellWidth * static_cast<float>(i % kColumns),
                     kGridTop - kCellHeight * static_cast<float>(i / kColumns), 0.0f};
    // No sprite is given because ButtonUpgrade::Init chooses the coloured or grey icon from the
    // upgrade's data.
    engine::Button& button = AddButton(world, grid, {"ButtonUpgrade", "", at, kIconSize});
    auto& upgrade = button.Object().AddComponent<ButtonUpgrade>();
    // The index is also the enum value, which needs the kinds to run from 0 without gaps. It must
    // be set before the button's Start, which uses it to find the data and to decide on the first
    // selection.
    upgrade.eUpgrade = static_cast<KIND>(i);
    upgrade.buThis = &button;
    upgrade.imaStar = &AddImage(world, button.Object(), "Star", "sprites/icons/icon_star",
                                kCostStarPosition, kCostStarSize);
    upgrade.txtValue = &AddLabel(world, button.Object(), "Value", "0", kCostPosition,
                                 {80.0f, 50.0f}, kCostFontSize);
    upgrade.txtValue->color = kGold;
  }
}

// Fills the board's pointers inside the screen component. The icon and texts stay blank until
// BoardInfo::Show fills them for the first selected upgrade, about 0.1 seconds after its button
// starts.
void BuildBoard(engine::World& world, engine::SceneObject& canvas, MainCode_Upgrade& screen) {
  engine::SceneObject& panel =
      AddImage(world, canvas, "BoardInfo", "sprites/ui/panel_medium", kBoardPosition, kBoardSize)
          .Object();
  MainCode_Upgrade::BoardInfo& board = screen.m_BoardInfo;
  board.imaIcon = &AddImage(world, panel, "Icon", "", kBoardIconPosition, kBoardIconSize);
  board.txtName =
      &AddLabel(world, panel, "Name", "", kBoardNamePosition, kBoardLineSize, kBoardNameFontSize);
  board.txtName->color = kGold;
  board.txtContent = &AddLabel(world, panel, "Content", "", kBoardContentPosition, kBoardLineSize,
                               kBoardContentFontSize);
  board.imaStar = &AddImage(world, panel, "Star", "sprites/icons/icon_star", kBoardCostStarPosition,
                            {56.0f, 56.0f});
  board.txtValueStar =
      &AddLabel(world, panel, "Cost", "0", kBoardCostPosition, {100.0f, 60.0f}, 46.0f);
  board.txtFreeStars =
      &AddLabel(world, panel, "FreeStars", "", kBoardFreePosition, kBoardLineSize, 32.0f);
  // Neither button gets a listener here; BoardInfo::Show adds them with each selection. SetButton
  // tells the two apart by address, so these pointers must name the very buttons the player
  // presses.
  board.buUpgrade = &AddButton(
      world, panel,
      {"Upgrade", "sprites/ui/button_green", {-150.0f, kButtonsY, 0.0f}, kButtonSize, "EQUIP"});
  board.buReset = &AddButton(
      world, panel,
      {"Reset", "sprites/ui/button_red", {150.0f, kButtonsY, 0.0f}, kButtonSize, "REMOVE"});
}

}  // namespace

void BuildUpgradeScene(engine::World& world) {
  world.camera.letterbox = result_popup::kMenuLetterbox;
  engine::SceneObject& canvas = world.CreateObject("CanvasUpgrade");
  // Order 0 keeps this screen beneath the popup canvas (200) and the tutorial canvas (250).
  canvas.AddComponent<engine::Canvas>(0);
  AddImage(world, canvas, "Background", "sprites/ui/menu_background", {}, kFullCanvas);
  AddImage(world, canvas, "Shade", "", {}, kFullCanvas).color = kBackdropShade;
  // The component is made before the three builders run because they store their buttons, texts
  // and ring in it. It sits on an object of its own, outside the canvas.
  auto& screen = world.CreateObject("MainCode_Upgrade").AddComponent<MainCode_Upgrade>();
  // Set once here and read by both the buttons and the board, so their cost stars show the same
  // picture.
  screen.sprStar = engine::Sprite("sprites/icons/icon_star");
  BuildTopBar(world, canvas, screen);
  BuildGrid(world, canvas, screen);
  BuildBoard(world, canvas, screen);
}

// The LevelSelection scene: the page's board with its road, the 15 level buttons along it in
// three rows that wind from the top left to the bottom right, the ray behind the next level; the
// star total, the page's name and the settings and bug-report buttons along the top; the page
// arrows at the sides with the counter under the board; the shop, gifts and upgrade buttons at
// the bottom corners. Above it, on a canvas of its own, the difficulty popup.

#include <cmath>
#include <string>

#include "engine/world.h"
#include "menus/map/button_level.h"
#include "menus/map/main_code_level_selection.h"
#include "menus/popups/result_popup_frame.h"

namespace {

using namespace result_popup;
using engine::Vector2;
using engine::Vector3;

// The map canvas takes the lowest of the orders named here and the difficulty popup 100, which
// leaves room between them for another layer without renumbering the popups.
constexpr int kMapCanvasOrder = 0;
constexpr int kDifficultyCanvasOrder = 100;  // under the registered popups (200)
constexpr Vector2 kFullCanvas{1920.0f, 1080.0f};

// The level buttons: three rows of five, the road turning at the rows' ends.
constexpr int kColumns = 5;
// With five columns centred on zero the nodes stand at x = -640, -320, 0, 320 and 640. A 150-wide
// node in an end column reaches 715, which leaves 90 units before the page arrow, whose inner edge
// is at 805.
constexpr float kColumnSpacing = 320.0f;
// NodePosition indexes this array by row without a bounds check, so it needs kLevelsPerPage /
// kColumns entries: 15 / 5 = 3. The rows are 210 apart, which is also the length of the road's two
// vertical turns.
constexpr float kRowsY[] = {170.0f, -40.0f, -250.0f};
constexpr Vector2 kNodeSize{150.0f, 150.0f};
constexpr Vector3 kNodeLabelPosition{0.0f, 6.0f, 0.0f};
constexpr Vector2 kNodeLabelSize{110.0f, 80.0f};
constexpr float kNodeFontSize = 58.0f;
constexpr Vector2 kRaySize{340.0f, 340.0f};
constexpr Vector2 kRoadDotSize{30.0f, 30.0f};
constexpr float kRoadDotSpacing = 46.0f;
// Least distance from a node's centre to the centre of the nearest dot: half a node is 75, plus 3.
constexpr float kRoadClearOfNodes = 78.0f;

constexpr float kTopBarY = 470.0f;
constexpr Vector3 kStarPlatePosition{-720.0f, kTopBarY, 0.0f};
constexpr Vector2 kStarPlateSize{340.0f, 90.0f};
constexpr Vector3 kStarIconPosition{-100.0f, 4.0f, 0.0f};
constexpr Vector2 kStarIconSize{84.0f, 84.0f};
constexpr Vector3 kStarTextPosition{40.0f, 2.0f, 0.0f};
constexpr Vector2 kStarTextSize{180.0f, 70.0f};
constexpr float kStarFontSize = 54.0f;
constexpr Vector3 kPageNamePosition{0.0f, kTopBarY, 0.0f};
constexpr Vector2 kPageNameSize{680.0f, 142.0f};
constexpr float kPageNameFontSize = 50.0f;
constexpr Vector2 kTopButtonSize{110.0f, 110.0f};
constexpr Vector3 kBugReportPosition{730.0f, kTopBarY, 0.0f};
constexpr Vector3 kSettingPosition{860.0f, kTopBarY, 0.0f};

constexpr Vector2 kArrowSize{110.0f, 130.0f};
// Both arrows share this distance; BuildPageControls negates it for the left one. Their height,
// -40, is that of the middle row of nodes.
constexpr float kArrowsX = 860.0f;
constexpr float kArrowsY = -40.0f;
constexpr Vector3 kCountPosition{0.0f, -400.0f, 0.0f};
constexpr Vector2 kCountPlateSize{240.0f, 84.0f};
constexpr float kCountFontSize = 50.0f;

// The lowest row of nodes ends at y = -325 and these 120-unit buttons begin at -350, so moving
// either by more than 25 units towards the other makes their heights overlap.
constexpr float kBottomButtonsY = -410.0f;
constexpr Vector2 kBottomButtonSize{120.0f, 120.0f};
constexpr Vector3 kShopPosition{-820.0f, kBottomButtonsY, 0.0f};
constexpr Vector3 kVideoPosition{-640.0f, kBottomButtonsY, 0.0f};
constexpr Vector3 kUpgradePosition{820.0f, kBottomButtonsY, 0.0f};

// The difficulty popup.
constexpr Vector3 kPopupPanelPosition{0.0f, -30.0f, 0.0f};
// Positions of the popup's parts below are relative to the centre of this panel, so they must stay
// within 660 units sideways and 420 up or down to lie on it.
constexpr Vector2 kPopupPanelSize{1320.0f, 840.0f};
constexpr Vector3 kPopupClosePosition{600.0f, 360.0f, 0.0f};
constexpr Vector2 kPopupCloseSize{120.0f, 120.0f};
constexpr Vector3 kPreviewPosition{-290.0f, 90.0f, 0.0f};
constexpr Vector2 kPreviewSize{576.0f, 324.0f};
// Added to the preview's full size, not to each side: 576 + 16 by 324 + 16, centred on the same
// point, shows a rim 8 units wide.
constexpr Vector2 kPreviewBorder{16.0f, 16.0f};
constexpr Vector3 kStarsPosition{-290.0f, -150.0f, 0.0f};
constexpr Vector2 kStarsSize{270.0f, 90.0f};
constexpr Vector3 kBriefingPosition{-290.0f, -240.0f, 0.0f};
constexpr Vector2 kBriefingSize{620.0f, 60.0f};
constexpr float kBriefingFontSize = 32.0f;
constexpr float kChoiceColumnX = 330.0f;
constexpr float kEasyY = 190.0f;
// Puts the choices at y = 190, 40 and -110. The selection frame, 160 tall, reaches 80 from the
// centre of the chosen button while the neighbour's face begins at 90, so it stays clear by 10
// units.
constexpr float kChoiceSpacing = 150.0f;
constexpr Vector2 kChoiceSize{360.0f, 120.0f};
constexpr Vector2 kChoiceFrameSize{400.0f, 160.0f};
constexpr float kChoiceLabelWidth = 220.0f;
constexpr float kChoiceFontSize = 34.0f;
// The top of Start is at -197.5. The frame around the lowest choice ends at -190, so 7.5 units
// separate them when NIGHTMARE is chosen.
constexpr Vector3 kStartPosition{kChoiceColumnX, -270.0f, 0.0f};
constexpr Vector2 kStartSize{400.0f, 145.0f};

constexpr engine::Color kPreviewBorderColor{0.106f, 0.106f, 0.141f, 1.0f};

// Indexed by page, in the same order as the page_1 to page_3 sprites; a reordering here must be
// matched there.
const char* const kPageNames[] = {"CITY STREETS", "GRAVEYARD & FARM", "BASE & WASTELAND"};

// Where the i-th button of a page stands (0 top left; the rows wind left, right, left).
Vector3 NodePosition(int i) {
  // Takes i from 0 to 14. Odd rows count their columns backwards, so the road turns straight down
  // at a row's end: 4 gives (640, 170), 5 gives (640, -40), 9 gives (-640, -40) and 10 gives
  // (-640, -250).
  const int row = i / kColumns;
  const int column = row % 2 == 0 ? i % kColumns : kColumns - 1 - i % kColumns;
  // The 2 is the middle column of five and centres the row on x = 0; it has to change along with
  // kColumns.
  return {(static_cast<float>(column) - 2.0f) * kColumnSpacing, kRowsY[row], 0.0f};
}

// Dots from one node to the next, clear of both.
void AddRoadPiece(engine::World& world, engine::SceneObject& road, Vector3 from, Vector3 to) {
  // Works along the straight line between the two centres, so the same steps serve the horizontal
  // pieces and the vertical turns.
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // Counts the whole gaps that fit between the two clearances, plus one for the dot that closes
  // the last gap. Within a row: (320 - 156) / 46 = 3.57, so 3 gaps and 4 dots. At a turn: (210 -
  // 156) / 46 = 1.17, so 2 dots.
  const int dots = static_cast<int>((length - 2.0f * kRoadClearOfNodes) / kRoadDotSpacing) + 1;
  // The space left over by the rounding is split evenly between the two ends. Four dots span 138
  // of 320 units, so the first stands 91 from its node and the last 91 from the next.
  const float first = (length - kRoadDotSpacing * static_cast<float>(dots - 1)) * 0.5f;
  for (int d = 0; d < dots; ++d) {
    // Turns the distance along the piece into a fraction of it, which then scales dx and dy alike.
    // The two points must differ, as the length is the divisor.
    const float at = (first + kRoadDotSpacing * static_cast<float>(d)) / length;
    AddImage(world, road, "Dot", "sprites/map/road_dot", {from.x + dx * at, from.y + dy * at, 0.0f},
             kRoadDotSize)
        .raycastTarget = false;
  }
}

// The world creates the objects; map receives pointers to them, which the screen uses later to
// fill a page and move the ray.
void BuildBoard(engine::World& world, engine::SceneObject& canvas, MainCode_LevelSelection& map) {
  engine::Image& board = AddImage(world, canvas, "Board", "sprites/map/page_1", {}, kFullCanvas);
  // The picture covers the whole canvas, so it is taken out of pointer hits to keep it from
  // answering for what lies around it.
  board.raycastTarget = false;
  map.imaBoard = &board;
  // Sprite names count from 1 but the list is read by page index from 0, so page 0 shows page_1.
  for (int page = 1; page <= 3; ++page)
    map.SPRITE_OF_PAGE.emplace_back("sprites/map/page_" + std::to_string(page));
  map.LIST_PAGE_NAME.assign(std::begin(kPageNames), std::end(kPageNames));

  engine::SceneObject& road = world.CreateObject("Road", &board.Object());
  // Fifteen nodes need fourteen pieces, hence the test on i + 1, which also keeps NodePosition
  // within its three rows.
  for (int i = 0; i + 1 < MainCode_LevelSelection::kLevelsPerPage; ++i)
    AddRoadPiece(world, road, NodePosition(i), NodePosition(i + 1));

  // The ray starts out of sight. IeInitMap later copies a button's local position into the ray's,
  // which lines up as long as the board and the Levels group beneath it share one origin.
  engine::Image& ray = AddRays(world, board.Object(), MainCode_LevelSelection::kRayAway, kRaySize);
  map.tranRay = &ray.Object().GetTransform();

  // Keep this group for level buttons alone: the screen takes its child count as the number of
  // levels per page and asks every child for a ButtonLevel. A child's place in the group also
  // decides which level it stands for.
  engine::SceneObject& levels = world.CreateObject("Levels", &board.Object());
  map.GROUP_LEVEL_BUTTONS = &levels.GetTransform();
  map.sprCurrentLevelSprite = engine::Sprite("sprites/ui/map_node_open");
  map.sprLockedLevelSprite = engine::Sprite("sprites/ui/map_node_locked");
  // Entry 0 is the one-star face, so a level's stars less one gives the index.
  for (int stars = 1; stars <= 3; ++stars)
    map.SPRITE_OF_LEVEL.emplace_back("sprites/ui/map_node_star_" + std::to_string(stars));
  for (int i = 0; i < MainCode_LevelSelection::kLevelsPerPage; ++i) {
    engine::World::BuildScope scope(world);  // each button finds its parts when it wakes
    engine::Button& node = AddButton(
        world, levels, {"ButtonLevel", "sprites/ui/map_node_locked", NodePosition(i), kNodeSize});
    AddLabel(world, node.Object(), "Label", "", kNodeLabelPosition, kNodeLabelSize, kNodeFontSize);
    node.Object().AddComponent<ButtonLevel>();
  }
}

void BuildTopBar(engine::World& world, engine::SceneObject& canvas, MainCode_LevelSelection& map) {
  engine::Image& plate = AddImage(world, canvas, "TotalStar", "sprites/ui/hud_wave_plate",
                                  kStarPlatePosition, kStarPlateSize);
  AddImage(world, plate.Object(), "Star", "sprites/icons/icon_star", kStarIconPosition,
           kStarIconSize);
  // The "0" is a placeholder that the screen's Start replaces with the player's total.
  map.txtTotalStar = &AddLabel(world, plate.Object(), "Value", "0", kStarTextPosition,
                               kStarTextSize, kStarFontSize);
  map.txtTotalStar->color = kGold;

  engine::Image& ribbon = AddImage(world, canvas, "PageName", "sprites/ui/ribbon_banner",
                                   kPageNamePosition, kPageNameSize);
  // The text box is smaller than the ribbon, about 530 by 85 of its 680 by 142, and raised 8
  // units. The name set here stands until the first page is filled.
  map.txtPageName = &AddLabel(world, ribbon.Object(), "Name", kPageNames[0], {0.0f, 8.0f, 0.0f},
                              {kPageNameSize.x * 0.78f, kPageNameSize.y * 0.6f}, kPageNameFontSize);
  map.txtPageName->color = kTitleColor;

  map.buBugReport =
      &AddButton(world, canvas,
                 {"BugReport", "sprites/ui/button_round_info", kBugReportPosition, kTopButtonSize});
  map.buSetting =
      &AddButton(world, canvas,
                 {"Setting", "sprites/ui/button_round_settings", kSettingPosition, kTopButtonSize});
}

// No handlers are attached here. The screen's Start registers the buttons, and its SetButton tells
// them apart by comparing against these pointers, so each must be stored in its own field.
void BuildPageControls(engine::World& world, engine::SceneObject& canvas,
                       MainCode_LevelSelection& map) {
  map.buMapBack =
      &AddButton(world, canvas,
                 {"MapBack", "sprites/ui/map_arrow_back", {-kArrowsX, kArrowsY, 0.0f}, kArrowSize});
  map.buMapNext =
      &AddButton(world, canvas,
                 {"MapNext", "sprites/ui/map_arrow_next", {kArrowsX, kArrowsY, 0.0f}, kArrowSize});
  engine::Image& plate = AddImage(world, canvas, "CountMap", "sprites/ui/hud_wave_plate",
                                  kCountPosition, kCountPlateSize);
  map.txtCountMap =
      &AddLabel(world, plate.Object(), "Value", "1/3", {}, kCountPlateSize, kCountFontSize);

  map.buShop = &AddButton(
      world, canvas,
      {"Shop", "sprites/ui/button_round_shop", kShopPosition, kBottomButtonSize, "SHOP", true});
  map.buVideoReward = &AddButton(world, canvas,
                                 {"VideoReward", "sprites/ui/button_round_gift", kVideoPosition,
                                  kBottomButtonSize, "GIFTS", true});
  map.buUpgrade = &AddButton(world, canvas,
                             {"Upgrade", "sprites/ui/button_round_upgrade", kUpgradePosition,
                              kBottomButtonSize, "UPGRADES", true});
}

engine::Button& AddChoice(engine::World& world, engine::SceneObject& panel, const char* name,
                          const char* sprite, const char* label, int index) {
  engine::Button& button =
      AddButton(world, panel,
                {name,
                 sprite,
                 {kChoiceColumnX, kEasyY - kChoiceSpacing * static_cast<float>(index), 0.0f},
                 kChoiceSize,
                 label});
  // The label keeps clear of the lock and skull at the ends of a locked face.
  auto* text = button.Object().GetTransform().Find("Label")->Object().GetComponent<engine::Text>();
  // Relies on AddButton naming the text child "Label". The narrower box leaves 70 units free at
  // both ends of the 360-wide face.
  text->size.x = kChoiceLabelWidth;
  text->fontSize = kChoiceFontSize;
  return button;
}

// Stores both the popup's root, which the screen switches on and off, and the parts that ShowInfo
// rewrites for the current level. Texts and faces given here are placeholders until then.
void BuildDifficultyPopup(engine::World& world, MainCode_LevelSelection& map) {
  engine::SceneObject& canvas = world.CreateObject("CanvasDifficuft");
  canvas.AddComponent<engine::Canvas>(kDifficultyCanvasOrder);
  engine::SceneObject& root = AddPopupRoot(world, canvas, "POPUP_DIFFICUFT");
  map.POPUP_DIFFICUFT = &root;
  MainCode_LevelSelection::DifficuftPopup& popup = map.m_DifficuftPopup;

  engine::SceneObject& panel = AddPanel(
      world, root, {"sprites/ui/panel_large", kPopupPanelPosition, kPopupPanelSize, "LEVEL 1"});
  // The path must match the object names AddPanel gives to the ribbon and its title.
  popup.txtLevel = panel.GetTransform().Find("Ribbon/Title")->Object().GetComponent<engine::Text>();

  // With no sprite this is a plain rectangle in the border colour, larger than the preview that
  // shares its centre, so what shows of it is the rim.
  AddImage(world, panel, "PreviewBorder", "", kPreviewPosition, kPreviewSize + kPreviewBorder)
      .color = kPreviewBorderColor;
  popup.sprBackgroundLevel = &AddImage(world, panel, "Preview", "", kPreviewPosition, kPreviewSize);
  popup.sprFrameBackground =
      &AddImage(world, panel, "PreviewFrame", "", kPreviewPosition, kPreviewSize);
  popup.imaStarOfLevel =
      &AddImage(world, panel, "Stars", "sprites/map/stars_0", kStarsPosition, kStarsSize);
  popup.txtBriefing =
      &AddLabel(world, panel, "Briefing", "", kBriefingPosition, kBriefingSize, kBriefingFontSize);
  // Zero stars has a sprite of its own outside the list, so that the list can be read at stars -
  // 1.
  popup.SPRITE_OF_ZERO_STAR = engine::Sprite("sprites/map/stars_0");
  for (int stars = 1; stars <= 3; ++stars)
    popup.LIST_STAR_SPRITE.emplace_back("sprites/map/stars_" + std::to_string(stars));

  engine::Image& frame = AddImage(world, panel, "ButtonChoose", "sprites/map/choice_frame",
                                  {kChoiceColumnX, kEasyY, 0.0f}, kChoiceFrameSize);
  // Choose moves this frame onto the chosen button, and it is larger than that button; as a
  // pointer target it could take the presses meant for the choice.
  frame.raycastTarget = false;
  popup.m_tranOfButtonChoose = &frame.Object().GetTransform();
  popup.sprButton_Easy = engine::Sprite("sprites/ui/button_easy");
  popup.sprButton_Normal = engine::Sprite("sprites/ui/button_normal");
  popup.sprButton_Normal_lock = engine::Sprite("sprites/ui/button_normal_locked");
  popup.sprButton_Nightmare = engine::Sprite("sprites/ui/button_nightmare");
  popup.sprButton_Nightmare_lock = engine::Sprite("sprites/ui/button_nightmare_locked");
  // Easy has no locked face, being open from the start. The other two begin locked and get their
  // true face from StateOfDifficuftButton when the popup is shown.
  popup.buEasy = &AddChoice(world, panel, "Easy", "sprites/ui/button_easy", "EASY", 0);
  popup.buNormal =
      &AddChoice(world, panel, "Normal", "sprites/ui/button_normal_locked", "NORMAL", 1);
  popup.buNightmare =
      &AddChoice(world, panel, "Nightmare", "sprites/ui/button_nightmare_locked", "NIGHTMARE", 2);
  popup.buStart = &AddButton(
      world, panel, {"Start", "sprites/ui/button_play", kStartPosition, kStartSize, "START"});
  popup.buClose =
      &AddButton(world, panel,
                 {"Close", "sprites/ui/button_round_close", kPopupClosePosition, kPopupCloseSize});
}

}  // namespace

void BuildLevelSelectionScene(engine::World& world) {
  world.camera.letterbox = result_popup::kMapLetterbox;
  engine::SceneObject& canvas = world.CreateObject("CanvasLevelSelection");
  canvas.AddComponent<engine::Canvas>(kMapCanvasOrder);
  // The component has to exist before the builders run, as they write into its fields. They must
  // in turn finish before its Start, which uses the buttons, the level group and the star text
  // without null checks; its Awake touches none of them.
  auto& map = world.CreateObject("MainCode_LevelSelection").AddComponent<MainCode_LevelSelection>();
  BuildBoard(world, canvas, map);
  BuildTopBar(world, canvas, map);
  BuildPageControls(world, canvas, map);
  map.m_animatorOfLevelBoard = &canvas.AddComponent<engine::Animator>(
      engine::LoadAnimatorController(world.resources, "animations/ui/level_board"));
  BuildDifficultyPopup(world, map);
}

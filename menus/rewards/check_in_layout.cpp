// The check-in popup: a large panel whose ribbon reads CHECK-IN, a page of four day tiles
// (each with its day, icon and amount; today's under turning light rays and a TODAY tag), arrows
// to turn the pages with the page counter between them, and a round close button.

#include "core/catalogues.h"
#include "engine/world.h"
#include "menus/popups/result_popup_frame.h"
#include "menus/rewards/check_in.h"

namespace {

using namespace result_popup;

constexpr engine::Vector3 kPanelPosition{0.0f, -20.0f, 0.0f};
constexpr engine::Vector2 kPanelSize{1280.0f, 780.0f};
constexpr engine::Vector3 kHintPosition{0.0f, 230.0f, 0.0f};
constexpr engine::Vector2 kHintSize{1100.0f, 64.0f};
constexpr float kHintFontSize = 40.0f;
constexpr engine::Vector3 kClosePosition{580.0f, 330.0f, 0.0f};
constexpr engine::Vector2 kCloseSize{120.0f, 120.0f};

// The page animation moves the page about its resting place, the panel's centre.
constexpr float kSlotY = -10.0f;
// Slot centres lie at -405, -135, 135 and 405; tiles 230 wide leave 40 between neighbours at scale
// 1.
constexpr float kSlotSpacing = 270.0f;
constexpr engine::Vector2 kRaySize{420.0f, 420.0f};
constexpr engine::Vector2 kTileSize{230.0f, 281.0f};
constexpr engine::Vector3 kDayPosition{0.0f, 100.0f, 0.0f};
constexpr engine::Vector2 kDaySize{210.0f, 56.0f};
constexpr float kDayFontSize = 40.0f;
constexpr engine::Vector3 kIconPosition{0.0f, 6.0f, 0.0f};
constexpr engine::Vector2 kIconBox{130.0f, 115.0f};
constexpr engine::Vector3 kValuePosition{0.0f, -92.0f, 0.0f};
constexpr engine::Vector2 kValueSize{210.0f, 64.0f};
constexpr float kValueFontSize = 50.0f;
// The tile's top edge is 140.5 above its centre, so the 60-high tag spans 135 to 195 and straddles
// that edge.
constexpr engine::Vector3 kNotePosition{0.0f, 165.0f, 0.0f};
constexpr engine::Vector2 kNoteSize{190.0f, 60.0f};
constexpr float kNoteFontSize = 34.0f;

// Shared by both arrows and the counter so the three stay in one row. The arrows' inner edges are
// at 124 and the counter ends at 100, which leaves 24 on each side.
constexpr float kArrowsY = -290.0f;
constexpr engine::Vector3 kBackPosition{-170.0f, kArrowsY, 0.0f};
constexpr engine::Vector3 kNextPosition{170.0f, kArrowsY, 0.0f};
constexpr engine::Vector2 kArrowSize{92.0f, 109.0f};
constexpr engine::Vector3 kCountPosition{0.0f, kArrowsY, 0.0f};
constexpr engine::Vector2 kCountSize{200.0f, 80.0f};
constexpr float kCountFontSize = 56.0f;

constexpr engine::Color kTagColor{0.86f, 0.2f, 0.16f, 1.0f};

// The authored check-in rewards in day order: the calendar of the popup.
std::vector<RewardData> CheckInCalendar(const engine::Resources& resources) {
  const std::vector<RewardData> all = LoadRewards(resources);
  std::vector<RewardData> calendar;
  // Looping over the days on the outside gives day order whatever order the catalogue has. A day
  // with no matching reward adds no entry, and later days move up: without day 3, the reward of
  // day 4 lands at index 2 and is shown as day 3.
  for (int day = 1; day <= TheEnumManager::kCheckInDays; ++day) {
    for (const RewardData& reward : all) {
      if (reward.eReward == TheEnumManager::CheckInReward(day)) calendar.push_back(reward);
    }
  }
  return calendar;
}

// Builds one slot and returns its widget pointers; iDay and m_reward stay at their defaults until
// FillTrack sets them. The day, amount and icon given here are placeholders that it overwrites.
CheckIn::Track AddSlot(engine::World& world, engine::SceneObject& page, int index) {
  CheckIn::Track track;
  engine::SceneObject& slot = world.CreateObject("Slot", &page);
  slot.GetTransform().localPosition = {(static_cast<float>(index) - 1.5f) * kSlotSpacing, kSlotY,
                                       0.0f};
  // The rays hang from the slot, not from the tile, so the scale FillTrack puts on the tile does
  // not resize them.
  track.objRay = &AddRays(world, slot, {}, kRaySize).Object();

  engine::Button& tile =
      AddButton(world, slot, {"Tile", "sprites/ui/checkin_day", {}, kTileSize, ""});
  track.buGetReward = &tile;
  // The cast is unchecked, so the button's target graphic has to be an engine::Image. FillTrack
  // swaps the tile sprite through this pointer.
  track.imaBoard = static_cast<engine::Image*>(tile.targetGraphic);
  engine::SceneObject& object = tile.Object();
  track.txtDay = &AddLabel(world, object, "Day", "Day 1", kDayPosition, kDaySize, kDayFontSize);
  track.imaIcon =
      &AddImage(world, object, "Icon", "sprites/icons/icon_gem_pack", kIconPosition, kIconBox);
  track.imaIcon->raycastTarget = false;
  track.txtValue =
      &AddLabel(world, object, "Value", "+0", kValuePosition, kValueSize, kValueFontSize);
  track.txtValue->color = kGold;

  engine::Image& note = AddImage(world, object, "Note", "", kNotePosition, kNoteSize);
  note.color = kTagColor;
  note.raycastTarget = false;
  AddLabel(world, note.Object(), "Label", "TODAY", {}, kNoteSize, kNoteFontSize);
  // The label is a child of the note, so switching objNote hides the tag and its text together.
  track.objNote = &note.Object();
  return track;
}

}  // namespace

engine::SceneObject& BuildCheckInPopup(engine::World& world, engine::SceneObject& canvas) {
  engine::SceneObject& root = AddPopupRoot(world, canvas, "check_in");
  auto& popup = root.AddComponent<CheckIn>();
  // Awake counts LIST_REWARD and LIST_TRACK, so both have to be filled before the popup first
  // wakes.
  popup.LIST_REWARD = CheckInCalendar(world.resources);
  popup.vIconBox = kIconBox;

  engine::SceneObject& panel =
      AddPanel(world, root, {"sprites/ui/panel_large", kPanelPosition, kPanelSize, "CHECK-IN"});
  AddLabel(world, panel, "Hint", "Come back every day for a new reward!", kHintPosition, kHintSize,
           kHintFontSize);

  // Only the slots hang from this object; the arrows, counter and close button hang from the panel
  // and stay put while the page moves.
  engine::SceneObject& page = world.CreateObject("Page", &panel);
  for (int i = 0; i < CheckIn::kDaysPerPage; ++i)
    popup.LIST_TRACK.push_back(AddSlot(world, page, i));

  popup.buBackPage = &AddButton(
      world, panel, {"BackPage", "sprites/ui/map_arrow_back", kBackPosition, kArrowSize, ""});
  popup.buNextPage = &AddButton(
      world, panel, {"NextPage", "sprites/ui/map_arrow_next", kNextPosition, kArrowSize, ""});
  popup.txtCountPage =
      &AddLabel(world, panel, "CountPage", "1/9", kCountPosition, kCountSize, kCountFontSize);
  popup.buClose = &AddButton(
      world, panel, {"Close", "sprites/ui/button_round_close", kClosePosition, kCloseSize, ""});

  popup.m_animator = &root.AddComponent<engine::Animator>(
      engine::LoadAnimatorController(world.resources, "animations/ui/check_in"));
  return root;
}

// The gift popup: a large panel whose ribbon reads FREE GIFTS, four gift tiles in a row (each
// with its video badge, its pack and what the pack holds) and a round close button.

#include "engine/world.h"
#include "menus/popups/result_popup_frame.h"
#include "menus/rewards/video_reward.h"

namespace {

using namespace result_popup;

constexpr engine::Vector3 kPanelPosition{0.0f, -20.0f, 0.0f};
constexpr engine::Vector2 kPanelSize{1280.0f, 760.0f};
constexpr engine::Vector3 kHintPosition{0.0f, 200.0f, 0.0f};
constexpr engine::Vector2 kHintSize{1100.0f, 70.0f};
constexpr float kHintFontSize = 44.0f;
constexpr engine::Vector3 kClosePosition{580.0f, 320.0f, 0.0f};
constexpr engine::Vector2 kCloseSize{120.0f, 120.0f};

constexpr float kTileY = -60.0f;
// Tiles 260 wide leave 30 between them. Centres fall at -435, -145, 145 and 435, so the outer
// edges reach 565, inside the panel's half width of 640.
constexpr float kTileSpacing = 290.0f;
constexpr engine::Vector2 kTileSize{260.0f, 300.0f};
// Close to the tile's top right corner at (130, 150), so the badge juts out past both edges.
constexpr engine::Vector3 kBadgePosition{118.0f, 140.0f, 0.0f};
constexpr engine::Vector2 kBadgeSize{96.0f, 96.0f};
constexpr engine::Vector3 kPackPosition{0.0f, 6.0f, 0.0f};
constexpr engine::Vector2 kPackSize{170.0f, 170.0f};
constexpr engine::Vector3 kNamePosition{0.0f, 122.0f, 0.0f};
constexpr engine::Vector2 kNameSize{200.0f, 48.0f};
constexpr float kNameFontSize = 36.0f;
// Places the text under the tile: it spans -155 to -275, while the tile ends at -150.
constexpr engine::Vector3 kHoldsPosition{0.0f, -215.0f, 0.0f};
constexpr engine::Vector2 kHoldsSize{270.0f, 120.0f};
constexpr float kHoldsFontSize = 28.0f;

// The text and art of one tile. A tap requests a video id from video_reward.cpp and does not read
// the holds text, so the two have to be kept in step.
struct GiftTile {
  const char* name;
  const char* pack;
  const char* title;
  const char* holds;
};
// Entry i belongs to gift i + 1 and must follow the order of kGiftVideos. If kGiftCount grew
// without a new entry here, the extra tile would hold null pointers.
constexpr GiftTile kGifts[VideoReward::kGiftCount] = {
    {"Gift1", "sprites/rewards/gift_pack_1", "GIFT 1", "1 grenade"},
    {"Gift2", "sprites/rewards/gift_pack_2", "GIFT 2", "1 poison\n1 freeze"},
    {"Gift3", "sprites/rewards/gift_pack_3", "GIFT 3", "1 big bomb\n1 poison\n1 grenade"},
    {"Gift4", "sprites/rewards/gift_pack_4", "GIFT 4", "one of each\nsupport item"},
};

engine::Button& AddGift(engine::World& world, engine::SceneObject& panel, int index) {
  // The index is not checked and must be 0 to 3.
  const GiftTile& tile = kGifts[index];
  const float x = (static_cast<float>(index) - 1.5f) * kTileSpacing;
  engine::Button& gift = AddButton(
      world, panel, {tile.name, "sprites/ui/gift_tile", {x, kTileY, 0.0f}, kTileSize, ""});
  engine::SceneObject& object = gift.Object();
  // The badge comes first: the popup finds it as the tile's first child.
  AddImage(world, object, "Badge", "sprites/ui/button_round_video", kBadgePosition, kBadgeSize)
      .raycastTarget = false;
  // The pack covers much of the tile, so it is taken out of raycasts and leaves touches to the
  // button.
  AddImage(world, object, "Pack", tile.pack, kPackPosition, kPackSize).raycastTarget = false;
  AddLabel(world, object, "Name", tile.title, kNamePosition, kNameSize, kNameFontSize).color =
      kGold;
  AddLabel(world, object, "Holds", tile.holds, kHoldsPosition, kHoldsSize, kHoldsFontSize);
  return gift;
}

}  // namespace

engine::SceneObject& BuildVideoRewardPopup(engine::World& world, engine::SceneObject& canvas) {
  engine::SceneObject& root = AddPopupRoot(world, canvas, "video_reward");
  auto& popup = root.AddComponent<VideoReward>();
  engine::SceneObject& panel =
      AddPanel(world, root, {"sprites/ui/panel_large", kPanelPosition, kPanelSize, "FREE GIFTS"});
  AddLabel(world, panel, "Hint", "Watch a video, open the next gift!", kHintPosition, kHintSize,
           kHintFontSize);
  // Indices 0 to 3 go to buttons 1 to 4; crossing them would make a tile request another gift's
  // video.
  popup.buWacthAds1 = &AddGift(world, panel, 0);
  popup.buWacthAds2 = &AddGift(world, panel, 1);
  popup.buWacthAds3 = &AddGift(world, panel, 2);
  popup.buWacthAds4 = &AddGift(world, panel, 3);
  popup.buClose = &AddButton(
      world, panel, {"Close", "sprites/ui/button_round_close", kClosePosition, kCloseSize, ""});
  return root;
}

// The shop: a large panel whose ribbon reads GET GEMS, one row a pack (its picture, title, how
// it is earned and a button that goes there), and a round close button.

#include <string>

#include "engine/world.h"
#include "menus/popups/result_popup_frame.h"
#include "menus/popups/reward_services.h"
#include "menus/popups/shop.h"

namespace {

using namespace result_popup;
using WAY = ShopEnums::WAY;

constexpr engine::Vector3 kPanelPosition{0.0f, -30.0f, 0.0f};
constexpr engine::Vector2 kPanelSize{1320.0f, 860.0f};
// 600 + 60 = 660 and 370 + 60 = 430 are half the panel's size, which puts the button flush in the
// top right corner.
constexpr engine::Vector3 kClosePosition{600.0f, 370.0f, 0.0f};
constexpr engine::Vector2 kCloseSize{120.0f, 120.0f};

// Rows go down from here by kRowSpacing: indices 0 to 3 land at y = 215, 65, -85 and -235. With a
// height of 136 they stay 14 apart, and the fourth ends at -303, above the panel's lower edge at
// -430.
constexpr float kFirstRowY = 215.0f;
constexpr float kRowSpacing = 150.0f;
constexpr engine::Vector2 kRowSize{1160.0f, 136.0f};
// The parts share a row that runs from x = -580 to 580: the icon box takes -555 to -445, the text
// -430 to 250 and the button 315 to 565. Widening one means checking its neighbour.
constexpr engine::Vector3 kIconPosition{-500.0f, 0.0f, 0.0f};
constexpr engine::Vector2 kIconBox{110.0f, 110.0f};
constexpr engine::Vector3 kTitlePosition{-90.0f, 28.0f, 0.0f};
// The title and this line are 58 apart and each 56 high, so their boxes just clear each other.
constexpr engine::Vector3 kContentPosition{-90.0f, -30.0f, 0.0f};
constexpr engine::Vector2 kTextSize{680.0f, 56.0f};
constexpr float kTitleFontSize = 44.0f;
constexpr float kContentFontSize = 32.0f;
constexpr engine::Vector3 kGetPosition{440.0f, 0.0f, 0.0f};
constexpr engine::Vector2 kGetSize{250.0f, 100.0f};

constexpr engine::Color kRowShade{0.06f, 0.08f, 0.1f, 0.35f};

// A new way of earning needs a case here and one in Shop::Get; until then its button has no
// caption and does nothing.
const char* GetLabelOf(WAY way) {
  switch (way) {
    case WAY::free_gem:
      return "WATCH";
    case WAY::video_gifts:
    case WAY::check_in:
      return "OPEN";
    case WAY::battles:
      return "PLAY";
  }
  return "";
}

Shop::Row AddRow(engine::World& world, engine::SceneObject& panel, const ShopPack& pack,
                 int index) {
  const float y = kFirstRowY - kRowSpacing * static_cast<float>(index);
  engine::Image& band = AddImage(world, panel, "Row", "", {0.0f, y, 0.0f}, kRowSize);
  band.color = kRowShade;
  // The band is the parent of everything else in the row, so the positions below are relative to
  // the row and move with it.
  engine::SceneObject& row = band.Object();
  // The sprite is sized to the icon box, and the picture is no raycast target, so it does not
  // catch the pointer.
  AddImage(world, row, "Icon", pack.sprIcon.c_str(), kIconPosition,
           reward_services::FitSprite(world.resources, pack.sprIcon, kIconBox))
      .raycastTarget = false;
  AddLabel(world, row, "Title", pack.strTitle, kTitlePosition, kTextSize, kTitleFontSize).color =
      kGold;
  Shop::Row entry;
  // The whole pack is copied because Shop uses it later: eWay decides what the button does, and
  // strContent is put back after the "no video" line.
  entry.PACK = pack;
  entry.txtContent = &AddLabel(world, row, "Content", pack.strContent, kContentPosition, kTextSize,
                               kContentFontSize);
  entry.buGet =
      &AddButton(world, row,
                 {"Get", "sprites/ui/button_green", kGetPosition, kGetSize, GetLabelOf(pack.eWay)});
  return entry;
}

}  // namespace

engine::SceneObject& BuildShopPopup(engine::World& world, engine::SceneObject& canvas) {
  engine::SceneObject& root = AddPopupRoot(world, canvas, "shop");
  // Start and Refresh use the button and text pointers unchecked, so the rows and buBack have to
  // be in place before the shop is activated.
  auto& shop = root.AddComponent<Shop>();
  engine::SceneObject& panel =
      AddPanel(world, root, {"sprites/ui/panel_large", kPanelPosition, kPanelSize, "GET GEMS"});
  const std::vector<ShopPack> packs = LoadShopPacks(world.resources);
  // The rows keep the order of the authored list, first pack on top.
  for (std::size_t i = 0; i < packs.size(); ++i)
    shop.LIST_ROW.push_back(AddRow(world, panel, packs[i], static_cast<int>(i)));
  shop.buBack = &AddButton(
      world, panel, {"Back", "sprites/ui/button_round_close", kClosePosition, kCloseSize, ""});
  return root;
}

#pragma once

// The shop: the authored gem packs (assets/data/shop.json). This game sells nothing, so every
// pack says how it is earned and never shows a price in money: a free rewarded video (only
// while one is ready), the run's four video gifts, the daily check-in, the victory gems.

#include <string>
#include <vector>

#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/widgets.h"

namespace engine {
class Resources;
class World;
}  // namespace engine

struct ShopPack {
  std::string strTitle;
  std::string strContent;
  std::string sprIcon;
  ShopEnums::WAY eWay{};
};

// The pack list; throws AuthoredDataError naming the file and field when it is malformed.
std::vector<ShopPack> LoadShopPacks(const engine::Resources& resources);

class Shop final : public engine::Behaviour, public ShopEnums {
 public:
  // One row of the list: the pack's button and the line under its title.
  struct Row {
    ShopPack PACK;
    engine::Button* buGet = nullptr;
    engine::Text* txtContent = nullptr;
  };

  // Authored (menus/popups/shop_layout.cpp).
  engine::Button* buBack = nullptr;
  std::vector<Row> LIST_ROW;

  void Start() override;
  void OnEnable() override;

 private:
  // The free video's row says so when no video is ready.
  void Refresh();
  void SetButton(engine::Button& button);
  void Get(WAY way);
};

// Builds the shop under the popup canvas and returns its object, inactive.
engine::SceneObject& BuildShopPopup(engine::World& world, engine::SceneObject& canvas);

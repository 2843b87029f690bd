/*
 * Loads the pack list and runs the shop popup. Each row's button leads through SetButton to Get,
 * which acts on the pack's way of earning gems. Refresh runs on enabling and changes only the free
 * video rows, so their readiness is as of the moment the shop opened.
 */
#include "menus/popups/shop.h"

#include "core/authored_data.h"
#include "menus/popups/popup_actions.h"
#include "menus/popups/reward_services.h"

namespace {

using SOUND = TheSoundManagerEnums::SOUND;
using POP_UP = TheUiManagerEnums::POP_UP;
using WAY = ShopEnums::WAY;
using namespace popup_actions;

constexpr const char* kNoVideoYet = "No video right now - try again soon";

}  // namespace

std::vector<ShopPack> LoadShopPacks(const engine::Resources& resources) {
  std::vector<ShopPack> packs;
  for (const DataReader& r : DataReader::Load(resources, "data/shop").List("LIST_PACK")) {
    packs.push_back(
        {r.Text("strTitle"), r.Text("strContent"), r.Text("sprIcon"), r.Enum<WAY>("eWay")});
  }
  return packs;
}

void Shop::Start() {
  buBack->AddListener([this] { SetButton(*buBack); });
  // The listener keeps a reference to the row inside LIST_ROW, so the vector must not grow or be
  // reordered after Start.
  for (Row& row : LIST_ROW)
    row.buGet->AddListener([this, &row] { SetButton(*row.buGet); });
}

void Shop::OnEnable() {
  Refresh();
}

void Shop::Refresh() {
  const bool videoReady = reward_services::IsRewardedVideoReady();
  for (Row& row : LIST_ROW) {
    if (row.PACK.eWay != WAY::free_gem) continue;
    row.buGet->SetInteractable(videoReady);
    // The row's own copy of the pack keeps the authored line, which lets it come back once a video
    // is ready.
    row.txtContent->text = videoReady ? row.PACK.strContent : kNoVideoYet;
  }
}

void Shop::SetButton(engine::Button& button) {
  if (&button == buBack) {
    Play(SOUND::ui_click_back);
    HidePopup(POP_UP::shop);
    return;
  }
  for (const Row& row : LIST_ROW) {
    if (row.buGet != &button) continue;
    Play(SOUND::ui_click_next);
    Get(row.PACK.eWay);
  }
}

void Shop::Get(WAY way) {
  switch (way) {
    case WAY::free_gem:
      reward_services::WatchRewardedVideo(TheAdsManagerEnums::REWARED_VIDEO::free_gem);
      break;
    case WAY::video_gifts:
      ShowPopup(POP_UP::video_reward);
      break;
    case WAY::check_in:
      ShowPopup(POP_UP::check_in);
      break;
    // Closing the shop is the whole action here; no scene is loaded.
    case WAY::battles:
      HidePopup(POP_UP::shop);
      break;
  }
}

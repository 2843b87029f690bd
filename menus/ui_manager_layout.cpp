// The UI manager's object: the popup canvas with the twelve popups in registry order, the
// loading overlay, and the template of the black background camera.

#include "menus/ui_manager_layout.h"
#include "menus/popups/save_problem_notice.h"
#include "menus/popups/screenshot_key.h"

#include "core/vocabulary.h"
#include "engine/world.h"
#include "menus/popups/about_us.h"
#include "menus/popups/loading.h"
#include "menus/popups/note.h"
#include "menus/popups/setting.h"
#include "menus/popups/shop.h"
#include "menus/popups/the_ui_manager.h"
#include "menus/results/gameover.h"
#include "menus/results/pause.h"
#include "menus/results/rate.h"
#include "menus/results/victory.h"
#include "menus/results/victory_reward.h"
#include "menus/rewards/check_in.h"
#include "menus/rewards/video_reward.h"

namespace {

using POP_UP = TheUiManager::POP_UP;

constexpr engine::Vector2 kFullCanvas{1920.0f, 1080.0f};
// Kept below the tutorial canvas (250), which has to dim the popups and point at their controls,
// and above the upgrade screen's canvas (0).
constexpr int kPopupCanvasOrder = 200;

// The overlay is an opaque black image over the full canvas, and Loading reaches it through
// imaLoading.
engine::SceneObject& AddLoadingPopup(engine::World& world, engine::SceneObject& canvas) {
  engine::SceneObject& object = world.CreateObject("loading", &canvas);
  auto& overlay = object.AddComponent<engine::Image>();
  overlay.size = kFullCanvas;
  overlay.color = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
  // Once faded out the overlay stays up, transparent: it must not catch the pointer.
  overlay.raycastTarget = false;
  auto& loading = object.AddComponent<Loading>();
  loading.imaLoading = &overlay;
  // Switched off last, once the image and the Loading component are wired, so the scene doesn't
  // open behind a black screen.
  object.SetActive(false);
  return object;
}

// Only registers how to build the camera; no camera object exists until the returned template is
// used.
engine::Template RegisterBlackCamera(engine::World& world) {
  return world.RegisterTemplate(
      "BlackCamera", [](engine::World & w, engine::SceneObject * parent) -> auto& {
        engine::SceneObject& camera = w.CreateObject("BlackCamera", parent);
        camera.AddComponent<BlackCamera>();
        return camera;
      });
}

}  // namespace

// The popups are built once, as children of one canvas under the manager's object, and the manager
// keeps plain pointers to them. Those pointers hold only while the popup objects exist, so a popup
// should be hidden rather than destroyed.
void BuildUiManager(engine::World& world) {
  engine::SceneObject& root = world.CreateObject("TheUiManager");
  engine::SceneObject& canvasObject = world.CreateObject("CanvasOfPopup", &root);
  auto& canvas = canvasObject.AddComponent<engine::Canvas>(kPopupCanvasOrder);

  auto& manager = root.AddComponent<TheUiManager>();
  manager.m_CanvasOfPopup = &canvas;
  manager.m_BlackCamera = RegisterBlackCamera(world);
  manager.m_PutOnRewardPopup = &VictoryReward::Present;
  // The popup is built as the argument of the call, before its entry is added, so the popups are
  // created in the same order as they are listed. A new popup needs its POP_UP value and a line
  // here to be in LIST_POP_UP.
  auto add = [&](POP_UP popup, engine::SceneObject& object) {
    manager.LIST_POP_UP.push_back({popup, &object});
  };
  add(POP_UP::setting, BuildSettingPopup(world, canvasObject));
  add(POP_UP::pause, BuildPausePopup(world, canvasObject));
  add(POP_UP::note, BuildNotePopup(world, canvasObject));
  add(POP_UP::about_us, BuildAboutUsPopup(world, canvasObject));
  add(POP_UP::shop, BuildShopPopup(world, canvasObject));
  add(POP_UP::victory, BuildVictoryPopup(world, canvasObject));
  add(POP_UP::gameover, BuildGameoverPopup(world, canvasObject));
  add(POP_UP::rate, BuildRatePopup(world, canvasObject));
  add(POP_UP::video_reward, BuildVideoRewardPopup(world, canvasObject));
  add(POP_UP::loading, AddLoadingPopup(world, canvasObject));
  add(POP_UP::reward, BuildVictoryRewardPopup(world, canvasObject));
  add(POP_UP::check_in, BuildCheckInPopup(world, canvasObject));
  // The notice and the screenshot key share the popup canvas but are not entered in LIST_POP_UP,
  // so they have no POP_UP value and a walk over that list doesn't meet them.
  AddSaveProblemNotice(world, canvasObject);
  AddScreenshotKey(world, canvasObject);
}

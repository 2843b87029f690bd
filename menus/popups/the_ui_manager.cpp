/*
 * Switches popups on and off through a registry indexed by the popup's value, and takes the game
 * from scene to scene behind a fade. LoadScene guards the change and starts IeLoadScene, which
 * covers the screen, swaps the scene and uncovers it; bLoadingScene is set throughout, and it
 * turns away further scene requests and swallows the back key. Showing or hiding a popup other
 * than loading posts an event, except through HideAll. Popup delays run as routines of this
 * manager, so the end of a scene change can cancel them together.
 */
#include "menus/popups/the_ui_manager.h"

#include "core/replay_files.h"
#include "core/the_data_manager.h"
#include "core/the_event_manager.h"
#include "core/the_weapon_manager.h"
#include "menus/popups/loading.h"
#include "services/the_sound_manager.h"

namespace {

using POP_UP = TheUiManagerEnums::POP_UP;

bool OnlyInBattle(POP_UP popup) {
  return popup == POP_UP::pause || popup == POP_UP::victory || popup == POP_UP::gameover;
}

constexpr int kPopupCanvasOrder = 200;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kSceneSettleSeconds = 0.1f;
constexpr const char* kBlackCameraName = "BlackCamera";
constexpr const char* kBugReportGreeting = "Hi Halvex, \n ...";

}  // namespace

void TheUiManager::Awake() {
  // A manager that fails the claim stops here, and Start leaves early for it too, so the hooks are
  // installed by the claiming one alone.
  if (!instanceClaim_.ClaimForTheRun()) return;
  iTotalPopup = static_cast<int>(LIST_POP_UP.size());
}

void TheUiManager::Start() {
  if (IsDuplicate()) return;
  if (TheWeaponManager::Instance) {
    // The hooks outlive no manager of the run, but a test world may tear them down in any order.
    TheWeaponManager::Instance->SetRewardPresenter([](TheEnumManager::REWARD reward) {
      // The hook looks Instance up at each call and captures nothing, so it does nothing once the
      // manager is gone.
      if (!Instance || !TheDataManager::Instance) return;
      Instance->ShowPopup(POP_UP::reward);
      if (Instance->m_PutOnRewardPopup)
        Instance->m_PutOnRewardPopup(TheDataManager::Instance->GetReward(reward));
    });
  }
  if (TheDataManager::Instance) {
    TheDataManager::Instance->loadMenuScene = [] {
      if (Instance) Instance->LoadScene(SCENE::Menu);
    };
  }
}

void TheUiManager::OnDestroy() {
  instanceClaim_.Release();
}

// Entry i has to be the popup whose value is i, since nothing compares ePopup here. at() throws
// for a value beyond the registry.
engine::SceneObject& TheUiManager::PopupObject(POP_UP popup) const {
  return *LIST_POP_UP.at(static_cast<std::size_t>(popup)).objPopup;
}

void TheUiManager::ShowPopup(POP_UP popup) {
  // Delayed requests pass through here too, so a victory popup that comes due after the battle was
  // left is dropped.
  if (CURRENT_SCENE != SCENE::Gameplay && OnlyInBattle(popup)) return;
  engine::SceneObject& object = PopupObject(popup);
  object.SetActive(true);
  // The loading overlay stays above every popup while it is showing.
  if (PopupObject(POP_UP::loading).ActiveInHierarchy()) {
    object.GetTransform().SetAsLastSibling();
  } else {
    object.GetTransform().SetSiblingIndex(iTotalPopup - 1);
  }
  // Posted on every call, even when the popup was already showing.
  if (popup != POP_UP::loading) TheEventManager::PostEvent_OnShowPopup(popup);
}

void TheUiManager::ShowPopup(POP_UP popup, float timedelay) {
  StartRoutine(IeShowPop(popup, timedelay));
}

engine::Routine TheUiManager::IeShowPop(POP_UP popup, float timedelay) {
  co_await engine::Seconds(timedelay);
  ShowPopup(popup);
}

void TheUiManager::HidePopup(POP_UP popup) {
  PopupObject(popup).SetActive(false);
  if (popup != POP_UP::loading) TheEventManager::PostEvent_OnHidePopup(popup);
}

void TheUiManager::HideAll() {
  for (int i = 0; i < iTotalPopup; ++i) {
    const PopUp& entry = LIST_POP_UP[static_cast<std::size_t>(i)];
    // The loading popup has to stay, because IeLoadScene calls this while it covers the screen.
    if (entry.ePopup != POP_UP::loading) entry.objPopup->SetActive(false);
  }
}

bool TheUiManager::isShowing() const {
  for (const PopUp& entry : LIST_POP_UP) {
    if (entry.ePopup != POP_UP::loading && entry.objPopup->ActiveInHierarchy()) return true;
  }
  return false;
}

bool TheUiManager::isShowing(POP_UP popup) const {
  return PopupObject(popup).ActiveInHierarchy();
}

TheUiManager::POP_UP TheUiManager::TopmostPopup() const {
  POP_UP topmost = POP_UP::loading;
  // Starting at -1 lets a popup at sibling index 0 win. With popups at 4 and 11 the one at 11 is
  // returned. Comparing indices only makes sense while the popups share one parent.
  int topIndex = -1;
  for (const PopUp& entry : LIST_POP_UP) {
    if (entry.ePopup == POP_UP::loading || !entry.objPopup->ActiveInHierarchy()) continue;
    const int index = entry.objPopup->GetTransform().GetSiblingIndex();
    if (index > topIndex) {
      topIndex = index;
      topmost = entry.ePopup;
    }
  }
  return topmost;
}

void TheUiManager::LoadScene(SCENE scene) {
  // A request during a scene change is dropped, not queued.
  if (bLoadingScene) return;
  const std::string name(ToString(scene));
  // Checked before any state changes: an unknown scene leaves bLoadingScene clear, so later
  // requests still work.
  if (!GetWorld().HasScene(name)) {
    GetWorld().log.Error("Scene \"" + name + "\" is not part of this build; staying here.");
    return;
  }
  // Set before the fade, so ShowPopup follows the new scene's rules at once. On the way from
  // Gameplay to Menu, a late gameover popup is already refused.
  CURRENT_SCENE = scene;
  bLoadingScene = true;
  StartRoutine(IeLoadScene(scene));
}

engine::Routine TheUiManager::IeLoadScene(SCENE scene) {
  ShowPopup(POP_UP::loading);
  Loading::Instance->Setup(Loading::FADE::fade_in);
  // A popup may have stopped game time, and the next scene must not begin frozen. The waits here
  // count real seconds, so they do not depend on the scale.
  GetWorld().time.SetScale(1.0f);
  co_await engine::RealSeconds(kFadeInSeconds);

  // The old popups go only after the fade-in time, so they do not vanish in plain sight.
  HideAll();
  GetWorld().LoadScene(std::string(ToString(scene)));
  co_await engine::RealSeconds(kSceneSettleSeconds);

  ShowPopup(POP_UP::loading);
  Loading::Instance->Setup(Loading::FADE::face_out);
  bLoadingScene = false;
  TheEventManager::PostEvent_OnStartNewScene();
  // Delayed popups asked for by the old scene must not open in the new one.
  StopAllRoutines();
}

void TheUiManager::LoadLink(const std::string& link) {
  GetWorld().links.OpenUrl(link);
}

void TheUiManager::ReportEmail() {
  const InfoGame& info = TheDataManager::Instance->GAME_INFO;
  std::string body = kBugReportGreeting;
  // The last battle's recording lets a developer see what went wrong.
  const std::filesystem::path dataDir = GetWorld().preferences.File().parent_path();
  // With no data folder, or no replay in it, the mail holds only the greeting.
  if (const auto battle = dataDir.empty() ? std::nullopt : NewestReplay(dataDir))
    body += "\n Last battle: replays/" + battle->filename().string();
  LoadLink("mailto:" + info.strEmailReport + "?subject=" + info.NAME_GAME + ": Bug Report" +
           "&body=" + body);
}

engine::Rect ViewportFor16By9(float screenWidth, float screenHeight) {
  const float aspect = screenWidth / screenHeight;
  if (aspect > engine::Camera::kAspect) {
    const float w = (screenHeight * 16.0f / 9.0f) / screenWidth;
    return {(1.0f - w) * 0.5f, 0.0f, w, 1.0f};
  }
  if (aspect < engine::Camera::kAspect) {
    const float h = (screenWidth * 9.0f * 0.0625f) / screenHeight;
    return {0.0f, (1.0f - h) * 0.5f, 1.0f, h};
  }
  return {0.0f, 0.0f, 1.0f, 1.0f};
}

bool TheUiManager::BackClosesTopmost() {
  if (bLoadingScene) return true;                       // the screen is on its way out
  if (GetWorld().input.PointerCaptured()) return true;  // an ad is running
  // False leaves the key to the caller, for whatever back means in that scene.
  if (!isShowing()) return false;
  const POP_UP topmost = TopmostPopup();
  const bool answeredByItsButtons = topmost == POP_UP::victory || topmost == POP_UP::gameover ||
                                    topmost == POP_UP::reward || topmost == POP_UP::loading;
  // The key counts as used although nothing closes, so the scene behind does not act on it.
  if (answeredByItsButtons) return true;
  if (TheSoundManager::Instance)
    TheSoundManager::Instance->PlaySound(TheSoundManager::SOUND::ui_click_back);
  HidePopup(topmost);
  return true;
}

void TheUiManager::SetCameraForPopupCanvas(engine::Camera& camera) {
  m_CanvasOfPopup->sortingOrder = kPopupCanvasOrder;
  const engine::Vector2 screen = camera.ScreenSize();
  camera.SetNormalizedViewport(ViewportFor16By9(screen.x, screen.y));
  if (screen.x / screen.y != engine::Camera::kAspect) CreateBackgroundCamera();
}

void TheUiManager::CreateBackgroundCamera() {
  engine::SceneObject* existing = GetWorld().Find(kBlackCameraName);
  // An active background camera is reused, so repeated calls in one scene do not pile up copies.
  if (existing && existing->ActiveInHierarchy()) return;
  if (!m_BlackCamera.Valid()) return;
  engine::SceneObject& clone = GetWorld().Instantiate(m_BlackCamera);
  // The search above goes by this name, so the clone has to carry it.
  clone.SetName(kBlackCameraName);
}

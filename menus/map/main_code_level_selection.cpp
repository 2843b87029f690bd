/*
 * Runs the level map: picks the page to open on, fills its buttons after a short delay and answers
 * presses. Start wires the buttons and loads the zombie list; a page change goes through InitMap,
 * which hides the ray and leaves the rest to a routine. The difficulty popup reads the current
 * level from the player's data, so that must be set before SetActiveDifficuftPopup(true), and
 * writes the chosen difficulty back there. Handlers tell buttons apart by pointer and do nothing
 * while the tutorial withholds input.
 */
#include "menus/map/main_code_level_selection.h"

#include <cmath>
#include <string>

#include "core/catalogues.h"
#include "core/the_data_manager.h"
#include "engine/world.h"
#include "menus/map/button_level.h"
#include "menus/map/level_briefing.h"
#include "menus/popups/popup_actions.h"
#include "menus/popups/the_ui_manager.h"
#include "services/the_ads_manager.h"

namespace {

using SOUND = TheSoundManagerEnums::SOUND;
using POP_UP = TheUiManagerEnums::POP_UP;
using SCENE = TheUiManagerEnums::SCENE;
using NOTE = NoteEnums::NOTE;
using DIFFICUFT = TheEnumManager::DIFFICUFT;
using namespace popup_actions;

// From this level (0-based) on, entering the map shows the once-a-run full-screen advert.
constexpr int kFirstLevelWithAdvert = 4;

// Dereferences the manager unchecked, so code that may run without one tests Instance first, as
// Awake does.
TheDataManager& Data() {
  return *TheDataManager::Instance;
}

ThePlayerData& Player() {
  return Data().THE_DATA_PLAYER;
}

bool DebugMode() {
  return Data().eMode == TheDataManager::MODE::Debug;
}

// A button whose target graphic is not an Image keeps its look.
void SetFace(engine::Button& button, const engine::Sprite& face) {
  if (auto* image = engine::ComponentAs<engine::Image>(button.targetGraphic)) image->sprite = face;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The screen

void MainCode_LevelSelection::Awake() {
  instanceClaim_.Claim();
  if (TheUiManager::Instance) TheUiManager::Instance->SetCameraForPopupCanvas(GetWorld().camera);
  const int totalLevels = TheDataManager::Instance ? Data().TOTAL_LEVEL_IN_GAME : 45;
  // Rounds up so that a partly filled last page counts: 45 levels give 3 pages, 46 would give 4.
  iTotalMap = static_cast<int>(
      std::ceil(static_cast<float>(totalLevels) / static_cast<float>(kLevelsPerPage)));
  const int entries = TheDataManager::Instance ? static_cast<int>(Player().LIST_STAR.size()) : 0;
  // Opens on the page that the number of LIST_STAR entries points to: 14 gives page 0, 15 gives
  // page 1. With 45 the division gives 3, past the end, so it is held to the last page, 2.
  iIndexOfMap = std::min(entries / kLevelsPerPage, iTotalMap - 1);
}

void MainCode_LevelSelection::Start() {
  if (TheDataManager::Instance && Player().iCurrentLevel >= kFirstLevelWithAdvert &&
      TheAdsManager::Instance)
    TheAdsManager::Instance->ShowFullAdsOneTimeInGame();
  // The loop's pointer is captured by value because the handler outlives the loop.
  for (engine::Button* button :
       {buMapNext, buMapBack, buShop, buVideoReward, buSetting, buUpgrade, buBugReport})
    button->AddListener([this, button] { SetButton(*button); });
  // Must be known before a page is filled: it is both the loop's limit and the number of levels a
  // page advances by.
  iTotalLevelButton = GROUP_LEVEL_BUTTONS->ChildCount();
  zombies_ = LoadZombies(GetWorld().resources);
  InitMap(iIndexOfMap);
  txtTotalStar->text = std::to_string(Player().GetTotalStar());
  m_DifficuftPopup.Init(*this);
  CheckIn(kCheckInDelay);
}

void MainCode_LevelSelection::Update() {
  vEuler.z -= kRaySpinPerFrame;
  tranRay->localRotation = vEuler.z;
  if (GetWorld().input.KeyDown(engine::Key::Back)) HandleBack();
}

void MainCode_LevelSelection::OnDestroy() {
  instanceClaim_.Release();
}

void MainCode_LevelSelection::HandleBack() {
  TheUiManager* ui = TheUiManager::Instance;
  // Registered popups lie above this scene's own, so they get the key first; one press closes one
  // thing.
  if (!ui || ui->BackClosesTopmost()) return;
  if (POPUP_DIFFICUFT->ActiveSelf()) {
    Play(SOUND::ui_click_back);
    SetActiveDifficuftPopup(false);
  } else {
    Play(SOUND::ui_click_back);
    ui->LoadScene(SCENE::Menu);
  }
}

void MainCode_LevelSelection::InitMap(int index) {
  // Moved away at once, before the delay, so the ray does not linger on a button of the old page.
  tranRay->localPosition = kRayAway;
  StartRoutine(IeInitMap(index));
}

engine::Routine MainCode_LevelSelection::IeInitMap(int index) {
  co_await engine::RealSeconds(kPageFillDelay);
  for (int i = 0; i < iTotalLevelButton; ++i) {
    engine::Transform& child = GROUP_LEVEL_BUTTONS->GetChild(i);
    ButtonLevel* button = child.Object().GetComponent<ButtonLevel>();
    // Levels are numbered across pages from 0: on page 1, button 3 becomes 15 * 1 + 3 = 18.
    button->Init(iTotalLevelButton * index + i);
    // Marks an unlocked level without stars. Should several qualify, the last wins; with none on
    // this page the ray stays out of sight.
    if (button->Unlock && button->iStar < 1) tranRay->localPosition = child.localPosition;
  }
  txtCountMap->text = std::to_string(index + 1) + "/" + std::to_string(iTotalMap);
  const std::size_t page = static_cast<std::size_t>(index);
  // A page beyond the lists keeps the previous picture and name.
  if (imaBoard && page < SPRITE_OF_PAGE.size()) imaBoard->sprite = SPRITE_OF_PAGE[page];
  if (txtPageName && page < LIST_PAGE_NAME.size()) txtPageName->text = LIST_PAGE_NAME[page];
  if (m_animatorOfLevelBoard) m_animatorOfLevelBoard->Play(0);
}

void MainCode_LevelSelection::SetActiveDifficuftPopup(bool active) {
  POPUP_DIFFICUFT->SetActive(active);
  if (active) m_DifficuftPopup.ShowInfo(GetWorld(), zombies_);
}

void MainCode_LevelSelection::CheckIn(float timedelay) {
  StartRoutine(IeShowCheckIn(timedelay));
}

engine::Routine MainCode_LevelSelection::IeShowCheckIn(float timedelay) {
  co_await engine::RealSeconds(timedelay);
  // Asked after the wait, so the answer reflects the player's data at the moment the popup would
  // open.
  if (!TheDataManager::Instance || !Player().IsReadyToGetCheckIn(GetWorld().calendar.Today()))
    co_return;
  Play(SOUND::ui_wood_board);
  ShowPopup(POP_UP::check_in);
}

void MainCode_LevelSelection::SetButton(engine::Button& button) {
  if (!TheDataManager::TutorialAllowsInput()) return;
  Play(&button == buMapBack ? SOUND::ui_click_back : SOUND::ui_click_next);
  if (&button == buMapNext) {
    // Pages wrap around: with three, next from 2 leads to 0 and back from 0 leads to 2.
    iIndexOfMap = iIndexOfMap + 1 >= iTotalMap ? 0 : iIndexOfMap + 1;
    InitMap(iIndexOfMap);
  } else if (&button == buMapBack) {
    iIndexOfMap = iIndexOfMap - 1 < 0 ? iTotalMap - 1 : iIndexOfMap - 1;
    InitMap(iIndexOfMap);
  } else if (&button == buShop) {
    ShowPopup(POP_UP::shop);
  } else if (&button == buVideoReward) {
    ShowPopup(POP_UP::video_reward);
  } else if (&button == buSetting) {
    ShowPopup(POP_UP::setting);
  } else if (&button == buUpgrade) {
    LoadScene(SCENE::Upgrade);
  } else if (&button == buBugReport) {
    ReportEmail();
  }
}

// ---------------------------------------------------------------------------------------------
// The difficulty popup

void MainCode_LevelSelection::DifficuftPopup::Init(MainCode_LevelSelection& screen) {
  // Call once: a second call would register the handlers again. They hold references to the popup
  // and the screen, which live together, the popup being a member of the screen.
  for (engine::Button* button : {buClose, buEasy, buNormal, buNightmare, buStart})
    button->AddListener([this, &screen, button] { SetButton(screen, *button); });
}

void MainCode_LevelSelection::DifficuftPopup::ShowInfo(engine::World& world,
                                                       const std::vector<ZombieData>& zombies) {
  ThePlayerData& player = Player();
  txtLevel->text = "LEVEL " + std::to_string(player.iCurrentLevel + 1);
  // Read before the faces and the choice are set, since both depend on it.
  iCurrentStar = player.GetStar(player.iCurrentLevel);
  StateOfDifficuftButton();
  // Preselects the hardest difficulty the stars have opened, replacing whatever was chosen before.
  if (iCurrentStar == 2 || iCurrentStar == 3) {
    Choose(DIFFICUFT::nightmare, *buNightmare);
  } else if (iCurrentStar == 1) {
    Choose(DIFFICUFT::normal, *buNormal);
  } else {
    Choose(DIFFICUFT::easy, *buEasy);
  }
  imaStarOfLevel->sprite = GetSpriteOfStar(iCurrentStar);
  // The level index counts from 0 and the files from 1: index 4 loads Level_5.
  const LevelData level = LoadLevelData(
      world.resources, "Levels/Configs/Level_" + std::to_string(player.iCurrentLevel + 1));
  sprBackgroundLevel->sprite = engine::Sprite(level.sprBackground);
  sprFrameBackground->sprite = engine::Sprite(level.sprBackgroundFrame);
  // An empty frame would be drawn as a plain panel over the preview.
  sprFrameBackground->Object().SetActive(!level.sprBackgroundFrame.empty());
  if (txtBriefing) txtBriefing->text = LevelBriefing(level, zombies);
}

void MainCode_LevelSelection::DifficuftPopup::StateOfDifficuftButton() {
  if (iCurrentStar > 3) return;
  // These limits must agree with those in SetButton: one star opens normal, two open nightmare.
  SetFace(*buNormal, iCurrentStar >= 1 ? sprButton_Normal : sprButton_Normal_lock);
  SetFace(*buNightmare, iCurrentStar >= 2 ? sprButton_Nightmare : sprButton_Nightmare_lock);
}

engine::Sprite MainCode_LevelSelection::DifficuftPopup::GetSpriteOfStar(int star) const {
  if (star < 1) return SPRITE_OF_ZERO_STAR;
  // Three stars read entry 2; a count beyond the list makes at() throw.
  return LIST_STAR_SPRITE.at(static_cast<std::size_t>(star - 1));
}

void MainCode_LevelSelection::DifficuftPopup::Choose(DIFFICUFT difficulty, engine::Button& button) {
  // Takes effect immediately, so closing the popup does not undo it. The frame can copy the
  // button's local position because both are children of the same panel.
  Player().CURRENT_DIFFICUFT = difficulty;
  m_tranOfButtonChoose->localPosition = button.Object().GetTransform().localPosition;
}

void MainCode_LevelSelection::DifficuftPopup::SetButton(MainCode_LevelSelection& screen,
                                                        engine::Button& button) {
  if (!TheDataManager::TutorialAllowsInput()) return;
  engine::Log& log = screen.GetWorld().log;
  // A locked difficulty says why, and the choice stays as it was.
  auto openWith = [&](int stars, DIFFICUFT difficulty) {
    // The comparison is strict: normal passes 0 and so needs one star, nightmare passes 1 and
    // needs two. Debug mode lets the choice through though the face still shows the lock.
    if (iCurrentStar > stars || DebugMode()) {
      Play(SOUND::ui_click_next);
      Choose(difficulty, button);
      return;
    }
    Play(SOUND::ui_cannot);
    ShowNote(NOTE::no_enought_star);
    log.Debug("LOCKED");
  };
  if (&button == buClose) {
    Play(SOUND::ui_click_back);
    screen.SetActiveDifficuftPopup(false);
  } else if (&button == buEasy) {
    Play(SOUND::ui_click_next);
    Choose(DIFFICUFT::easy, button);
  } else if (&button == buNormal) {
    openWith(0, DIFFICUFT::normal);
  } else if (&button == buNightmare) {
    openWith(1, DIFFICUFT::nightmare);
  } else if (&button == buStart) {
    log.Debug("START");
    Play(SOUND::sfx_gun_shotgun);
    // Nothing is handed over here, as Choose has already stored the difficulty in the player's
    // data.
    LoadScene(SCENE::Weapon);
  }
}

/*
 * Runs the state of a battle: loads the level, answers buttons, keys and popup events, and shows
 * waves, shells and bosses on the HUD. Showing a popup stops game time and sets the pause status;
 * hiding the last one brings back the chosen speed and the playing status. SetGameStartus carries
 * out the endings and lets only one of them happen. The chosen speed outlives a pause in
 * fastForward_, and the running speed outlives the Space freeze in fTimeScale. The event handlers
 * work between OnEnable and OnDisable, which must list the same subscriptions.
 */
#include "battle/main_code_gameplay.h"

#include <algorithm>
#include <sstream>

#include "battle/arms/soldier.h"
#include "battle/enemies/zombie.h"
#include "battle/scene/the_level.h"
#include "core/definitions.h"
#include "core/the_data_manager.h"
#include "core/the_event_manager.h"
#include "engine/world.h"
#include "menus/popups/the_ui_manager.h"
#include "services/music_manager.h"
#include "services/the_sound_manager.h"

namespace {

using SOUND = TheSoundManagerEnums::SOUND;
using POP_UP = TheUiManagerEnums::POP_UP;

void PlaySound(SOUND sound) {
  if (TheSoundManager::Instance) TheSoundManager::Instance->PlaySound(sound);
}

// A new random track: the music is stopped and started again.
void RestartMusic() {
  if (!MusicManager::Instance) return;
  MusicManager::Instance->Stop();
  MusicManager::Instance->Play();
}

// Streaming prints 1 as "1" and 0.5 as "0.5"; std::to_string would pad both to six decimals.
std::string FormatScale(float scale) {
  std::ostringstream text;
  text << scale;
  return text.str();
}

// With no soldier on the field the defence counts as used up, 0.
float DefenseLeft() {
  return Soldier::Instance ? Soldier::Instance->DEFENSE_MANAGER.GetFactorDefense() : 0.0f;
}

// A zombie whose DATA is null counts as an ordinary one, so the boss bar is left alone.
bool IsBoss(const Zombie& zombie) {
  return zombie.DATA && zombie.DATA->bIsBoss;
}

}  // namespace

// Null while no controller holds Instance.
BattleState* BattleState::Current() {
  return MainCode_Gameplay::Instance;
}

void MainCode_Gameplay::Awake() {
  engine::World& world = GetWorld();
  world.time.SetTargetFrameRate(kTargetFrameRate);
  instanceClaim_.Claim();
  if (TheUiManager::Instance) TheUiManager::Instance->SetCameraForPopupCanvas(world.camera);
  RestartMusic();
  m_BossHpBar.Init();
  m_ZombieWaveBar.Init();
  // With no data manager the mode counts as release, so the test label is hidden unless another
  // mode is explicitly set.
  const bool release =
      !TheDataManager::Instance || TheDataManager::Instance->eMode == TheDataManager::MODE::Release;
  if (txtTestMode && release) txtTestMode->Object().SetActive(false);
  // The preference holds the speed as a whole number, 1 or 2; any value other than 2 reads as
  // normal speed.
  fastForward_ = world.preferences.GetInt(kSpeedKey, 1) == static_cast<int>(kFastSpeed);
}

void MainCode_Gameplay::Start() {
  // iCurrentLevel counts from 0 and the templates from 1: a stored 4 loads "Levels/Level_5".
  const int level =
      TheDataManager::Instance ? TheDataManager::Instance->THE_DATA_PLAYER.iCurrentLevel + 1 : 1;
  LoadLevel(level);
  if (objLastWave) objLastWave->SetActive(false);
  // Comes after LoadLevel, because the number of waves is read from TheLevel, and after
  // objLastWave is hidden, because this call may show it again.
  HandleShowTextWave();
  for (engine::Button* button : {buPause, buResetGun, buCallSupport, buFastForward})
    if (button) button->AddListener([this, button] { SetButtonUI(*button); });
  // Empties the hand-off, so that the defence fraction of an earlier victory cannot be taken for
  // this battle's.
  if (TheUiManager::Instance) TheUiManager::Instance->m_VictoryHandOff = {};
  GetWorld().time.SetScale(GameSpeed());
  ShowFastForward();
  SetGameStartus(GAME_STATUS::playing);
}

void MainCode_Gameplay::Update() {
  engine::World& world = GetWorld();
  // Only time in play is counted; a pause adds nothing.
  if (IsPlaying()) fPlayedSeconds += world.time.RealDelta();
  if (world.input.LeftTheGame()) PauseBehindThePopup();
  if (world.input.KeyDown(engine::Key::Back)) HandleBack();
  if (!world.input.KeyDown(engine::Key::Space)) return;
  // A developer's freeze: stops and restarts time without touching the battle state.
  if (world.time.Scale() == 0.0f) {
    world.time.SetScale(fTimeScale);
  } else {
    // The running speed is saved before time stops, so under fast-forward the next press brings
    // back 2 and not 1.
    fTimeScale = world.time.Scale();
    world.time.SetScale(0.0f);
  }
  if (objFrozen) objFrozen->SetActive(world.time.Scale() == 0.0f);
}

// Each subscription holds this object's address, so each needs its counterpart in OnDisable; one
// left over could call a controller that is gone.
void MainCode_Gameplay::OnEnable() {
  TheEventManager::OnStartNewWave.Subscribe<&MainCode_Gameplay::HandleShowTextWave>(this);
  TheEventManager::OnShowPopup.Subscribe<&MainCode_Gameplay::HandlePauseGame>(this);
  TheEventManager::OnHidePopup.Subscribe<&MainCode_Gameplay::HandleResumeGame>(this);
  TheEventManager::OnChangedWeapon.Subscribe<&MainCode_Gameplay::HandleChangedWeapon>(this);
  TheEventManager::OnZombieBorn.Subscribe<&MainCode_Gameplay::HandleZombieBorn>(this);
  TheEventManager::OnZombieDie.Subscribe<&MainCode_Gameplay::HandleZombieDie>(this);
}

void MainCode_Gameplay::OnDisable() {
  // The battle's spending (rounds, supports) is kept whether it was won, lost or left.
  if (TheDataManager::Instance) TheDataManager::Instance->SaveDataPlayer();
  TheEventManager::OnStartNewWave.Unsubscribe<&MainCode_Gameplay::HandleShowTextWave>(this);
  TheEventManager::OnShowPopup.Unsubscribe<&MainCode_Gameplay::HandlePauseGame>(this);
  TheEventManager::OnHidePopup.Unsubscribe<&MainCode_Gameplay::HandleResumeGame>(this);
  TheEventManager::OnChangedWeapon.Unsubscribe<&MainCode_Gameplay::HandleChangedWeapon>(this);
  TheEventManager::OnZombieBorn.Unsubscribe<&MainCode_Gameplay::HandleZombieBorn>(this);
  TheEventManager::OnZombieDie.Unsubscribe<&MainCode_Gameplay::HandleZombieDie>(this);
}

void MainCode_Gameplay::OnDestroy() {
  instanceClaim_.Release();
}

// Stores the new status and does what belongs to it: an ending posts its event and asks for its
// popup after a delay. Game time is not changed here; the popup handlers see to that.
void MainCode_Gameplay::SetGameStartus(GAME_STATUS status) {
  // A repeat is dropped, such as the pause HandlePauseGame asks for when PauseBehindThePopup has
  // already set it.
  if (eGameStatus == status) return;
  // A battle ends once: a zombie bullet landing after the last kill does not undo the victory.
  const bool ending = status == GAME_STATUS::victory || status == GAME_STATUS::gameover;
  if (ending && ended_) return;
  // Once set, ended_ stays set. It is needed beside eGameStatus because the status moves on after
  // an ending: victory, then pause when the popup shows, and a late gameover would find nothing in
  // the status to stop it.
  ended_ = ended_ || ending;
  eGameStatus = status;
  engine::World& world = GetWorld();
  switch (status) {
    case GAME_STATUS::victory:
      world.log.Debug("VICTORY");
      TheEventManager::PostEvent_OnGameWin();
      if (TheUiManager::Instance) {
        // Filled in before ShowPopup, so the fraction is in place whenever the popup reads it.
        TheUiManager::Instance->m_VictoryHandOff = {.defenseLeftFraction = DefenseLeft()};
        TheUiManager::Instance->ShowPopup(POP_UP::victory, kVictoryPopupDelay);
      }
      break;
    case GAME_STATUS::gameover:
      world.log.Debug("GAME OVER");
      TheEventManager::PostEvent_OnGameover();
      if (TheUiManager::Instance)
        TheUiManager::Instance->ShowPopup(POP_UP::gameover, kGameoverPopupDelay);
      break;
    case GAME_STATUS::resume:
      // resume is a request and not a lasting status: it is stored as playing, which
      // PauseBehindThePopup tests for.
      eGameStatus = GAME_STATUS::playing;
      break;
    default:
      break;
  }
  world.log.Debug("TIME SCALE: " + FormatScale(world.time.Scale()));
}

// A battle in play that the player leaves (the pause button, the back key, a call, another
// window) waits behind the pause popup until its Resume.
void MainCode_Gameplay::PauseBehindThePopup() {
  // A second request finds the status already at pause and brings no second popup; after an ending
  // there is nothing left to pause.
  if (eGameStatus != GAME_STATUS::playing) return;
  // Only the status changes here. Time is stopped by HandlePauseGame, when the popup's show event
  // arrives.
  eGameStatus = GAME_STATUS::pause;
  if (TheUiManager::Instance) TheUiManager::Instance->ShowPopup(POP_UP::pause);
}

// The back key closes the popup on top (the pause popup's close is its Resume); with no popup it
// pauses.
void MainCode_Gameplay::HandleBack() {
  TheUiManager* ui = TheUiManager::Instance;
  // True from BackClosesTopmost means that a popup has taken the key, so it must not pause the
  // battle as well.
  if (!ui || ui->BackClosesTopmost()) return;
  if (IsPlaying()) PlaySound(SOUND::ui_click_next);
  PauseBehindThePopup();
}

// Start gives each button a listener that passes the button itself; it is told apart here by
// comparing its address with the HUD references.
void MainCode_Gameplay::SetButtonUI(engine::Button& button) {
  if (!TheDataManager::TutorialAllowsInput()) return;
  if (&button == buPause) {
    // Tested here as well as in PauseBehindThePopup, so that a tap that pauses nothing makes no
    // click.
    if (eGameStatus != GAME_STATUS::playing) return;
    PlaySound(SOUND::ui_click_next);
    PauseBehindThePopup();
  } else if (&button == buResetGun) {
    TheEventManager::PostEvent_OnResetMagazinBullet();
  } else if (&button == buFastForward) {
    PlaySound(SOUND::ui_click_next);
    SetFastForward(!fastForward_);
  } else if (&button == buCallSupport) {
    PlaySound(SOUND::ui_click_next);
    // The two panels swap places, and a missing support panel counts as hidden. With supports
    // hidden, showSupport is true: they open, the guns close and the button takes the guns' face.
    const bool showSupport = !(PANEL_SUPPORT && PANEL_SUPPORT->ActiveSelf());
    if (PANEL_SUPPORT) PANEL_SUPPORT->SetActive(showSupport);
    if (PANEL_WEAPON) PANEL_WEAPON->SetActive(!showSupport);
    if (auto* face = engine::ComponentAs<engine::Image>(buCallSupport->targetGraphic))
      face->sprite = engine::Sprite(showSupport ? kShowGunsFace : kShowSupportsFace);
  }
}

void MainCode_Gameplay::SetFastForward(bool on) {
  // The flag changes first because each GameSpeed() below reads it; switching on stores 2 in the
  // preferences.
  fastForward_ = on;
  engine::World& world = GetWorld();
  world.preferences.SetInt(kSpeedKey, static_cast<int>(GameSpeed()));
  // A pause or the developer's freeze keeps time stopped; the new pace comes with the resume.
  if (IsPlaying() && world.time.Scale() > 0.0f) world.time.SetScale(GameSpeed());
  // Also changes the speed the Space freeze gives back: frozen at 1 and then switched to fast, the
  // battle restarts at 2.
  if (fTimeScale > 0.0f) fTimeScale = GameSpeed();
  ShowFastForward();
}

// Start calls this too, so the button shows the saved choice before the first tap.
void MainCode_Gameplay::ShowFastForward() {
  static constexpr engine::Color kOff{0.55f, 0.55f, 0.6f, 1.0f};
  if (buFastForward && buFastForward->targetGraphic)
    buFastForward->targetGraphic->color = fastForward_ ? engine::Color::White() : kOff;
}

void MainCode_Gameplay::LoadLevel(int n) {
  engine::World& world = GetWorld();
  engine::Template level = world.GetTemplate("Levels/Level_" + std::to_string(n));
  if (!level.Valid()) level = world.GetTemplate("Levels/Level_1");
  // With neither template objLevel stays null, and the wave counter reads "WAVE: 0/0".
  if (!level.Valid()) return;
  objLevel = &world.Instantiate(level);
}

std::string MainCode_Gameplay::WaveText(int w, int n) {
  // The index counts from 0 and the text from 1: w = 2 of n = 10 gives "WAVE: 3/10", and w = -1
  // gives "WAVE: 0/10".
  const int shown = w < 0 ? 0 : w + 1;
  return "WAVE: " + std::to_string(shown) + "/" + std::to_string(n);
}

void MainCode_Gameplay::HandleShowTextWave() {
  const int w = TheLevel::Instance ? TheLevel::Instance->iCurrentWave : -1;
  const int n = TheLevel::Instance ? TheLevel::Instance->LEVEL_DATA.iTotalWave : 0;
  // The test for -1 matters when there are no waves: with n = 0, n - 1 is -1 too, and the
  // last-wave sign would show before anything had begun.
  if (w != -1 && w == n - 1) {
    PlaySound(SOUND::sfx_drum);
    if (objLastWave) objLastWave->SetActive(true);
    RestartMusic();
  }
  if (txtWave) txtWave->text = WaveText(w, n);
}

void MainCode_Gameplay::HandlePauseGame(TheUiManagerEnums::POP_UP popup) {
  // The loading popup is no pause. HandleResumeGame skips it as well, so its closing cannot
  // restart time.
  if (popup == POP_UP::loading) return;
  GetWorld().time.SetScale(0.0f);
  SetGameStartus(GAME_STATUS::pause);
}

void MainCode_Gameplay::HandleResumeGame(TheUiManagerEnums::POP_UP popup) {
  if (popup == POP_UP::loading) return;
  if (TheUiManager::Instance && TheUiManager::Instance->isShowing()) return;
  GetWorld().time.SetScale(GameSpeed());
  SetGameStartus(GAME_STATUS::resume);
}

void MainCode_Gameplay::HandleChangedWeapon(GunData* gun) {
  if (!gun) return;
  m_WeaponShell.ChangeShell(engine::Sprite(gun->spriteOfWeaponShell));
  // The held gun's own magazine count arrives with the gun itself (it shows its bar when it
  // comes into hand); a gun without ammunition shows an empty magazine.
  if (gun->DATA().iCurrentAmmo <= 0) m_WeaponShell.ShowBar(0.0f);
}

void MainCode_Gameplay::HandleZombieBorn(Zombie& zombie) {
  if (IsBoss(zombie)) m_BossHpBar.SetActive(true);
}

void MainCode_Gameplay::HandleZombieDie(Zombie& zombie) {
  if (IsBoss(zombie)) m_BossHpBar.SetActive(false);
}

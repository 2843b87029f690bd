/*
 * Plays the victory sequence and handles what follows it. OnEnable starts a routine that stores
 * the stars, reveals them, opens the reward popup and at last turns the Continue button white.
 * That colour is also the lock: SetButton ignores Continue while it is anything else. Update
 * meanwhile turns the ray and shrinks each revealed star to its normal size, and OnDisable stops
 * the routine and saves the player.
 */
#include "menus/results/victory.h"

#include <algorithm>
#include <string>

#include "core/the_data_manager.h"
#include "engine/world.h"
#include "menus/popups/popup_actions.h"
#include "menus/popups/the_ui_manager.h"
#include "menus/results/victory_reward.h"

namespace {

using SOUND = TheSoundManagerEnums::SOUND;
using POP_UP = TheUiManagerEnums::POP_UP;
using namespace popup_actions;

// Each star lands with a heavier gun than the one before.
constexpr SOUND kStarSounds[3] = {SOUND::sfx_gun_ak, SOUND::sfx_gun_ar15, SOUND::sfx_gun_shotgun};
// A revealed star pops in this much larger and settles back within a moment.
constexpr float kStarPopScale = 1.6f;
// From 1.6 down to 1.0 at this rate takes 0.6 / 4 = 0.15 seconds.
constexpr float kStarSettlePerSecond = 4.0f;

}  // namespace

TheEnumManager::REWARD Victory::VictoryRewardOf(TheEnumManager::DIFFICUFT difficulty) {
  switch (difficulty) {
    case TheEnumManager::DIFFICUFT::easy:
      return TheEnumManager::REWARD::victory_gem_easy;
    case TheEnumManager::DIFFICUFT::normal:
      return TheEnumManager::REWARD::victory_gem_normal;
    case TheEnumManager::DIFFICUFT::nightmare:
      return TheEnumManager::REWARD::victory_gem_nightmate;
  }
  // A value outside the three difficulties gets the easy reward.
  return TheEnumManager::REWARD::victory_gem_easy;
}

bool Victory::IsRateLevel(int iCurrentLevel) {
  // The index is 0-based: 3 is level 4 and passes, as (3 + 1) % 4 is 0. The lower bound keeps out
  // -1, which would pass the remainder test too.
  return iCurrentLevel >= 1 && (iCurrentLevel + 1) % kRateEveryLevels == 0;
}

void Victory::Start() {
  buContinue->AddListener([this] { SetButton(*buContinue); });
  buRate->AddListener([this] { SetButton(*buRate); });
}

void Victory::OnEnable() {
  // Each opening may ask for a rating once again.
  bShowRate = false;
  Play(SOUND::ui_wood_board);
  StopMusic();
  Play(SOUND::ui_victory);
  StartRoutine(IeVictory());
}

void Victory::Update() {
  vEuler.z -= kRayTurnPerFrame;
  if (m_tranOfRay) m_tranOfRay->localRotation = vEuler.z;
  // Revealed stars settle from their pop-in size; real time, since the battle is paused.
  const float settle = kStarSettlePerSecond * GetWorld().time.RealDelta();
  for (engine::Image* star : LIST_STAR) {
    engine::Vector2& scale = star->Object().GetTransform().localScale;
    // The clamp stops a long frame from shrinking a star below its normal size.
    if (scale.x > 1.0f) scale = engine::Vector2::One() * std::max(1.0f, scale.x - settle);
  }
}

void Victory::OnDisable() {
  // A reveal cut short must not go on to open the reward popup after this one is hidden.
  StopAllRoutines();
  if (TheDataManager::Instance) TheDataManager::Instance->SaveDataPlayer();
}

engine::Routine Victory::IeVictory() {
  // Locks Continue before the first wait. When the routine leaves early just below, it stays
  // locked, so Continue() is not reached without a data manager.
  ContinueImage().color = kContinueInert;
  // Without the player record (a battle built without the Menu's managers) there is nothing
  // to record or reward: the popup shows its frame only.
  if (!TheDataManager::Instance) co_return;
  TheDataManager& data = *TheDataManager::Instance;
  ThePlayerData& player = data.THE_DATA_PLAYER;
  _stars = data.CalculateStar();
  txtLevel->text = "LEVEL " + std::to_string(player.iCurrentLevel + 1);
  // Test builds play every level without touching the player's record.
  if (data.eMode == TheDataManager::MODE::Release) player.SetStar(player.iCurrentLevel, _stars);
  for (engine::Image* star : LIST_STAR)
    star->Object().SetActive(false);
  _reward = data.GetReward(VictoryRewardOf(player.CURRENT_DIFFICUFT));

  co_await engine::RealSeconds(kFirstWait);
  // Three stars take 1.0 + 0.5 + 0.5 + 0.5 + 1.2 = 3.7 seconds until the reward, one star 2.7. Any
  // other count reveals nothing and waits 2.2.
  if (_stars >= 1 && _stars <= 3) {
    co_await engine::RealSeconds(kBeforeStars);
    co_await IeRevealStars(_stars);
  } else {
    co_await engine::RealSeconds(kAfterStars);
  }

  Play(SOUND::ui_wood_board);
  // Shown before SetReward: VictoryReward claims its Instance in Awake, so until the popup has
  // first been shown there is nothing to put the reward on.
  ShowPopup(POP_UP::reward);
  if (VictoryReward::Instance) VictoryReward::Instance->SetReward(_reward);
  ContinueImage().color = engine::Color::White();
}

engine::Routine Victory::IeRevealStars(int stars) {
  for (int i = 0; i < stars; ++i) {
    ShowStar(i);
    const bool last = i + 1 == stars;
    co_await engine::RealSeconds(last ? kAfterStars : kBetweenStars);
  }
}

void Victory::ShowStar(int index) {
  // The index must be 0 to 2; the check on the star count in IeVictory ensures it.
  engine::Image& star = *LIST_STAR.at(static_cast<std::size_t>(index));
  star.Object().SetActive(true);
  star.Object().GetTransform().localScale = engine::Vector2::One() * kStarPopScale;
  Play(kStarSounds[index]);
}

void Victory::SetButton(engine::Button& button) {
  if (&button == buContinue) {
    // Grey while the stars are still being revealed.
    if (ContinueImage().color != engine::Color::White()) return;
    Continue();
  } else if (&button == buRate) {
    Play(SOUND::ui_click_next);
    TheUiManager::Instance->LoadLink(TheDataManager::Instance->GAME_INFO.strLinkLike());
  }
}

void Victory::Continue() {
  StartMusic();
  Play(SOUND::ui_click_next);
  const int level = TheDataManager::Instance->THE_DATA_PLAYER.iCurrentLevel;
  // On a rating level the first tap only opens the rating dialog and stays here; the flag lets the
  // next tap through to the level map.
  if (IsRateLevel(level) && !bShowRate) {
    bShowRate = true;
    ShowPopup(POP_UP::rate);
    return;
  }
  ShowFullAds();
  LoadScene(TheUiManagerEnums::SCENE::LevelSelection);
}

engine::Image& Victory::ContinueImage() const {
  return *buContinue->Object().GetComponent<engine::Image>();
}

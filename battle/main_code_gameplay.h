#pragma once

// Controller of the battle scene: the battle state every actor consults, the level clone, the
// HUD indicators (wave counter, defence bar, boss bar, spawn progress, magazine) and the HUD
// buttons. Any open popup stops game time; closing the last one lets it run again.

#include <string>
#include <string_view>

#include "battle/state/battle_state.h"
#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/run_instance.h"
#include "engine/widgets.h"

class Zombie;
class GunData;

class MainCode_Gameplay final : public engine::Behaviour, public BattleState {
 public:
  static inline MainCode_Gameplay* Instance = nullptr;
  static constexpr int kTargetFrameRate = 60;
  static constexpr float kVictoryPopupDelay = 1.5f;
  static constexpr float kGameoverPopupDelay = 1.0f;
  // The fast-forward the player chose, kept in the preferences: game time runs this many times
  // as fast while the battle plays.
  static constexpr const char* kSpeedKey = "battle_speed";
  static constexpr float kFastSpeed = 2.0f;

  // Authored HUD references (battle/gameplay_layout.cpp); the indicators the actors move
  // are in BattleState.
  engine::Button* buPause = nullptr;
  engine::Button* buResetGun = nullptr;
  // Its face shows the panel a tap brings.
  static constexpr const char* kShowSupportsFace = "sprites/ui/button_round_call_support";
  static constexpr const char* kShowGunsFace = "sprites/ui/button_round_call_guns";
  engine::Button* buCallSupport = nullptr;
  engine::Button* buFastForward = nullptr;  // bright while on, dimmed while off
  engine::SceneObject* PANEL_SUPPORT = nullptr;
  engine::SceneObject* PANEL_WEAPON = nullptr;
  engine::Text* txtWave = nullptr;
  engine::Text* txtTestMode = nullptr;
  engine::SceneObject* objLastWave = nullptr;
  engine::SceneObject* objFrozen = nullptr;  // shown while the Space freeze holds time
  float fTimeScale = 1.0f;

  // The level clone made at start (null when neither level template exists).
  engine::SceneObject* objLevel = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SetGameStartus(GAME_STATUS status) override;
  void SetButtonUI(engine::Button& button);
  void PauseBehindThePopup();
  void HandleBack();
  // 1, or kFastSpeed while the fast-forward is on.
  float GameSpeed() const { return fastForward_ ? kFastSpeed : 1.0f; }
  void SetFastForward(bool on);
  // Clones "Levels/Level_<n>" (n from 1), or "Levels/Level_1" when it is missing.
  void LoadLevel(int n);

  // Event handlers.
  void HandleShowTextWave();
  void HandlePauseGame(TheUiManagerEnums::POP_UP popup);
  void HandleResumeGame(TheUiManagerEnums::POP_UP popup);
  void HandleChangedWeapon(GunData* gun);
  void HandleZombieBorn(Zombie& zombie);
  void HandleZombieDie(Zombie& zombie);

  // The wave counter's text for wave index w (-1 before the first) of n waves.
  static std::string WaveText(int w, int n);

 private:
  void ShowFastForward();

  engine::InstanceClaim<MainCode_Gameplay> instanceClaim_{Instance, *this};
  bool fastForward_ = false;
};

#pragma once

// Controller of the battle scene: the battle state every actor consults, the level clone, the
// HUD indicators (wave counter, defence bar, boss bar, spawn progress, magazine) and the HUD
// buttons. Any open popup stops game time; closing the last one lets it run again.

#include <string>
#include <string_view>

#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/widgets.h"

class Zombie;
class GunData;

// Magazine indicator of the gun in hand: a dark copy of the shell picture under a filled copy.
class WeaponShell {
 public:
  engine::Image* imaShellBlack = nullptr;
  engine::Image* imaBar = nullptr;

  void ChangeShell(const engine::Sprite& sprite);
  // Fill of the bright copy, clamped to 0..1.
  void ShowBar(float factor);
};

class BossHpBar {
 public:
  engine::SceneObject* objBarObject = nullptr;
  engine::Image* imaBar = nullptr;

  void ShowBar(float factor);
  void SetActive(bool active);
  // Full and hidden.
  void Init();
};

class ZombieWaveBar {
 public:
  engine::Slider* m_Sldier = nullptr;

  void UpdateBar(float factor);
  void Init();
};

class MainCode_Gameplay : public engine::Behaviour, public MainCode_GameplayEnums {
 public:
  static inline MainCode_Gameplay* Instance = nullptr;
  static constexpr int kTargetFrameRate = 60;
  static constexpr float kVictoryPopupDelay = 1.5f;
  static constexpr float kGameoverPopupDelay = 1.0f;

  GAME_STATUS eGameStatus = GAME_STATUS::loading;
  INPUT_TYPE eInputType = INPUT_TYPE::shooting;

  // Authored HUD references (battle/gameplay_layout.cpp).
  engine::Button* buPause = nullptr;
  engine::Button* buResetGun = nullptr;
  engine::Button* buCallSupport = nullptr;  // its first child's text shows "1/2" or "2/2"
  engine::SceneObject* PANEL_SUPPORT = nullptr;
  engine::SceneObject* PANEL_WEAPON = nullptr;
  engine::Text* txtWave = nullptr;
  engine::Text* txtTestMode = nullptr;
  engine::Text* txtHp = nullptr;
  engine::Image* imaHpBar = nullptr;
  engine::SceneObject* objLastWave = nullptr;
  WeaponShell m_WeaponShell;
  BossHpBar m_BossHpBar;
  ZombieWaveBar m_ZombieWaveBar;
  float fTimeScale = 1.0f;

  // The level clone made at start (null when neither level template exists).
  engine::SceneObject* objLevel = nullptr;

  ~MainCode_Gameplay() override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SetGameStartus(GAME_STATUS status);
  void ShowHpBar(float factor, std::string_view text);
  void SetButtonUI(engine::Button& button);
  // Clones "Levels/Level_<n>" (n from 1), or "Levels/Level_1" when it is missing.
  void LoadLevel(int n);

  bool IsPlaying() const { return eGameStatus == GAME_STATUS::playing; }

  // Event handlers.
  void HandleShowTextWave();
  void HandlePauseGame(TheUiManagerEnums::POP_UP popup);
  void HandleResumeGame(TheUiManagerEnums::POP_UP popup);
  void HandleChangedWeapon(GunData* gun);
  void HandleZombieBorn(Zombie& zombie);
  void HandleZombieDie(Zombie& zombie);

  // The wave counter's text for wave index w (-1 before the first) of n waves.
  static std::string WaveText(int w, int n);
};

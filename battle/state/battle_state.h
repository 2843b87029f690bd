#pragma once

// What every actor of the battle consults in the battle controller: whether the battle is
// playing, what a touch does now, and the HUD indicators the actors move. The controller
// (battle/main_code_gameplay.h) is the one BattleState; the folders below it see only this, so
// their includes never run up to the controller.

#include <string_view>

#include "core/vocabulary.h"
#include "engine/widgets.h"

// Magazine indicator of the gun in hand: a dark copy of the shell picture under a filled copy,
// the rounds left in the magazine as a number, and a ring that fills while it reloads.
class WeaponShell {
 public:
  engine::Image* imaShellBlack = nullptr;
  engine::Image* imaBar = nullptr;
  engine::Text* txtRounds = nullptr;
  engine::Image* imaReloadRing = nullptr;

  void ChangeShell(const engine::Sprite& sprite);
  // Fill of the bright copy, clamped to 0..1.
  void ShowBar(float factor);
  void ShowRounds(int rounds);
  // The share of the reload done; the ring shows only while it is under way (0 < share < 1).
  void ShowReload(float share);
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

class BattleState : public MainCode_GameplayEnums {
 public:
  // The running battle's controller, or null outside a battle. Defined by the controller, which
  // owns the instance.
  static BattleState* Current();
  // The one question the actors ask before they act.
  static bool BattleIsPlaying() { return Current() && Current()->IsPlaying(); }
  // Won or lost: nothing in flight may land any more.
  static bool BattleHasEnded() { return Current() && Current()->HasEnded(); }

  GAME_STATUS eGameStatus = GAME_STATUS::loading;
  float fPlayedSeconds = 0.0f;  // real seconds the battle has been playing
  INPUT_TYPE eInputType = INPUT_TYPE::shooting;

  // Authored HUD references (battle/gameplay_layout.cpp).
  engine::Text* txtHp = nullptr;
  engine::Image* imaHpBar = nullptr;
  WeaponShell m_WeaponShell;
  BossHpBar m_BossHpBar;
  ZombieWaveBar m_ZombieWaveBar;

  bool IsPlaying() const { return eGameStatus == GAME_STATUS::playing; }
  bool HasEnded() const { return ended_; }
  // Victory and game over open their popups: the controller's rule.
  virtual void SetGameStartus(GAME_STATUS status) = 0;
  void ShowHpBar(float factor, std::string_view text);

 protected:
  ~BattleState() = default;

  bool ended_ = false;  // won or lost: the result no longer changes
};

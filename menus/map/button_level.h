#pragma once

// One level's button on the map: it shows its level's number and state (won with 1-3 stars,
// the next to play, or locked and dimmed) and opens the difficulty popup for an open level.

#include "engine/behaviour.h"
#include "engine/widgets.h"

class ButtonLevel final : public engine::Behaviour {
 public:
  static constexpr engine::Color kLockedLabel{0.75f, 0.75f, 0.75f, 0.75f};

  // Found on the object when it is created: its button, and the label among its children.
  engine::Button* buButtonLevel = nullptr;
  engine::Text* txtLevel = nullptr;
  bool Unlock = false;
  int iLevel = 0;
  int iStar = 0;

  void Awake() override;
  // Shows level `level` (from 0) as the player's record has it; a level past the game's last
  // shows an empty label and cannot be chosen.
  void Init(int level);

 private:
  void SetButton();
  bool LevelExists() const;
};

#pragma once

// The gem counter: shows the player's gems and refreshes on every OnUpdatedBoard while it is
// active; a tap opens the shop. Screens and popups place it with BuildBoard.

#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/widgets.h"

namespace engine {
class World;
}

class Board final : public engine::Behaviour, public BoardEnums {
 public:
  TYPE eType = TYPE::gem;
  engine::Button* buButtonThis = nullptr;
  engine::Text* txtValue = nullptr;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Listener of OnUpdatedBoard.
  void ShowValue();

 private:
  void SetButton();
  bool listening_ = false;
};

// A gem counter (a plate with the gem icon and the count) under `parent` at a canvas position.
Board& BuildBoard(engine::World& world, engine::SceneObject& parent, engine::Vector3 position);

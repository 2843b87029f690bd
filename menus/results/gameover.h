#pragma once

// The game-over popup: the battle is lost; replay the level, go back to the level map, or open
// the shop over it.

#include "engine/behaviour.h"
#include "engine/widgets.h"

namespace engine {
class World;
}

class Gameover final : public engine::Behaviour {
 public:
  // Authored (menus/results/gameover_layout.cpp).
  engine::Button* buShop = nullptr;
  engine::Button* buLevelSelection = nullptr;
  engine::Button* buReplay = nullptr;

  void Start() override;
  void OnEnable() override;

 private:
  void SetButton(engine::Button& button);
};

// Builds the game-over popup under the popup canvas and returns its object, inactive.
engine::SceneObject& BuildGameoverPopup(engine::World& world, engine::SceneObject& canvas);

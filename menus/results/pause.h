#pragma once

// The pause popup: while it is open the battle stands still (the battle controller stops time
// for any open popup) and the music is off; resume, restart the level or leave for the map.

#include "engine/behaviour.h"
#include "engine/widgets.h"

namespace engine {
class World;
}

class Pause final : public engine::Behaviour {
 public:
  // Authored (menus/results/pause_layout.cpp).
  engine::Button* buBack = nullptr;
  engine::Button* buReplay = nullptr;
  engine::Button* buLevelSelection = nullptr;

  void Start() override;
  void OnEnable() override;

 private:
  void SetButton(engine::Button& button);
};

// Builds the pause popup under the popup canvas and returns its object, inactive.
engine::SceneObject& BuildPausePopup(engine::World& world, engine::SceneObject& canvas);

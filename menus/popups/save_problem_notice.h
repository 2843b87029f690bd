#pragma once

// A short line at the top of the screen when the player's progress could not be saved: it never
// blocks play, shows for a few seconds each time a new problem comes, and goes away once a save
// succeeds (every save point tries again).

#include <string>

#include "engine/behaviour.h"
#include "engine/widgets.h"

class SaveProblemNotice final : public engine::Behaviour {
 public:
  static constexpr float kShownSeconds = 4.0f;

  engine::Text* txtNotice = nullptr;  // authored; hidden while there is nothing to say

  void Update() override;

 private:
  std::string shownProblem_;
  float shownFor_ = 0.0f;
};

// The notice on the popup canvas, above everything a popup shows.
void AddSaveProblemNotice(engine::World& world, engine::SceneObject& canvas);

#pragma once

// The rating dialog, offered after every 4th level won: "Enjoying this game?" leads a happy
// player to the store page and an unhappy one to the bug-report e-mail. It starts over at its
// first question every time it is shown.

#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/widgets.h"

namespace engine {
class World;
}

class Rate final : public engine::Behaviour, public RateEnums {
 public:
  // Authored (menus/results/rate_layout.cpp); each button has a child label text.
  engine::Button* buYes = nullptr;
  engine::Button* buNot = nullptr;
  engine::Text* txtContent = nullptr;

  TYLE eTyle = TYLE::EnjoyingThisGame;

  void Start() override;
  void OnEnable() override;

  void ButtonYes();
  void ButtonNot();

 private:
  void ShowTexts();
};

// Builds the rating dialog under the popup canvas and returns its object, inactive.
engine::SceneObject& BuildRatePopup(engine::World& world, engine::SceneObject& canvas);

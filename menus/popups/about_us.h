#pragma once

// The about box: the game's logo, its address and e-mail, more games, and the reset of the
// whole game (which asks first, through the message box).

#include "engine/behaviour.h"
#include "engine/widgets.h"

namespace engine {
class World;
}

class AboutUs final : public engine::Behaviour {
 public:
  // Authored (menus/popups/about_us_layout.cpp).
  engine::Button* buBack = nullptr;
  engine::Button* buResetGame = nullptr;
  engine::Button* buMoregame = nullptr;
  engine::Text* txtContent = nullptr;
  engine::Image* imaLogo = nullptr;

  void Start() override;

 private:
  void SetButton(engine::Button& button);
};

// Builds the about box under the popup canvas and returns its object, inactive.
engine::SceneObject& BuildAboutUsPopup(engine::World& world, engine::SceneObject& canvas);

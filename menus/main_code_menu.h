#pragma once

// Controller of the first scene: a timed loading bar, then the game's logo with Play, which leads
// to the level map.

#include "engine/behaviour.h"
#include "engine/widgets.h"

class MainCode_Menu final : public engine::Behaviour {
 public:
  float fTimeToloading = 5.0f;
  float fCountTime = 0.0f;
  engine::Image* imaLoadingRender = nullptr;
  engine::SceneObject* objLoadingPopup = nullptr;
  engine::SceneObject* objLogoGame = nullptr;
  engine::Button* buPlay = nullptr;
  // "Quit Holdline?": what the back key asks on the title; only Yes quits.
  engine::SceneObject* objQuitConfirm = nullptr;
  engine::Button* buQuitYes = nullptr;
  engine::Button* buQuitNo = nullptr;

  void Start() override;
  void Update() override;
  void SetButton(engine::Button& button);

 private:
  void HandleBack();
};

// Builds the Menu scene: the long-lived managers (which keep the first copy of themselves) and
// the title screen.
void BuildMenuScene(engine::World& world);

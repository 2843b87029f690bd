#pragma once

// The settings popup: music and sound switches (each shows its state on its own label, and
// acts and is stored at once), the community and store links, the bug report, the about box
// (opened over the settings) and more games.

#include "engine/behaviour.h"
#include "engine/widgets.h"

namespace engine {
class World;
}

class Setting final : public engine::Behaviour {
 public:
  static constexpr engine::Color kOff{0.8f, 0.8f, 0.8f, 1.0f};

  // Authored (menus/popups/setting_layout.cpp). The music and sound buttons have a child text
  // that shows their state.
  engine::Button* buBack = nullptr;
  engine::Button* buMusic = nullptr;
  engine::Button* buSound = nullptr;
  engine::Button* buFacebook = nullptr;
  engine::Button* buLikeUs = nullptr;
  engine::Button* buReport = nullptr;
  engine::Button* buAbout = nullptr;
  engine::Button* buMoregame = nullptr;

  void Start() override;
  void OnEnable() override;

 private:
  // Shows each switch's state: gray and "... OFF" while muted, white and "... ON" otherwise.
  void Init();
  void SetButton(engine::Button& button);
};

// Builds the settings popup under the popup canvas and returns its object, inactive.
engine::SceneObject& BuildSettingPopup(engine::World& world, engine::SceneObject& canvas);

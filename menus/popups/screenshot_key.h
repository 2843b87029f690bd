#pragma once

// F12 on a desktop: the picture as shown, saved to screenshots/ in the data folder, and a line
// on screen for a second saying where it went (or why it could not be saved).

#include <filesystem>
#include <string>

#include "engine/behaviour.h"
#include "engine/widgets.h"

class ScreenshotKey final : public engine::Behaviour {
 public:
  static constexpr float kShownSeconds = 1.0f;

  engine::Text* txtSaved = nullptr;  // authored; hidden between screenshots

  void Update() override;

 private:
  void TakeScreenshot();
  float shownFor_ = 0.0f;
};

// The folder and the name a screenshot taken now gets: screenshots/holdline-YYYYMMDD-HHMMSS.png,
// with "-2", "-3" ... when that name is taken.
std::filesystem::path ScreenshotFile(const std::filesystem::path& dataDir);

// The line on the popup canvas, above everything a popup shows.
void AddScreenshotKey(engine::World& world, engine::SceneObject& canvas);

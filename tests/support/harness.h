#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/world.h"

namespace engine {
class Button;
}

namespace holdline_test {

struct HarnessOptions {
  std::uint32_t seed = 1;
  bool realAssets = true;  // the built assets folder; otherwise an empty one
};

// A headless world for tests: fixed step of 1/60 s, fixed seed, the built assets, a fresh data
// folder per test, captured log and recorded sounds. Pointer helpers step one frame each, so the
// press or release is seen in that frame (Down/Up) by the game and the UI.
class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();

  engine::World& World() { return *world_; }
  const std::filesystem::path& DataDir() const { return dataDir_; }

  void StepFrames(int frames);
  // Enough whole frames to cover `seconds` of real time.
  void StepSeconds(float seconds);
  // Steps frames until `done` holds or `seconds` of fixed steps have passed; true when done.
  template <class Done>
  bool StepUntil(Done done, float seconds) {
    for (int frames = static_cast<int>(seconds / world_->time.FixedStep()) + 1; frames > 0;
         --frames) {
      if (done()) return true;
      StepFrames(1);
    }
    return done();
  }

  void PressAtWorld(engine::Vector2 worldPoint);
  void HoldAtWorld(engine::Vector2 worldPoint);  // moves the held pointer
  void ReleaseAtWorld(engine::Vector2 worldPoint);
  void TapAtWorld(engine::Vector2 worldPoint);
  void PressAtCanvas(engine::Vector2 canvasPoint);
  void HoldAtCanvas(engine::Vector2 canvasPoint);
  void ReleaseAtCanvas(engine::Vector2 canvasPoint);
  void TapAtCanvas(engine::Vector2 canvasPoint);
  // Presses and releases the pointer over the centre of the button's graphic, through the UI's
  // hit test (a covered button does not click), once the button takes presses or after
  // kButtonWakeWait seconds.
  static constexpr float kButtonWakeWait = 1.0f;
  void TapButton(const engine::Button& button);
  // A key pressed for one frame and let go in the next (the back key, F12, Space).
  void PressKey(engine::Key key);

  const std::vector<engine::LogLine>& LogLines() const { return world_->log.Captured(); }
  bool Logged(const std::string& text, bool partial = false) const {
    return world_->log.Contains(text, partial);
  }
  // Names of the one-shot sounds played so far ("sfx_drum"), in order.
  std::vector<std::string> PlayedSounds() const;
  engine::HeadlessAudio& Audio() { return world_->BuiltInAudio(); }

 private:
  void PointerAtScreen(engine::Vector2 screen, bool held);

  std::filesystem::path dataDir_;
  std::unique_ptr<engine::World> world_;
};

}  // namespace holdline_test

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class World;

struct GameOptions {
  std::string title = "Holdline";
  int windowWidth = 1280;
  int windowHeight = 720;
  bool fullscreen = false;
  // The window opens where the player left it (size, place, full screen), kept in the
  // preferences; false when the command line chose it.
  bool rememberedWindow = true;
  std::filesystem::path assetsDir;  // empty: the assets folder beside the executable
  std::string dataDir;              // from --data-dir; empty: HOLDLINE_DATA_DIR or the usual one
  std::uint32_t seed = 1;
  // Runs one frame of the loop given the real seconds since the last; empty: one world step.
  // A replay steps the world by its recorded frames instead.
  std::function<void(World&, float)> runFrame;
};

// Plays the game in a window: opens the display, the renderer, the sound (silent when there is
// no audio device) and a World, lets `setup` register the scenes and load the first one, then
// runs frames at the world's target frame rate on real time (capped at 0.1 s a frame) until the
// window is closed. Returns the process status; without a display it says so in one sentence on
// standard error and returns 1.
int RunGame(const GameOptions& options, const std::function<void(World&)>& setup);

}  // namespace engine

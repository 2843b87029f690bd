#include "engine/game_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/data_dir.h"
#include "engine/sdl/raster_ahead.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/sdl_window.h"
#include "engine/time.h"
#include "engine/world.h"

namespace engine {

namespace {

double SecondsSince(Uint64 start) {
  return double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
}

// Waits out the rest of a frame at the target rate; a rate of 0 or less runs unpaced (vsync).
void WaitForNextFrame(Uint64 frameStart, int targetFrameRate) {
  if (targetFrameRate <= 0) return;
  double remaining = 1.0 / targetFrameRate - SecondsSince(frameStart);
  if (remaining > 0.001) SDL_Delay(Uint32(remaining * 1000.0));
}

// Why the game has no screen to show itself on, or empty when it has one. Without a display SDL
// quietly falls back to its offscreen driver, where the game would run unseen; that counts as
// no display unless someone asked for such a driver by SDL_VIDEODRIVER. When there is a screen,
// the video system stays up for the window (starting it twice costs a second connection).
std::string NoDisplayReason() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SDL_GetError();
  std::string_view driver = SDL_GetCurrentVideoDriver();
  bool invisible = driver == "offscreen" || driver == "dummy";
  if (invisible && std::getenv("SDL_VIDEODRIVER") == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return "no screen was found";
  }
  return "";
}

// In the data folder: the rasters the last start's first frame needed.
constexpr const char* kFirstFrameRasters = "first_frame_rasters.txt";

// Keeps the video system up from the display check to the end of the game.
struct VideoSystem {
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// While the picture stands still (a paused battle behind its popup, a still menu) or the game is
// out of sight, the loop sleeps until an event comes or a short while has passed (so timers still
// run, at ten frames a second at most), instead of drawing the same picture 60 times a second.
constexpr int kStillFramesBeforeIdling = 2;
constexpr int kIdleWaitMilliseconds = 100;

void WaitWhileStill(World& world, int& stillFrames) {
  stillFrames = world.PictureChanged() ? 0 : stillFrames + 1;
  if (stillFrames >= kStillFramesBeforeIdling) SDL_WaitEventTimeout(nullptr, kIdleWaitMilliseconds);
}

void RunFrames(World& world, const std::function<void(World&, float)>& runFrame,
               const std::function<void()>& afterFirstFrame) {
  Uint64 previous = SDL_GetPerformanceCounter();
  int stillFrames = 0;
  while (!world.input.QuitRequested()) {
    Uint64 frameStart = SDL_GetPerformanceCounter();
    float elapsed = float(double(frameStart - previous) / double(SDL_GetPerformanceFrequency()));
    previous = frameStart;
    // A long stall (a breakpoint, a dragged window) advances the game by one capped frame.
    const float seconds = std::min(elapsed, Time::kMaxRealDelta);
    if (runFrame) {
      runFrame(world, seconds);
    } else {
      world.Step(seconds);
    }
    if (world.time.Frame() == 1) {
      world.log.Debug("The first frame is shown");
      afterFirstFrame();
    }
    WaitWhileStill(world, stillFrames);
    WaitForNextFrame(frameStart, world.time.TargetFrameRate());
  }
}

}  // namespace

int RunGame(const GameOptions& options, const std::function<void(World&)>& setup) {
  if (std::string reason = NoDisplayReason(); !reason.empty()) {
    std::fprintf(stderr, "Holdline needs a display to open its window and found none (%s).\n",
                 reason.c_str());
    return 1;
  }
  const VideoSystem videoSystem;
  WorldOptions worldOptions;
  worldOptions.assetsDir = options.assetsDir;
  worldOptions.dataDir = ResolveDataDirectory(options.dataDir);
  worldOptions.seed = options.seed;
  World world(worldOptions);

  // The first frame's largest pictures are made while the window opens.
  const bool ownFolder = !worldOptions.dataDir.empty() && world.dataFolderLock.Owned();
  const std::filesystem::path rasterList =
      ownFolder ? worldOptions.dataDir / kFirstFrameRasters : std::filesystem::path();
  sdl::RasterAhead ahead(world.resources.Root(), rasterList);
  sdl::WindowOptions windowOptions{
      options.title, options.windowWidth, options.windowHeight, options.fullscreen,
      true,          std::nullopt};
  if (options.rememberedWindow) sdl::RecallWindow(world.preferences, windowOptions);
  std::unique_ptr<sdl::Window> window;
  try {
    window = std::make_unique<sdl::Window>(world, windowOptions);
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "Holdline needs a display to open its window and found none (%s).\n",
                 error.what());
    return 1;
  }
  window->Attach();
  sdl::SpriteCache& sprites = window->Drawing().Sprites();
  for (sdl::RasterAhead::Made& made : ahead.Take())
    sprites.Prepare(made.file, made.width, made.height, made.surface);

  std::unique_ptr<Audio> audio = sdl::OpenAudio(
      world.resources.Root(), [&world](const std::string& line) { world.log.Warning(line); });
  world.SetAudio(audio.get());

  setup(world);
  RunFrames(world, options.runFrame, [&] {
    if (rasterList.empty()) return;
    std::vector<sdl::RasterSize> list;
    for (const sdl::SpriteCache::FirstRaster& raster : sprites.FirstFrameRasters())
      list.push_back({raster.file.lexically_relative(world.resources.Root()).string(), raster.width,
                      raster.height});
    if (list != sdl::RasterAhead::ReadList(rasterList))
      sdl::RasterAhead::WriteList(rasterList, list);
  });

  if (options.rememberedWindow) sdl::RememberWindow(world.preferences, window->Place());
  world.SetAudio(nullptr);  // the objects that outlive this function play into the silent one
  return 0;
}

}  // namespace engine

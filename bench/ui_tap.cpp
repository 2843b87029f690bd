// The cost of one tap's hit test on the battle screen: the UI finds what lies under the pointer,
// once on the open field (no widget: the tap is the gun's) and once on the pause button (goal: at
// most 1 µs a tap). Headless, the first test after a frame builds the UI's list from its canvases
// (the tap's other tests read it), so each timed tap follows a frame of its own; with a renderer,
// as in the game, the test reads the list of the frame just drawn.

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "battle/main_code_gameplay.h"
#include "battle/scene/the_level.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "game/holdline_game.h"

namespace {

class BattleScreen {
 public:
  BattleScreen() : world_(Options()) {
    world_.log.SetEcho(false);
    HoldlineStart start;
    start.scene = "Gameplay";
    start.level = 1;
    StartHoldline(world_, start);
    for (int frame = 0; frame < 600 && !(TheLevel::Instance && MainCode_Gameplay::Instance);
         ++frame)
      world_.Step();
    world_.Step();
  }
  ~BattleScreen() {
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
  }

  engine::World& World() { return world_; }
  // The window pixel under the pause button's middle.
  engine::Vector2 PauseButton() const {
    const engine::Button& pause = *MainCode_Gameplay::Instance->buPause;
    return world_.camera.CanvasToScreen(engine::CanvasCenterOf(pause.targetGraphic->Object()));
  }

 private:
  static std::filesystem::path Folder() {
    return std::filesystem::temp_directory_path() / "holdline-bench-ui-tap";
  }
  static engine::WorldOptions Options() {
    std::filesystem::remove_all(Folder());
    return engine::WorldOptions{HOLDLINE_TEST_ASSETS, Folder(), 1};
  }

  engine::World world_;
};

// The hit test of a tap at one window pixel, timed over and over.
void TimeTaps(benchmark::State& state, engine::World& world, engine::Vector2 at) {
  for (auto _ : state)
    benchmark::DoNotOptimize(world.ui.RaycastAt(world, at));
}

// The first hit test after a frame, timed alone, a frame run between one and the next.
void TimeFirstTapsAfterAFrame(benchmark::State& state, engine::World& world, engine::Vector2 at) {
  for (auto _ : state) {
    world.Step();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(world.ui.RaycastAt(world, at));
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

constexpr int kTapsAfterFrames = 20000;

void BM_TapOnTheField(benchmark::State& state) {
  BattleScreen screen;
  TimeFirstTapsAfterAFrame(state, screen.World(),
                           screen.World().camera.WorldToScreen({4.0f, 0.0f}));
}
BENCHMARK(BM_TapOnTheField)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(kTapsAfterFrames);

void BM_TapOnThePauseButton(benchmark::State& state) {
  BattleScreen screen;
  TimeFirstTapsAfterAFrame(state, screen.World(), screen.PauseButton());
}
BENCHMARK(BM_TapOnThePauseButton)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(kTapsAfterFrames);

void BM_TapOnThePauseButtonAsDrawn(benchmark::State& state) {
  BattleScreen screen;
  engine::World& world = screen.World();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
  {
    engine::sdl::SdlRenderer renderer(software, world.resources);
    world.SetRenderer(&renderer);
    world.Step();
    TimeTaps(state, world, screen.PauseButton());
    world.SetRenderer(nullptr);
  }
  SDL_DestroyRenderer(software);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_TapOnThePauseButtonAsDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

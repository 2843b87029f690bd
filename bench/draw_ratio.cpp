// The main thread's cost of drawing the heaviest battle, against a plain SDL program that draws
// the same picture: the same textures, the same triangles and clip rectangles, handed to SDL with
// nothing computed. Both are timed on the main thread's own CPU clock, so the GL's worker threads
// and its waits (software GL here, a GPU on a phone) count for neither. The renderer's share is
// the ratio of the medians (the goal: at most 1.1), for the heaviest frame standing still and for
// the battle in play. It opens a hidden window with the accelerated renderer the game plays with,
// so it needs a display (Xvfb will do).

#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <variant>
#include <vector>

#include "engine/draw_list.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/sdl_window.h"
#include "engine/sprite.h"
#include "heavy_battle.h"

namespace {

// The calling thread's CPU time, in microseconds.
double ThreadMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

// What one frame handed to SDL, to hand it over again unchanged.
class RecordedFrame : public engine::sdl::GeometryObserver {
 public:
  void Clipped(const SDL_Rect& clip) override { ops_.push_back(clip); }
  void Drew(SDL_Texture* texture, const SDL_Vertex* vertices, int count) override {
    ops_.push_back(Geometry{texture, std::vector<SDL_Vertex>(vertices, vertices + count)});
  }

  // The plain program: what the renderer did, with nothing to find out first.
  void Replay(SDL_Renderer* renderer) const {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const Op& op : ops_) {
      if (const auto* clip = std::get_if<SDL_Rect>(&op)) {
        SDL_RenderSetClipRect(renderer, clip);
      } else {
        const Geometry& g = std::get<Geometry>(op);
        SDL_RenderGeometry(renderer, g.texture, g.vertices.data(), int(g.vertices.size()), nullptr,
                           0);
      }
    }
  }
  std::size_t Calls() const { return ops_.size(); }

 private:
  struct Geometry {
    SDL_Texture* texture;
    std::vector<SDL_Vertex> vertices;
  };
  using Op = std::variant<SDL_Rect, Geometry>;
  std::vector<Op> ops_;
};

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// Our frames against the plain program's, each timed on its own; which goes first alternates, so
// that neither always meets the GL still busy with the other. A frame ends as the game's do,
// presented, and the present is not timed: a GL never shown its frames keeps their work (here some
// 2 MB a frame, with hundreds of page faults a frame on both sides). Medians of the frames, so that
// a frame the machine stalled on weighs nothing.
class Race {
 public:
  explicit Race(SDL_Renderer* sdl) : sdl_(sdl) {}

  // One frame of each: `ours` builds the list (timed on its own as well) and paints it.
  void Frame(engine::sdl::SdlRenderer& renderer, engine::World& world, const RecordedFrame& plain) {
    auto drawOurs = [&] {
      const double start = ThreadMicroseconds();
      renderer.BuildList(world);
      building_.push_back(ThreadMicroseconds() - start);
      renderer.Paint(world);
      SDL_RenderFlush(sdl_);
    };
    auto drawPlain = [&] {
      plain.Replay(sdl_);
      SDL_RenderFlush(sdl_);
    };
    if (oursFirst_) {
      ours_.push_back(Timed(drawOurs));
      plain_.push_back(Timed(drawPlain));
    } else {
      plain_.push_back(Timed(drawPlain));
      ours_.push_back(Timed(drawOurs));
    }
    oursFirst_ = !oursFirst_;
  }

  void Report(benchmark::State& state) const {
    state.counters["list_build_in_frame_us"] = Median(building_);
    state.counters["ours_us"] = Median(ours_);
    state.counters["plain_sdl_us"] = Median(plain_);
    state.counters["ratio"] = Median(ours_) / Median(plain_);
  }

 private:
  template <class Draw>
  double Timed(Draw draw) {
    const double start = ThreadMicroseconds();
    draw();
    const double time = ThreadMicroseconds() - start;
    SDL_RenderPresent(sdl_);
    return time;
  }

  SDL_Renderer* sdl_;
  std::vector<double> ours_, plain_;
  std::vector<double> building_;  // the list, within our frames
  bool oursFirst_ = true;
};

// A hidden window with the renderer the game plays with, for the life of a benchmark.
class HiddenWindow {
 public:
  explicit HiddenWindow(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      state.SkipWithError("no display for the drawing benchmark");
      return;
    }
    window_ = SDL_CreateWindow("draw ratio", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
    if (window_) sdl_ = engine::sdl::CreateGameRenderer(window_, SDL_RENDERER_ACCELERATED);
    if (!sdl_) state.SkipWithError("no accelerated renderer");
  }
  ~HiddenWindow() {
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  HiddenWindow(const HiddenWindow&) = delete;
  HiddenWindow& operator=(const HiddenWindow&) = delete;

  SDL_Renderer* Renderer() const { return sdl_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
};

// The heaviest frame, standing still: the same picture frame after frame.
void BM_DrawRatio(benchmark::State& state) {
  HiddenWindow window(state);
  SDL_Renderer* sdl = window.Renderer();
  if (!sdl) return;
  heavy_battle::HeavyBattle battle;
  engine::sdl::SdlRenderer renderer(sdl, battle.World().resources);
  for (int i = 0; i < 3; ++i) {  // warm: every raster and text made
    renderer.DrawFrame(battle.World());
    SDL_RenderPresent(sdl);
  }
  RecordedFrame frame;
  renderer.SetObserver(&frame);
  renderer.DrawFrame(battle.World());
  renderer.SetObserver(nullptr);
  SDL_RenderPresent(sdl);

  Race race(sdl);
  for (auto _ : state)
    race.Frame(renderer, battle.World(), frame);
  race.Report(state);
  // What of the renderer's time is finding and placing the items (the rest is handing them on):
  // within our frames above, and here alone, with warm caches and after the caches are flushed.
  engine::SpriteSizes sizes(
      [&](const std::string& path) { return battle.World().resources.FullPath(path, ".svg"); });
  engine::DrawList list;
  std::vector<double> warmBuilding, coldBuilding;
  std::vector<char> flush(32 << 20);
  for (int i = 0; i < 100; ++i) {
    const double start = ThreadMicroseconds();
    list.Build(battle.World(), sizes);
    warmBuilding.push_back(ThreadMicroseconds() - start);
  }
  for (int i = 0; i < 60; ++i) {
    for (std::size_t k = 0; k < flush.size(); k += 64)
      ++flush[k];
    const double start = ThreadMicroseconds();
    list.Build(battle.World(), sizes);
    coldBuilding.push_back(ThreadMicroseconds() - start);
  }
  state.counters["list_build_us"] = Median(warmBuilding);
  state.counters["list_build_cold_us"] = Median(coldBuilding);
  state.counters["sdl_calls"] = double(frame.Calls());
}
BENCHMARK(BM_DrawRatio)->Unit(benchmark::kMicrosecond)->Iterations(300);

// The heaviest battle in play, a step of the world before each frame as in the game: every frame
// its own picture. The plain program draws each frame as our renderer handed it to SDL in a first
// run of the same battle (the same seed, the same steps); a second run is drawn against it.
void BM_DrawRatioInPlay(benchmark::State& state) {
  HiddenWindow window(state);
  SDL_Renderer* sdl = window.Renderer();
  if (!sdl) return;
  const auto frames = std::size_t(state.max_iterations);
  std::vector<RecordedFrame> recorded(frames);
  std::vector<std::uint64_t> pictures;  // the fingerprint of each recorded frame's list
  // The textures the recorded frames draw from stay with their renderer.
  const engine::Resources assets(HOLDLINE_TEST_ASSETS);
  engine::sdl::SdlRenderer recorder(sdl, assets);
  {
    heavy_battle::HeavyBattle first;  // the battles' managers are singletons: one at a time
    for (RecordedFrame& frame : recorded) {
      first.PlayAFrame();
      recorder.SetObserver(&frame);
      recorder.DrawFrame(first.World());
      recorder.SetObserver(nullptr);
      std::int64_t drawn = 0;
      pictures.push_back(recorder.LastFrame(drawn)->Signature());
      SDL_RenderPresent(sdl);
    }
  }
  heavy_battle::HeavyBattle battle;
  engine::sdl::SdlRenderer renderer(sdl, assets);
  Race race(sdl);
  std::size_t frame = 0, apart = 0;
  for (auto _ : state) {
    battle.PlayAFrame();
    race.Frame(renderer, battle.World(), recorded[frame]);
    std::int64_t drawn = 0;
    apart += renderer.LastFrame(drawn)->Signature() != pictures[frame] ? 1 : 0;
    ++frame;
  }
  if (apart > 0) {
    state.SkipWithError("the second run of the battle did not draw what the first did");
    return;
  }
  race.Report(state);
}
BENCHMARK(BM_DrawRatioInPlay)->Unit(benchmark::kMicrosecond)->Iterations(300);

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The floor of a window that is shown at all: clear and present 60 times a second for three
// seconds, and the share of a core that takes (the idle screens are measured against it).
void BM_EmptyPresentAt60(benchmark::State& state) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no display for the empty present");
    return;
  }
  SDL_Window* window = SDL_CreateWindow("empty present", 0, 0, 1280, 720, 0);
  SDL_Renderer* sdl =
      window ? engine::sdl::CreateGameRenderer(window, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!sdl) {
    state.SkipWithError("no accelerated renderer");
    return;
  }
  double share = 0.0;
  for (auto _ : state) {
    const double cpuBefore = ProcessCpuSeconds();
    const Uint64 start = SDL_GetTicks64();
    for (Uint64 frame = 0; SDL_GetTicks64() - start < 3000; ++frame) {
      SDL_PumpEvents();
      SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
      SDL_RenderClear(sdl);
      SDL_RenderPresent(sdl);
      const Uint64 due = start + (frame + 1) * 1000 / 60;
      if (const Uint64 now = SDL_GetTicks64(); due > now) SDL_Delay(Uint32(due - now));
    }
    share = (ProcessCpuSeconds() - cpuBefore) / (double(SDL_GetTicks64() - start) / 1000.0);
  }
  state.counters["cpu_share"] = share;
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_EmptyPresentAt60)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

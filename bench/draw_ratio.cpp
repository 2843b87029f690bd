// The main thread's cost of drawing the heaviest battle, against a plain SDL program that draws
// the same picture: the same textures, the same triangles and clip rectangles, handed to SDL with
// nothing computed. Both are timed on the main thread's own CPU clock, so the GL's worker threads
// and its waits (software GL here, a GPU on a phone) count for neither. The renderer's share is
// the ratio of the medians (the goal: at most 1.1). It opens a hidden
// window with the accelerated renderer the game plays with, so it needs a display (Xvfb will do).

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

void BM_DrawRatio(benchmark::State& state) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no display for the drawing benchmark");
    return;
  }
  SDL_Window* window = SDL_CreateWindow("draw ratio", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
  SDL_Renderer* sdl =
      window ? engine::sdl::CreateGameRenderer(window, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!sdl) {
    state.SkipWithError("no accelerated renderer");
    return;
  }
  {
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

    // Medians of the frames, so that a frame the machine stalled on weighs nothing.
    std::vector<double> ours, plain;
    // Each frame is timed on its own; which goes first alternates, so that neither always meets
    // the GL still busy with the other. A frame ends as the game's do, presented, and the present
    // is not timed: a GL never shown its frames keeps their work (here some 2 MB a frame, with
    // hundreds of page faults a frame on both sides).
    auto timed = [sdl](auto draw) {
      const double start = ThreadMicroseconds();
      draw();
      const double time = ThreadMicroseconds() - start;
      SDL_RenderPresent(sdl);
      return time;
    };
    std::vector<double> building;  // the list, within our frames
    auto drawOurs = [&] {
      const double start = ThreadMicroseconds();
      renderer.BuildList(battle.World());
      building.push_back(ThreadMicroseconds() - start);
      renderer.Paint(battle.World());
      SDL_RenderFlush(sdl);
    };
    auto drawPlain = [&] {
      frame.Replay(sdl);
      SDL_RenderFlush(sdl);
    };
    bool oursFirst = true;
    for (auto _ : state) {
      if (oursFirst) {
        ours.push_back(timed(drawOurs));
        plain.push_back(timed(drawPlain));
      } else {
        plain.push_back(timed(drawPlain));
        ours.push_back(timed(drawOurs));
      }
      oursFirst = !oursFirst;
    }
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
    state.counters["list_build_in_frame_us"] = Median(building);
    state.counters["list_build_us"] = Median(warmBuilding);
    state.counters["list_build_cold_us"] = Median(coldBuilding);
    state.counters["ours_us"] = Median(ours);
    state.counters["plain_sdl_us"] = Median(plain);
    state.counters["ratio"] = Median(ours) / Median(plain);
    state.counters["sdl_calls"] = double(frame.Calls());
  }
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_DrawRatio)->Unit(benchmark::kMicrosecond)->Iterations(300);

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

// One frame of the heaviest battle in play: the last wave of a 12-wave level with its boss, 50
// zombies on the field (both flying kinds among them, shooting, the walkers striking the walls),
// 40 bullets and 3 rockets with their smoke in flight, the impacts they make, and the player's
// taps on the field with the UI's hit test of each. Reports the time per frame and the heap
// allocations per frame once warm (the goal: at most 250 µs and none).

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "heavy_battle.h"

namespace {

using heavy_battle::HeavyBattle;
using heavy_battle::kZombiesOnField;

// Allocations are counted over the second half of the run: the first half lets the pools reach
// the most objects the battle ever has in use at once.
void BM_BattleHeavyFrame(benchmark::State& state) {
  auto battle = std::make_unique<HeavyBattle>();
  const std::int64_t warmFrom = state.max_iterations / 2;
  long long before = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    if (frames++ == warmFrom) before = allocation_counter::Count();
    battle->PlayAFrame();
  }
  const long long allocated = allocation_counter::Count() - before;
  const std::int64_t warmFrames = frames - warmFrom;
  state.counters["allocs_per_frame"] =
      warmFrames > 0 ? static_cast<double>(allocated) / static_cast<double>(warmFrames) : 0.0;
  state.counters["zombies"] = battle->ZombiesAlive();
  state.counters["wanted_zombies"] = kZombiesOnField;
  state.counters["in_play"] = battle->InPlay() ? 1 : 0;
}

BENCHMARK(BM_BattleHeavyFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();

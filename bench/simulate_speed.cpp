// How much faster than real time `holdline simulate` plays a battle: levels 1, 30 and 45 on
// normal with full gear, the real scene and the bot, from the world's creation to the saved
// result, the fastest of five runs (the goal: at least 2000 times real time on every level).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "sim/simulation.h"

namespace {

void BM_SimulateSpeed(benchmark::State& state) {
  SimulationOptions options;
  options.level = static_cast<int>(state.range(0));
  options.difficulty = TheEnumManager::DIFFICUFT::normal;
  options.gear = SimulationGear::full;
  options.assetsDir = HOLDLINE_TEST_ASSETS;
  // The fastest of the runs: what the machine can do, the others' waits (the disk's flushes, a
  // busy neighbour) being noise.
  double best = 0.0, gameSeconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const SimulationResult result = RunSimulation(options, StartSimulatedBattle);
    const double real =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    best = std::max(best, result.gameSeconds / real);
    gameSeconds = result.gameSeconds;
  }
  state.counters["times_real_time"] = best;
  state.counters["game_seconds"] = gameSeconds;
}
BENCHMARK(BM_SimulateSpeed)->Arg(1)->Arg(30)->Arg(45)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();

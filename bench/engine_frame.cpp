// One headless frame of a busy world: 2,000 active objects with behaviours, 500 running timed
// routines and 200 pending delayed calls. Reports the time per frame and the heap allocations
// per frame once warm (the goal is none).

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "engine/world.h"

namespace {

// Drifts its object a little every frame, like a walking zombie.
class Drifter : public engine::Behaviour {
 public:
  float speed = 0.5f;
  void Update() override {
    auto& t = GetTransform();
    t.localPosition.x -= speed * GetWorld().time.Delta();
    if (t.localPosition.x < -9.0f) t.localPosition.x = 9.0f;
  }
};

// Keeps waiting in a loop, as attack and spawn routines do.
engine::Routine Pulse(engine::World& world, float period, int& beats) {
  for (;;) {
    co_await engine::Seconds(period);
    ++beats;
    co_await engine::NextFrame();
    if (world.time.Scale() < 0.0f) co_return;
  }
}

void BM_EngineFrame(benchmark::State& state) {
  engine::WorldOptions options;
  options.assetsDir = HOLDLINE_TEST_ASSETS;
  engine::World world(options);
  world.log.SetEcho(false);

  std::vector<Drifter*> drifters;
  for (int i = 0; i < 2000; ++i) {
    auto& object = world.CreateObject("zombie");
    object.GetTransform().localPosition = {world.random.Range(-9.0f, 9.0f), 0.0f, 0.0f};
    drifters.push_back(&object.AddComponent<Drifter>());
  }
  int beats = 0, calls = 0;
  for (int i = 0; i < 500; ++i)
    drifters[i]->StartRoutine(Pulse(world, world.random.Range(0.05f, 1.0f), beats));
  for (int i = 0; i < 200; ++i)
    drifters[1000 + i]->InvokeRepeating([&calls] { ++calls; }, world.random.Range(0.0f, 1.0f),
                                        world.random.Range(0.1f, 2.0f));
  for (int i = 0; i < 240; ++i)
    world.Step();  // warm up: every pool at its size

  long long before = allocation_counter::Count();
  for (auto _ : state)
    world.Step();
  long long allocated = allocation_counter::Count() - before;

  state.counters["allocs_per_frame"] =
      benchmark::Counter(double(allocated) / double(state.iterations()));
  state.counters["routines"] = double(world.Scheduler().RunningRoutines());
  state.counters["delayed_calls"] = double(world.Scheduler().PendingCalls());
  benchmark::DoNotOptimize(beats);
  benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

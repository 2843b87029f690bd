// Cost of one landed bullet heard by a field full of zombies, and of a raise nobody hears.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/the_event_manager.h"

namespace {

struct Listener {
  int hits = 0;
  void HitBullet(TheEnumManager::WEAPON, engine::Vector2, float, int damage) { hits += damage; }
};

void BM_RaiseToListeners(benchmark::State& state) {
  BulletEvent event;
  // Sized once and never grown, because the event is given pointers to these elements and a
  // reallocation would leave them dangling.
  std::vector<Listener> zombies(static_cast<std::size_t>(state.range(0)));
  for (auto& zombie : zombies)
    event.Subscribe<&Listener::HitBullet>(&zombie);
  for (auto _ : state)
    event.Raise(TheEnumManager::WEAPON::ak47, {1.0f, 2.0f}, 0.5f, 1);
  // Makes the summed hits observable, so the compiler can't drop the handlers' work as unused.
  benchmark::DoNotOptimize(zombies.data());
}
// With 0 the loop times a bare raise; 4 and 60 show how the cost grows per listener.
BENCHMARK(BM_RaiseToListeners)->Arg(0)->Arg(4)->Arg(60);

void BM_SubscribeAndUnsubscribe(benchmark::State& state) {
  BulletEvent event;
  std::vector<Listener> zombies(60);
  for (auto& zombie : zombies)
    event.Subscribe<&Listener::HitBullet>(&zombie);
  Listener extra;
  for (auto _ : state) {
    // Each pass goes from 60 listeners to 61 and back, so every iteration starts from the same
    // list.
    event.Subscribe<&Listener::HitBullet>(&extra);
    event.Unsubscribe<&Listener::HitBullet>(&extra);
  }
}
BENCHMARK(BM_SubscribeAndUnsubscribe);

}  // namespace

BENCHMARK_MAIN();

// The sounds are synthesised on every build that touches the generator, so it has to stay fast:
// all effects together well under a second, each music track about a second (the generator runs
// them side by side on every core).
#include <benchmark/benchmark.h>

#include "tools/sound_synth/effects.h"
#include "tools/sound_synth/music.h"

namespace {

void BM_AllEffects(benchmark::State& state) {
  for (auto _ : state) {
    for (const synth::EffectRecipe& recipe : synth::EffectRecipes()) {
      benchmark::DoNotOptimize(synth::RenderEffect(recipe));
    }
  }
}
BENCHMARK(BM_AllEffects)->Unit(benchmark::kMillisecond);

void BM_MusicTrack(benchmark::State& state) {
  const synth::MusicRecipe& recipe = synth::MusicRecipes()[static_cast<size_t>(state.range(0))];
  state.SetLabel(std::string(recipe.name));
  for (auto _ : state)
    benchmark::DoNotOptimize(recipe.render());
}
BENCHMARK(BM_MusicTrack)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The recipes of the game's sound effects: one per sound name, each a short mono clip.
#pragma once

#include <span>
#include <string_view>

#include "tools/sound_synth/dsp.h"

namespace synth {

constexpr int kEffectRate = 44100;

struct EffectRecipe {
  std::string_view name;  // the clip's file name, without its extension
  Samples (*render)();    // the raw clip, before finishing
};

std::span<const EffectRecipe> EffectRecipes();

// Renders a clip and finishes it: no DC offset, no click at either end, peak just below full
// scale.
Samples RenderEffect(const EffectRecipe& recipe);

}  // namespace synth

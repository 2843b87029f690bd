// The recipes of the game's music: each track a stereo loop that repeats without a seam.
#pragma once

#include <span>
#include <string_view>

#include "tools/sound_synth/wav.h"

namespace synth {

constexpr int kMusicRate = 44100;

struct MusicRecipe {
  std::string_view name;  // the track's file name, without its extension
  Audio (*render)();      // the finished loop
};

std::span<const MusicRecipe> MusicRecipes();

}  // namespace synth

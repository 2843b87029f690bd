#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/sdl/sound_mixer.h"

namespace engine::sdl {

// Decodes a whole WAV or Ogg Vorbis file to the output's rate, mono kept mono; nullopt when it
// cannot be read.
std::optional<Pcm> DecodeSound(const std::filesystem::path& file);

// Opens an Ogg Vorbis track to be decoded as it plays; a track that loops goes on from its first
// sample after its last, without a gap. Null when the file cannot be read.
std::unique_ptr<SoundStream> OpenVorbisStream(const std::filesystem::path& file, bool loop);

}  // namespace engine::sdl

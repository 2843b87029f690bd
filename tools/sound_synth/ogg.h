// Writing and reading Ogg Vorbis files: the long sounds ship compressed.
#pragma once

#include <string>

#include "tools/sound_synth/wav.h"

namespace synth {

// Encodes at a Vorbis quality of 0 to 1 and writes the file; false if it cannot be written. The
// file holds exactly the audio's frames, so a track still loops without a gap.
bool WriteOggVorbis(const std::string& path, const Audio& audio, float quality = 0.4f);
// Decodes a whole file; false if it is missing or not Ogg Vorbis.
bool ReadOggVorbis(const std::string& path, Audio& audio);

}  // namespace synth

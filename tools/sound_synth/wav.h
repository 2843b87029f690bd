// Writing and reading 16-bit PCM WAV files (mono or interleaved stereo).
#pragma once

#include <string>
#include <vector>

#include "tools/sound_synth/dsp.h"

namespace synth {

struct Audio {
  int rate = 44100;
  std::vector<Samples> channels;  // one buffer per channel, all of the same length

  size_t Frames() const { return channels.empty() ? 0 : channels.front().size(); }
  float Seconds() const { return static_cast<float>(Frames()) / static_cast<float>(rate); }
};

// Converts to 16-bit samples (rounded, clamped) and writes the file; false if it cannot be
// written.
bool WriteWav(const std::string& path, const Audio& audio);
// Reads back a file written by WriteWav; false if it is missing or not 16-bit PCM.
bool ReadWav(const std::string& path, Audio& audio);

// The 16-bit value a float sample becomes in the file.
int ToPcm16(float sample);

}  // namespace synth

/*
 * Turns audio into 16-bit PCM WAV bytes and back. Small helpers put and get integers low byte
 * first, whatever the host's byte order. Writing builds the whole file in memory before one write;
 * reading loads the whole file, then walks its chunks until it reaches the samples.
 */
#include "tools/sound_synth/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace synth {
namespace {

void PutU32(std::vector<char>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void PutU16(std::vector<char>& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

void PutTag(std::vector<char>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

uint32_t GetU32(const std::vector<char>& in, size_t at) {
  uint32_t v = 0;
  // Starts at the highest byte; the unsigned cast stops bytes of 0x80 and above from
  // sign-extending. Bytes 44 AC 00 00 give 0xAC44, or 44100.
  for (int i = 3; i >= 0; --i)
    v = (v << 8) | static_cast<uint8_t>(in[at + i]);
  return v;
}

uint16_t GetU16(const std::vector<char>& in, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(in[at]) |
                               (static_cast<uint8_t>(in[at + 1]) << 8));
}

}  // namespace

int ToPcm16(float sample) {
  // Clamping first keeps the result within ±32767, so it fits int16_t; 0.5 becomes 16383.5 and
  // rounds to 16384.
  return static_cast<int>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

bool WriteWav(const std::string& path, const Audio& audio) {
  const auto channels = static_cast<uint16_t>(audio.channels.size());
  const auto frames = static_cast<uint32_t>(audio.Frames());
  const uint32_t dataBytes = frames * channels * 2;
  std::vector<char> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 header bytes less 8.
  PutU32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, channels);
  PutU32(out, static_cast<uint32_t>(audio.rate));
  PutU32(out, static_cast<uint32_t>(audio.rate) * channels * 2);
  PutU16(out, static_cast<uint16_t>(channels * 2));
  PutU16(out, 16);
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (uint32_t f = 0; f < frames; ++f) {
    // Interleaves one sample per channel; the frame count comes from the first channel, so the
    // others must be as long.
    for (const Samples& channel : audio.channels) {
      PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(ToPcm16(channel[f]))));
    }
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

bool ReadWav(const std::string& path, Audio& audio) {
  std::ifstream file(path, std::ios::binary);
  std::vector<char> in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // A file that failed to open leaves the buffer empty and is rejected here.
  if (in.size() < 12 || std::memcmp(in.data(), "RIFF", 4) != 0 ||
      std::memcmp(in.data() + 8, "WAVE", 4) != 0) {
    return false;
  }
  uint16_t channels = 0, bits = 0, format = 0;
  for (size_t at = 12; at + 8 <= in.size();) {
    const uint32_t size = GetU32(in, at + 4);
    const size_t body = at + 8;
    if (body + size > in.size()) return false;
    if (std::memcmp(in.data() + at, "fmt ", 4) == 0 && size >= 16) {
      format = GetU16(in, body);
      channels = GetU16(in, body + 2);
      audio.rate = static_cast<int>(GetU32(in, body + 4));
      bits = GetU16(in, body + 14);
    } else if (std::memcmp(in.data() + at, "data", 4) == 0) {
      // The zero initial values also reject data that comes before its format chunk.
      if (format != 1 || bits != 16 || channels == 0) return false;
      const size_t frames = size / (2u * channels);
      audio.channels.assign(channels, Samples(frames));
      for (size_t f = 0; f < frames; ++f) {
        for (uint16_t c = 0; c < channels; ++c) {
          const auto value = static_cast<int16_t>(GetU16(in, body + 2 * (f * channels + c)));
          audio.channels[c][f] = static_cast<float>(value) / 32767.0f;
        }
      }
      return true;
    }
    // Chunks are padded to even length: a 5-byte body advances 14 bytes, header included.
    at = body + size + (size & 1);
  }
  return false;
}

}  // namespace synth

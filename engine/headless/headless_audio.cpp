/*
 * Keeps the state of an audio player without making a sound: plays are written to a list that can
 * be queried afterwards, and music is only a position moved on by Update. Clips are loaded once
 * and cached with their length, which is read from the WAV or Ogg headers without decoding any
 * samples. That length is what decides when music loops or ends.
 */
#include "engine/headless/headless_audio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace engine {

namespace {

uint32_t ReadLittleEndian32(const unsigned char* bytes) {
  // The top byte is widened to unsigned before its shift, since 0x80 or more shifted by 24 would
  // not fit an int. The bytes 44 AC 00 00 give 44100.
  return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (uint32_t(bytes[3]) << 24);
}

}  // namespace

// Walks the chunks until "data" and divides its declared size by the byte rate from "fmt ":
// 352,800 bytes at 176,400 a second last 2 s. The samples are not read. A file that cannot be
// parsed, or whose "data" comes before its "fmt ", has length 0.
float WavLengthSeconds(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), sizeof riff)) return 0.0f;
  if (std::string_view(reinterpret_cast<char*>(riff), 4) != "RIFF" ||
      std::string_view(reinterpret_cast<char*>(riff) + 8, 4) != "WAVE") {
    return 0.0f;
  }
  uint32_t byteRate = 0;
  unsigned char header[8];
  while (in.read(reinterpret_cast<char*>(header), sizeof header)) {
    std::string_view id(reinterpret_cast<char*>(header), 4);
    uint32_t size = ReadLittleEndian32(header + 4);
    if (id == "fmt ") {
      unsigned char format[16];
      if (size < sizeof format || !in.read(reinterpret_cast<char*>(format), sizeof format)) break;
      byteRate = ReadLittleEndian32(format + 8);
      // Skips what a longer format chunk holds past the 16 bytes read, plus the padding byte of an
      // odd size, so the next read starts on a chunk header.
      in.seekg(size - sizeof format + (size & 1), std::ios::cur);
    } else if (id == "data") {
      return byteRate == 0 ? 0.0f : float(size) / float(byteRate);
    } else {
      in.seekg(size + (size & 1), std::ios::cur);  // chunks are padded to even sizes
    }
  }
  return 0.0f;
}

// An Ogg Vorbis file's length from two of its pages, without setting up a decoder: the sample
// rate from the identification header on the first page, the sample count from the granule
// position of the last page (a stream of ours starts at sample 0).
float OggLengthSeconds(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // The fixed page header, the longest possible segment table and the identification packet; a
  // file shorter than these 312 bytes gets length 0.
  constexpr std::size_t kFirstPageBytes = 27 + 255 + 30;
  std::string first(kFirstPageBytes, '\0');
  if (!in.read(first.data(), std::streamsize(first.size()))) return 0.0f;
  const auto byte = [](const std::string& s, std::size_t i) { return uint8_t(s[i]); };
  if (first.compare(0, 4, "OggS") != 0) return 0.0f;
  const std::size_t packet = 27 + byte(first, 26);  // after the header and its segment table
  if (packet + 16 > first.size() || first.compare(packet, 7, "\x01vorbis") != 0) return 0.0f;
  // The rate follows the packet's type and "vorbis" (7 bytes), the version (4) and the channel
  // count (1).
  const uint32_t rate =
      ReadLittleEndian32(reinterpret_cast<const unsigned char*>(&first[packet + 12]));

  // The last page starts near the end: a few kilobytes hold it, a page is at most 65,307 bytes.
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  std::string tail;
  std::size_t last = std::string::npos;
  // Tries the last 4 KB first and reads 64 KB only when no page start with its whole granule
  // position (bytes 6 to 13) is found there. A zero rate returns here, before the division below.
  for (const std::streamoff reach : {std::streamoff(4096), std::streamoff(65536)}) {
    const std::streamoff from = std::max<std::streamoff>(0, size - reach);
    tail.assign(std::size_t(size - from), '\0');
    in.clear();
    in.seekg(from);
    if (rate == 0 || !in.read(tail.data(), std::streamsize(tail.size()))) return 0.0f;
    last = tail.rfind("OggS");
    if ((last != std::string::npos && last + 14 <= tail.size()) || from == 0) break;
  }
  if (last == std::string::npos || last + 14 > tail.size()) return 0.0f;
  uint64_t granule = 0;
  // The granule is little-endian, so it is built from its highest byte down; 88,200 samples at a
  // rate of 44,100 last 2 s.
  for (int i = 7; i >= 0; --i)
    granule = (granule << 8) | byte(tail, last + 6 + std::size_t(i));
  return float(double(granule) / double(rate));
}

float SoundLengthSeconds(const std::filesystem::path& file) {
  return file.extension() == ".ogg" ? OggLengthSeconds(file) : WavLengthSeconds(file);
}

HeadlessAudio::HeadlessAudio(std::filesystem::path assetsRoot)
    : assetsRoot_(std::move(assetsRoot)) {}

// A sound that is not found is cached as null, so its file is searched for only once. The map owns
// each clip through a unique_ptr, so the returned pointer stays good while other clips are added.
const AudioClip* HeadlessAudio::LoadClip(std::string_view resourcePath) {
  auto cached = clips_.find(resourcePath);
  if (cached != clips_.end()) return cached->second.get();
  std::unique_ptr<AudioClip> clip;
  std::filesystem::path file = FindSoundFile(assetsRoot_, resourcePath);
  if (!file.empty())
    clip = std::make_unique<AudioClip>(std::string(resourcePath), SoundLengthSeconds(file));
  const AudioClip* result = clip.get();
  clips_.emplace(std::string(resourcePath), std::move(clip));
  return result;
}

void HeadlessAudio::PlayOneShot(const AudioClip* clip, float volumeScale) {
  if (clip == nullptr || !recording_) return;
  // A muted effect is still recorded, marked as not audible.
  played_.push_back(
      {PlayedSound::Kind::OneShot, clip->Name(), clip->Path(), !effectsMuted_, volumeScale});
}

void HeadlessAudio::PlayMusic(const AudioClip* clip, bool loop) {
  if (clip == nullptr) return;
  if (recording_) {
    played_.push_back({PlayedSound::Kind::Music, clip->Name(), clip->Path(), !musicMuted_, 1.0f});
  }
  // The music state changes whether or not plays are recorded, and playing the same clip again
  // starts it from the beginning.
  musicClip_ = clip;
  musicPlaying_ = true;
  musicLoops_ = loop;
  musicPosition_ = 0.0f;
}

void HeadlessAudio::StopMusic() {
  musicPlaying_ = false;
  musicPosition_ = 0.0f;
}

void HeadlessAudio::Update(float realDelta) {
  if (!musicPlaying_ || musicPaused_) return;
  musicPosition_ += realDelta;
  float length = musicClip_->LengthSeconds();
  if (musicPosition_ < length) return;
  // A clip of length 0 stops even when looping, because fmod by zero would make the position NaN.
  if (musicLoops_ && length > 0.0f) {
    // Keeps the overshoot: a 10 s clip at 9.9 s moved on by 0.3 s continues at 0.2 s.
    musicPosition_ = std::fmod(musicPosition_, length);
  } else {
    StopMusic();
  }
}

// Names come in the order played, repeats included; music is left out.
std::vector<std::string> HeadlessAudio::OneShotNames(bool audibleOnly) const {
  std::vector<std::string> names;
  for (const PlayedSound& sound : played_) {
    if (sound.kind == PlayedSound::Kind::OneShot && (sound.audible || !audibleOnly)) {
      names.push_back(sound.name);
    }
  }
  return names;
}

}  // namespace engine

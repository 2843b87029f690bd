#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace engine {

// One request the headless backend received, in the order they came.
struct PlayedSound {
  enum class Kind { OneShot, Music };
  Kind kind;
  std::string name;  // the clip's name: "sfx_drum"
  std::string path;  // the clip's resource path: "Sounds/sfx_drum"
  bool audible;      // false when its source was muted at the time
  float volumeScale;
};

// An audio backend without a device: it finds clips like the real one (the file must exist),
// keeps the music source's state on its own clock (Update) and records every request, so tests
// can ask what was played. It also stands in, silently, when no audio device can be opened; then
// it records nothing, so a long game does not pile up a list nobody reads.
class HeadlessAudio : public Audio {
 public:
  explicit HeadlessAudio(std::filesystem::path assetsRoot);

  const AudioClip* LoadClip(std::string_view resourcePath) override;
  void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f) override;
  void PlayMusic(const AudioClip* clip, bool loop) override;
  void StopMusic() override;
  bool IsMusicPlaying() const override { return musicPlaying_; }
  const AudioClip* MusicClip() const override { return musicClip_; }
  void SetEffectsMuted(bool muted) override { effectsMuted_ = muted; }
  bool EffectsMuted() const override { return effectsMuted_; }
  void SetMusicMuted(bool muted) override { musicMuted_ = muted; }
  bool MusicMuted() const override { return musicMuted_; }
  void SetMusicPaused(bool paused) override { musicPaused_ = paused; }
  bool MusicPaused() const override { return musicPaused_; }
  void Update(float realDelta) override;

  const std::vector<PlayedSound>& Played() const { return played_; }
  // Names of the one-shots that were played, in order; `audibleOnly` skips muted ones.
  std::vector<std::string> OneShotNames(bool audibleOnly = false) const;
  void ClearPlayed() { played_.clear(); }
  void SetRecording(bool recording) { recording_ = recording; }
  // Seconds the current music clip has played (wrapping when it loops).
  float MusicPosition() const { return musicPosition_; }

 private:
  std::filesystem::path assetsRoot_;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
  std::vector<PlayedSound> played_;
  bool recording_ = true;
  const AudioClip* musicClip_ = nullptr;
  bool musicPlaying_ = false;
  bool musicLoops_ = false;
  float musicPosition_ = 0.0f;
  bool effectsMuted_ = false;
  bool musicMuted_ = false;
  bool musicPaused_ = false;
};

// The length in seconds of a PCM WAV file from its header; 0 when it cannot be read.
float WavLengthSeconds(const std::filesystem::path& file);
// The length in seconds of an Ogg Vorbis file; 0 when it cannot be read.
float OggLengthSeconds(const std::filesystem::path& file);
// The length of a sound file of either kind, by its extension.
float SoundLengthSeconds(const std::filesystem::path& file);

}  // namespace engine

// The sound device's side of the headless backend for benchmarks: clips load, one-shots are mixed
// away. (The built-in headless audio keeps a record of every sound for tests, which grows without
// end and is no part of a frame's cost on a device.)
#pragma once

#include <string_view>

#include "engine/audio.h"

class SilentAudio : public engine::Audio {
 public:
  explicit SilentAudio(engine::Audio& clips) : clips_(clips) {}
  const engine::AudioClip* LoadClip(std::string_view path) override {
    return clips_.LoadClip(path);
  }
  void PlayOneShot(const engine::AudioClip*, float) override { ++oneShots; }
  void PlayMusic(const engine::AudioClip* clip, bool) override { music_ = clip; }
  void StopMusic() override { music_ = nullptr; }
  bool IsMusicPlaying() const override { return music_ != nullptr; }
  const engine::AudioClip* MusicClip() const override { return music_; }
  void SetEffectsMuted(bool) override {}
  bool EffectsMuted() const override { return false; }
  void SetMusicMuted(bool) override {}
  bool MusicMuted() const override { return false; }

  long long oneShots = 0;

 private:
  engine::Audio& clips_;
  const engine::AudioClip* music_ = nullptr;
};

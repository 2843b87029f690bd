#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace engine::sdl {

// Audio through SDL_mixer. Every clip is decoded once into memory; the music source is a
// channel of its own and one-shots take any free effects channel, more channels being made
// when all are busy, so effects never cut each other off. Muting sets a source's volume to
// zero and leaves its sounds running.
class SdlAudio : public Audio {
 public:
  // Opens the default audio device; null (after a line to `onFailure`) when there is none.
  static std::unique_ptr<SdlAudio> Open(std::filesystem::path assetsRoot,
                                        const std::function<void(const std::string&)>& onFailure);
  ~SdlAudio() override;

  const AudioClip* LoadClip(std::string_view resourcePath) override;
  void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f) override;
  void PlayMusic(const AudioClip* clip, bool loop) override;
  void StopMusic() override;
  bool IsMusicPlaying() const override;
  const AudioClip* MusicClip() const override { return musicClip_; }
  void SetEffectsMuted(bool muted) override;
  bool EffectsMuted() const override { return effectsMuted_; }
  void SetMusicMuted(bool muted) override;
  bool MusicMuted() const override { return musicMuted_; }
  void Update(float realDelta) override;
  void SetMusicPaused(bool paused) override;
  bool MusicPaused() const override { return musicPaused_; }

  // How many one-shots are sounding now.
  int PlayingEffectsCount() const;

 private:
  explicit SdlAudio(std::filesystem::path assetsRoot);
  void ApplyEffectVolume(int channel);
  void ApplyMusicVolume();
  int FreeEffectsChannel();

  std::filesystem::path assetsRoot_;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
  std::vector<const AudioClip*> undecoded_;  // effects loaded but not decoded yet
  std::vector<float> channelVolume_;         // the volume scale each effects channel last played at
  const AudioClip* musicClip_ = nullptr;
  bool effectsMuted_ = false;
  bool musicMuted_ = false;
  bool musicPaused_ = false;
};

// The real backend when a device opens, else a silent headless one: the game runs either way.
std::unique_ptr<Audio> OpenAudio(std::filesystem::path assetsRoot,
                                 const std::function<void(const std::string&)>& onFailure);

}  // namespace engine::sdl

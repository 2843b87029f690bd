#pragma once

#include <SDL_audio.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/sdl/sound_mixer.h"

namespace engine::sdl {

// Audio through SDL's audio device and a mixer of our own. Effects are decoded once into memory
// at the output's rate, mono ones kept mono; Ogg Vorbis tracks under Music/ are decoded as they
// play. Up to 256 one-shots sound together beside the music, so effects never cut each other
// off. Muting silences a source and leaves its sounds running.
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
  SdlAudio(std::filesystem::path assetsRoot, SDL_AudioDeviceID device,
           std::unique_ptr<SoundMixer> mixer);

  std::filesystem::path assetsRoot_;
  SDL_AudioDeviceID device_;
  std::unique_ptr<SoundMixer> mixer_;  // shared with the device's callback, under its lock
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
  std::vector<const AudioClip*> undecoded_;  // effects loaded but not decoded yet
  const AudioClip* musicClip_ = nullptr;
  bool effectsMuted_ = false;
  bool musicMuted_ = false;
  bool musicPaused_ = false;
};

// The real backend when a device opens, else a silent headless one: the game runs either way.
std::unique_ptr<Audio> OpenAudio(std::filesystem::path assetsRoot,
                                 const std::function<void(const std::string&)>& onFailure);

}  // namespace engine::sdl

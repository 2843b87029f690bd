#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::sdl {

// The output's format: 16-bit stereo at this rate. Sounds are kept at this rate with their own
// channel count, so a mono effect takes half the memory of a stereo one.
constexpr int kOutputRate = 44100;

// A sound decoded whole: 16-bit samples at the output's rate, one or two channels interleaved.
struct Pcm {
  std::vector<std::int16_t> samples;
  int channels = 1;

  std::size_t Frames() const { return samples.size() / std::size_t(channels); }
};

// A sound decoded as it plays (a music track): it fills stereo frames at the output's rate and
// gives fewer than asked only at its end (never, for a track that loops).
class SoundStream {
 public:
  virtual ~SoundStream() = default;
  virtual int Read(std::int16_t* stereo, int frames) = 0;
};

// Mixes the music and up to kMaxEffects one-shots into the output. It is not locked: the audio
// device's callback calls Mix, and the game calls the rest with the device locked.
class SoundMixer {
 public:
  static constexpr int kMaxEffects = 256;

  SoundMixer();

  // False when every voice is taken; the sound must outlive its playing.
  bool PlayEffect(const Pcm* sound, float volume);
  int PlayingEffects() const { return int(effects_.size()); }

  // Replaces the music, from its beginning: a decoded sound (which may loop) or a stream.
  void PlayMusic(const Pcm* sound, bool loop);
  void PlayMusic(std::unique_ptr<SoundStream> stream);
  // Takes the music out (its stream is handed back, to be closed outside the device's lock).
  std::unique_ptr<SoundStream> StopMusic();
  bool MusicPlaying() const { return musicPlaying_; }
  void SetMusicPaused(bool paused) { musicPaused_ = paused; }

  // A silenced source keeps playing: its sounds are heard again from where they have got to.
  void SetEffectsGain(float gain) { effectsGain_ = gain; }
  void SetMusicGain(float gain) { musicGain_ = gain; }

  // Fills `frames` stereo frames; silence where nothing plays.
  void Mix(std::int16_t* stereo, int frames);

 private:
  static constexpr int kBlockFrames = 256;
  using Block = std::array<std::int32_t, 2 * kBlockFrames>;

  struct Voice {
    const Pcm* sound = nullptr;
    std::size_t frame = 0;
    float volume = 1.0f;
    bool loop = false;
  };

  void MixBlock(std::int16_t* stereo, int frames);
  void AddMusic(Block& mix, int frames);
  void AddStream(Block& mix, int frames);
  // Adds a voice's next frames; false once a voice that does not loop has ended.
  static bool AddVoice(Block& mix, int frames, Voice& voice, float gain);

  std::vector<Voice> effects_;
  Voice musicVoice_;
  std::unique_ptr<SoundStream> musicStream_;
  std::array<std::int16_t, 2 * kBlockFrames> streamBlock_{};
  bool musicPlaying_ = false;
  bool musicPaused_ = false;
  float effectsGain_ = 1.0f;
  float musicGain_ = 1.0f;
};

}  // namespace engine::sdl

/*
 * Sums the music and the effects into interleaved 16-bit stereo. Mix cuts the request into blocks;
 * each block adds up the music, which is either a decoded sound or a stream, and then the effect
 * voices in 32 bits before clipping. Each source moves its own position on as it is read, so the
 * next block continues where the last one stopped.
 */
#include "engine/sdl/sound_mixer.h"

#include <algorithm>
#include <limits>

namespace engine::sdl {

namespace {

std::int16_t Clipped(std::int32_t sample) {
  return std::int16_t(std::clamp<std::int32_t>(sample, std::numeric_limits<std::int16_t>::min(),
                                               std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

SoundMixer::SoundMixer() {
  // Together with the limit in PlayEffect, this means starting an effect never reallocates the
  // voices.
  effects_.reserve(kMaxEffects);
}

bool SoundMixer::PlayEffect(const Pcm* sound, float volume) {
  if (sound == nullptr || sound->Frames() == 0 || int(effects_.size()) >= kMaxEffects) {
    return false;
  }
  effects_.push_back({sound, 0, std::clamp(volume, 0.0f, 1.0f), false});
  return true;
}

void SoundMixer::PlayMusic(const Pcm* sound, bool loop) {
  musicStream_.reset();
  musicVoice_ = {sound, 0, 1.0f, loop};
  // A null or empty sound never counts as playing, so AddVoice always has a frame to read, even
  // when looping.
  musicPlaying_ = sound != nullptr && sound->Frames() > 0;
}

void SoundMixer::PlayMusic(std::unique_ptr<SoundStream> stream) {
  musicVoice_ = {};
  musicStream_ = std::move(stream);
  musicPlaying_ = musicStream_ != nullptr;
}

std::unique_ptr<SoundStream> SoundMixer::StopMusic() {
  musicVoice_ = {};
  musicPlaying_ = false;
  return std::move(musicStream_);
}

void SoundMixer::Mix(std::int16_t* stereo, int frames) {
  for (int done = 0; done < frames; done += kBlockFrames) {
    // Two samples per frame: 600 frames are mixed as 256, 256 and 88.
    MixBlock(stereo + 2 * done, std::min(kBlockFrames, frames - done));
  }
}

// The music, then every effect, summed in 32 bits and clipped once; an effect that has ended
// gives its voice back.
void SoundMixer::MixBlock(std::int16_t* stereo, int frames) {
  Block mix{};
  if (musicPlaying_ && !musicPaused_) AddMusic(mix, frames);
  for (std::size_t i = 0; i < effects_.size();) {
    if (AddVoice(mix, frames, effects_[i], effectsGain_)) {
      ++i;
    } else {
      // The last voice fills the gap and i stays put, so the moved voice is still mixed in this
      // block.
      effects_[i] = effects_.back();
      effects_.pop_back();
    }
  }
  for (int i = 0; i < 2 * frames; ++i)
    stereo[i] = Clipped(mix[std::size_t(i)]);
}

void SoundMixer::AddMusic(Block& mix, int frames) {
  if (musicStream_) {
    AddStream(mix, frames);
  } else {
    musicPlaying_ = AddVoice(mix, frames, musicVoice_, musicGain_);
  }
}

void SoundMixer::AddStream(Block& mix, int frames) {
  const int read = musicStream_->Read(streamBlock_.data(), frames);
  for (int i = 0; i < 2 * read; ++i) {
    mix[std::size_t(i)] += std::int32_t(float(streamBlock_[std::size_t(i)]) * musicGain_);
  }
  // A short read means the track has ended; the frames it did give are already in the mix.
  musicPlaying_ = read == frames;
}

bool SoundMixer::AddVoice(Block& mix, int frames, Voice& voice, float gain) {
  const Pcm& sound = *voice.sound;
  const std::size_t length = sound.Frames();
  const float scale = voice.volume * gain;
  for (int i = 0; i < frames; ++i) {
    if (voice.frame == length) {
      if (!voice.loop) return false;
      voice.frame = 0;
    }
    const std::int16_t* frame = &sound.samples[voice.frame * std::size_t(sound.channels)];
    const std::int16_t right = sound.channels == 2 ? frame[1] : frame[0];
    mix[std::size_t(2 * i)] += std::int32_t(float(frame[0]) * scale);
    mix[std::size_t(2 * i + 1)] += std::int32_t(float(right) * scale);
    ++voice.frame;
  }
  // A sound ending exactly with the block gives up its voice now, not in the next block.
  return voice.frame < length || voice.loop;
}

}  // namespace engine::sdl

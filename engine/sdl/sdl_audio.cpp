#include "engine/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/headless/headless_audio.h"

namespace engine::sdl {

namespace {

constexpr int kMusicChannel = 0;
constexpr int kFirstChannelCount = 32;
constexpr int kMaxChannelCount = 256;

Mix_Chunk* LoadChunk(const std::filesystem::path& file);

// A sound effect decoded whole into memory (when first needed, or in the spare time of the first
// frames), or a music track streamed from its file as it plays.
class SdlClip : public AudioClip {
 public:
  SdlClip(std::string path, float length, std::filesystem::path file)
      : AudioClip(std::move(path), length), file_(std::move(file)) {}
  SdlClip(std::string path, float length, Mix_Music* music)
      : AudioClip(std::move(path), length), music_(music), decoded_(true) {}
  ~SdlClip() override {
    if (chunk_) Mix_FreeChunk(chunk_);
    if (music_) Mix_FreeMusic(music_);
  }
  // Decodes the effect the first time; null for a track, or when the file cannot be decoded.
  Mix_Chunk* Chunk() const {
    Decode();
    return chunk_;
  }
  Mix_Music* Music() const { return music_; }
  void Decode() const {
    if (decoded_) return;
    decoded_ = true;
    chunk_ = LoadChunk(file_);
  }

 private:
  std::filesystem::path file_;
  mutable Mix_Chunk* chunk_ = nullptr;
  Mix_Music* music_ = nullptr;
  mutable bool decoded_ = false;
};

Mix_Chunk* ChunkOf(const AudioClip* clip) {
  return static_cast<const SdlClip*>(clip)->Chunk();
}

Mix_Music* MusicOf(const AudioClip* clip) {
  return clip ? static_cast<const SdlClip*>(clip)->Music() : nullptr;
}

// Tracks under Music/ are long: they are streamed, not decoded at load.
bool IsStreamed(std::string_view resourcePath) {
  return resourcePath.starts_with("Music/");
}

// The mixer leaks a file it was asked to close when it cannot decode it, so the file is closed
// here whatever the outcome.
Mix_Chunk* LoadChunk(const std::filesystem::path& file) {
  SDL_RWops* source = SDL_RWFromFile(file.string().c_str(), "rb");
  if (source == nullptr) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0);
  SDL_RWclose(source);
  return chunk;
}

int VolumeOf(float scale) {
  return int(SDL_clamp(scale, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

}  // namespace

// Without a device the game plays into a silent audio. The audio system it found no device with
// is shut down only when that audio goes at the end of the game: shutting it down waits for its
// device watcher, a tenth of a second the start would otherwise spend.
class SilentAudio : public HeadlessAudio {
 public:
  using HeadlessAudio::HeadlessAudio;
  ~SilentAudio() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
};

std::unique_ptr<SdlAudio> SdlAudio::Open(std::filesystem::path assetsRoot,
                                         const std::function<void(const std::string&)>& onFailure) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    onFailure(std::string("No audio device, the game runs silently: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    onFailure(std::string("No audio device, the game runs silently: ") + SDL_GetError());
    return nullptr;  // the audio system stays up until the silent audio goes
  }
  Mix_AllocateChannels(kFirstChannelCount);
  Mix_ReserveChannels(1);  // the music channel is never taken by a one-shot
  return std::unique_ptr<SdlAudio>(new SdlAudio(std::move(assetsRoot)));
}

SdlAudio::SdlAudio(std::filesystem::path assetsRoot)
    : assetsRoot_(std::move(assetsRoot)), channelVolume_(kFirstChannelCount, 1.0f) {}

SdlAudio::~SdlAudio() {
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  clips_.clear();  // chunks are freed before the device closes
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const AudioClip* SdlAudio::LoadClip(std::string_view resourcePath) {
  auto cached = clips_.find(resourcePath);
  if (cached != clips_.end()) return cached->second.get();
  std::unique_ptr<AudioClip> clip;
  std::filesystem::path file = FindSoundFile(assetsRoot_, resourcePath);
  if (file.empty()) {
    // no such sound
  } else if (IsStreamed(resourcePath)) {
    if (Mix_Music* music = Mix_LoadMUS(file.string().c_str()))
      clip = std::make_unique<SdlClip>(std::string(resourcePath), float(Mix_MusicDuration(music)),
                                       music);
  } else if (const float length = SoundLengthSeconds(file); length > 0.0f) {
    auto effect = std::make_unique<SdlClip>(std::string(resourcePath), length, file);
    undecoded_.push_back(effect.get());
    clip = std::move(effect);
  }
  const AudioClip* result = clip.get();
  clips_.emplace(std::string(resourcePath), std::move(clip));
  return result;
}

// The effects are decoded a few a frame after they are loaded, so the first frame does not wait
// for them and the first shot does not either; one played before its turn is decoded at once.
void SdlAudio::Update(float) {
  constexpr int kDecodedPerFrame = 2;
  for (int i = 0; i < kDecodedPerFrame && !undecoded_.empty(); ++i) {
    static_cast<const SdlClip*>(undecoded_.back())->Decode();
    undecoded_.pop_back();
  }
}

void SdlAudio::PlayOneShot(const AudioClip* clip, float volumeScale) {
  if (clip == nullptr || ChunkOf(clip) == nullptr) return;  // a streamed track is music only
  int channel = FreeEffectsChannel();
  if (channel < 0) return;
  // The volume is set before the start so that nothing is heard at the wrong level.
  channelVolume_[channel] = volumeScale;
  ApplyEffectVolume(channel);
  Mix_PlayChannel(channel, ChunkOf(clip), 0);
}

int SdlAudio::FreeEffectsChannel() {
  int count = int(channelVolume_.size());
  for (int channel = kMusicChannel + 1; channel < count; ++channel) {
    if (Mix_Playing(channel) == 0) return channel;
  }
  if (count >= kMaxChannelCount) return -1;
  Mix_AllocateChannels(count * 2);
  channelVolume_.resize(count * 2, 1.0f);
  return count;
}

void SdlAudio::ApplyEffectVolume(int channel) {
  Mix_Volume(channel, effectsMuted_ ? 0 : VolumeOf(channelVolume_[channel]));
}

void SdlAudio::PlayMusic(const AudioClip* clip, bool loop) {
  if (clip == nullptr) return;
  StopMusic();
  musicClip_ = clip;
  ApplyMusicVolume();
  if (Mix_Music* music = MusicOf(clip)) {
    Mix_PlayMusic(music, loop ? -1 : 1);
  } else {
    Mix_PlayChannel(kMusicChannel, ChunkOf(clip), loop ? -1 : 0);
  }
}

void SdlAudio::SetMusicPaused(bool paused) {
  musicPaused_ = paused;
  if (paused) {
    Mix_PauseMusic();
    Mix_Pause(kMusicChannel);
  } else {
    Mix_ResumeMusic();
    Mix_Resume(kMusicChannel);
  }
}

void SdlAudio::StopMusic() {
  Mix_HaltMusic();
  Mix_HaltChannel(kMusicChannel);
}

void SdlAudio::ApplyMusicVolume() {
  const int volume = musicMuted_ ? 0 : MIX_MAX_VOLUME;
  Mix_Volume(kMusicChannel, volume);
  Mix_VolumeMusic(volume);
}

int SdlAudio::PlayingEffectsCount() const {
  int playing = 0;
  for (int channel = kMusicChannel + 1; channel < int(channelVolume_.size()); ++channel) {
    playing += Mix_Playing(channel) != 0;
  }
  return playing;
}

bool SdlAudio::IsMusicPlaying() const {
  return Mix_PlayingMusic() != 0 || Mix_Playing(kMusicChannel) != 0;
}

void SdlAudio::SetEffectsMuted(bool muted) {
  effectsMuted_ = muted;
  for (int channel = kMusicChannel + 1; channel < int(channelVolume_.size()); ++channel) {
    ApplyEffectVolume(channel);
  }
}

void SdlAudio::SetMusicMuted(bool muted) {
  musicMuted_ = muted;
  ApplyMusicVolume();
}

std::unique_ptr<Audio> OpenAudio(std::filesystem::path assetsRoot,
                                 const std::function<void(const std::string&)>& onFailure) {
  if (auto device = SdlAudio::Open(assetsRoot, onFailure)) return device;
  auto silent = std::make_unique<SilentAudio>(std::move(assetsRoot));
  silent->SetRecording(false);
  return silent;
}

}  // namespace engine::sdl

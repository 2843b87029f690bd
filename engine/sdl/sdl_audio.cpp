#include "engine/sdl/sdl_audio.h"

#include <SDL.h>

#include <optional>

#include "engine/headless/headless_audio.h"
#include "engine/sdl/sound_decoder.h"

namespace engine::sdl {

namespace {

constexpr Uint16 kOutputFrames = 1024;  // a buffer of 23 ms

// Tracks under Music/ are music only; the Ogg Vorbis ones are decoded as they play.
bool IsTrack(std::string_view resourcePath) {
  return resourcePath.starts_with("Music/");
}

// A sound decoded whole (when first needed, or in the spare time of the first frames), or a
// track decoded from its file as it plays.
class SdlClip : public AudioClip {
 public:
  SdlClip(std::string path, float length, std::filesystem::path file)
      : AudioClip(std::move(path), length),
        file_(std::move(file)),
        streamed_(IsTrack(Path()) && file_.extension() == ".ogg") {}

  const std::filesystem::path& File() const { return file_; }
  bool Streamed() const { return streamed_; }
  // Decodes the sound the first time; null for a streamed track, or when it cannot be decoded.
  const Pcm* Decoded() const {
    Decode();
    return pcm_ ? &*pcm_ : nullptr;
  }
  void Decode() const {
    if (decoded_ || streamed_) return;
    decoded_ = true;
    pcm_ = DecodeSound(file_);
  }

 private:
  std::filesystem::path file_;
  bool streamed_;
  mutable std::optional<Pcm> pcm_;
  mutable bool decoded_ = false;
};

const SdlClip& ClipOf(const AudioClip* clip) {
  return *static_cast<const SdlClip*>(clip);
}

// The game's calls into the mixer hold off the device's callback.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device); }
  ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

void FillOutput(void* mixer, Uint8* output, int bytes) {
  static_cast<SoundMixer*>(mixer)->Mix(reinterpret_cast<std::int16_t*>(output),
                                       bytes / int(2 * sizeof(std::int16_t)));
}

float GainOf(bool muted) {
  return muted ? 0.0f : 1.0f;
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

// The device plays 16-bit stereo at the mixer's rate whatever the hardware takes: SDL converts.
std::unique_ptr<SdlAudio> SdlAudio::Open(std::filesystem::path assetsRoot,
                                         const std::function<void(const std::string&)>& onFailure) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    onFailure(std::string("No audio device, the game runs silently: ") + SDL_GetError());
    return nullptr;
  }
  auto mixer = std::make_unique<SoundMixer>();
  SDL_AudioSpec wanted{};
  wanted.freq = kOutputRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = kOutputFrames;
  wanted.callback = FillOutput;
  wanted.userdata = mixer.get();
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) {
    onFailure(std::string("No audio device, the game runs silently: ") + SDL_GetError());
    return nullptr;  // the audio system stays up until the silent audio goes
  }
  std::unique_ptr<SdlAudio> audio(new SdlAudio(std::move(assetsRoot), device, std::move(mixer)));
  SDL_PauseAudioDevice(device, 0);
  return audio;
}

SdlAudio::SdlAudio(std::filesystem::path assetsRoot, SDL_AudioDeviceID device,
                   std::unique_ptr<SoundMixer> mixer)
    : assetsRoot_(std::move(assetsRoot)), device_(device), mixer_(std::move(mixer)) {}

// The device stops calling the mixer before the mixer and the sounds it plays go.
SdlAudio::~SdlAudio() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const AudioClip* SdlAudio::LoadClip(std::string_view resourcePath) {
  auto cached = clips_.find(resourcePath);
  if (cached != clips_.end()) return cached->second.get();
  std::unique_ptr<SdlClip> clip;
  const std::filesystem::path file = FindSoundFile(assetsRoot_, resourcePath);
  if (const float length = file.empty() ? 0.0f : SoundLengthSeconds(file); length > 0.0f) {
    clip = std::make_unique<SdlClip>(std::string(resourcePath), length, file);
    if (!IsTrack(resourcePath)) undecoded_.push_back(clip.get());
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
    ClipOf(undecoded_.back()).Decode();
    undecoded_.pop_back();
  }
}

void SdlAudio::PlayOneShot(const AudioClip* clip, float volumeScale) {
  if (clip == nullptr || IsTrack(clip->Path())) return;
  const Pcm* sound = ClipOf(clip).Decoded();
  if (sound == nullptr) return;
  DeviceLock lock(device_);
  mixer_->PlayEffect(sound, volumeScale);
}

void SdlAudio::PlayMusic(const AudioClip* clip, bool loop) {
  if (clip == nullptr) return;
  StopMusic();
  musicClip_ = clip;
  const SdlClip& track = ClipOf(clip);
  if (track.Streamed()) {
    std::unique_ptr<SoundStream> stream = OpenVorbisStream(track.File(), loop);
    if (stream == nullptr) return;
    DeviceLock lock(device_);
    mixer_->PlayMusic(std::move(stream));
  } else if (const Pcm* sound = track.Decoded()) {
    DeviceLock lock(device_);
    mixer_->PlayMusic(sound, loop);
  }
}

void SdlAudio::SetMusicPaused(bool paused) {
  musicPaused_ = paused;
  DeviceLock lock(device_);
  mixer_->SetMusicPaused(paused);
}

// The track's file is closed after the lock is let go, so the output never waits on it.
void SdlAudio::StopMusic() {
  std::unique_ptr<SoundStream> stopped;
  DeviceLock lock(device_);
  stopped = mixer_->StopMusic();
}

int SdlAudio::PlayingEffectsCount() const {
  DeviceLock lock(device_);
  return mixer_->PlayingEffects();
}

bool SdlAudio::IsMusicPlaying() const {
  DeviceLock lock(device_);
  return mixer_->MusicPlaying();
}

void SdlAudio::SetEffectsMuted(bool muted) {
  effectsMuted_ = muted;
  DeviceLock lock(device_);
  mixer_->SetEffectsGain(GainOf(muted));
}

void SdlAudio::SetMusicMuted(bool muted) {
  musicMuted_ = muted;
  DeviceLock lock(device_);
  mixer_->SetMusicGain(GainOf(muted));
}

std::unique_ptr<Audio> OpenAudio(std::filesystem::path assetsRoot,
                                 const std::function<void(const std::string&)>& onFailure) {
  if (auto device = SdlAudio::Open(assetsRoot, onFailure)) return device;
  auto silent = std::make_unique<SilentAudio>(std::move(assetsRoot));
  silent->SetRecording(false);
  return silent;
}

}  // namespace engine::sdl

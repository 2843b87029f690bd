#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// A sound loaded by its resource path ("Sounds/sfx_drum" is assets/Sounds/sfx_drum.wav or .ogg).
// The backend that loaded a clip owns it and keeps it for the whole run, so a clip pointer stays
// valid and loading the same path twice returns the same clip.
class AudioClip {
 public:
  AudioClip(std::string path, float lengthSeconds)
      : path_(std::move(path)), length_(lengthSeconds) {}
  virtual ~AudioClip() = default;
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The resource path the clip was loaded by.
  const std::string& Path() const { return path_; }
  // The last part of the path: "sfx_drum" for "Sounds/sfx_drum".
  std::string Name() const { return path_.substr(path_.find_last_of('/') + 1); }
  float LengthSeconds() const { return length_; }

 private:
  std::string path_;
  float length_;
};

// The game's sound output: one effects source on which clips play as one-shots that overlap
// freely, and one music source that plays one clip at a time. Muting a source silences it
// without stopping it: music keeps running and is heard again from where it has got to.
// Requests with a null clip do nothing, so a missing sound is simply silent.
class Audio {
 public:
  virtual ~Audio() = default;

  // Loads (once) the clip at a resource path; null when no such sound exists.
  virtual const AudioClip* LoadClip(std::string_view resourcePath) = 0;

  // Plays a clip once on the effects source without interrupting what already plays.
  virtual void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f) = 0;

  // Replaces whatever the music source plays with `clip`, from its beginning.
  virtual void PlayMusic(const AudioClip* clip, bool loop) = 0;
  virtual void StopMusic() = 0;
  // True from PlayMusic until StopMusic or until a clip that does not loop has ended, muted
  // or not.
  virtual bool IsMusicPlaying() const = 0;
  // The clip last given to the music source (kept after it stops), or null.
  virtual const AudioClip* MusicClip() const = 0;

  virtual void SetEffectsMuted(bool muted) = 0;
  virtual bool EffectsMuted() const = 0;
  virtual void SetMusicMuted(bool muted) = 0;
  virtual bool MusicMuted() const = 0;
  // Holds the music where it is while the game is out of sight, and goes on from there.
  virtual void SetMusicPaused(bool paused) { (void)paused; }
  virtual bool MusicPaused() const { return false; }

  // Called once a frame with the real elapsed time; backends that keep their own clock use it.
  virtual void Update(float realDelta) { (void)realDelta; }
};

// Where the file of a sound resource lies: the path itself when it names an extension, else the
// path with ".ogg" or, failing that, ".wav". Empty when no such file exists.
std::filesystem::path FindSoundFile(const std::filesystem::path& assetsRoot,
                                    std::string_view resourcePath);

}  // namespace engine

#pragma once

// Plays the background music: one track at a time on the music source, drawn at random from
// LIST_SOUND_TRACK. One instance for the whole run, like TheSoundManager; scene changes neither
// stop nor restart the music. The mute switch is kept in the preferences under "Music"
// ("on" / "off"); muting silences the track without stopping it.

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/behaviour.h"
#include "engine/run_instance.h"

class MusicManager final : public engine::Behaviour {
 public:
  static inline MusicManager* Instance = nullptr;
  static constexpr const char* kMuteKey = "Music";
  // The game's tracks, as authored into the first scene.
  static constexpr const char* kTrackResources[] = {"Music/menu_theme", "Music/battle_theme_1",
                                                    "Music/battle_theme_2"};

  std::vector<const engine::AudioClip*> LIST_SOUND_TRACK;  // at least one
  // The music source's own setting: a track that ends starts over.
  bool loopTrack = true;

  void Awake() override;
  void Start() override;
  // Out of sight the music holds where it is; it goes on when the game comes back.
  void Update() override;
  void OnDestroy() override;

  bool Mute() const;
  // Mutes or unmutes the music source and stores the choice at once.
  void Mute(bool muted);

  // Starts a random track unless one is playing.
  void Play();
  // Starts a random track even if one is playing.
  void PlayHard();
  void Stop();

 private:
  engine::InstanceClaim<MusicManager> instanceClaim_{Instance, *this};
  bool GetValueMuteFormData() const;

  engine::Audio* m_audioSource = nullptr;  // the world's output; this manager uses its music source
  bool reportedEmpty_ = false;
};

// The first scene's music manager: a new object "MusicManager" carrying the manager, with
// LIST_SOUND_TRACK authored from kTrackResources (tracks that are missing are left out).
MusicManager& CreateMusicManagerObject(engine::World& world);

#pragma once

// Plays the game's short sound effects, each named by a SOUND value, as one-shots on the effects
// source so they overlap freely. One instance for the whole run: it lives on its own object of
// the first scene and survives scene changes; a copy brought by a reloaded first scene destroys
// its own object. The mute switch is kept in the preferences under "Sound" ("on" / "off").
//
// LIST_SOUND holds one entry per SOUND value in enumeration order and is looked up by position;
// the first scene authors it with AutoUpdateSoundToList (see CreateSoundManagerObject), so
// playing a sound never loads anything.

#include <string>
#include <vector>

#include "core/vocabulary.h"
#include "engine/audio.h"
#include "engine/behaviour.h"
#include "engine/run_instance.h"

struct SOUND_CONFIG {
  TheSoundManagerEnums::SOUND eSound{};
  const engine::AudioClip* auAudioClip = nullptr;  // null: the entry is silent
};

class TheSoundManager final : public engine::Behaviour, public TheSoundManagerEnums {
 public:
  static inline TheSoundManager* Instance = nullptr;
  static constexpr const char* kMuteKey = "Sound";

  std::vector<SOUND_CONFIG> LIST_SOUND;
  int _indexOfZombie = 0;  // the index last drawn by the three random zombie sounds
  // A clip assigned to the effects source itself by a scene's author; one-shots never set it.
  const engine::AudioClip* m_sourceClip = nullptr;

  void Awake() override;
  void OnDestroy() override;

  bool Mute() const;
  // Mutes or unmutes the effects source and stores the choice at once.
  void Mute(bool muted);

  void PlaySound(SOUND _sound);
  // Plays the effect after `_timeDelay` seconds of real time, so a paused battle still hears it.
  void PlaySound(SOUND _sound, float _timeDelay);
  void PlayGunSound(TheEnumManager::WEAPON _weapon);
  void ZombieExplosion();  // a random zombie death
  void ZombieGruzz();      // a random zombie groan
  void ZombieAttack();     // a random zombie blow

  // Authoring aid: rebuilds LIST_SOUND from the clips "Sounds/<name of each SOUND value>".
  void AutoUpdateSoundToList();
  // True when the source's own clip (m_sourceClip) exists and is named after `_sound`.
  bool CheckPlayingSound(SOUND _sound) const;

 private:
  engine::InstanceClaim<TheSoundManager> instanceClaim_{Instance, *this};
  engine::Routine IePlaySound(SOUND _sound, float _time);
  bool GetValueMuteFormData() const;
  // Plays one of `run`, chosen by a fresh draw into _indexOfZombie.
  void PlayRandomOf(SOUND first, int count);

  engine::Audio* m_audioSource = nullptr;  // the world's output; effects use its effects source
  bool reportedMissing_ = false;
};

// The first scene's sound manager: a new object "TheSoundManager" carrying the manager, with
// LIST_SOUND authored from the built sound resources.
TheSoundManager& CreateSoundManagerObject(engine::World& world);

/*
 * Plays randomly drawn background tracks through the world's audio output and keeps the mute
 * choice in the preferences. Awake claims the single instance and takes the audio output, then
 * Start restores the mute state and begins playing. An instance that fails the claim keeps a null
 * m_audioSource, which turns its playback and mute calls into no-ops. CreateMusicManagerObject has
 * to fill the track list before Start draws from it.
 */
#include "services/music_manager.h"

#include "engine/world.h"
#include "services/mute_switch.h"

void MusicManager::Awake() {
  if (!instanceClaim_.ClaimForTheRun()) return;
  m_audioSource = &GetWorld().GetAudio();
}

void MusicManager::Start() {
  if (Instance != this) return;
  // Muting comes before playing, so a player who turned the music off does not hear the track
  // begin.
  Mute(GetValueMuteFormData());
  Play();
}

void MusicManager::Update() {
  if (Instance != this || !m_audioSource) return;
  const engine::Input& input = GetWorld().input;
  if (input.LeftTheGame()) m_audioSource->SetMusicPaused(true);
  // Resuming is checked last, so leaving and coming back within one update ends with the music
  // playing.
  if (input.CameBack()) m_audioSource->SetMusicPaused(false);
}

void MusicManager::OnDestroy() {
  instanceClaim_.Release();
}

bool MusicManager::Mute() const {
  return m_audioSource && m_audioSource->MusicMuted();
}

void MusicManager::Mute(bool muted) {
  if (!m_audioSource) return;
  m_audioSource->SetMusicMuted(muted);
  // Stores the state the audio output reports after the change, not the argument.
  mute_switch::Store(GetWorld().preferences, kMuteKey, m_audioSource->MusicMuted());
}

bool MusicManager::GetValueMuteFormData() const {
  return mute_switch::Read(GetWorld().preferences, kMuteKey);
}

void MusicManager::Play() {
  if (!m_audioSource || m_audioSource->IsMusicPlaying()) return;
  PlayHard();
}

void MusicManager::PlayHard() {
  if (!m_audioSource) return;
  if (LIST_SOUND_TRACK.empty()) {
    // An authoring fault; drawing from an empty list would read past its end.
    if (!reportedEmpty_) GetWorld().log.Error("MusicManager: LIST_SOUND_TRACK is empty");
    reportedEmpty_ = true;
    return;
  }
  // Each draw is independent, so the same track can come up twice in a row.
  const int track = GetWorld().random.Range(0, static_cast<int>(LIST_SOUND_TRACK.size()));
  m_audioSource->StopMusic();
  m_audioSource->PlayMusic(LIST_SOUND_TRACK[static_cast<size_t>(track)], loopTrack);
}

void MusicManager::Stop() {
  if (m_audioSource) m_audioSource->StopMusic();
}

MusicManager& CreateMusicManagerObject(engine::World& world) {
  engine::SceneObject& object = world.CreateObject("MusicManager");
  auto& manager = object.AddComponent<MusicManager>();
  for (const char* path : MusicManager::kTrackResources) {
    if (const engine::AudioClip* clip = world.GetAudio().LoadClip(path)) {
      manager.LIST_SOUND_TRACK.push_back(clip);
    } else {
      world.log.Warning(std::string("MusicManager: no music resource ") + path);
    }
  }
  return manager;
}

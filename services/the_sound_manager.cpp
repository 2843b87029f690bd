/*
 * Plays effects by turning a request into a SOUND value and that value into a position in
 * LIST_SOUND. The delayed, gun and random zombie calls all end in PlaySound(SOUND), which holds
 * the checks. The list must therefore follow the enumeration without gaps, as
 * AutoUpdateSoundToList builds it. Awake fetches the audio output, and until then playing and
 * muting do nothing.
 */
#include "services/the_sound_manager.h"

#include "engine/world.h"
#include "services/mute_switch.h"

using SOUND = TheSoundManagerEnums::SOUND;
using WEAPON = TheEnumManager::WEAPON;

void TheSoundManager::Awake() {
  if (!instanceClaim_.ClaimForTheRun()) return;
  m_audioSource = &GetWorld().GetAudio();
  // Needs m_audioSource set first, since Mute returns early without it. The setter also writes the
  // value just read back to the preferences.
  Mute(GetValueMuteFormData());
}

void TheSoundManager::OnDestroy() {
  instanceClaim_.Release();
}

bool TheSoundManager::Mute() const {
  return m_audioSource && m_audioSource->EffectsMuted();
}

void TheSoundManager::Mute(bool muted) {
  if (!m_audioSource) return;
  m_audioSource->SetEffectsMuted(muted);
  // Stores what the source reports rather than the argument, so the saved switch matches the
  // source's state.
  mute_switch::Store(GetWorld().preferences, kMuteKey, m_audioSource->EffectsMuted());
}

bool TheSoundManager::GetValueMuteFormData() const {
  return mute_switch::Read(GetWorld().preferences, kMuteKey);
}

void TheSoundManager::PlaySound(SOUND _sound) {
  // A copy that lost the claim never received m_audioSource, so it stays silent.
  if (!Instance || !m_audioSource) return;
  // A negative value turns into a huge size_t, so the one upper bound test below catches it too.
  const auto index = static_cast<size_t>(_sound);
  if (index >= LIST_SOUND.size()) {
    // An authoring fault: the list should hold every sound. Said once, then silent.
    if (!reportedMissing_) {
      GetWorld().log.Error("TheSoundManager: LIST_SOUND has no entry for " +
                           std::string(ToString(_sound)));
      reportedMissing_ = true;
    }
    return;
  }
  m_audioSource->PlayOneShot(LIST_SOUND[index].auAudioClip, 1.0f);
}

void TheSoundManager::PlaySound(SOUND _sound, float _timeDelay) {
  StartRoutine(IePlaySound(_sound, _timeDelay));
}

engine::Routine TheSoundManager::IePlaySound(SOUND _sound, float _time) {
  // The checks in PlaySound run after this wait, against the list as it is then.
  co_await engine::RealSeconds(_time);
  PlaySound(_sound);
}

// The two shotguns share one sound. There is no default case, so a weapon not named here plays
// nothing.
void TheSoundManager::PlayGunSound(WEAPON _weapon) {
  switch (_weapon) {
    case WEAPON::colt_python:
      PlaySound(SOUND::sfx_gun_glock);
      break;
    case WEAPON::shotgun:
    case WEAPON::shotgun2barrel:
      PlaySound(SOUND::sfx_gun_shotgun);
      break;
    case WEAPON::fn_p90:
      PlaySound(SOUND::sfx_gun_ar15);
      break;
    case WEAPON::ak47:
      PlaySound(SOUND::sfx_gun_ak);
      break;
    case WEAPON::m16:
      PlaySound(SOUND::sfx_gun_m16);
      break;
    case WEAPON::m134:
      PlaySound(SOUND::sfx_gun_gunmachine);
      break;
    case WEAPON::firegun:
      PlaySound(SOUND::sfx_gun_firegun);
      break;
    case WEAPON::bazoka:
      PlaySound(SOUND::sfx_gun_bazoka);
      break;
    case WEAPON::stun_gun:
      PlaySound(SOUND::sfx_gun_electric);
      break;
  }
}

// The draw is added to the number of `first`, so the `count` sounds must stand side by side in
// SOUND: a draw of 2 from sfx_zombie_die1 plays the value two places after it. Reordering the
// enumeration can break this.
void TheSoundManager::PlayRandomOf(SOUND first, int count) {
  _indexOfZombie = GetWorld().random.Range(0, count);
  PlaySound(static_cast<SOUND>(static_cast<int>(first) + _indexOfZombie));
}

void TheSoundManager::ZombieExplosion() {
  PlayRandomOf(SOUND::sfx_zombie_die1, 3);
}
void TheSoundManager::ZombieGruzz() {
  PlayRandomOf(SOUND::sfx_zombie_gruzz_1, 5);
}
void TheSoundManager::ZombieAttack() {
  PlayRandomOf(SOUND::sfx_zom_attack_1, 5);
}

void TheSoundManager::AutoUpdateSoundToList() {
  LIST_SOUND.clear();
  engine::Audio& audio = GetWorld().GetAudio();
  for (int value = 0; value < EnumCount<SOUND>(); ++value) {
    const auto sound = static_cast<SOUND>(value);
    const std::string path = "Sounds/" + std::string(ToString(sound));
    const engine::AudioClip* clip = audio.LoadClip(path);
    if (!clip) GetWorld().log.Warning("TheSoundManager: no sound resource " + path);
    // A missing clip still gets its entry, with a null clip; skipping it would shift every later
    // sound by one position.
    LIST_SOUND.push_back({sound, clip});
  }
}

bool TheSoundManager::CheckPlayingSound(SOUND _sound) const {
  return m_sourceClip && m_sourceClip->Name() == ToString(_sound);
}

TheSoundManager& CreateSoundManagerObject(engine::World& world) {
  engine::SceneObject& object = world.CreateObject("TheSoundManager");
  auto& manager = object.AddComponent<TheSoundManager>();
  manager.AutoUpdateSoundToList();
  return manager;
}

/*
 * Answers three landing events with a sound, a camera shake and a pooled effect at the point of
 * impact, chosen by the kind that landed. The handlers are attached while the behaviour is enabled
 * and reach the sound manager, the camera and the pools through their Instance pointers; where one
 * of these is absent, its part of the effect is left out and the rest still happens. Simple
 * effects go through ShowAt, while a support's explosion is taken from its pool at the start and
 * shown at the end.
 */
#include "battle/fx/the_effect_manager.h"

#include "battle/fx/effect_camera.h"
#include "battle/fx/the_object_pooling_manager.h"
#include "core/the_event_manager.h"
#include "engine/world.h"
#include "services/the_sound_manager.h"

namespace {

using POOLING_OBJECT = TheEnumManager::POOLING_OBJECT;
using WEAPON = TheEnumManager::WEAPON;
using SUPPORT = TheEnumManager::SUPPORT;
using ZOMBIE = TheEnumManager::ZOMBIE;
using SOUND = TheSoundManager::SOUND;
using LEVEL = EffectCamera::LEVEL;

constexpr int kShotgunSparks = 5;

void Play(SOUND sound) {
  if (TheSoundManager::Instance) TheSoundManager::Instance->PlaySound(sound);
}

void Shake(LEVEL level) {
  if (EffectCamera::Instance) EffectCamera::Instance->ShakingCamera(level);
}

// Bosses are listed by name, so a new boss kind has to be added here; otherwise its bullets get
// the small effect without a sound.
bool IsBoss(ZOMBIE zombie) {
  return zombie == ZOMBIE::boss_mug || zombie == ZOMBIE::boss_soldier ||
         zombie == ZOMBIE::boss_frog;
}

}  // namespace

void TheEffectManager::Awake() {
  instanceClaim_.Claim();
}

// The events are static and are handed `this`, so each subscription here needs its match in
// OnDisable, naming the same method; otherwise an event could still call a disabled or destroyed
// manager.
void TheEffectManager::OnEnable() {
  TheEventManager::OnBulletCompleted.Subscribe<&TheEffectManager::HandleBulletCompleted>(this);
  TheEventManager::OnSupportCompleted.Subscribe<&TheEffectManager::HandleSupportCompleted>(this);
  TheEventManager::OnZombieBulletCompleted
      .Subscribe<&TheEffectManager::HandleZombieBulletCompleted>(this);
}

void TheEffectManager::OnDisable() {
  TheEventManager::OnBulletCompleted.Unsubscribe<&TheEffectManager::HandleBulletCompleted>(this);
  TheEventManager::OnSupportCompleted.Unsubscribe<&TheEffectManager::HandleSupportCompleted>(this);
  TheEventManager::OnZombieBulletCompleted
      .Unsubscribe<&TheEffectManager::HandleZombieBulletCompleted>(this);
}

void TheEffectManager::OnDestroy() {
  instanceClaim_.Release();
}

// Range and damage belong to the zombies' own hit test; the look depends on the weapon only.
void TheEffectManager::HandleBulletCompleted(WEAPON weapon, engine::Vector2 point, float, int) {
  switch (weapon) {
    case WEAPON::shotgun:
    case WEAPON::shotgun2barrel:
      // ShowAt activates a spark before the next turn asks the pool, so the five sparks are five
      // different objects, each at most one unit from the point.
      for (int i = 0; i < kShotgunSparks; ++i)
        ShowAt(POOLING_OBJECT::exploison_bullet, point + GetWorld().random.InsideUnitCircle());
      break;
    case WEAPON::firegun:
      break;  // the flames themselves are the effect
    case WEAPON::bazoka:
      Shake(LEVEL::level_1);
      Play(SOUND::sfx_explosion_grenade);
      ShowAt(POOLING_OBJECT::main_exploison, point);
      break;
    default:
      ShowAt(POOLING_OBJECT::exploison_bullet, point);
      break;
  }
}

void TheEffectManager::HandleSupportCompleted(SUPPORT support, engine::Vector2 point) {
  auto* explosions =
      TheObjectPoolingManager::Instance
          ? TheObjectPoolingManager::Instance->GetObjectPooling(POOLING_OBJECT::main_exploison)
          : nullptr;
  // Taken first, so the support's own effects below come from other objects.
  _effectOfSupport = explosions ? explosions->GetObject() : nullptr;
  // The explosion is common to all supports; the cases add only sound, shake and extras, so a kind
  // without a case would still explode, silently.
  switch (support) {
    case SUPPORT::grenade:
      Play(SOUND::sfx_explosion_grenade);
      Shake(LEVEL::level_3);
      break;
    case SUPPORT::freeze:
      Play(SOUND::sfx_break);
      Play(SOUND::sfx_explosion_freeze);
      Shake(LEVEL::level_1);
      ShowAt(POOLING_OBJECT::freeze_range, point);
      break;
    case SUPPORT::poison:
      Play(SOUND::sfx_break);
      Shake(LEVEL::level_1);
      break;
    case SUPPORT::big_bomb:
      Play(SOUND::sfx_explosion_bigbomb);
      Shake(LEVEL::level_6);
      // The flash is cloned anew rather than pooled, and it is not placed at `point`.
      if (TheObjectPoolingManager::Instance &&
          TheObjectPoolingManager::Instance->prefabWhitOfBigBom.Valid())
        GetWorld().Instantiate(TheObjectPoolingManager::Instance->prefabWhitOfBigBom);
      break;
  }
  // Null when there is no explosion pool. The pointer is dropped once the object is active, since
  // the pool may lend the object out again after it deactivates.
  if (_effectOfSupport) {
    _effectOfSupport->GetTransform().SetPosition(point);
    _effectOfSupport->SetActive(true);
    _effectOfSupport = nullptr;
  }
}

void TheEffectManager::HandleZombieBulletCompleted(ZOMBIE zombie, engine::Vector2 point) {
  if (IsBoss(zombie)) {
    Play(SOUND::sfx_explosion_grenade);
    ShowAt(POOLING_OBJECT::main_exploison, point);
  } else if (zombie == ZOMBIE::ruoi) {
    // The sound is the one difference from the plain zombies' bullets below.
    Play(SOUND::sfx_zom_bullet_explosion);
    ShowAt(POOLING_OBJECT::exploison_bullet, point);
  } else {
    ShowAt(POOLING_OBJECT::exploison_bullet, point);
  }
}

engine::SceneObject* TheEffectManager::ShowAt(POOLING_OBJECT kind, engine::Vector2 point) {
  auto* pool = TheObjectPoolingManager::Instance
                   ? TheObjectPoolingManager::Instance->GetObjectPooling(kind)
                   : nullptr;
  engine::SceneObject* effect = pool ? pool->GetObject() : nullptr;
  if (!effect) return nullptr;
  // Placed while still inactive, so that it does not show at the parking place first.
  effect->GetTransform().SetPosition(point);
  effect->SetActive(true);
  return effect;
}

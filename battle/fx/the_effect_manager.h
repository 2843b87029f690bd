#pragma once

// The impact resolver: shows and plays what a landing bullet, support or zombie bullet looks and
// sounds like. It damages nothing; the zombies hear the same events and take their own hits.

#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/run_instance.h"

namespace engine {
class SceneObject;
}

class TheEffectManager final : public engine::Behaviour {
 public:
  static inline TheEffectManager* Instance = nullptr;

  // The support's explosion, held from its taking (before the support's own effects) to its
  // activation.
  engine::SceneObject* _effectOfSupport = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Listeners of OnBulletCompleted, OnSupportCompleted and OnZombieBulletCompleted.
  void HandleBulletCompleted(TheEnumManager::WEAPON weapon, engine::Vector2 point, float range,
                             int damage);
  void HandleSupportCompleted(TheEnumManager::SUPPORT support, engine::Vector2 point);
  void HandleZombieBulletCompleted(TheEnumManager::ZOMBIE zombie, engine::Vector2 point);

 private:
  engine::InstanceClaim<TheEffectManager> instanceClaim_{Instance, *this};
  // Takes an object of the pool, places it at `point` and activates it; null without a pool.
  engine::SceneObject* ShowAt(TheEnumManager::POOLING_OBJECT kind, engine::Vector2 point);
};

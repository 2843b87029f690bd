#pragma once

// The start target of a battle: a barrel with a bullseye on the field. No zombie comes until a
// player's bullet lands within 2 units of it (a grenade within 4, or a big bomb anywhere); then
// it bursts, the first wave is released and the target leaves the field for good.

#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {
class World;
class SceneObject;
}  // namespace engine

class StartLevel final : public engine::Behaviour {
 public:
  static constexpr int kFullHp = 20;
  static constexpr float kBulletReach = 2.0f;
  static constexpr float kGrenadeReach = 4.0f;

  int iHp = kFullHp;
  float _dis = 0.0f;
  engine::Vector3 vHpScale{1.0f, 0.9f, 1.0f};
  engine::Transform* _tranOfHpBar = nullptr;  // the bar's fill; its x scale shows iHp / 20

  void OnEnable() override;
  void OnDisable() override;

  // Listener of OnBulletCompleted.
  void BeginLevel(TheEnumManager::WEAPON weapon, engine::Vector2 position, float range, int damage);
  // Listener of OnSupportCompleted.
  void TheEventManager_OnSupportCompleted(TheEnumManager::SUPPORT support,
                                          engine::Vector2 position);
  // Releases the first wave, bursts and leaves the field.
  void LoadWave();
};

// Builds the start target (barrel, bullseye, its small bar and the StartLevel behaviour) with
// the bullseye's centre at `position`, under `parent` or as a root. For the level templates.
engine::SceneObject& BuildStartTarget(engine::World& world, engine::Vector3 position,
                                      engine::SceneObject* parent = nullptr);

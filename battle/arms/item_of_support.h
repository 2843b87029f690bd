#pragma once

// A thrown support item (grenade, freeze bomb, poison bomb, big bomb), taken from its pool. It
// flies along a curve from its start to the target, spinning, and when it lands posts
// OnSupportCompleted where it came down; the zombies in range and the impact resolver do the
// rest. Then it goes back to its pool.

#include "battle/arms/projectiles.h"
#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {
class World;
}

class ItemOfSupport final : public engine::Behaviour {
 public:
  // Degrees of spin per frame: the spin counts frames, not game time.
  static constexpr float kSpinPerFrame = 5.0f;

  TheEnumManager::SUPPORT eSupport = TheEnumManager::SUPPORT::grenade;  // authored
  float fSpeed = 1.0f;  // authored: curve parameter per second (the flight lasts 1 / fSpeed s)
  float fHigh = 2.0f;   // authored: the curve's control point above the midpoint

  engine::Transform* m_tranform = nullptr;
  engine::SceneObject* m_gameobject = nullptr;
  Bezier m_bezier;
  float _time = 0.0f;
  bool _allowMove = false;
  engine::Vector2 vCurrentPos, vFrom, vTo;
  engine::Vector3 vEuler;

  void Awake() override;
  void Update() override;

  void SetMove(engine::Vector2 from, engine::Vector2 to);
};

// Registers the pool templates "templates/pooling/support_grenade", "support_freeze",
// "support_poison" and "support_bigbom".
void RegisterSupportItemTemplates(engine::World& world);

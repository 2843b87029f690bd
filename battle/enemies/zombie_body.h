#pragma once

// What the bodies of every zombie kind share, walking, flying or boss.

#include "engine/math.h"

namespace engine {
class SceneObject;
class Transform;
class World;
}  // namespace engine

// Drawing orders: shadows under every zombie, the bars over them.
inline constexpr int kZombieShadowOrder = 8;
inline constexpr int kZombieOrder = 20;
inline constexpr int kZombieHpBarOrder = 30;

// The small health bar, the start target's bar art shrunk by `scale`, centred on `place` under
// `root`. Returns the fill, whose x scale shows the share of hit points left.
engine::Transform& AddZombieHpBar(engine::World& world, engine::SceneObject& root,
                                  engine::Vector2 place, float scale);

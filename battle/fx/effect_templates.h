#pragma once

// The templates of every pooled battle effect, built from the field art in
// sprites/battle/effects/, and the scene objects that hold the pools and the impact resolver.
//
// Pool kinds are cloned from the template "templates/pooling/<kind name>". The projectiles and
// thrown supports register their own templates under those names first (gun_templates,
// item_of_support); a world built without them (effect tests) gets empty pooled objects for
// those kinds.

#include <string>

#include "core/vocabulary.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

// Templates cloned directly (rare objects).
inline constexpr const char* kBigBloodTemplate = "templates/effects/big_blood";
inline constexpr const char* kBloodBossTemplate = "templates/effects/blood_boss";
inline constexpr const char* kExplosionBossTemplate = "templates/effects/explosion_boss";
inline constexpr const char* kWhitOfBigBomTemplate = "templates/effects/bigbomb_flash";

// Drawing orders of the effects: above the zombies and walls, below the HUD.
inline constexpr int kGroundEffectOrder = 5;   // splashes and the freeze area on the ground
inline constexpr int kZombieEffectOrder = 25;  // flames and ice: over the zombie, under its hp bar
inline constexpr int kImpactEffectOrder = 50;  // explosions, bursts, falling items
inline constexpr int kTextEffectOrder = 60;    // damage numbers
inline constexpr int kFlashEffectOrder = 90;   // the big bomb's flash over the whole field

// "templates/pooling/exploison_bullet" and so on.
std::string PoolTemplateName(TheEnumManager::POOLING_OBJECT kind);

// Initial size of each kind's pool.
int InitialPoolSize(TheEnumManager::POOLING_OBJECT kind);

// Registers every pooled effect's template, the empty stand-ins and the rare effects above.
// Registers no template that already exists under a pool name, so real projectile templates
// registered first are kept.
void RegisterEffectTemplates(engine::World& world);

// A new object "TheObjectPoolingManager" with one pool per POOLING_OBJECT kind and the rare
// templates set (the wall fires are the defences' templates). Its pools fill when it wakes.
engine::SceneObject& CreateObjectPoolingManagerObject(engine::World& world);

// A new object "TheEffectManager" carrying the impact resolver.
engine::SceneObject& CreateEffectManagerObject(engine::World& world);

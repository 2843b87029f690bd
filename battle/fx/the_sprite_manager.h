#pragma once

// The battle's pictures of zombie items (hats, weapons, shields) and of thrown support items,
// looked up by kind. It does not outlive its scene.

#include <vector>

#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/run_instance.h"
#include "engine/sprite.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

struct HatItemForZombie {
  TheEnumManager::HAT_OF_ZOMBIE eHat = TheEnumManager::HAT_OF_ZOMBIE::NO_HAT;
  engine::Sprite sprSprite;
};

struct WeaponItemForZombie {
  TheEnumManager::WEAPON_OF_ZOMBIE eWeapon = TheEnumManager::WEAPON_OF_ZOMBIE::NO_WEAPON;
  engine::Sprite sprSprite;
};

struct ShieldItemForZombie {
  TheEnumManager::SHIELD_OF_ZOMBIE eShield = TheEnumManager::SHIELD_OF_ZOMBIE::NO_SHIELD;
  engine::Sprite sprSprite;
};

struct SpriteOfSupport {
  TheEnumManager::SUPPORT eSupport = TheEnumManager::SUPPORT::grenade;
  engine::Sprite spriSprite;
};

class ItemsForZombie {
 public:
  std::vector<HatItemForZombie> LIST_HAT_FOR_ZOMBIE;
  std::vector<WeaponItemForZombie> LIST_WEAPON_FOR_ZOMBIE;
  std::vector<ShieldItemForZombie> LIST_SHIELD_FOR_ZOMBIE;

  // The first entry of that kind, or null.
  const HatItemForZombie* GetHat(TheEnumManager::HAT_OF_ZOMBIE hat) const;
  const WeaponItemForZombie* GetWeapon(TheEnumManager::WEAPON_OF_ZOMBIE weapon) const;
  const ShieldItemForZombie* GetShield(TheEnumManager::SHIELD_OF_ZOMBIE shield) const;
};

class TheSpriteManager final : public engine::Behaviour {
 public:
  static inline TheSpriteManager* Instance = nullptr;

  ItemsForZombie ITEM_FOR_ZOMBIE;                  // authored
  std::vector<SpriteOfSupport> SPRITE_OF_SUPPORT;  // authored

  void Awake() override;
  void OnDestroy() override;

  // The first entry of that kind, or null.
  const SpriteOfSupport* GetSpriteOfSupport(TheEnumManager::SUPPORT support) const;

 private:
  engine::InstanceClaim<TheSpriteManager> instanceClaim_{Instance, *this};
};

// A new object "TheSpriteManager" with every item picture of sprites/zombies/items and every
// support picture of sprites/battle/supports.
engine::SceneObject& CreateSpriteManagerObject(engine::World& world);

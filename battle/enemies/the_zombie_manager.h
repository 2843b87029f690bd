#pragma once

// The battle's zombie catalogue and pools. It holds every zombie definition, keeps one pool of
// ready zombie objects per kind used by the level (10 made up front, one more whenever all are
// on the field), counts down the living zombies of the current wave and starts the next wave
// when the count reaches zero. A pooled zombie is free while its ALIVE flag is false.
//
//   TheZombieManager::Instance->GetZombie(ZOMBIE::dog)          // the kind's definition
//   Zombie* z = TheZombieManager::Instance->GetZombieInPool(ZOMBIE::dog);

#include <string>
#include <vector>

#include "core/definitions.h"
#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/run_instance.h"
#include "engine/sprite.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

class Zombie;

// One pool of zombies of one kind.
class UnitZombie {
 public:
  static constexpr int kInitialCount = 10;

  TheEnumManager::ZOMBIE _zombie = TheEnumManager::ZOMBIE::zombie_1;
  std::string objPrefabZombie;  // template of the kind
  std::vector<Zombie*> LIST;
  int CountZombie = kInitialCount;
};

// The bullet picture of a zombie kind that shoots.
struct SpriteBullet {
  TheEnumManager::ZOMBIE eZombie = TheEnumManager::ZOMBIE::zombie_1;
  engine::Sprite sprBulletSprite;
};

class TheZombieManager final : public engine::Behaviour {
 public:
  static inline TheZombieManager* Instance = nullptr;
  static constexpr engine::Vector3 kParkingPlace{100.0f, 100.0f, 0.0f};

  // Authored; read from data/zombies when it is empty as the manager wakes.
  std::vector<ZombieData> LIST_ZOMBIE_IN_GAME;
  int iTotalZombieinGame = 0;
  int iTotalZombieInWave = 0;
  std::vector<UnitZombie> LIST_POOL_OF_ZOMBIE;
  std::vector<SpriteBullet> LIST_SPRITE_BULLET;  // authored

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The first of the first iTotalZombieinGame catalogue entries of that kind, or null.
  ZombieData* GetZombie(TheEnumManager::ZOMBIE kind);
  // One pool of kInitialCount parked, inactive clones per definition.
  void InitPool(const std::vector<ZombieData*>& kinds);
  // A free zombie of that kind (the pool grows by one when all are busy); null without a pool.
  Zombie* GetZombieInPool(TheEnumManager::ZOMBIE kind);
  // The first entry of that kind, or null.
  const SpriteBullet* GetSpriteBullet(TheEnumManager::ZOMBIE kind) const;
  // The pool of that kind, or null.
  UnitZombie* GetPool(TheEnumManager::ZOMBIE kind);

  void HandleZombieBorn(Zombie& zombie);
  // Counts the wave down; the next run of the wave routine starts when nobody is left.
  void HandleZombieDie(Zombie& zombie);

 private:
  engine::InstanceClaim<TheZombieManager> instanceClaim_{Instance, *this};
  Zombie* MakeParkedZombie(const UnitZombie& pool);
};

// A new object "TheZombieManager" with the authored bullet sprites; the catalogue is read from
// data/zombies as it wakes.
engine::SceneObject& CreateZombieManagerObject(engine::World& world);

#pragma once

// The battle's object pools: every short-lived battle object (bullets, explosions, blood, smoke,
// damage numbers, thrown supports) is taken from a pool so that firing and impacts create no
// objects. A pool hands out an inactive object and grows by one when all of its objects are in
// use; the taker places and activates the object, which returns by deactivating itself. Parked
// objects wait at (100, 100). A pooled object lives as long as the battle scene: whoever hangs
// one under an object of its own takes it off again before that object may be destroyed.
// Zombies have pools of their own (TheZombieManager).
//
//   engine::SceneObject* number = TheObjectPoolingManager::Take(POOLING_OBJECT::text_blood);
//   number->GetTransform().SetPosition(point);
//   number->SetActive(true);

#include <vector>

#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/run_instance.h"
#include "engine/world.h"

class TheObjectPoolingManager final : public engine::Behaviour {
 public:
  // Where pooled objects wait while nobody uses them.
  static constexpr engine::Vector3 kParkingPlace{100.0f, 100.0f, 0.0f};

  // One pool: its kind, the template its objects are cloned from, and its objects.
  class PoolingObject {
   public:
    TheEnumManager::POOLING_OBJECT ePoollingObject{};
    engine::Template objPrefab;
    // Authored with the pool's initial size (the entries may be null); filled with clones when
    // the manager is created.
    std::vector<engine::SceneObject*> LIST_POOL;
    int iTotalObject = 0;

    // The first object, in list order, that is not active in the scene; a new one appended when
    // every object is in use. The object is still inactive: the caller places and activates it.
    engine::SceneObject* GetObject();

   private:
    friend class TheObjectPoolingManager;
    void Fill(engine::World& world);
    engine::SceneObject& NewClone();
    engine::World* world_ = nullptr;
  };

  static inline TheObjectPoolingManager* Instance = nullptr;

  std::vector<PoolingObject> LIST_POOLING_OBECJT;
  int iTotalObjectPooling = 0;

  // Rare objects, cloned directly rather than pooled.
  engine::Template prefabBigBlood;       // big blood burst of a dying boss (EffectBigBlood)
  engine::Template prefabBloodBoss;      // a boss's blood
  engine::Template prefabExplosionBoss;  // a boss's explosion
  engine::Template preabFireOfHome_level1;
  engine::Template preabFireOfHome_level2;
  engine::Template preabFireOfHome_level3;
  engine::Template prefabWhitOfBigBom;  // the big bomb's white flash

  // Fills every pool (authored fields are set by then: the manager is built in a build scope).
  void Awake() override;
  void OnDestroy() override;

  // The first pool of that kind; null when there is none.
  PoolingObject* GetObjectPooling(TheEnumManager::POOLING_OBJECT kind);

  // An inactive object from the battle's pool of that kind; null outside a battle or when the
  // battle has no such pool.
  static engine::SceneObject* Take(TheEnumManager::POOLING_OBJECT kind);

 private:
  engine::InstanceClaim<TheObjectPoolingManager> instanceClaim_{Instance, *this};
};

/*
 * Builds the battle's stock of inactive clones at the start and lends them out by kind. Awake
 * fills the pools, a lookup finds the pool of a kind, and the pool hands out an object that is not
 * active, cloning one more when it has none. No call gives an object back: being inactive is what
 * marks it as free.
 */
#include "battle/fx/the_object_pooling_manager.h"

#include <string>

void TheObjectPoolingManager::Awake() {
  instanceClaim_.Claim();
  iTotalObjectPooling = static_cast<int>(LIST_POOLING_OBECJT.size());
  for (PoolingObject& pool : LIST_POOLING_OBECJT)
    pool.Fill(GetWorld());
}

void TheObjectPoolingManager::OnDestroy() {
  instanceClaim_.Release();
}

TheObjectPoolingManager::PoolingObject* TheObjectPoolingManager::GetObjectPooling(
    TheEnumManager::POOLING_OBJECT kind) {
  for (PoolingObject& pool : LIST_POOLING_OBECJT)
    if (pool.ePoollingObject == kind) return &pool;
  return nullptr;
}

void TheObjectPoolingManager::PoolingObject::Fill(engine::World& world) {
  world_ = &world;
  iTotalObject = static_cast<int>(LIST_POOL.size());
  for (engine::SceneObject*& slot : LIST_POOL)
    slot = &NewClone();
}

engine::SceneObject* TheObjectPoolingManager::PoolingObject::GetObject() {
  // Nothing is reserved: until the taker activates the object, a second call returns the same one.
  // An object under an inactive parent counts as free too.
  for (engine::SceneObject* object : LIST_POOL)
    if (object && !object->ActiveInHierarchy()) return object;
  // Every object is in use: the pool grows by one for good.
  engine::SceneObject& grown = NewClone();
  LIST_POOL.push_back(&grown);
  ++iTotalObject;
  return &grown;
}

engine::SceneObject& TheObjectPoolingManager::PoolingObject::NewClone() {
  // Parked before the build scope closes, so its behaviours wake on their first real use.
  engine::World::BuildScope scope(*world_);
  // A missing template still yields a real but empty object, so takers get no null from it;
  // filling such a pool of 3 logs three errors.
  if (!objPrefab.Valid()) {
    world_->log.Error(
        std::string("POOLING: no template for pool ").append(ToString(ePoollingObject)));
    engine::SceneObject& empty = world_->CreateObject("EmptyPoolObject");
    empty.GetTransform().localPosition = kParkingPlace;
    empty.SetActive(false);
    return empty;
  }
  engine::SceneObject& clone = world_->Instantiate(objPrefab, kParkingPlace, 0.0f);
  clone.SetActive(false);
  return clone;
}

engine::SceneObject* TheObjectPoolingManager::Take(TheEnumManager::POOLING_OBJECT kind) {
  if (!Instance) return nullptr;
  PoolingObject* pool = Instance->GetObjectPooling(kind);
  return pool ? pool->GetObject() : nullptr;
}

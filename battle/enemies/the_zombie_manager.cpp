/*
 * Keeps the zombie definitions and the pools of reusable zombies, and counts down the wave.
 * InitPool fills one pool for each kind given to it with inactive zombies, and GetZombieInPool
 * hands out one that is not alive, growing the pool when all are in use. Deaths arrive through the
 * event manager while the component is enabled; when the wave's count reaches zero, the level is
 * asked for the next wave.
 */
#include "battle/enemies/the_zombie_manager.h"

#include <algorithm>

#include "battle/enemies/zombie.h"
#include "battle/scene/the_level.h"  // reach-up: a cleared wave asks the level for the next one
#include "core/catalogues.h"
#include "core/the_event_manager.h"
#include "engine/world.h"

namespace {

using ZOMBIE = TheEnumManager::ZOMBIE;

constexpr const char* kProjectileFolder = "sprites/battle/projectiles/";

// The shots of the kinds that shoot: the flyers' acid and each boss's own missile.
std::vector<SpriteBullet> AuthoredBulletSprites() {
  auto bullet = [](ZOMBIE kind, const char* name) {
    return SpriteBullet{kind, engine::Sprite(std::string(kProjectileFolder) + name)};
  };
  return {bullet(ZOMBIE::ruoi, "zombie_bullet"), bullet(ZOMBIE::muoi, "zombie_bullet"),
          bullet(ZOMBIE::boss_mug, "boss_stone"), bullet(ZOMBIE::boss_soldier, "boss_fireball"),
          bullet(ZOMBIE::boss_frog, "boss_slime")};
}

}  // namespace

void TheZombieManager::Awake() {
  // The last battle's manager let go of Instance when it was destroyed.
  instanceClaim_.Claim();
  // A list that was filled beforehand is kept; only an empty one is loaded from the resources.
  if (LIST_ZOMBIE_IN_GAME.empty()) LIST_ZOMBIE_IN_GAME = LoadZombies(GetWorld().resources);
  iTotalZombieinGame = static_cast<int>(LIST_ZOMBIE_IN_GAME.size());
}

void TheZombieManager::OnEnable() {
  TheEventManager::OnZombieBorn.Subscribe<&TheZombieManager::HandleZombieBorn>(this);
  TheEventManager::OnZombieDie.Subscribe<&TheZombieManager::HandleZombieDie>(this);
}

void TheZombieManager::OnDisable() {
  TheEventManager::OnZombieBorn.Unsubscribe<&TheZombieManager::HandleZombieBorn>(this);
  TheEventManager::OnZombieDie.Unsubscribe<&TheZombieManager::HandleZombieDie>(this);
}

void TheZombieManager::OnDestroy() {
  instanceClaim_.Release();
}

// The pointer leads into the list itself, so it holds only while the list is not resized. An
// unknown kind gives null.
ZombieData* TheZombieManager::GetZombie(ZOMBIE kind) {
  const int count = std::min(iTotalZombieinGame, static_cast<int>(LIST_ZOMBIE_IN_GAME.size()));
  for (int i = 0; i < count; ++i)
    if (LIST_ZOMBIE_IN_GAME[static_cast<std::size_t>(i)].eZombie == kind)
      return &LIST_ZOMBIE_IN_GAME[static_cast<std::size_t>(i)];
  return nullptr;
}

void TheZombieManager::InitPool(const std::vector<ZombieData*>& kinds) {
  for (const ZombieData* data : kinds) {
    UnitZombie pool;
    pool._zombie = data->eZombie;
    pool.CountZombie = UnitZombie::kInitialCount;
    const ZombieData* definition = GetZombie(data->eZombie);
    // The manager's own definition decides the template; the caller's is used only when the kind
    // is not in the list.
    pool.objPrefabZombie = definition ? definition->objPrefab : data->objPrefab;
    for (int i = 0; i < pool.CountZombie; ++i)
      if (Zombie* zombie = MakeParkedZombie(pool)) pool.LIST.push_back(zombie);
    // Zombies that could not be made were skipped, so the count is set to what the list really
    // holds; GetZombieInPool indexes by it.
    pool.CountZombie = static_cast<int>(pool.LIST.size());
    LIST_POOL_OF_ZOMBIE.push_back(std::move(pool));
  }
}

// Nothing marks the zombie as taken: until its ALIVE is set, the next call returns the same one.
// Null means the kind has no pool or a new zombie could not be made.
Zombie* TheZombieManager::GetZombieInPool(ZOMBIE kind) {
  UnitZombie* pool = GetPool(kind);
  if (!pool) return nullptr;
  for (int i = 0; i < pool->CountZombie; ++i)
    if (Zombie* zombie = pool->LIST[static_cast<std::size_t>(i)]; !zombie->ALIVE) return zombie;
  Zombie* zombie = MakeParkedZombie(*pool);
  if (!zombie) return nullptr;
  pool->LIST.push_back(zombie);
  ++pool->CountZombie;
  return zombie;
}

const SpriteBullet* TheZombieManager::GetSpriteBullet(ZOMBIE kind) const {
  for (const SpriteBullet& entry : LIST_SPRITE_BULLET)
    if (entry.eZombie == kind) return &entry;
  return nullptr;
}

// The pointer is for immediate use, since another InitPool may move the pools in memory.
UnitZombie* TheZombieManager::GetPool(ZOMBIE kind) {
  for (UnitZombie& pool : LIST_POOL_OF_ZOMBIE)
    if (pool._zombie == kind) return &pool;
  return nullptr;
}

void TheZombieManager::HandleZombieBorn(Zombie&) {}

void TheZombieManager::HandleZombieDie(Zombie&) {
  --iTotalZombieInWave;
  // With 2 zombies left, the first death leaves 1 and does nothing more; the second leaves 0 and
  // loads the next wave.
  if (iTotalZombieInWave <= 0 && TheLevel::Instance) TheLevel::Instance->LoadWave();
}

// Makes one inactive zombie at the parking place, for InitPool and for a pool that has run out. A
// missing template or one without a Zombie is logged and gives null; in the second case the
// useless object is destroyed first.
Zombie* TheZombieManager::MakeParkedZombie(const UnitZombie& pool) {
  engine::World& world = GetWorld();
  const engine::Template templ = world.GetTemplate(pool.objPrefabZombie);
  if (!templ.Valid()) {
    world.log.Error("ZOMBIE POOL: no template '" + pool.objPrefabZombie + "'");
    return nullptr;
  }
  engine::SceneObject& object = world.Instantiate(templ, kParkingPlace, 0.0f);
  object.SetActive(false);
  Zombie* zombie = object.GetComponent<Zombie>();
  if (!zombie) {
    world.log.Error("ZOMBIE POOL: template '" + pool.objPrefabZombie + "' has no zombie");
    world.Destroy(object);
  }
  return zombie;
}

engine::SceneObject& CreateZombieManagerObject(engine::World& world) {
  engine::World::BuildScope scope(world);
  engine::SceneObject& object = world.CreateObject("TheZombieManager");
  object.AddComponent<TheZombieManager>().LIST_SPRITE_BULLET = AuthoredBulletSprites();
  return object;
}

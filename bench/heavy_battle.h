// The heaviest battle, in play: the last wave of a 12-wave level with its boss, 50 zombies on the
// field (both flying kinds among them, shooting, the walkers striking the walls), 40 bullets and 3
// rockets with their smoke in flight, the impacts they make, and the player's taps on the field.
// Shared by the frame benchmark and the drawing benchmark.
#pragma once

#include <memory>
#include <vector>

#include "battle/arms/defense_systems.h"
#include "battle/arms/gun_templates.h"
#include "battle/arms/hand_of_weapon.h"
#include "battle/arms/projectiles.h"
#include "battle/arms/soldier.h"
#include "battle/arms/soldier_template.h"
#include "battle/enemies/the_zombie_manager.h"
#include "battle/enemies/zombie.h"
#include "battle/enemies/zombie_templates.h"
#include "battle/fx/effect_templates.h"
#include "battle/fx/the_object_pooling_manager.h"
#include "battle/gameplay_scene.h"
#include "battle/main_code_gameplay.h"
#include "battle/scene/level_templates.h"
#include "battle/scene/start_level.h"
#include "battle/scene/the_level.h"
#include "core/definitions.h"
#include "core/the_weapon_manager.h"
#include "engine/world.h"
#include "services/the_sound_manager.h"
#include "silent_audio.h"

namespace heavy_battle {

using POOLING_OBJECT = TheEnumManager::POOLING_OBJECT;
using WEAPON = TheEnumManager::WEAPON;
using ZOMBIE = TheEnumManager::ZOMBIE;
using engine::Vector2;

constexpr int kWaves = 12;
constexpr int kZombiesOnField = 50;
constexpr int kBulletsInFlight = 40;
constexpr int kRocketsInFlight = 3;
constexpr float kWarmUpSeconds = 12.0f;

// The battle scene's parts, as the scene builder makes them, with one rifle in hand and walls
// that outlast any benchmark.
class HeavyBattle {
 public:
  HeavyBattle() : world_(engine::WorldOptions{HOLDLINE_TEST_ASSETS, {}, 7}) {
    world_.SetAudio(&audio_);
    RegisterDefenseTemplates(world_);
    RegisterZombieTemplates(world_);
    RegisterGunTemplates(world_);
    RegisterEffectTemplates(world_);
    RegisterSoldierTemplate(world_);
    RegisterLevelTemplates(world_);
    BuildScene();
    // The first gun button puts the rifle in hand 0.2 s after the HUD starts.
    for (int i = 0; i < 20; ++i)
      world_.Step();
    TakeAwayTheStartBarrel();
    ReleaseTheLastWave();
  }

  ~HeavyBattle() { world_.SetAudio(nullptr); }  // the world outlives the silent audio

  engine::World& World() { return world_; }

  int ZombiesAlive() const {
    int alive = 0;
    for (UnitZombie& pool : TheZombieManager::Instance->LIST_POOL_OF_ZOMBIE)
      for (Zombie* zombie : pool.LIST)
        alive += zombie->ALIVE ? 1 : 0;
    return alive + (level_->_boss && level_->_boss->ActiveSelf() ? 1 : 0);
  }

  bool InPlay() const { return MainCode_Gameplay::Instance->IsPlaying(); }

  // A frame of the battle in play: the player's finger, fire kept up, and a step of the world.
  void PlayAFrame() {
    Tap();
    TopUpFire();
    world_.Step();
  }

 private:
  // A finger on the field: pressed one frame in three and let go in the next.
  void Tap() {
    const std::int64_t frame = world_.time.Frame();
    if (frame % 3 == 0)
      world_.input.InjectPointer(world_.camera.WorldToScreen(RandomFieldPoint()), true);
    if (frame % 3 == 1) world_.input.InjectPointer(world_.input.ScreenPosition(), false);
  }

  // Keeps the field busy: bullets and rockets that land on the zombies without killing them.
  void TopUpFire() {
    const Vector2 muzzle = Soldier::Instance->WEAPON_MANAGER.CURRENT_WEAPON->MuzzlePosition();
    for (int i = ActiveCount(POOLING_OBJECT::bullet); i < kBulletsInFlight; ++i) {
      engine::SceneObject* object = Pool(POOLING_OBJECT::bullet).GetObject();
      const Vector2 target = RandomFieldPoint();
      object->GetComponent<Bullet>()->SetBullet(WEAPON::m16, muzzle, target,
                                                HandOfWeapon::GetRoatateZ(muzzle, target), 0.3f, 0,
                                                sprBullet_, {0.8f, 0.8f, 0.0f});
      object->SetActive(true);
    }
    for (int i = ActiveCount(POOLING_OBJECT::bullet_of_bazoka); i < kRocketsInFlight; ++i) {
      engine::SceneObject* object = Pool(POOLING_OBJECT::bullet_of_bazoka).GetObject();
      path_[0] = muzzle;
      path_[1] = muzzle + Vector2{4.0f, 2.5f};
      path_[2] = RandomFieldPoint();
      object->GetComponent<BulletBazoka>()->Setup(path_, 1.5f, 0);
      object->SetActive(true);
    }
  }

  void BuildScene() {
    engine::World::BuildScope scope(world_);
    auto& catalogue = world_.CreateObject("TheWeaponManager").AddComponent<TheWeaponManager>();
    GunData rifle;
    rifle.ORIGINAL_DATA.eWeapon = WEAPON::m16;
    rifle.ORIGINAL_DATA.bUnlocked = rifle.ORIGINAL_DATA.bEquiped = true;
    rifle.ORIGINAL_DATA.iCurrentAmmo = 1'000'000'000;  // taps for the whole run
    rifle.objPrefabHand = GunHandTemplateName(WEAPON::m16);
    rifle.sprIcon = "sprites/icons/icon_m16";
    rifle.sprBullet = sprBullet_.path;
    rifle.iAmmoInMagazine = 30;
    rifle.fTimeloadOrBullet = 0.1f;
    catalogue.LIST_WEAPON.push_back(rifle);
    catalogue.LIST_EQUIPED_WEAPON.push_back(&catalogue.LIST_WEAPON.front());
    DefenseData walls;
    walls.ORIGINAL_DATA.bEquiped = walls.ORIGINAL_DATA.bUnlocked = true;
    walls.iBaseDefense = 1'000'000'000;
    walls.bjPrefab = "templates/defenses/home";
    catalogue.LIST_DEFENSE.push_back(walls);

    CreateSoundManagerObject(world_);
    BuildBattleControllerAndManagers(world_);
    world_.Instantiate(world_.GetTemplate(kSoldierTemplate)).GetTransform().localPosition = {
        -7.5f, -1.2f, 0.0f};

    // The level's scenery and defence line, with a definition of our own.
    engine::SceneObject& levelObject = world_.Instantiate(world_.GetTemplate(LevelTemplateName(1)));
    level_ = levelObject.GetComponent<TheLevel>();
    level_->bUseGivenDefinition = true;
    level_->LEVEL_DATA = Definition();
  }

  static LevelData Definition() {
    LevelData level;
    level.sprBackground = "sprites/battle/backgrounds/military_base";
    level.iTotalWave = kWaves;
    level.prefabBoss = ZombieTemplateName(ZOMBIE::boss_frog);
    for (ZOMBIE kind : {ZOMBIE::zombie_1, ZOMBIE::zombie_2, ZOMBIE::zombie_3, ZOMBIE::zombie_4,
                        ZOMBIE::zombie_5, ZOMBIE::zombie_6, ZOMBIE::dog, ZOMBIE::spdier_blue,
                        ZOMBIE::spider_yellow, ZOMBIE::ruoi, ZOMBIE::muoi}) {
      LevelData::Zombie entry;
      entry.ZOMBIE = kind;
      level.LIST_ZOMBIE_IN_LEVEL.push_back(entry);
    }
    return level;
  }

  // The player has shot it; a stray bullet on it would call the next wave, which is victory.
  void TakeAwayTheStartBarrel() {
    for (engine::Transform* root : world_.Roots())
      if (StartLevel* barrel = root->Object().GetComponentInChildren<StartLevel>(true))
        world_.Destroy(barrel->Object());
  }

  // The wave routine releases the last wave quickly, and the field fills.
  void ReleaseTheLastWave() {
    level_->iCurrentWave = static_cast<int>(level_->LIST_WAVE.size()) - 2;
    level_->_wait = 0.05f;
    level_->LoadWave();
    const int frames = static_cast<int>(kWarmUpSeconds / world_.time.FixedStep());
    for (int i = 0; i < frames; ++i)
      PlayAFrame();
  }

  TheObjectPoolingManager::PoolingObject& Pool(POOLING_OBJECT kind) {
    return *TheObjectPoolingManager::Instance->GetObjectPooling(kind);
  }
  int ActiveCount(POOLING_OBJECT kind) {
    int active = 0;
    for (engine::SceneObject* object : Pool(kind).LIST_POOL)
      active += object->ActiveSelf() ? 1 : 0;
    return active;
  }
  Vector2 RandomFieldPoint() {
    return {world_.random.Range(-2.0f, 8.0f), world_.random.Range(-4.5f, 2.0f)};
  }

  engine::World world_;
  SilentAudio audio_{world_.BuiltInAudio()};
  TheLevel* level_ = nullptr;
  engine::Sprite sprBullet_{"sprites/battle/projectiles/bullet"};
  std::vector<Vector2> path_ = std::vector<Vector2>(3);
};

}  // namespace heavy_battle

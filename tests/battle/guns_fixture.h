/*
 * Lets tests follow a shot from the trigger to its impact with the real templates, pools and
 * services in place. The overrides add these to the soldier's battle, and a recorder subscribed to
 * the process-wide bus notes what arrives. Tests then fire either through pointer input or
 * directly with ShootAt, step time, and read the recorder. The recorder refers to the world, so it
 * is dropped before that world is torn down or rebuilt.
 */
#pragma once

// A battle with the soldier holding real guns from their hand templates, the projectile pools and
// the impact resolver, and a recorder of what lands: player landings (OnBulletCompleted), zombie
// blows (OnZombieAttack) and zombie bullet impacts (OnZombieBulletCompleted).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/arms/gun_templates.h"
#include "battle/arms/guns.h"
#include "battle/arms/projectiles.h"
#include "battle/fx/effect_camera.h"
#include "battle/fx/effect_templates.h"
#include "battle/fx/the_effect_manager.h"
#include "battle/fx/the_object_pooling_manager.h"
#include "core/the_event_manager.h"
#include "soldier_battle_fixture.h"

namespace holdline_test {

// `frame` is the frame in which the event arrived, which lets a test tell an instant strike from a
// projectile in flight.
struct Landing {
  TheEnumManager::WEAPON weapon;
  engine::Vector2 point;
  float range;
  int damage;
  std::int64_t frame;
};

// Listens to the landings for as long as it lives.
class LandingRecorder {
 public:
  explicit LandingRecorder(engine::World& world) : world_(world) {
    TheEventManager::OnBulletCompleted.Subscribe<&LandingRecorder::OnBullet>(this);
    TheEventManager::OnZombieAttack.Subscribe<&LandingRecorder::OnAttack>(this);
    TheEventManager::OnZombieBulletCompleted.Subscribe<&LandingRecorder::OnZombieBullet>(this);
  }
  ~LandingRecorder() {
    TheEventManager::OnBulletCompleted.Unsubscribe<&LandingRecorder::OnBullet>(this);
    TheEventManager::OnZombieAttack.Unsubscribe<&LandingRecorder::OnAttack>(this);
    TheEventManager::OnZombieBulletCompleted.Unsubscribe<&LandingRecorder::OnZombieBullet>(this);
  }
  // The bus holds this object's address, and a copy would unsubscribe in its destructor without
  // ever having subscribed.
  LandingRecorder(const LandingRecorder&) = delete;
  LandingRecorder& operator=(const LandingRecorder&) = delete;

  std::vector<Landing> landings;
  std::vector<float> attacks;
  // Keeps the order between the kinds of event, which the separate lists cannot show.
  std::vector<std::string> events;  // "bullet", "attack", "zombie_bullet", in order

 private:
  void OnBullet(TheEnumManager::WEAPON weapon, engine::Vector2 point, float range, int damage) {
    landings.push_back({weapon, point, range, damage, world_.time.Frame()});
    events.emplace_back("bullet");
  }
  void OnAttack(float damage) {
    attacks.push_back(damage);
    events.emplace_back("attack");
  }
  void OnZombieBullet(TheEnumManager::ZOMBIE, engine::Vector2) {
    events.emplace_back("zombie_bullet");
  }

  engine::World& world_;
};

// Only `kind` has to be given: {ak47, 1, 30} means one owned bullet, a magazine of 30 and the
// default cadence of 0.2 s.
struct RealGun {
  TheEnumManager::WEAPON kind;
  int owned = 100;
  int magazine = 10;
  float cadence = 0.2f;
  bool isDefault = false;
};

inline GunData MakeRealGun(const RealGun& setup) {
  GunData gun =
      MakeEquippedGun(setup.kind, setup.owned, setup.magazine, setup.cadence, setup.isDefault);
  // This name leads from the gun's data to its hand template, so RegisterHands must have
  // registered the templates.
  gun.objPrefabHand = GunHandTemplateName(setup.kind);
  gun.sprBullet = "sprites/battle/projectiles/bullet";
  gun.fRangeOfBullet = 0.75f;
  return gun;
}

class GunsFixture : public SoldierBattleFixture {
 protected:
  using WEAPON = TheEnumManager::WEAPON;
  using POOLING_OBJECT = TheEnumManager::POOLING_OBJECT;
  static constexpr engine::Vector2 kField{3.0f, 0.5f};

  void TearDown() override {
    // The recorder unsubscribes while its world still exists. Resetting an empty pointer does
    // nothing, so a test may call TearDown itself between two battles.
    recorder.reset();
    SoldierBattleFixture::TearDown();
  }

  void RegisterHands(engine::World& world) override {
    RegisterGunTemplates(world);
    RegisterEffectTemplates(world);
  }
  void CreateServices(engine::World& world) override {
    CreateEffectCameraObject(world);
    CreateObjectPoolingManagerObject(world);
    CreateEffectManagerObject(world);
  }
  void OnBuilt() override { recorder = std::make_unique<LandingRecorder>(World()); }

  // Builds the battle with these guns equipped and waits until the first is in hand.
  void Build(const std::vector<RealGun>& guns) {
    // A test may build several times; the recorder of the previous battle must not hear the next
    // one.
    recorder.reset();
    std::vector<GunData> data;
    for (const RealGun& setup : guns)
      data.push_back(MakeRealGun(setup));
    BuildBattle(data);
  }

  HandOfWeapon& Gun(std::size_t i) {
    return *soldier->WEAPON_MANAGER.LIST_WEAPON.at(i).objHandWeapon->GetComponent<HandOfWeapon>();
  }
  template <class T>
  T& GunAs(std::size_t i) {
    T* gun = dynamic_cast<T*>(&Gun(i));
    EXPECT_NE(gun, nullptr);
    return *gun;
  }

  // Fires the gun in hand at `at` as the cadence would, ready again at once.
  void ShootAt(HandOfWeapon& gun, engine::Vector2 at) {
    // Clearing the loading flag and the wait lets a loop fire many shots within one frame. The aim
    // is set before Shot, which takes no target of its own.
    gun.bLOADING_BULLET(false);
    gun._fTimeWaitToReloadBullet = 0.0f;
    gun.vInputPos = at;
    gun.Shot();
  }

  TheObjectPoolingManager::PoolingObject& Pool(POOLING_OBJECT kind) {
    return *TheObjectPoolingManager::Instance->GetObjectPooling(kind);
  }
  // A pool also holds objects waiting for reuse; the active ones are those in use.
  std::vector<engine::SceneObject*> ActiveOf(POOLING_OBJECT kind) {
    std::vector<engine::SceneObject*> active;
    for (engine::SceneObject* object : Pool(kind).LIST_POOL)
      if (object->ActiveSelf()) active.push_back(object);
    return active;
  }
  // Counts over the whole battle so far and leaves the mark used by NewSounds alone.
  int CountSounds(const std::string& name) {
    const std::vector<std::string> all = harness->PlayedSounds();
    return static_cast<int>(std::count(all.begin(), all.end(), name));
  }

  std::unique_ptr<LandingRecorder> recorder;
};

}  // namespace holdline_test

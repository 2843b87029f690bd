#pragma once

// A battle with the soldier holding real guns from their hand templates, the projectile pools and
// the impact resolver, and a recorder of what lands: player landings (OnBulletCompleted), zombie
// blows (OnZombieAttack) and zombie bullet impacts (OnZombieBulletCompleted).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/button_choose_weapon.h"
#include "battle/defense_systems.h"
#include "battle/effect_camera.h"
#include "battle/effect_templates.h"
#include "battle/gameplay_layout.h"
#include "battle/gun_templates.h"
#include "battle/guns.h"
#include "battle/main_code_gameplay.h"
#include "battle/projectiles.h"
#include "battle/soldier.h"
#include "battle/soldier_template.h"
#include "battle/the_effect_manager.h"
#include "battle/the_object_pooling_manager.h"
#include "core/definitions.h"
#include "core/the_event_manager.h"
#include "core/the_weapon_manager.h"
#include "engine/world.h"
#include "services/music_manager.h"
#include "services/the_sound_manager.h"
#include "support/harness.h"

namespace holdline_test {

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
  LandingRecorder(const LandingRecorder&) = delete;
  LandingRecorder& operator=(const LandingRecorder&) = delete;

  std::vector<Landing> landings;
  std::vector<float> attacks;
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

struct RealGun {
  TheEnumManager::WEAPON kind;
  int owned = 100;
  int magazine = 10;
  float cadence = 0.2f;
  bool isDefault = false;
};

inline GunData MakeRealGun(const RealGun& setup) {
  GunData gun;
  gun.ORIGINAL_DATA.eWeapon = setup.kind;
  gun.ORIGINAL_DATA.bUnlocked = true;
  gun.ORIGINAL_DATA.bEquiped = true;
  gun.ORIGINAL_DATA.iCurrentAmmo = setup.owned;
  gun.ORIGINAL_DATA.bIsDefaultGun = setup.isDefault;
  gun.objPrefabHand = GunHandTemplateName(setup.kind);
  gun.sprIcon = "sprites/icons/icon_" + std::string(ToString(setup.kind));
  gun.sprBullet = "sprites/battle/projectiles/bullet";
  gun.iAmmoInMagazine = setup.magazine;
  gun.fTimeloadOrBullet = setup.cadence;
  gun.fRangeOfBullet = 0.75f;
  gun.LIST_DAMAGE = {10, 12, 14, 16, 18, 20, 22};
  return gun;
}

class GunsFixture : public ::testing::Test {
 protected:
  using WEAPON = TheEnumManager::WEAPON;
  using POOLING_OBJECT = TheEnumManager::POOLING_OBJECT;
  static constexpr engine::Vector2 kField{3.0f, 0.5f};

  void TearDown() override {
    recorder.reset();
    harness.reset();
    ClearEvents();
  }

  static void ClearEvents() {
    TheEventManager::OnZombieAttack.Clear();
    TheEventManager::OnChangedWeapon.Clear();
    TheEventManager::OnWeaponShot.Clear();
    TheEventManager::OnWeaponNoBullet.Clear();
    TheEventManager::OnResetMagazinBullet.Clear();
    TheEventManager::OnBulletCompleted.Clear();
    TheEventManager::OnZombieBulletCompleted.Clear();
    TheEventManager::OnSupportCompleted.Clear();
    TheEventManager::OnShowPopup.Clear();
    TheEventManager::OnHidePopup.Clear();
    TheEventManager::OnStartNewWave.Clear();
    TheEventManager::OnZombieBorn.Clear();
    TheEventManager::OnZombieDie.Clear();
  }

  // Builds the battle with these guns equipped and waits until the first is in hand.
  void Build(const std::vector<RealGun>& guns) {
    ClearEvents();
    recorder.reset();
    harness = std::make_unique<Harness>();
    engine::World& world = harness->World();
    RegisterDefenseTemplates(world);
    RegisterSoldierTemplate(world);
    RegisterGunTemplates(world);
    RegisterEffectTemplates(world);
    {
      engine::World::BuildScope scope(world);
      catalogue = &world.CreateObject("TheWeaponManager").AddComponent<TheWeaponManager>();
      catalogue->LIST_WEAPON.reserve(guns.size());
      for (const RealGun& setup : guns)
        catalogue->LIST_WEAPON.push_back(MakeRealGun(setup));
      for (GunData& gun : catalogue->LIST_WEAPON)
        catalogue->LIST_EQUIPED_WEAPON.push_back(&gun);
      DefenseData home;
      home.ORIGINAL_DATA.bEquiped = home.ORIGINAL_DATA.bUnlocked = true;
      home.iBaseDefense = 300;
      home.bjPrefab = "templates/defenses/home";
      catalogue->LIST_DEFENSE.push_back(home);
      CreateSoundManagerObject(world);
      CreateMusicManagerObject(world);
      gameplay = &world.CreateObject("MainCode_Gameplay").AddComponent<MainCode_Gameplay>();
      BuildGameplayHud(world, *gameplay);
      BuildWeaponButtons(world, *gameplay->PANEL_WEAPON);
      CreateEffectCameraObject(world);
      CreateObjectPoolingManagerObject(world);
      CreateEffectManagerObject(world);
      engine::SceneObject& body = world.Instantiate(world.GetTemplate(kSoldierTemplate));
      body.GetTransform().localPosition = {-7.5f, -1.2f, 0.0f};
      soldier = body.GetComponent<Soldier>();
    }
    recorder = std::make_unique<LandingRecorder>(world);
    harness->StepSeconds(ButtonChooseWeapon::kFirstChoiceDelay + 0.05f);
  }

  engine::World& World() { return harness->World(); }
  HandOfWeapon& Gun(std::size_t i) {
    return *soldier->WEAPON_MANAGER.LIST_WEAPON.at(i).objHandWeapon->GetComponent<HandOfWeapon>();
  }
  template <class T>
  T& GunAs(std::size_t i) {
    T* gun = dynamic_cast<T*>(&Gun(i));
    EXPECT_NE(gun, nullptr);
    return *gun;
  }
  GunData& Data(std::size_t i) { return catalogue->LIST_WEAPON.at(i); }

  // Fires the gun in hand at `at` as the cadence would, ready again at once.
  void ShootAt(HandOfWeapon& gun, engine::Vector2 at) {
    gun.bLOADING_BULLET(false);
    gun._fTimeWaitToReloadBullet = 0.0f;
    gun.vInputPos = at;
    gun.Shot();
  }

  TheObjectPoolingManager::PoolingObject& Pool(POOLING_OBJECT kind) {
    return *TheObjectPoolingManager::Instance->GetObjectPooling(kind);
  }
  std::vector<engine::SceneObject*> ActiveOf(POOLING_OBJECT kind) {
    std::vector<engine::SceneObject*> active;
    for (engine::SceneObject* object : Pool(kind).LIST_POOL)
      if (object->ActiveSelf()) active.push_back(object);
    return active;
  }
  int CountSounds(const std::string& name) {
    const std::vector<std::string> all = harness->PlayedSounds();
    return static_cast<int>(std::count(all.begin(), all.end(), name));
  }

  std::unique_ptr<Harness> harness;
  std::unique_ptr<LandingRecorder> recorder;
  TheWeaponManager* catalogue = nullptr;
  MainCode_Gameplay* gameplay = nullptr;
  Soldier* soldier = nullptr;
};

}  // namespace holdline_test

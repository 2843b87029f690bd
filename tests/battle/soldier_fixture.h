#pragma once

// A battle with the soldier built from his template, the gun buttons on the HUD and probe guns:
// hand templates whose behaviour runs only the shared firing steps and counts its shots, so the
// soldier's handling is tested without any projectile.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/button_choose_weapon.h"
#include "battle/defense_systems.h"
#include "battle/gameplay_layout.h"
#include "battle/hand_of_weapon.h"
#include "battle/main_code_gameplay.h"
#include "battle/soldier.h"
#include "battle/soldier_template.h"
#include "core/definitions.h"
#include "core/the_event_manager.h"
#include "core/the_weapon_manager.h"
#include "engine/world.h"
#include "services/music_manager.h"
#include "services/the_sound_manager.h"
#include "support/harness.h"

namespace holdline_test {

// Fires like the normal gun; with `shotgunRule` like the shotgun: a default gun spends nothing
// and running dry is only noticed at the next attempt.
class ProbeGun : public HandOfWeapon {
 public:
  bool shotgunRule = false;
  std::vector<std::int64_t> shotFrames;
  int inits = 0;

  void Init() override { ++inits; }
  void Shot() override {
    const bool isDefault = CurrentGunData() && CurrentGunData()->DATA().bIsDefaultGun;
    if (!RunFiringSteps(!(shotgunRule && isDefault))) return;
    shotFrames.push_back(GetWorld().time.Frame());
    if (!shotgunRule) PostNoBulletWhenEmpty();
  }
  int Shots() const { return static_cast<int>(shotFrames.size()); }
};

inline constexpr const char* kProbeHand = "test/hand_probe";
inline constexpr const char* kProbeShotgunHand = "test/hand_probe_shotgun";

inline void RegisterProbeHands(engine::World& world) {
  for (bool shotgun : {false, true}) {
    world.RegisterTemplate(
        shotgun ? kProbeShotgunHand : kProbeHand,
        [shotgun](engine::World& w, engine::SceneObject* parent) -> engine::SceneObject& {
          engine::SceneObject& hand = w.CreateObject("hand", parent);
          auto& gun = hand.AddComponent<ProbeGun>();
          gun.shotgunRule = shotgun;
          engine::SceneObject& muzzle = w.CreateObject("muzzle", &hand);
          muzzle.GetTransform().localPosition = {0.5f, 0.1f, 0.0f};
          muzzle.SetActive(false);
          gun.objBeam = &muzzle;
          return hand;
        });
  }
}

struct GunSetup {
  TheEnumManager::WEAPON kind;
  int owned = 100;
  int magazine = 10;
  float cadence = 0.2f;
  bool isDefault = false;
  bool shotgunRule = false;
};

inline GunData MakeGun(const GunSetup& setup) {
  GunData gun;
  gun.ORIGINAL_DATA.eWeapon = setup.kind;
  gun.ORIGINAL_DATA.bUnlocked = true;
  gun.ORIGINAL_DATA.bEquiped = true;
  gun.ORIGINAL_DATA.iCurrentAmmo = setup.owned;
  gun.ORIGINAL_DATA.bIsDefaultGun = setup.isDefault;
  gun.objPrefabHand = setup.shotgunRule ? kProbeShotgunHand : kProbeHand;
  gun.sprIcon = "sprites/icons/icon_" + std::string(ToString(setup.kind));
  gun.iAmmoInMagazine = setup.magazine;
  gun.fTimeloadOrBullet = setup.cadence;
  gun.fRangeOfBullet = 0.5f;
  gun.LIST_DAMAGE = {10, 12, 14, 16, 18, 20, 22};
  return gun;
}

class SoldierFixture : public ::testing::Test {
 protected:
  using WEAPON = TheEnumManager::WEAPON;
  static constexpr engine::Vector2 kField{2.0f, 0.0f};

  void TearDown() override {
    harness.reset();
    ClearEvents();
  }

  static void ClearEvents() {
    TheEventManager::OnZombieAttack.Clear();
    TheEventManager::OnChangedWeapon.Clear();
    TheEventManager::OnWeaponShot.Clear();
    TheEventManager::OnWeaponNoBullet.Clear();
    TheEventManager::OnResetMagazinBullet.Clear();
    TheEventManager::OnShowPopup.Clear();
    TheEventManager::OnHidePopup.Clear();
    TheEventManager::OnStartNewWave.Clear();
    TheEventManager::OnZombieBorn.Clear();
    TheEventManager::OnZombieDie.Clear();
  }

  // Builds the battle and waits until the first gun button has put its gun in hand.
  void Build(const std::vector<GunSetup>& guns) {
    ClearEvents();
    harness = std::make_unique<Harness>();
    engine::World& world = harness->World();
    RegisterDefenseTemplates(world);
    RegisterSoldierTemplate(world);
    RegisterProbeHands(world);
    {
      engine::World::BuildScope scope(world);
      catalogue = &world.CreateObject("TheWeaponManager").AddComponent<TheWeaponManager>();
      catalogue->LIST_WEAPON.reserve(guns.size());
      for (const GunSetup& setup : guns)
        catalogue->LIST_WEAPON.push_back(MakeGun(setup));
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
      engine::SceneObject& body = world.Instantiate(world.GetTemplate(kSoldierTemplate));
      body.GetTransform().localPosition = {-7.5f, -1.2f, 0.0f};
      soldier = body.GetComponent<Soldier>();
    }
    harness->StepSeconds(ButtonChooseWeapon::kFirstChoiceDelay + 0.05f);
  }

  engine::World& World() { return harness->World(); }
  ProbeGun& Gun(std::size_t i) {
    return *soldier->WEAPON_MANAGER.LIST_WEAPON.at(i).objHandWeapon->GetComponent<ProbeGun>();
  }
  GunData& Data(std::size_t i) { return catalogue->LIST_WEAPON.at(i); }
  GunData* InHand() const { return soldier->WEAPON_MANAGER.CURRENT_GUN_DATA; }
  void Choose(WEAPON weapon) { soldier->WEAPON_MANAGER.ChooseWeapon(weapon); }
  // A press and a release, one frame each.
  void Tap(engine::Vector2 at = kField) {
    harness->PressAtWorld(at);
    harness->ReleaseAtWorld(at);
  }
  void Hold(engine::Vector2 at, int frames) {
    harness->PressAtWorld(at);
    for (int i = 1; i < frames; ++i)
      harness->HoldAtWorld(at);
  }
  std::vector<std::string> NewSounds() {
    std::vector<std::string> all = harness->PlayedSounds();
    std::vector<std::string> fresh(all.begin() + static_cast<long>(soundsSeen_), all.end());
    soundsSeen_ = all.size();
    return fresh;
  }
  int CountSounds(const std::vector<std::string>& sounds, const std::string& name) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
  }

  std::unique_ptr<Harness> harness;
  TheWeaponManager* catalogue = nullptr;
  MainCode_Gameplay* gameplay = nullptr;
  Soldier* soldier = nullptr;

 private:
  std::size_t soundsSeen_ = 0;
};

}  // namespace holdline_test

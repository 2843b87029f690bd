#pragma once

// The battle both the soldier's and the guns' fixtures stand on: a home wall, the HUD with its gun
// buttons and the soldier from his template holding the equipped guns. A fixture says which hand
// templates the guns use and which services it adds.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/arms/button_choose_weapon.h"
#include "battle/arms/defense_systems.h"
#include "battle/arms/soldier.h"
#include "battle/arms/soldier_template.h"
#include "battle/gameplay_layout.h"
#include "battle/main_code_gameplay.h"
#include "core/definitions.h"
#include "core/the_event_manager.h"
#include "core/the_weapon_manager.h"
#include "engine/world.h"
#include "services/music_manager.h"
#include "services/the_sound_manager.h"
#include "support/harness.h"

namespace holdline_test {

// An unlocked, equipped gun with these numbers; the caller names its hand template and range.
inline GunData MakeEquippedGun(TheEnumManager::WEAPON kind, int owned, int magazine, float cadence,
                               bool isDefault) {
  GunData gun;
  gun.ORIGINAL_DATA.eWeapon = kind;
  gun.ORIGINAL_DATA.bUnlocked = true;
  gun.ORIGINAL_DATA.bEquiped = true;
  gun.ORIGINAL_DATA.iCurrentAmmo = owned;
  gun.ORIGINAL_DATA.bIsDefaultGun = isDefault;
  gun.sprIcon = "sprites/icons/icon_" + std::string(ToString(kind));
  gun.iAmmoInMagazine = magazine;
  gun.fTimeloadOrBullet = cadence;
  gun.LIST_DAMAGE = {10, 12, 14, 16, 18, 20, 22};
  return gun;
}

class SoldierBattleFixture : public ::testing::Test {
 protected:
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
    TheEventManager::OnBulletCompleted.Clear();
    TheEventManager::OnZombieBulletCompleted.Clear();
    TheEventManager::OnSupportCompleted.Clear();
    TheEventManager::OnShowPopup.Clear();
    TheEventManager::OnHidePopup.Clear();
    TheEventManager::OnStartNewWave.Clear();
    TheEventManager::OnZombieBorn.Clear();
    TheEventManager::OnZombieDie.Clear();
  }

  // The templates of the guns' hands.
  virtual void RegisterHands(engine::World& world) = 0;
  // The services the fixture adds to the battle, made before the soldier.
  virtual void CreateServices(engine::World&) {}
  // Called once the battle is built, before the first gun is chosen.
  virtual void OnBuilt() {}

  // Builds the battle with these guns equipped and waits until the first gun button has put its
  // gun in hand.
  void BuildBattle(const std::vector<GunData>& guns) {
    ClearEvents();
    harness = std::make_unique<Harness>();
    engine::World& world = harness->World();
    RegisterDefenseTemplates(world);
    RegisterSoldierTemplate(world);
    RegisterHands(world);
    {
      engine::World::BuildScope scope(world);
      catalogue = &world.CreateObject("TheWeaponManager").AddComponent<TheWeaponManager>();
      catalogue->LIST_WEAPON.reserve(guns.size());
      for (const GunData& gun : guns)
        catalogue->LIST_WEAPON.push_back(gun);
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
      CreateServices(world);
      engine::SceneObject& body = world.Instantiate(world.GetTemplate(kSoldierTemplate));
      body.GetTransform().localPosition = {-7.5f, -1.2f, 0.0f};
      soldier = body.GetComponent<Soldier>();
    }
    OnBuilt();
    harness->StepSeconds(ButtonChooseWeapon::kFirstChoiceDelay + 0.05f);
  }

  engine::World& World() { return harness->World(); }
  GunData& Data(std::size_t i) { return catalogue->LIST_WEAPON.at(i); }

  std::unique_ptr<Harness> harness;
  TheWeaponManager* catalogue = nullptr;
  MainCode_Gameplay* gameplay = nullptr;
  Soldier* soldier = nullptr;
};

}  // namespace holdline_test

#pragma once

// A battle with the soldier built from his template, the gun buttons on the HUD and probe guns:
// hand templates whose behaviour runs only the shared firing steps and counts its shots, so the
// soldier's handling is tested without any projectile.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/arms/hand_of_weapon.h"
#include "soldier_battle_fixture.h"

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
  GunData gun =
      MakeEquippedGun(setup.kind, setup.owned, setup.magazine, setup.cadence, setup.isDefault);
  gun.objPrefabHand = setup.shotgunRule ? kProbeShotgunHand : kProbeHand;
  gun.fRangeOfBullet = 0.5f;
  return gun;
}

class SoldierFixture : public SoldierBattleFixture {
 protected:
  using WEAPON = TheEnumManager::WEAPON;
  static constexpr engine::Vector2 kField{2.0f, 0.0f};

  void RegisterHands(engine::World& world) override { RegisterProbeHands(world); }

  void Build(const std::vector<GunSetup>& guns) {
    std::vector<GunData> data;
    for (const GunSetup& setup : guns)
      data.push_back(MakeGun(setup));
    BuildBattle(data);
  }

  ProbeGun& Gun(std::size_t i) {
    return *soldier->WEAPON_MANAGER.LIST_WEAPON.at(i).objHandWeapon->GetComponent<ProbeGun>();
  }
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

 private:
  std::size_t soundsSeen_ = 0;
};

}  // namespace holdline_test

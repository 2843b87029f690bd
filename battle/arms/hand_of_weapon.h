#pragma once

// The behaviour every held gun shares: touch input on the field, aiming, the fire cadence, the
// magazine with its reload, the owned-ammunition bookkeeping and the walk a long hold starts.
//
// A gun behaviour (battle/arms/guns.h) derives from it and overrides the three hooks:
//   Init()         once, on the gun's first activation, before its magazine is first loaded;
//   Shot()         when the cadence says the gun fires; it begins with RunFiringSteps() and, for
//                  every gun but the shotgun, ends with PostNoBulletWhenEmpty();
//   UpdateInput()  a per-frame hook (not run in a frame that stopped early, see Update).
// The lifecycle overrides are final so that every gun keeps the same cadence.
//
// The gun in hand is the one active gun object; what it fires with (the copies below, set by
// WeaponSystems::ChooseWeapon) and the shared GunData come from Soldier::Instance.

#include <string>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

class GunData;

class HandOfWeapon : public engine::Behaviour {
 public:
  // Touches left of this world x (the soldier's and the walls' side) never aim.
  static constexpr float kLeftEdgeOfAim = -6.0f;
  static constexpr float kMagazineReloadTime = 2.0f;
  // A touch held longer than this starts the soldier walking.
  static constexpr float kHoldTimeToMove = 1.0f;
  static constexpr float kReloadSoundFirst = 0.01f;
  static constexpr float kReloadSoundInterval = 0.3f;

  // Set at creation.
  engine::Camera* m_MainCamera = nullptr;
  engine::Transform* m_tranform = nullptr;

  // Authored on the gun hand template.
  engine::SceneObject* objBeam = nullptr;  // the muzzle; shown at every shot (the flash)
  engine::Animator* m_animator = nullptr;  // boolean parameter "isShooting"
  std::string aniGunShake;                 // the animator state of the recoil

  // Runtime.
  bool bTouchingInput = false;
  int iAmmoInMagazine = 0;
  engine::Vector2 vInputPos;
  float _fTimeWaitToReloadMagazine = 0.0f;
  float _fTimeWaitToReloadBullet = 0.0f;
  float _fCountTimeToShot = 0.0f;
  int _tempAmmonOnMagazine = 0;
  engine::Vector3 _targetPos;
  float fCountTimeToMove = kHoldTimeToMove;

  // Copied from the gun's definition when it is chosen.
  float fTimeloadOfBullet = 0.0f;
  int iDamageOfGun = 0;
  float fRangeOfGBullet = 0.0f;
  engine::Sprite sprBullet;
  engine::Vector3 vScaleOfBullet;

  // Setting true also starts the timer (the cooldown of the gun in hand, or the 2.0 s reload);
  // setting false only clears the flag.
  bool bLOADING_BULLET() const { return bLoadingBullet; }
  void bLOADING_BULLET(bool loading);
  bool bLOADING_MAGAZINE() const { return bLoadingMagazine; }
  void bLOADING_MAGAZINE(bool loading);

  virtual void Init() {}
  virtual void Shot() {}
  virtual void UpdateInput() {}

  // Loads the magazine from the owned bullets (which it does not spend) and ends a reload.
  void ReloadMagazine();
  // Magazine count ÷ magazine size at the last load (0 before the first load).
  float GetFactorBullet() const;
  engine::Vector2 GetPos() const;
  // Aiming angle in degrees for a shot from `from` toward `to`: 0 level, positive up-right.
  static float GetRoatateZ(engine::Vector2 from, engine::Vector2 to);
  void RotateGun(engine::Vector2 target);
  // Walks the soldier vertically toward the touch height (one step per frame).
  void Move(engine::Vector2 input);

  // The shared start of every shot: battle playing, bullets owned (else OnWeaponNoBullet), no
  // cooldown or reload; then the cooldown, one owned bullet spent (unless `spendOwnedBullet` is
  // false), the magazine counted (a reload when empty), OnWeaponShot, the bar and the muzzle
  // flash. True when the gun fires.
  bool RunFiringSteps(bool spendOwnedBullet = true);
  // Posts OnWeaponNoBullet when the gun in hand has just spent its last owned bullet.
  void PostNoBulletWhenEmpty();
  // Restarts the recoil state on the gun's animator.
  void PlayGunShake();
  // Where projectiles start: the muzzle's world position.
  engine::Vector2 MuzzlePosition() const;
  // The definition of the gun in hand, or null without a soldier.
  static GunData* CurrentGunData();

  // Listener of OnResetMagazinBullet (the HUD's reload button).
  void HandleResetMagazinBullet();

 protected:
  void Awake() final;
  void OnEnable() final;
  void Start() final;
  void Update() final;
  void OnDisable() final;

 private:
  bool bLoadingBullet = false;
  bool bLoadingMagazine = false;

  void ShowMagazineBar() const;
  void RunMagazineReload(float dt);
  void RunShotCooldown(float dt);
  void HandleHeldTouch(float dt);
  void HandleReleasedTouch();
  void StartReloadSound();
  void StopReloadSound();
  engine::Routine RepeatReloadSound();

  engine::RoutineHandle reloadSound_;
  bool listening_ = false;
};

#pragma once

// What each held gun does when it fires. Every behaviour begins its shot with the shared firing
// steps of HandOfWeapon (battle playing, bullets owned, no cooldown or reload, the bookkeeping
// and the muzzle flash), then recoils, sounds and launches its projectile.
//
//   Gun_Normal    a bullet of the gun in hand, within 1.3 of the touch point
//   Gun_Shotgun   a pellet reported as `shotgun`; the default gun spends no owned bullets
//   Gun_Fire      a flame reported as `firegun`
//   Gun_Electric  a lightning bolt whose landing is posted in the same frame
//   Gun_Bazoka    a rocket along one of three authored paths, 0.05 s after the trigger

#include <vector>

#include "battle/arms/hand_of_weapon.h"
#include "engine/math.h"
#include "engine/world.h"

class ElectricLine;

class Gun_Normal final : public HandOfWeapon {
 public:
  static constexpr float kSpread = 1.3f;

  engine::SceneObject* _bullet = nullptr;
  engine::Vector2 vTargetOfBullet;
  float fAngelZ = 0.0f;

  void Shot() override;
};

class Gun_Shotgun final : public HandOfWeapon {
 public:
  // The spread drawn around the pellet that hits, in degrees off its line.
  static constexpr float kPelletFan[] = {-7.0f, -3.5f, 3.5f, 7.0f};

  engine::SceneObject* _bullet = nullptr;
  engine::Vector2 vTargetOfBullet;
  float fAngelZ = 0.0f;

  void Shot() override;

 private:
  void ShowPelletSpread(engine::Vector2 muzzle);
};

class Gun_Fire final : public HandOfWeapon {
 public:
  engine::SceneObject* _bullet = nullptr;
  engine::Vector2 vTargetOfBullet;

  void Shot() override;
};

class Gun_Electric final : public HandOfWeapon {
 public:
  // The bolt is drawn this far in front of the field.
  static constexpr float kLineDepth = -40.0f;

  engine::Template objElectricLine;  // authored
  // Its clone, made once; a root of the battle scene, gone with it.
  engine::SceneObject* objElectricLineClone = nullptr;
  ElectricLine* line_renderer = nullptr;
  engine::Vector3 vPosStart;
  engine::Vector3 vTargetOfBullet;

  // Clones the lightning line once.
  void Init() override;
  void Shot() override;
};

class Gun_Bazoka final : public HandOfWeapon {
 public:
  static constexpr float kShotDelay = 0.05f;
  // Touch points right of this x take the far path; left of kCloserBelow the closer one.
  static constexpr float kFarAbove = 5.7f;
  static constexpr float kCloserBelow = 0.5f;

  engine::SceneObject* objBullet = nullptr;
  // Authored: children, in child order, are the way points of the three paths. The groups hang
  // on the soldier (from Init), so the paths start at the muzzle wherever he walks.
  engine::Transform* GROUP_PATH_FAR = nullptr;
  engine::Transform* GROUP_PATH_NEAR = nullptr;
  engine::Transform* GROUP_PATH_CLOSER = nullptr;
  std::vector<engine::Vector2> LIST_PATH;
  int iTotalFar = 0;
  int iTotalNear = 0;
  int iTotalCloser = 0;

  void Init() override;
  // Only schedules Deshot: the rocket leaves 0.05 s after the trigger.
  void Shot() override;
  void Deshot();

  // The path group a touch at x takes.
  engine::Transform* ChoosePathGroup(float x) const;
  // Fills LIST_PATH with the group's way points, the last one replaced by the touch point.
  void BuildPath(engine::Vector2 target);
};

#pragma once

// A zombie that flies: it roams a box in the middle of the field, from one random point to the
// next, and spits a bullet at the defence line every few seconds. Release, hits, items, fire,
// freeze, poison and death are the Zombie's; this class only changes where it goes and adds the
// shots. Its animator plays its default state (wings flapping) whatever ZOMBIE_STATUS says.
//
// The shots start with the release: first after [2, 4] seconds, then every [3, 5] seconds (drawn
// once per release). A frozen flyer skips its shots; the timer runs on. The shots end when it dies
// or is deactivated.

#include "battle/enemies/zombie.h"
#include "engine/math.h"
#include "engine/sprite.h"

class FlyingZombie final : public Zombie {
 public:
  // The flight box.
  static constexpr float kBoxXMin = -0.9f;
  static constexpr float kBoxXMax = 8.0f;
  static constexpr float kBoxYMin = -5.0f;
  static constexpr float kBoxYMax = 2.7f;
  // Shot timing (seconds): the first shot, then the interval, each drawn from a range.
  static constexpr float kFirstShotMin = 2.0f;
  static constexpr float kFirstShotMax = 4.0f;
  static constexpr float kShotIntervalMin = 3.0f;
  static constexpr float kShotIntervalMax = 5.0f;
  // The bullets are aimed at an x of the defence line, level with the muzzle.
  static constexpr float kAimXMin = -8.0f;
  static constexpr float kAimXMax = -5.0f;

  engine::Transform* m_TranOfOriginalBulletPos = nullptr;   // authored: the muzzle
  engine::Vector3 vScaleOfBullet = engine::Vector3::One();  // authored
  engine::Sprite sprBullet;                                 // authored
  float _targetXmin = kBoxXMin;
  float _targetXmax = kBoxXMax;
  float _targetYmin = kBoxYMin;
  float _targetYmax = kBoxYMax;
  engine::SceneObject* _bullet = nullptr;  // the last bullet fired
  engine::Vector2 _targetposofbullet;      // where the last bullet was aimed

  using Zombie::Init;
  // End of the release: fly from the spawn point to a first point of the box; plan the shots.
  void Init() override;
  // One frame of flight; a new point of the box is drawn on arrival.
  void Move() override;
  // One repeating shot (skipped while frozen).
  void Shot();

  // The shot interval of this release (seconds).
  float ShotInterval() const { return _shotInterval; }

  void OnEnable() override;

 private:
  engine::Vector3 RandomPointOfBox();
  void StartShots();

  float _firstShot = 0.0f;
  float _shotInterval = 0.0f;
  bool _shotsPlanned = false;  // drawn by Init, started once the zombie is active
};

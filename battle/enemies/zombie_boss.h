#pragma once

#include <vector>

// The boss of a level (one at most, released in the last wave). It walks between random points on
// the right of the field; at each stop it stands 2 s, aims 0.3 s, fires its kind's burst, rests
// 0.5 s, stands 2 s more, and walks on:
//
//   walk → (reaching a point) idie → (2 s) attack → (burst, 0.5 s) idie → (2 s) walk
//
// Freezing at any step of the stop ends it at once with `walk`; the boss then stands still until
// it thaws (its speed is 0) and walks on. Bursts: boss_frog three projectiles 0.1 s apart,
// boss_mug two, boss_soldier one, any other kind none. Each projectile is a clone of
// prefabBossBullet at the muzzle; it picks its own target.
//
// Death is the Zombie's boss death: the body holds its last pose and the wave counts the boss as
// alive until its end-of-death routine raises OnZombieDie 3 s later.

#include <optional>
#include <string>

#include "battle/enemies/zombie.h"
#include "engine/math.h"
#include "engine/world.h"

class ZombieBoss final : public Zombie {
 public:
  enum class Status { walk, idie, attack };

  // The walking box.
  static constexpr float kBoxXMin = 3.0f;
  static constexpr float kBoxXMax = 8.0f;
  static constexpr float kBoxYMin = -4.0f;
  static constexpr float kBoxYMax = 0.0f;
  static constexpr float kAimXMin = -8.0f;
  static constexpr float kAimXMax = -5.0f;

  Status ebossStatus = Status::walk;
  engine::Template prefabBossBullet;                       // authored: the boss's projectile
  engine::Transform* m_TranOfOriginalBulletPos = nullptr;  // authored: the muzzle
  std::string aniIdie = "idie";                            // authored: animator states of the clips
  std::string aniAttack = "attack";
  std::string aniWalk = "walk";
  float _targetXmin = kBoxXMin;
  float _targetXmax = kBoxXMax;
  float _targetYmin = kBoxYMin;
  float _targetYmax = kBoxYMax;
  engine::SceneObject* _bullet = nullptr;
  engine::Vector2 _targetposofbullet;  // drawn at each attack; the projectiles aim themselves
  float _waitToAttack = 2.0f;
  float _waitToShot = 0.3f;
  float _waitToShot2 = 0.1f;
  float _waitToIdie = 0.5f;
  float _waitToWalk = 2.0f;

  // Projectiles in one burst of `kind`.
  static int BurstSize(TheEnumManager::ZOMBIE kind);
  // The sound of an attack of `kind`; none for a kind that attacks silently.
  static std::optional<TheSoundManagerEnums::SOUND> AttackSound(TheEnumManager::ZOMBIE kind);

  using Zombie::Init;
  // End of the release: walk from the spawn point to a first point of the box.
  void Init() override;
  // One frame of walking; on reaching the point the boss stops and starts its attack routine.
  void Move() override;

 private:
  engine::Routine IeAttack();
  engine::Vector3 RandomPointOfBox();
  void PlayClip(const std::string& state);
  // Ends the stop early when frozen; true when it did.
  bool WalkOnIfFrozen();
  void FireOne();

  // The projectiles thrown so far: a parked one is thrown again, so a battle makes only as many
  // as are ever in the air at once. They live as long as the battle scene.
  std::vector<engine::SceneObject*> thrown_;
};

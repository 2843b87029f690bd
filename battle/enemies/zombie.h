#pragma once

// The behaviour of every enemy on the field. A zombie is taken from its pool by the wave routine,
// released with Init(start, special), given its items (ITEM_SYSTEM->SetItem) and a fresh health
// (ResetHealth), then activated. It walks left along its row, starts striking the defences when the
// level's trigger area sets it to `attack`, and strikes until it dies.
//
// Hits are found by broadcast: while active, a zombie listens to OnBulletCompleted and
// OnSupportCompleted and measures its own distance to the landing point.
//
// Dying: ALIVE clears at once (the pool may hand the zombie out again from then on) and
// OnZombieDie is raised at once, but the object stays on the field for kDeathAnimationTime so
// that the death fall is seen; then it parks at (100, 100, 0) and deactivates. A release of a
// zombie that is still falling finishes that leave first.
//
//   Zombie& zombie = ...;                       // from TheZombieManager::GetZombieInPool
//   zombie.Init(spawnPoint, special);
//   zombie.ITEM_SYSTEM->SetItem(hat); ...       // hat, weapon, shield
//   zombie.ResetHealth(level, wave);            // a fresh HEALTH for this release
//   zombie.Object().SetActive(true);

#include <memory>
#include <string>
#include <vector>

#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

class ZombieData;
class SupportData;
class Zombie;

// Hit points of one release: a hat and a shield take damage before the body.
class ZombieHealth {
 public:
  static constexpr float kHatShare = 0.3f;     // hat points as a share of the body's
  static constexpr float kShieldShare = 0.5f;  // shield points likewise
  static constexpr float kArmedDamage = 1.5f;  // blow damage when a weapon is worn

  Zombie* ZOMBIE = nullptr;
  float iHP = 0.0f;
  float iItemHat_Hp = 0.0f;
  float iItemShield_Hp = 0.0f;
  float iOriginalHp = 0.0f;
  float iCurrentTotalHeath = 0.0f;
  float fDamage = 0.0f;
  engine::SceneObject* _textBlood = nullptr;

  // Hit points for a 1-based level number and the 0-based index of the wave it comes in.
  ZombieHealth(Zombie& zombie, int levelNumber, int waveIndex);

  float GetDamage() const { return fDamage; }
  // Shows the whole damage as a number, then lets shield, hat and body take it in that order.
  void ReduceHp(float value);
  // Current total ÷ original total (refreshing iCurrentTotalHeath).
  float GetFactorOfHp();

 private:
  void ShowDamageNumber(float value);
};

// The items a zombie wears. The slot decides the effect (hat and shield absorb, a weapon hits
// harder); the kind only picks the picture from TheSpriteManager.
class ItemsSystem {
 public:
  Zombie* ZOMBIE = nullptr;
  TheEnumManager::HAT_OF_ZOMBIE eHat = TheEnumManager::HAT_OF_ZOMBIE::NO_HAT;
  TheEnumManager::WEAPON_OF_ZOMBIE eWeapon = TheEnumManager::WEAPON_OF_ZOMBIE::NO_WEAPON;
  TheEnumManager::SHIELD_OF_ZOMBIE eShield = TheEnumManager::SHIELD_OF_ZOMBIE::NO_SHIELD;
  engine::SpriteRenderer* sprItem_Hat = nullptr;
  engine::SpriteRenderer* sprItem_Shield = nullptr;
  engine::SpriteRenderer* sprItem_Weapon = nullptr;
  engine::SceneObject* _effect = nullptr;  // the last knocked-off item

  explicit ItemsSystem(Zombie& zombie);

  // A zombie without a renderer for the slot wears nothing there (the kind becomes the empty one).
  void SetItem(TheEnumManager::HAT_OF_ZOMBIE hat);
  void SetItem(TheEnumManager::WEAPON_OF_ZOMBIE weapon);
  void SetItem(TheEnumManager::SHIELD_OF_ZOMBIE shield);
  // Knock the item off: it falls away as a `remove_item` effect. A weapon is never knocked off.
  void RemoveHat();
  void RemoveShield();

 private:
  void DropItem(engine::SpriteRenderer& renderer);
};

class Zombie : public engine::Behaviour {
 public:
  using ZOMBIE_STATUS = TheEnumManager::ZOMBIE_STATUS;

  static constexpr engine::Vector3 kParkingPlace{100.0f, 100.0f, 0.0f};
  static constexpr float kTargetX = -20.0f;  // zombies walk towards this x on their row
  static constexpr float kMoveBackSpeedFactor = 3.0f;
  static constexpr float kSpecialScale = 1.5f;
  static constexpr float kSpecialAnimatorSpeed = 2.5f;
  static constexpr float kSpecialWalkingSpeed = 4.0f;
  static constexpr float kSpecialFlyingSpeed = 2.5f;
  static constexpr float kSpecialEffectScale = 1.3f;  // flames and ice on a special zombie
  static constexpr float kBossRangeFactor = 1.5f;
  static constexpr int kBurnTicks = 15;
  static constexpr float kPoisonShareOfHp = 0.01f;
  static constexpr float kDeathAnimationTime = 0.6f;  // the fall is seen before it leaves
  static constexpr float kHitFlashTime = 0.12f;       // white flash of the parts on a hit

  ZOMBIE_STATUS eStatus = ZOMBIE_STATUS::moving;
  ZombieData* DATA = nullptr;  // authored
  std::unique_ptr<ItemsSystem> ITEM_SYSTEM;
  std::unique_ptr<ZombieHealth> HEALTH;
  engine::SceneObject* _gameobject = nullptr;
  engine::Transform* _tranOfThis = nullptr;
  engine::Transform* _tranOfHpBar = nullptr;   // authored; may be missing
  engine::Transform* _tranOfCenter = nullptr;  // authored
  engine::Transform* _tranOfFreeze = nullptr;  // authored
  engine::Animator* m_animator = nullptr;      // authored
  bool ALIVE = false;
  bool SPECIAL_STATUS = false;
  bool IsFreezing = false;
  float fSpeedMove = 0.0f;
  float fReloadAttackTime = 0.0f;
  engine::SpriteRenderer* sprItem_Hat = nullptr;  // authored; missing: the kind wears no hat
  engine::SpriteRenderer* sprItem_Shield = nullptr;
  engine::SpriteRenderer* sprItem_Weapon = nullptr;
  engine::Vector3 vScaleOfFree = engine::Vector3::One();  // authored
  engine::Vector3 vScaleOfFire = engine::Vector3::One();  // authored
  engine::SceneObject* _effBlood = nullptr;
  engine::Vector3 vCurrentPos;
  engine::Vector3 vTargetPos;
  bool bMoveBack = false;
  float _waitmoveback = 0.1f;
  float _disFromBullet = 0.0f;
  float _disToGetDamage = 0.0f;
  float _delay = 0.25f;
  bool _hitFire = false;
  engine::SceneObject* _fire = nullptr;
  engine::Vector3 vHpScale{1.0f, 0.9f, 1.0f};
  float _disFromSupportPos = 0.0f;
  float _disOfSupport = 0.0f;
  SupportData* _supportdata = nullptr;
  float _wait = 0.8f;
  engine::SceneObject* _effectFreeze = nullptr;
  // Renderers washed white on a hit (authored: the body parts).
  std::vector<engine::SpriteRenderer*> LIST_FLASH_PART;

  ~Zombie() override;

  float fCURRENT_SPEED() const { return fSpeedMove; }
  void fCURRENT_SPEED(float speed) { fSpeedMove = speed; }
  engine::Vector3 vCURRENT_POS() const { return vCurrentPos; }
  void vCURRENT_POS(engine::Vector3 position) { vCurrentPos = position; }

  // Release at `start`; called before the items and health are set and the object is activated.
  void Init(engine::Vector2 start, bool special);

  // Full health for this release, for the level and the wave it comes in (after the items,
  // whose points it counts). A pooled zombie's health is reset in place, so a release allocates
  // nothing once the zombie has had one.
  void ResetHealth(int levelNumber, int waveIndex);

  // Overridable steps, in slot order. A subclass that overrides Init() should also say
  // `using Zombie::Init;` to keep the release visible.
  virtual void Init() {}
  virtual void AnimatorPlay(ZOMBIE_STATUS status) { (void)status; }
  virtual void Move();
  virtual void Throw() {}

  void SetStatus(ZOMBIE_STATUS status);
  void Attack();
  void HitBullet(TheEnumManager::WEAPON weapon, engine::Vector2 position, float range, int damage);
  void EffectFromSupport(TheEnumManager::SUPPORT support, engine::Vector2 position);
  void ShowHpBar(float factor);
  void RemoveObjFreeze();
  // The boss's end of death on `target`: after `delay` seconds the boss explosion and blood, the
  // boss groan, OnZombieDie, and `target` set to `active`.
  void SetBossActive(engine::SceneObject* target, bool active, float delay);

  // Washes the body parts white for kHitFlashTime (called by the health on every hit).
  void FlashHit();
  bool IsBoss() const;
  bool IsFlying() const;
  // The body centre in the world (the object's place when the centre point is missing).
  engine::Vector2 CenterPoint() const;
  // Waiting for the death fall to end before leaving the field.
  bool IsLeaving() const { return _leaving; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Routine IeMoveBack();
  engine::Routine IeBurning(int damage);
  engine::Routine IeFreezing(float seconds);
  engine::Routine IePoisoning(float seconds, float baseDamage);
  engine::Routine IeLeaveAfterDeath();
  engine::Routine IeBossEndOfDeath(engine::SceneObject* target, bool active, float delay);
  void Die();
  void RemoveFire();
  void Park();
  void SetFlash(float amount);

  bool _leaving = false;
  float _flashLeft = 0.0f;
  engine::InvokeHandle attackCall_;  // the repeating strike at the wall
};

// Walking zombies: plays the animator states named by its three clips.
class NormalZombie final : public Zombie {
 public:
  std::string aniMove = "walk";  // authored: the animator states of the clips
  std::string aniAttack = "attack";
  std::string aniDie = "die";

  void AnimatorPlay(ZOMBIE_STATUS status) override;
};

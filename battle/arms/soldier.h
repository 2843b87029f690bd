#pragma once

// The soldier behind the walls: he carries the equipped guns (WEAPON_MANAGER), owns the
// defences (DEFENSE_MANAGER) and hands them every zombie blow, walks up and down when a touch
// is held, and shows the throw of a support item.

#include <string>

#include "battle/arms/defense_systems.h"
#include "battle/arms/weapon_systems.h"
#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/run_instance.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

class Soldier final : public engine::Behaviour {
 public:
  static inline Soldier* Instance = nullptr;

  // "AnimationState" values of the body.
  static constexpr int IDIE = 3;
  static constexpr int MOVE = 2;
  static constexpr int SHAKE = 1;
  static constexpr float kThrowTime = 0.2f;
  // Where a held gun sits on the body.
  static constexpr engine::Vector3 kHandGunPosition{-0.847f, 1.696f, 0.0f};

  // Authored (battle/arms/soldier_template.cpp).
  engine::SceneObject* objHandToThrow = nullptr;
  engine::Animator* m_Animator = nullptr;
  std::string aniShake = "recoil";  // the recoil state, restarted at every shot
  engine::Transform* _tranOfSoldier = nullptr;
  engine::Transform* _tranOfBody = nullptr;
  engine::SpriteRenderer* sprSpriteOfItemsSupport = nullptr;
  // The gun arm: it turns with the held gun, whose grip stays in its fist.
  engine::Transform* _tranOfArm = nullptr;
  std::string aniThrow = "throw";

  bool IsMoving = false;
  WeaponSystems WEAPON_MANAGER;
  DefenseSystems DEFENSE_MANAGER;

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void PlayAnimator(TheEnumManager::SOLDIER_STATUS status);
  void SetPosForHandGun(engine::SceneObject& gun);
  HandMount HandForGuns() const { return {_tranOfBody, kHandGunPosition}; }
  void PlayerAnimationThrow(TheEnumManager::SUPPORT support);
  // A throw is showing: the gun is out of hand.
  bool IsThrowing() const { return bThrowing; }

  // Out of ammunition: back to the first equipped gun.
  void HandleWeaponNoBullet(GunData* gun);

 private:
  engine::InstanceClaim<Soldier> instanceClaim_{Instance, *this};
  engine::Routine IePlayerAnimationThrow();
  void Listen(bool listen);
  bool listening_ = false;
  bool bThrowing = false;
};

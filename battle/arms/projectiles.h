#pragma once

// Everything that flies in a battle. A player projectile does no damage itself: it lands where
// it was aimed and posts OnBulletCompleted; every zombie decides for itself whether it was hit.
// A zombie projectile that lands posts OnZombieAttack, which wears the defences down.
//
// Pooled kinds (Bullet on `bullet`, `bullet_of_shotgun` and `bullet_fire`, BulletBazoka,
// SmockOfBazoka, ZombieBullet) are taken inactive from TheObjectPoolingManager, set up, placed and
// activated by their launcher, and go back by deactivating themselves; they park at (100, 100).
// The boss projectiles are cloned for one throw and destroy themselves on landing.

#include <vector>

#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace engine {
class LineRenderer;
class SpriteRenderer;
}  // namespace engine

// A quadratic curve whose control point stands `high` above the middle of `from` and `to`: the
// arc of a thrown support or a lobbed zombie projectile.
class Bezier {
 public:
  engine::Vector2 vBezier;  // the last result
  engine::Vector2 vTemp;    // the control point
  float _detal = 0.0f;      // 1 - t

  // The point at t (0 at `from`, 1 at `to`); at t = 0.5 it is high / 2 above the middle.
  engine::Vector2 GetBezier(engine::Vector2 from, engine::Vector2 to, float high, float t);
};

// A projectile that flies straight to vTargetPos at fSpeed (world units per second, authored per
// template), calls BulletComplete there and parks.
class StraightBullet : public engine::Behaviour {
 public:
  engine::Transform* _tranOfThis = nullptr;
  engine::SceneObject* _gameobject = nullptr;
  engine::Vector2 vTargetPos;
  engine::Vector2 vCurrentPos;
  float fSpeed;

  virtual void BulletComplete() = 0;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 protected:
  explicit StraightBullet(float speed) : fSpeed(speed) {}
};

// The player's bullet, pellet or flame: flies straight to its target and lands there.
class Bullet final : public StraightBullet {
 public:
  Bullet() : StraightBullet(30.0f) {}

  TheEnumManager::WEAPON eWeapon{};
  engine::SpriteRenderer* m_SpriteRenderer = nullptr;  // authored; may be null (the flame's own)
  int iDamage = 0;
  float fRange = 0.0f;
  // A pellet of the shotgun's spread that is only seen: it lands without a hit.
  bool bLooksOnly = false;

  // Places the bullet at `start` turned by `angle` degrees, aimed at `target`. The long form also
  // gives it a picture and a scale. The caller activates it afterwards.
  void SetBullet(TheEnumManager::WEAPON weapon, engine::Vector2 start, engine::Vector2 target,
                 float angle, float range, int damage, const engine::Sprite& picture,
                 engine::Vector3 scale);
  void SetBullet(TheEnumManager::WEAPON weapon, engine::Vector2 start, engine::Vector2 target,
                 float angle, float range, int damage);

  // Posts OnBulletCompleted(eWeapon, vTargetPos, fRange, iDamage).
  void BulletComplete() override;
};

// The rocket: flies 0.5 units a frame along its own copy of a way-point path, turning at most
// 30 degrees at each way point, leaves smoke every 0.03 s and lands at the last point. A paused
// battle (or any time scale but 1) freezes it.
class BulletBazoka final : public engine::Behaviour {
 public:
  static constexpr float kStepPerFrame = 0.5f;
  static constexpr float kMaxTurnPerWayPoint = 30.0f;
  static constexpr float kSmokeInterval = 0.03f;

  engine::SceneObject* m_gameobject = nullptr;
  engine::Transform* m_tranform = nullptr;
  std::vector<engine::Vector2> PATH;
  int iTotalPoinOnPath = 0;
  int iIndexOfPath = 0;
  bool bAllowMove = false;
  int iDamage = 0;
  float fRange = 0.0f;
  engine::Vector2 vCurrentPos;
  engine::Vector2 vTargetPos;
  float m_quaGoalDirection = 0.0f;  // goal rotation toward the next way point, degrees
  engine::Vector2 moveDirection;
  float angle = 0.0f;
  engine::SceneObject* _smock = nullptr;
  float _time = kSmokeInterval;

  // Copies the path (at least one point) and stands the rocket on its first point.
  void Setup(const std::vector<engine::Vector2>& path, float range, int damage);

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void LeaveSmoke(float dt);
  void ReachWayPoint();
};

// The flame's look, beside its Bullet: it spins and grows while the bullet carries it.
class BulletFire final : public engine::Behaviour {
 public:
  engine::Transform* m_tranform = nullptr;
  engine::Vector3 _scale{0.05f, 0.05f, 0.05f};  // growth per frame
  float _angle = -8.0f;                         // spin per frame, degrees
  engine::Vector3 _euler;                       // kept across uses

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};

// A puff of rocket smoke: it rises, shrinks and fades out in about 125 frames.
class SmockOfBazoka final : public engine::Behaviour {
 public:
  static constexpr float kFadePerFrame = 0.008f;
  static constexpr float kRisePerFrame = 0.01f;

  engine::SceneObject* m_gameobject = nullptr;
  engine::SpriteRenderer* m_SpriteRenderder = nullptr;  // authored
  engine::Transform* m_tranform = nullptr;
  engine::Vector2 vCurrentPos;
  engine::Color m_Color;
  engine::Vector3 vOriginalScale{1.0f, 1.0f, 1.0f};  // the template's scale, taken at creation
  engine::Vector3 vCurrentScale;
  engine::Vector3 _temp{0.01f, 0.01f, 0.0f};  // shrink per frame

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};

// One look of the lightning: the bolt's picture and the colour and width of its bright core.
struct ThunderMaterial {
  engine::Sprite bolt;
  engine::Color core = engine::Color::White();
  float width = 0.05f;
};

// The stun gun's bolt from the muzzle to the target, shown for 0.05 s; the two looks alternate
// shot by shot.
class ElectricLine final : public engine::Behaviour {
 public:
  static constexpr float kShowTime = 0.05f;
  // Length of the bolt picture at scale 1, in world units.
  static constexpr float kBoltArtLength = 6.0f;

  engine::LineRenderer* line_renderer = nullptr;  // authored: the core, from start to target
  engine::SpriteRenderer* sprBolt = nullptr;      // authored: the bolt, stretched along the line
  ThunderMaterial maThunder1;
  ThunderMaterial maThunder2;
  int iIndexOfMaterial = 1;

  void Shot(engine::Vector3 start, engine::Vector3 target);
  void ShowThunder();
  void HideThunder();

  void OnEnable() override;

 private:
  void Apply(const ThunderMaterial& material);
  void StretchBolt(engine::Vector3 start, engine::Vector3 target);
};

// A flying zombie's bullet: straight to its aim point on the defence line at fSpeed.
class ZombieBullet final : public StraightBullet {
 public:
  ZombieBullet() : StraightBullet(6.0f) {}

  TheEnumManager::ZOMBIE eZombie{};
  engine::SpriteRenderer* m_SpriteRenderer = nullptr;  // authored
  float fDamage = 0.0f;

  // The launcher places and activates it afterwards.
  void SetBullet(TheEnumManager::ZOMBIE zombie, float damage, engine::Vector2 to,
                 engine::Vector3 scale, const engine::Sprite& sprite);
  // Posts OnZombieBulletCompleted(eZombie, vTargetPos), then OnZombieAttack(fDamage).
  void BulletComplete() override;
};

// A projectile lobbed onto a random point of the defence line, landing 0.95 s after it was
// activated (at unit speed); it hands itself back when it lands.
class ZombieBullet_Bezier final : public engine::Behaviour {
 public:
  static constexpr float kLandingTime = 0.95f;
  static constexpr float kArcHeight = 5.0f;

  TheEnumManager::ZOMBIE eZombie{};  // authored
  float fDamage = 0.0f;              // authored
  Bezier m_Bezier;
  engine::Transform* m_tranform = nullptr;
  engine::SceneObject* m_gameobject = nullptr;
  float fSpeed = 1.0f;
  engine::Vector2 vTagetPos;
  engine::Vector2 vCurrentPos;
  engine::Vector2 vOriginalPos;
  float fTimeBezier = 0.0f;
  engine::SceneObject* _effect = nullptr;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};

// The frog boss's slime: lobbed like ZombieBullet_Bezier, trailing smoke. Its boss keeps it and
// throws it again: each throw starts as it is enabled, and landing parks it.
class BulletBoss_Frog final : public engine::Behaviour {
 public:
  TheEnumManager::ZOMBIE eZombie{};  // authored
  int iDamage = 0;                   // authored
  Bezier m_Bezier;
  engine::Transform* m_tranform = nullptr;
  engine::SceneObject* m_gameobject = nullptr;
  float fSpeed = 1.0f;
  engine::Vector2 vTagetPos;
  engine::Vector2 vCurrentPos;
  engine::Vector2 vOriginalPos;
  float fTimeBezier = 0.0f;
  engine::SceneObject* _effect = nullptr;
  engine::SceneObject* _smock = nullptr;
  float _time = BulletBazoka::kSmokeInterval;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};

// The soldier boss's fireball: straight and level to the defence line, trailing smoke; kept and
// thrown again like the frog's slime.
class BulletBoss_Soldier final : public engine::Behaviour {
 public:
  TheEnumManager::ZOMBIE eZombie{};
  engine::Transform* _tranOfThis = nullptr;
  engine::SceneObject* _gameobject = nullptr;
  engine::Vector2 vTargetPos;
  engine::Vector2 vCurrentPos;
  float fSpeed = 8.0f;  // authored
  int iDamage = 0;      // authored
  engine::SceneObject* _effect = nullptr;
  engine::SceneObject* _smock = nullptr;
  float _time = BulletBazoka::kSmokeInterval;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};

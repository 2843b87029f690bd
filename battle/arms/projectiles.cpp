/*
 * Moves the battle's projectiles and their smoke, flame and lightning looks frame by frame, and
 * announces landings through TheEventManager. A launcher fills in aim and damage, places the
 * object and activates it; Update then carries it to its landing, where it posts its event and
 * deactivates itself. Projectiles that explode on the walls share one landing helper, and those
 * that trail smoke share one timer helper. Movement runs on two clocks: bullets and lobs scale
 * with the frame's delta, while rocket, flame and smoke take whole fixed steps.
 */
#include "battle/arms/projectiles.h"

#include <cmath>

#include "battle/fx/effect_camera.h"
#include "battle/fx/the_object_pooling_manager.h"
#include "battle/state/battle_state.h"
#include "core/the_event_manager.h"
#include "engine/sprite_renderer.h"
#include "engine/world.h"
#include "services/the_sound_manager.h"

namespace {

using POOLING_OBJECT = TheEnumManager::POOLING_OBJECT;
using engine::Vector2;
using engine::Vector3;

// The strip in front of the walls where zombie projectiles come down.
constexpr float kLobLandingLeft = -8.5f;
constexpr float kLobLandingRight = -6.6f;
constexpr float kLobLandingBottom = -1.0f;
constexpr float kLobLandingTop = 4.0f;
constexpr float kFireballLandingLeft = -8.5f;
constexpr float kFireballLandingRight = -6.5f;

// Rockets, flames and smoke move per frame: time slower than its pace holds them, a fast-forward
// runs their step once for each whole frame of game time that passes in a shown frame.
int FramesOfRules(const engine::World& world) {
  // Scale 0.5 gives 0 steps, 1 gives 1 and 2.5 gives 2; the fraction is dropped, not carried into
  // the next frame.
  return static_cast<int>(std::floor(world.time.Scale()));
}

// Takes a pooled object, puts it at `point` and activates it.
engine::SceneObject* ShowPooled(POOLING_OBJECT kind, Vector2 point) {
  engine::SceneObject* object = TheObjectPoolingManager::Take(kind);
  if (!object) return nullptr;
  // The position must be set before activation, because a smoke puff's OnEnable copies the point
  // it will rise from. In the other order it would rise from wherever it last stood.
  object->GetTransform().SetPosition(point);
  object->SetActive(true);
  return object;
}

void PlayExplosionSound() {
  if (TheSoundManager::Instance)
    TheSoundManager::Instance->PlaySound(TheSoundManagerEnums::SOUND::sfx_explosion_grenade);
}

// The landing of every zombie projectile that explodes on the walls.
engine::SceneObject* ExplodeOnDefences(float damage, Vector2 point) {
  // The damage is posted first and depends on none of the effects: camera, pooled explosion and
  // sound may each be absent. The returned explosion is null when the pool yields nothing.
  TheEventManager::ZombieEvent_OnZombieAttack(damage);
  // A blast on the walls shakes the field, as a grenade's does but less.
  if (EffectCamera::Instance) EffectCamera::Instance->ShakingCamera(EffectCamera::LEVEL::level_2);
  engine::SceneObject* explosion = ShowPooled(POOLING_OBJECT::main_exploison, point);
  PlayExplosionSound();
  return explosion;
}

// Leaves a smoke puff every BulletBazoka::kSmokeInterval seconds.
void TrailSmoke(float& timer, float dt, Vector2 point, engine::SceneObject*& puff) {
  // The timer belongs to the caller and counts down across calls. The call that leaves a puff does
  // not subtract dt, so with dt = 1/60 the timer runs 0.03, 0.013, -0.003 and every third call
  // leaves a puff. `puff` keeps its old value on the other calls and becomes null if the pool
  // yields nothing.
  if (timer <= 0.0f) {
    puff = ShowPooled(POOLING_OBJECT::smock_of_bazoka, point);
    timer = BulletBazoka::kSmokeInterval;
  } else {
    timer -= dt;
  }
}

void Park(engine::Transform& transform) {
  transform.SetPosition(TheObjectPoolingManager::kParkingPlace);
}

// Bullets stop with the battle: one landing after the last kill or the last blow changes nothing.
enum class Kept { pooled, alone };

bool PutAwayIfTheBattleHasEnded(engine::Behaviour& bullet, Kept kept) {
  // Updates call this first and return on true, so a bullet still in flight disappears without
  // posting its landing or its damage. The rocket does not use it: its Update simply holds still
  // whenever the battle is not playing.
  if (!BattleState::BattleHasEnded()) return false;
  if (kept == Kept::pooled) {
    bullet.Object().SetActive(false);  // parks it
  } else {
    bullet.GetWorld().Destroy(&bullet.Object());
    bullet.SetEnabled(false);
  }
  return true;
}

Vector2 RandomLobLanding(engine::Random& random) {
  // x is drawn before y; swapping the draws would change the landing points that a given random
  // sequence produces.
  const float x = random.Range(kLobLandingLeft, kLobLandingRight);
  const float y = random.Range(kLobLandingBottom, kLobLandingTop);
  return {x, y};
}

}  // namespace

// ---------------------------------------------------------------------------------------------

Vector2 Bezier::GetBezier(Vector2 from, Vector2 to, float high, float t) {
  // The curve does not reach the control point, only leans toward it. From (0,0) to (4,0) with
  // high 2 the control point is (2,2), and t = 0.5 weighs the three points 0.25, 0.5 and 0.25,
  // giving (2,1).
  vTemp = (from + to) * 0.5f + Vector2{0.0f, high};
  _detal = 1.0f - t;
  // t is not clamped. The weights still add up to 1 past the end, so t = 1.1 gives 0.01, -0.22 and
  // 1.21 and the point runs on beyond `to` along the same curve.
  vBezier = from * (_detal * _detal) + vTemp * (2.0f * _detal * t) + to * (t * t);
  return vBezier;
}

// ---------------------------------------------------------------------------------------------

void StraightBullet::Awake() {
  _tranOfThis = &GetTransform();
  _gameobject = &Object();
}

void StraightBullet::Update() {
  if (PutAwayIfTheBattleHasEnded(*this, Kept::pooled)) return;
  // The position is read back from the transform each frame, so a launcher may place the bullet
  // after SetBullet and the flight still starts from there.
  vCurrentPos = _tranOfThis->Position();
  vCurrentPos = engine::MoveTowards(vCurrentPos, vTargetPos, fSpeed * GetWorld().time.Delta());
  _tranOfThis->SetPosition(vCurrentPos);
  // The exact comparison works because MoveTowards stops on the target instead of stepping past
  // it. BulletComplete runs before the deactivation, whose OnDisable moves the transform to the
  // parking place.
  if (vCurrentPos == vTargetPos) {
    BulletComplete();
    _gameobject->SetActive(false);  // parks it
  }
}

void StraightBullet::OnDisable() {
  Park(GetTransform());
}

// ---------------------------------------------------------------------------------------------

void Bullet::SetBullet(TheEnumManager::WEAPON weapon, Vector2 start, Vector2 target, float angle,
                       float range, int damage, const engine::Sprite& picture, Vector3 scale) {
  // The short form does the placing and aiming; this one adds only the look. The renderer may be
  // null, and then the picture is left alone while the scale is still applied.
  SetBullet(weapon, start, target, angle, range, damage);
  // The gun names its picture by path; the template's own pivot stays when it is the same art.
  if (m_SpriteRenderer && picture.path != m_SpriteRenderer->sprite.path)
    m_SpriteRenderer->sprite = picture;
  GetTransform().localScale = {scale.x, scale.y};
}

void Bullet::SetBullet(TheEnumManager::WEAPON weapon, Vector2 start, Vector2 target, float angle,
                       float range, int damage) {
  eWeapon = weapon;
  // Clears what an earlier use of the pooled bullet left behind. A launcher that wants a pellet
  // for looks only must therefore set the flag after calling SetBullet.
  bLooksOnly = false;
  vCurrentPos = start;
  GetTransform().SetPosition(start);
  GetTransform().SetRotation(angle);
  vTargetPos = target;
  fRange = range;
  iDamage = damage;
}

void Bullet::BulletComplete() {
  if (bLooksOnly) return;
  TheEventManager::PostEvent_OnBulletCompleted(eWeapon, vTargetPos, fRange, iDamage);
}

// ---------------------------------------------------------------------------------------------

void BulletBazoka::Setup(const std::vector<Vector2>& path, float range, int damage) {
  // The path is copied, so the caller may change or drop its own vector during the flight.
  PATH.assign(path.begin(), path.end());
  iTotalPoinOnPath = static_cast<int>(PATH.size());
  iIndexOfPath = 0;
  iDamage = damage;
  fRange = range;
  // Target and position both start on the first point, so the first step moves nothing and goes
  // straight to ReachWayPoint, which aims at the second point. With a single point that first step
  // is already the landing.
  vCurrentPos = vTargetPos = PATH.empty() ? Vector2{} : PATH.front();
  GetTransform().SetPosition(vCurrentPos);
  bAllowMove = true;
}

void BulletBazoka::Awake() {
  m_gameobject = &Object();
  m_tranform = &GetTransform();
}

void BulletBazoka::Update() {
  if (!BattleState::BattleIsPlaying()) return;
  const int frames = FramesOfRules(GetWorld());
  // bAllowMove is tested before each step because a rocket can land midway through a
  // fast-forwarded frame; without the test the remaining steps would post the landing again.
  for (int frame = 0; frame < frames && bAllowMove; ++frame) {
    // The shown frame's delta is shared among its steps, so at scale 2 each step gets half and the
    // smoke timer still advances by one delta in total. With no steps the division is not reached.
    LeaveSmoke(GetWorld().time.Delta() / static_cast<float>(frames));
    vCurrentPos = engine::MoveTowards(vCurrentPos, vTargetPos, kStepPerFrame);
    m_tranform->SetPosition(vCurrentPos);
    if (vCurrentPos == vTargetPos) ReachWayPoint();
  }
}

void BulletBazoka::LeaveSmoke(float dt) {
  TrailSmoke(_time, dt, vCurrentPos, _smock);
}

void BulletBazoka::ReachWayPoint() {
  ++iIndexOfPath;
  if (iIndexOfPath < iTotalPoinOnPath) {
    vTargetPos = PATH[static_cast<std::size_t>(iIndexOfPath)];
    moveDirection = vTargetPos - vCurrentPos;
    angle = std::atan2(moveDirection.y, moveDirection.x) * engine::Rad2Deg;
    m_quaGoalDirection = angle;
    const float current = m_tranform->Rotation();
    // Only the picture's heading is limited, not the flight, which goes straight to the next
    // point. Facing 0 with the goal at 90, the rocket turns to 30 and keeps that heading until the
    // next way point.
    const float turn = engine::Clamp(engine::DeltaAngle(current, m_quaGoalDirection),
                                     -kMaxTurnPerWayPoint, kMaxTurnPerWayPoint);
    m_tranform->SetRotation(current + turn);
    return;
  }
  // Movement is switched off and the hit posted from vCurrentPos before the deactivation, whose
  // OnDisable parks the transform.
  bAllowMove = false;
  TheEventManager::PostEvent_OnBulletCompleted(TheEnumManager::WEAPON::bazoka, vCurrentPos, fRange,
                                               iDamage);
  m_gameobject->SetActive(false);
}

void BulletBazoka::OnDisable() {
  Park(GetTransform());
}

// ---------------------------------------------------------------------------------------------

void BulletFire::Awake() {
  m_tranform = &GetTransform();
}

void BulletFire::OnEnable() {
  // Undoes the growth of the last use. It runs on activation, so it also replaces a scale set
  // beforehand.
  m_tranform->localScale = Vector2::One();
}

void BulletFire::Update() {
  if (!BattleState::BattleIsPlaying()) return;
  for (int frame = FramesOfRules(GetWorld()); frame > 0; --frame) {
    // Ten steps from a fresh start turn the flame by -80 degrees and grow it from 1 to 1.5. The
    // angle is written below even when no step ran.
    _euler.z += _angle;
    m_tranform->localScale += Vector2{_scale.x, _scale.y};
  }
  m_tranform->SetRotation(_euler.z);
}

// ---------------------------------------------------------------------------------------------

void SmockOfBazoka::Awake() {
  m_gameobject = &Object();
  m_tranform = &GetTransform();
  // The scale is captured once, before any shrinking, so that OnEnable can give a reused puff its
  // full size again.
  const Vector2 scale = m_tranform->localScale;
  vOriginalScale = {scale.x, scale.y, 1.0f};
}

void SmockOfBazoka::OnEnable() {
  m_tranform->SetRotation(static_cast<float>(GetWorld().random.Range(0, 360)));
  vCurrentScale = vOriginalScale;
  m_tranform->localScale = {vCurrentScale.x, vCurrentScale.y};
  vCurrentPos = m_tranform->Position();
  m_Color = engine::Color::White();
  if (m_SpriteRenderder) m_SpriteRenderder->color = m_Color;
}

void SmockOfBazoka::Update() {
  // There is no battle check here, so puffs go on fading after the battle ends, as long as the
  // time scale is at least 1.
  for (int frame = FramesOfRules(GetWorld()); frame > 0; --frame) {
    m_Color.a -= kFadePerFrame;
    if (m_SpriteRenderder) m_SpriteRenderder->color = m_Color;
    // Returning at once keeps the remaining steps of a fast-forwarded frame from moving a puff
    // that has already been put away.
    if (m_Color.a <= 0.0f) {
      m_gameobject->SetActive(false);
      return;
    }
    vCurrentPos.y += kRisePerFrame;
    m_tranform->SetPosition(vCurrentPos);
    vCurrentScale -= _temp;
    m_tranform->localScale = {vCurrentScale.x, vCurrentScale.y};
  }
}

// ---------------------------------------------------------------------------------------------

void ElectricLine::Shot(Vector3 start, Vector3 target) {
  // ShowThunder comes first because it picks this shot's look and enables the renderers; the end
  // points are then set for both the core line and the bolt picture.
  ShowThunder();
  if (line_renderer) {
    line_renderer->points.resize(2);
    line_renderer->points[0] = start;
    line_renderer->points[1] = target;
  }
  StretchBolt(start, target);
  Invoke([this] { HideThunder(); }, kShowTime);
}

void ElectricLine::ShowThunder() {
  // The index names the look to use next, not the one on show: from 1 the first shot takes
  // maThunder1, the second maThunder2, and so on in turn.
  if (iIndexOfMaterial == 1) {
    Apply(maThunder1);
    iIndexOfMaterial = 2;
  } else {
    Apply(maThunder2);
    iIndexOfMaterial = 1;
  }
  if (line_renderer) line_renderer->SetEnabled(true);
  if (sprBolt) sprBolt->SetEnabled(true);
}

void ElectricLine::HideThunder() {
  if (line_renderer) line_renderer->SetEnabled(false);
  if (sprBolt) sprBolt->SetEnabled(false);
}

void ElectricLine::OnEnable() {
  HideThunder();
}

void ElectricLine::Apply(const ThunderMaterial& material) {
  if (line_renderer) {
    line_renderer->color = material.core;
    line_renderer->width = material.width;
  }
  if (sprBolt) sprBolt->sprite = material.bolt;
}

// The bolt picture runs right from its object; the object stands on the start and turns and
// stretches toward the target.
void ElectricLine::StretchBolt(Vector3 start, Vector3 target) {
  if (!sprBolt) return;
  engine::Transform& bolt = sprBolt->GetTransform();
  const Vector2 d = Vector2(target) - Vector2(start);
  bolt.SetPosition(start);
  bolt.SetRotation(std::atan2(d.y, d.x) * engine::Rad2Deg);
  const float height = bolt.localScale.y;
  // Only the length is stretched; the height stays as it was. A target 9 units away gives 9 / 6 =
  // 1.5, and equal start and target give a length of 0.
  bolt.localScale = {d.Magnitude() / kBoltArtLength, height};
}

// ---------------------------------------------------------------------------------------------

void ZombieBullet::SetBullet(TheEnumManager::ZOMBIE zombie, float damage, Vector2 to, Vector3 scale,
                             const engine::Sprite& sprite) {
  // An empty sprite means the bullet keeps the picture it has.
  if (m_SpriteRenderer && !sprite.Empty() && sprite.path != m_SpriteRenderer->sprite.path)
    m_SpriteRenderer->sprite = sprite;
  vTargetPos = to;
  fDamage = damage;
  eZombie = zombie;
  GetTransform().localScale = {scale.x, scale.y};
}

void ZombieBullet::BulletComplete() {
  TheEventManager::PostEvent_OnZombieBulletCompleted(eZombie, vTargetPos);
  TheEventManager::ZombieEvent_OnZombieAttack(fDamage);
}

// ---------------------------------------------------------------------------------------------

void ZombieBullet_Bezier::Awake() {
  m_tranform = &GetTransform();
  m_gameobject = &Object();
}

void ZombieBullet_Bezier::OnEnable() {
  // The launcher must place the object before activating it, since the arc's start is read from
  // the transform here.
  vTagetPos = RandomLobLanding(GetWorld().random);
  vOriginalPos = m_tranform->Position();
  vCurrentPos = vOriginalPos;
}

void ZombieBullet_Bezier::Update() {
  if (PutAwayIfTheBattleHasEnded(*this, Kept::pooled)) return;
  fTimeBezier += GetWorld().time.Delta() * fSpeed;
  vCurrentPos = m_Bezier.GetBezier(vOriginalPos, vTagetPos, kArcHeight, fTimeBezier);
  m_tranform->SetPosition(vCurrentPos);
  // The flight ends short of t = 1, so the blast happens at the curve's current point, not at
  // vTagetPos. At t = 0.95 the arc still adds 2 * 0.05 * 0.95 * 5 = 0.475 units of height.
  if (fTimeBezier < kLandingTime) return;
  _effect = ExplodeOnDefences(fDamage, vCurrentPos);
  fTimeBezier = 0.0f;
  m_gameobject->SetActive(false);
}

// ---------------------------------------------------------------------------------------------

void BulletBoss_Frog::Awake() {
  m_tranform = &GetTransform();
  m_gameobject = &Object();
}

void BulletBoss_Frog::OnEnable() {
  vTagetPos = RandomLobLanding(GetWorld().random);
  vOriginalPos = m_tranform->Position();
  vCurrentPos = vOriginalPos;
  fTimeBezier = 0.0f;
  // Starting with a full interval keeps the first puff from appearing at the moment of the throw.
  _time = BulletBazoka::kSmokeInterval;
}

void BulletBoss_Frog::Update() {
  if (PutAwayIfTheBattleHasEnded(*this, Kept::pooled)) return;
  const float dt = GetWorld().time.Delta();
  // Smoke is left before the move, so a puff stands where the slime was in the previous frame.
  TrailSmoke(_time, dt, vCurrentPos, _smock);
  fTimeBezier += dt * fSpeed;
  vCurrentPos =
      m_Bezier.GetBezier(vOriginalPos, vTagetPos, ZombieBullet_Bezier::kArcHeight, fTimeBezier);
  m_tranform->SetPosition(vCurrentPos);
  if (fTimeBezier < ZombieBullet_Bezier::kLandingTime) return;
  _effect = ExplodeOnDefences(static_cast<float>(iDamage), vCurrentPos);
  m_gameobject->SetActive(false);  // parked until its boss throws it again
}

// ---------------------------------------------------------------------------------------------

void BulletBoss_Soldier::Awake() {
  _tranOfThis = &GetTransform();
  _gameobject = &Object();
}

void BulletBoss_Soldier::OnEnable() {
  vCurrentPos = _tranOfThis->Position();
  const float x = GetWorld().random.Range(kFireballLandingLeft, kFireballLandingRight);
  // The target takes the fireball's own height, which keeps the flight level; only the stopping
  // distance is random. At speed 8, a flight of 12 units lasts 1.5 s.
  vTargetPos = {x, vCurrentPos.y};
  _time = BulletBazoka::kSmokeInterval;
}

void BulletBoss_Soldier::Update() {
  if (PutAwayIfTheBattleHasEnded(*this, Kept::pooled)) return;
  const float dt = GetWorld().time.Delta();
  vCurrentPos = engine::MoveTowards(vCurrentPos, vTargetPos, fSpeed * dt);
  TrailSmoke(_time, dt, vCurrentPos, _smock);
  _tranOfThis->SetPosition(vCurrentPos);
  if (vCurrentPos == vTargetPos) {
    _effect = ExplodeOnDefences(static_cast<float>(iDamage), vTargetPos);
    _gameobject->SetActive(false);  // parked until its boss throws it again
  }
}

/*
 * Moves a flying zombie between random points of its box and fires its bullets. Init draws the
 * first target and the shot times; the repeating timer starts there if the zombie is active, or
 * else in OnEnable. Move and Shot then run independently, sharing only fSpeedMove, whose zero
 * value stops both.
 */
#include "battle/enemies/flying_zombie.h"

#include <cmath>

#include "battle/arms/projectiles.h"
#include "battle/fx/the_object_pooling_manager.h"
#include "core/definitions.h"
#include "engine/world.h"
#include "services/the_sound_manager.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using ZOMBIE = TheEnumManager::ZOMBIE;

// Returns `to` itself once it is within reach, so Move can test arrival with ==. From (0, 0) to
// (3, 4) with a step of 1, the length is 5 and the result (0.6, 0.8).
Vector2 StepTowards(Vector2 from, Vector2 to, float maxStep) {
  const Vector2 delta = to - from;
  const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  if (length <= maxStep || length == 0.0f) return to;
  return from + delta * (maxStep / length);
}

}  // namespace

Vector3 FlyingZombie::RandomPointOfBox() {
  engine::Random& random = GetWorld().random;
  const float x = random.Range(_targetXmin, _targetXmax);
  const float y = random.Range(_targetYmin, _targetYmax);
  return {x, y, 0.0f};
}

void FlyingZombie::Init() {
  const Vector2 here = GetTransform().Position();
  vCurrentPos = {here.x, here.y, 0.0f};
  vTargetPos = RandomPointOfBox();
  engine::Random& random = GetWorld().random;
  _firstShot = random.Range(kFirstShotMin, kFirstShotMax);
  _shotInterval = random.Range(kShotIntervalMin, kShotIntervalMax);
  _shotsPlanned = true;
  // A pooled flyer is released inactive: its shots start when it is activated.
  if (Object().ActiveInHierarchy()) StartShots();
}

void FlyingZombie::OnEnable() {
  Zombie::OnEnable();
  // The flag keeps a later enable from starting shots that Init has not drawn anew.
  if (ALIVE && _shotsPlanned) StartShots();
}

void FlyingZombie::StartShots() {
  _shotsPlanned = false;
  InvokeRepeating([this] { Shot(); }, _firstShot, _shotInterval);
}

// Bullets do not push a flyer back: the knock-back flag is not looked at.
void FlyingZombie::Move() {
  const float step = fSpeedMove * GetWorld().time.Delta();
  const Vector2 next = StepTowards(Vector2(vCurrentPos), Vector2(vTargetPos), step);
  vCurrentPos = {next.x, next.y, 0.0f};
  if (next == Vector2(vTargetPos)) vTargetPos = RandomPointOfBox();
  // z repeats y in the position that is set; steering uses x and y alone.
  vCurrentPos = {next.x, next.y, next.y};
  GetTransform().SetPosition(vCurrentPos);
}

void FlyingZombie::Shot() {
  if (fSpeedMove == 0.0f) return;  // frozen: this shot is skipped
  const ZOMBIE kind = DATA ? DATA->eZombie : ZOMBIE::ruoi;
  if ((kind == ZOMBIE::ruoi || kind == ZOMBIE::muoi) && TheSoundManager::Instance)
    TheSoundManager::Instance->PlaySound(TheSoundManager::SOUND::sfx_zombie_ruoi_shot);

  const engine::Transform& muzzle =
      m_TranOfOriginalBulletPos ? *m_TranOfOriginalBulletPos : GetTransform();
  const Vector2 from = muzzle.Position();
  // The target has the muzzle's height, so the aim is level and only its x is random.
  _targetposofbullet = {GetWorld().random.Range(kAimXMin, kAimXMax), from.y};

  if (!TheObjectPoolingManager::Instance) return;
  auto* pool = TheObjectPoolingManager::Instance->GetObjectPooling(
      TheEnumManager::POOLING_OBJECT::bullet_of_zombie);
  engine::SceneObject* bullet = pool ? pool->GetObject() : nullptr;
  if (!bullet) return;
  _bullet = bullet;
  bullet->GetTransform().SetPosition({from.x, from.y, 0.0f});
  // The pooled bullet is placed and given its target, damage and look before it is activated, so
  // it does not start with values from its last use.
  if (auto* zombieBullet = bullet->GetComponent<ZombieBullet>())
    zombieBullet->SetBullet(kind, DATA ? DATA->GetDamage() : 0.0f, _targetposofbullet,
                            vScaleOfBullet, sprBullet);
  bullet->SetActive(true);
}

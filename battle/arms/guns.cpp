/*
 * Launches what each held gun fires. Shot() is called by the cadence in HandOfWeapon;
 * RunFiringSteps() then decides whether the shot happens and does the ammunition counting, and a
 * refusal ends the shot before anything is seen or heard. Touch point, range, damage and bullet
 * picture come from fields of the base class. Pooled projectiles are filled in first and switched
 * on last; when the pool has none, the ammunition is spent all the same.
 */
#include "battle/arms/guns.h"

#include <cmath>

#include <algorithm>

#include "battle/arms/projectiles.h"
#include "battle/arms/soldier.h"
#include "battle/fx/the_object_pooling_manager.h"
#include "core/definitions.h"
#include "core/the_event_manager.h"
#include "engine/animator.h"
#include "services/the_sound_manager.h"

namespace {

using POOLING_OBJECT = TheEnumManager::POOLING_OBJECT;
using WEAPON = TheEnumManager::WEAPON;
using engine::Vector2;

void PlayGunSound(WEAPON weapon) {
  if (TheSoundManager::Instance) TheSoundManager::Instance->PlayGunSound(weapon);
}

// A point within `radius` of the touch, uniform over the disc.
Vector2 Spread(engine::World& world, Vector2 touch, float radius) {
  return touch + world.random.InsideUnitCircle() * radius;
}

bool IsDefaultGun() {
  const GunData* gun = HandOfWeapon::CurrentGunData();
  return gun && gun->DATA().bIsDefaultGun;
}

int ChildCount(const engine::Transform* group) {
  return group ? group->ChildCount() : 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

void Gun_Normal::Shot() {
  if (!RunFiringSteps()) return;
  PlayGunShake();
  const WEAPON weapon = CurrentGunData()->DATA().eWeapon;
  PlayGunSound(weapon);
  vTargetOfBullet = Spread(GetWorld(), vInputPos, kSpread);
  const Vector2 muzzle = MuzzlePosition();
  // The angle is taken after the spread, so that the picture points where the bullet really goes
  // and not at the touch.
  fAngelZ = GetRoatateZ(muzzle, vTargetOfBullet);
  _bullet = TheObjectPoolingManager::Take(POOLING_OBJECT::bullet);
  if (_bullet) {
    _bullet->GetComponent<Bullet>()->SetBullet(weapon, muzzle, vTargetOfBullet, fAngelZ,
                                               fRangeOfGBullet, iDamageOfGun, sprBullet,
                                               vScaleOfBullet);
    _bullet->SetActive(true);
  }
  // Runs even when the pool gave no bullet, because RunFiringSteps() has already spent one.
  PostNoBulletWhenEmpty();
}

// ---------------------------------------------------------------------------------------------

// The starting gun never runs dry: a default gun spends no owned bullets here, and running dry
// is only noticed at the next attempt.
void Gun_Shotgun::Shot() {
  // For a default gun the owned count stays, but the magazine still loses a round and still
  // reloads when it runs out.
  if (!RunFiringSteps(!IsDefaultGun())) return;
  PlayGunShake();
  PlayGunSound(WEAPON::shotgun);
  vTargetOfBullet = Spread(GetWorld(), vInputPos, Gun_Normal::kSpread);
  const Vector2 muzzle = MuzzlePosition();
  fAngelZ = GetRoatateZ(muzzle, vTargetOfBullet);
  _bullet = TheObjectPoolingManager::Take(POOLING_OBJECT::bullet_of_shotgun);
  if (!_bullet) return;
  _bullet->GetComponent<Bullet>()->SetBullet(WEAPON::shotgun, muzzle, vTargetOfBullet, fAngelZ,
                                             fRangeOfGBullet, iDamageOfGun, sprBullet,
                                             vScaleOfBullet);
  _bullet->SetActive(true);
  ShowPelletSpread(muzzle);
}

// The hit is one pellet's, as the rules have it; the rest of the spread is drawn around it, in a
// fixed fan so that the look draws no random numbers of the battle's.
void Gun_Shotgun::ShowPelletSpread(Vector2 muzzle) {
  const Vector2 shot = vTargetOfBullet - muzzle;
  for (const float degrees : kPelletFan) {
    engine::SceneObject* pellet = TheObjectPoolingManager::Take(POOLING_OBJECT::bullet_of_shotgun);
    // The pellet that hits was taken before the fan, so a short pool thins the look and not the
    // hit.
    if (!pellet) return;
    const float turn = degrees * engine::Deg2Rad;
    // Turns the line of the shot about the muzzle and keeps its length: a shot of (10, 0) turned
    // by 7 degrees aims at about (9.93, 1.22) from the muzzle, and the same 7 is added to the
    // picture's angle.
    const Vector2 aim{shot.x * std::cos(turn) - shot.y * std::sin(turn),
                      shot.x * std::sin(turn) + shot.y * std::cos(turn)};
    auto& look = *pellet->GetComponent<Bullet>();
    look.SetBullet(WEAPON::shotgun, muzzle, muzzle + aim, fAngelZ + degrees, 0.0f, 0, sprBullet,
                   vScaleOfBullet);
    look.bLooksOnly = true;
    pellet->SetActive(true);
  }
}

// ---------------------------------------------------------------------------------------------

void Gun_Fire::Shot() {
  if (!RunFiringSteps()) return;
  if (m_animator) m_animator->Play(0);
  PlayGunSound(WEAPON::firegun);
  vTargetOfBullet = Spread(GetWorld(), vInputPos, Gun_Normal::kSpread);
  _bullet = TheObjectPoolingManager::Take(POOLING_OBJECT::bullet_fire);
  if (_bullet) {
    // The flame keeps its own picture and scale, and spins by itself.
    _bullet->GetComponent<Bullet>()->SetBullet(WEAPON::firegun, MuzzlePosition(), vTargetOfBullet,
                                               0.0f, fRangeOfGBullet, iDamageOfGun);
    _bullet->SetActive(true);
  }
  PostNoBulletWhenEmpty();
}

// ---------------------------------------------------------------------------------------------

void Gun_Electric::Init() {
  // Without an authored line, line_renderer stays null: Shot() then draws nothing but still posts
  // the hit.
  if (!objElectricLine.Valid()) return;
  objElectricLineClone = &GetWorld().Instantiate(objElectricLine);
  line_renderer = objElectricLineClone->GetComponent<ElectricLine>();
}

void Gun_Electric::Shot() {
  if (!RunFiringSteps()) return;
  PlayGunShake();
  PlayGunSound(WEAPON::stun_gun);
  const Vector2 target = Spread(GetWorld(), vInputPos, Gun_Normal::kSpread);
  const Vector2 muzzle = MuzzlePosition();
  // Only the drawn ends get the line's depth; the hit below is posted with the flat target.
  vPosStart = {muzzle.x, muzzle.y, kLineDepth};
  vTargetOfBullet = {target.x, target.y, kLineDepth};
  if (line_renderer) line_renderer->Shot(vPosStart, vTargetOfBullet);
  // The bolt strikes at once.
  TheEventManager::PostEvent_OnBulletCompleted(WEAPON::stun_gun, target, fRangeOfGBullet,
                                               iDamageOfGun);
  PostNoBulletWhenEmpty();
}

// ---------------------------------------------------------------------------------------------

void Gun_Bazoka::Init() {
  iTotalFar = ChildCount(GROUP_PATH_FAR);
  iTotalNear = ChildCount(GROUP_PATH_NEAR);
  iTotalCloser = ChildCount(GROUP_PATH_CLOSER);
  // The paths are drawn from the soldier's feet; hung on him they follow his walk.
  engine::Transform* paths = GROUP_PATH_FAR ? GROUP_PATH_FAR->Parent() : nullptr;
  // This moves the parent of the far group, so the near and closer groups follow the soldier only
  // if they hang under that same parent.
  if (paths && Soldier::Instance && Soldier::Instance->_tranOfSoldier)
    paths->SetParent(Soldier::Instance->_tranOfSoldier, false);
  LIST_PATH.reserve(static_cast<std::size_t>(std::max({iTotalFar, iTotalNear, iTotalCloser})));
}

// The cadence counts this as a shot at once, whether or not Deshot() fires later. Putting the gun
// away within the delay drops the rocket, since OnDisable() cancels pending invokes.
void Gun_Bazoka::Shot() {
  Invoke([this] { Deshot(); }, kShotDelay);
}

void Gun_Bazoka::Deshot() {
  // The battle, the owned bullets and the cooldown are looked at now, not at the trigger.
  if (!RunFiringSteps()) return;
  PlayGunShake();
  PlayGunSound(WEAPON::bazoka);
  BuildPath(vInputPos);
  objBullet =
      LIST_PATH.empty() ? nullptr : TheObjectPoolingManager::Take(POOLING_OBJECT::bullet_of_bazoka);
  // A rocket is taken only when the path has points, which is what makes front() below valid.
  if (objBullet) {
    objBullet->GetComponent<BulletBazoka>()->Setup(LIST_PATH, fRangeOfGBullet, iDamageOfGun);
    objBullet->GetTransform().SetPosition(LIST_PATH.front());
    objBullet->GetTransform().SetRotation(GetTransform().Rotation());
    objBullet->SetActive(true);
  }
  PostNoBulletWhenEmpty();
}

engine::Transform* Gun_Bazoka::ChoosePathGroup(float x) const {
  // Both limits are exclusive: x = 6 goes far, 0.4 goes closer, and exactly 5.7 or 0.5 takes the
  // near path.
  if (x > kFarAbove) return GROUP_PATH_FAR;
  if (x < kCloserBelow) return GROUP_PATH_CLOSER;
  return GROUP_PATH_NEAR;
}

void Gun_Bazoka::BuildPath(Vector2 target) {
  LIST_PATH.clear();
  const engine::Transform* group = ChoosePathGroup(target.x);
  if (!group) return;
  // World positions are read afresh for each shot because the groups move with the soldier. Way
  // points A, B, C and a touch at (6, 1) give A, B, (6, 1); an empty group leaves the list empty
  // and Deshot() launches nothing.
  for (const engine::Transform* point : group->Children())
    LIST_PATH.push_back(point->Position());
  if (!LIST_PATH.empty()) LIST_PATH.back() = target;
}

/*
 * Moves a boss between random points of its box and runs an attack at each stop. Move() acts only
 * while the status is walk; on arrival it draws the next point, sets idie and starts IeAttack(), a
 * coroutine that paces the waits, clips and shots. The shared status keeps the two apart: Move()
 * does nothing until the routine sets walk again, so it cannot start a second attack meanwhile. A
 * routine that finds the boss dead at its start leaves idie in place.
 */
#include "battle/enemies/zombie_boss.h"

#include <cmath>

#include "core/definitions.h"
#include "engine/animator.h"
#include "services/the_sound_manager.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using ZOMBIE = TheEnumManager::ZOMBIE;
using SOUND = TheSoundManagerEnums::SOUND;

Vector2 StepTowards(Vector2 from, Vector2 to, float maxStep) {
  const Vector2 delta = to - from;
  const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  // The last step returns `to` itself, not a computed neighbour, because Move() detects arrival
  // with an exact comparison.
  if (length <= maxStep || length == 0.0f) return to;
  return from + delta * (maxStep / length);
}

}  // namespace

int ZombieBoss::BurstSize(ZOMBIE kind) {
  switch (kind) {
    case ZOMBIE::boss_frog:
      return 3;
    case ZOMBIE::boss_mug:
      return 2;
    case ZOMBIE::boss_soldier:
      return 1;
    default:
      return 0;
  }
}

std::optional<SOUND> ZombieBoss::AttackSound(ZOMBIE kind) {
  switch (kind) {
    case ZOMBIE::boss_mug:
      return SOUND::sfx_zom_bullet_explosion;
    case ZOMBIE::boss_soldier:
      return SOUND::sfx_boss_shot_fire;
    case ZOMBIE::boss_frog:
      return SOUND::sfx_boss_shot_stone;
    default:
      return std::nullopt;
  }
}

Vector3 ZombieBoss::RandomPointOfBox() {
  engine::Random& random = GetWorld().random;
  const float x = random.Range(_targetXmin, _targetXmax);
  const float y = random.Range(_targetYmin, _targetYmax);
  return {x, y, 0.0f};
}

void ZombieBoss::PlayClip(const std::string& state) {
  if (m_animator && !state.empty()) m_animator->Play(state);
}

void ZombieBoss::Init() {
  const Vector2 here = GetTransform().Position();
  vCurrentPos = {here.x, here.y, 0.0f};
  vTargetPos = RandomPointOfBox();
  ebossStatus = Status::walk;
  PlayClip(aniWalk);
}

void ZombieBoss::Move() {
  if (ebossStatus != Status::walk) return;
  // Asked every frame; the walk starts over only when another clip was showing.
  if (!IsFreezing && m_animator && m_animator->CurrentState() != aniWalk) PlayClip(aniWalk);
  const float step = fSpeedMove * GetWorld().time.Delta();
  const Vector2 next = StepTowards(Vector2(vCurrentPos), Vector2(vTargetPos), step);
  vCurrentPos = {next.x, next.y, 0.0f};
  if (next == Vector2(vTargetPos)) {
    vTargetPos = RandomPointOfBox();
    ebossStatus = Status::idie;
    PlayClip(aniIdie);
    StartRoutine(IeAttack());
  }
  // z takes the value of y, so a boss lower on the field gets a smaller depth value.
  vCurrentPos = {next.x, next.y, next.y};
  GetTransform().SetPosition(vCurrentPos);
}

// IeAttack() calls this after a wait has ended, so a freeze takes effect at the next check, and
// one that begins and ends within a single wait goes unnoticed.
bool ZombieBoss::WalkOnIfFrozen() {
  if (!IsFreezing) return false;
  ebossStatus = Status::walk;
  return true;
}

engine::Routine ZombieBoss::IeAttack() {
  if (!ALIVE) co_return;
  co_await engine::Seconds(_waitToAttack);

  if (WalkOnIfFrozen()) co_return;
  ebossStatus = Status::attack;
  PlayClip(aniAttack);
  const Vector2 muzzle =
      (m_TranOfOriginalBulletPos ? *m_TranOfOriginalBulletPos : GetTransform()).Position();
  _targetposofbullet = {GetWorld().random.Range(kAimXMin, kAimXMax), muzzle.y};
  // Without DATA the fallback kind has no attack sound and a burst of 0: the boss goes through the
  // waits and clips but fires nothing.
  const ZOMBIE kind = DATA ? DATA->eZombie : ZOMBIE::zombie_1;
  if (const auto sound = AttackSound(kind); sound && TheSoundManager::Instance)
    TheSoundManager::Instance->PlaySound(*sound);
  co_await engine::Seconds(_waitToShot);

  const int burst = BurstSize(kind);
  for (int shot = 0; shot < burst; ++shot) {
    // The pause falls between shots only: a burst of 3 waits twice, 0.2 s in all, which makes that
    // whole stop 2 + 0.3 + 0.2 + 0.5 + 2 = 5 s with the default waits.
    if (shot > 0) co_await engine::Seconds(_waitToShot2);
    if (WalkOnIfFrozen()) co_return;
    FireOne();
  }
  co_await engine::Seconds(_waitToIdie);

  if (WalkOnIfFrozen()) co_return;
  PlayClip(aniIdie);
  co_await engine::Seconds(_waitToWalk);
  ebossStatus = Status::walk;
}

void ZombieBoss::FireOne() {
  if (!prefabBossBullet.Valid()) return;
  const engine::Transform& muzzle =
      m_TranOfOriginalBulletPos ? *m_TranOfOriginalBulletPos : GetTransform();
  const Vector2 from = muzzle.Position();
  // Reuses the first inactive projectile and makes a new one only when all are active. The stored
  // pointers require that a spent projectile is deactivated, not destroyed.
  for (engine::SceneObject* parked : thrown_) {
    if (parked->ActiveSelf()) continue;
    parked->GetTransform().SetPosition({from.x, from.y, 0.0f});
    parked->GetTransform().SetRotation(0.0f);
    parked->SetActive(true);
    return;
  }
  thrown_.push_back(&GetWorld().Instantiate(prefabBossBullet, {from.x, from.y, 0.0f}, 0.0f));
}

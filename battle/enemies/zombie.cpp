/*
 * Carries a zombie through one release: Init places it and sets it walking, Update moves it,
 * SetStatus turns it to striking or dying, and Die leads to its leaving the field. Bullet and
 * support broadcasts are tested for distance here, and their damage ends in
 * ZombieHealth::ReduceHp, which calls back SetStatus(die) once the body is empty. Burning,
 * freezing, poison and knock-back are routines that can be cut short, so Die, OnDisable and the
 * next Init clear the state they leave. ItemsSystem must be filled before ResetHealth, which turns
 * the worn items into points.
 */
#include "battle/enemies/zombie.h"

#include <algorithm>
#include <cmath>

#include "battle/fx/effects.h"
#include "battle/fx/the_object_pooling_manager.h"
#include "battle/fx/the_sprite_manager.h"
#include "battle/state/battle_state.h"
#include "core/definitions.h"
#include "core/the_data_manager.h"
#include "core/the_event_manager.h"
#include "core/the_weapon_manager.h"
#include "engine/animator.h"
#include "engine/sprite_renderer.h"
#include "engine/world.h"
#include "services/the_sound_manager.h"

namespace {

using POOLING_OBJECT = TheEnumManager::POOLING_OBJECT;
using WEAPON = TheEnumManager::WEAPON;
using SUPPORT = TheEnumManager::SUPPORT;
using HAT = TheEnumManager::HAT_OF_ZOMBIE;
using ZOMBIE_WEAPON = TheEnumManager::WEAPON_OF_ZOMBIE;
using SHIELD = TheEnumManager::SHIELD_OF_ZOMBIE;
using engine::Vector2;
using engine::Vector3;

// Pooled effects drawn just in front of the zombie they sit on.
constexpr float kEffectDepthOffset = -0.01f;

// The position is set before activation, so a reused effect does not appear at its previous place.
void PlaceAndShow(engine::SceneObject& effect, Vector2 point) {
  effect.GetTransform().SetPosition({point.x, point.y, 0.0f});
  effect.SetActive(true);
}

// Hangs an effect on a point of the zombie at a world scale, and shows it.
void AttachAndShow(engine::SceneObject& effect, engine::Transform& point, Vector3 worldScale) {
  engine::Transform& transform = effect.GetTransform();
  // The parent comes first because the local position and rotation below are relative to it.
  transform.SetParent(&point, false);
  transform.localPosition = {0.0f, 0.0f, kEffectDepthOffset};
  transform.localRotation = 0.0f;
  transform.SetScale({worldScale.x, worldScale.y});
  effect.SetActive(true);
}

// Takes an effect off the zombie and hands it back to its pool.
void DetachAndHide(engine::SceneObject& effect) {
  // Left under the zombie, a pooled effect would move and be hidden along with it.
  effect.GetTransform().SetParent(nullptr, true);
  effect.SetActive(false);
}

// Null while no sound manager exists, so the callers here test it before use.
TheSoundManager* Sound() {
  return TheSoundManager::Instance;
}

// Returns the target itself once it lies within one step, so a walker never overshoots. From (0,
// 0) to (3, 4) with a step of 1 the length is 5 and the result (0.6, 0.8). The zero test keeps the
// division valid even for a negative step.
Vector2 StepTowards(Vector2 from, Vector2 to, float maxStep) {
  const Vector2 delta = to - from;
  const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  if (length <= maxStep || length == 0.0f) return to;
  return from + delta * (maxStep / length);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// ZombieHealth

ZombieHealth::ZombieHealth(Zombie& zombie, int levelNumber, int waveIndex) : ZOMBIE(&zombie) {
  fDamage = zombie.DATA ? zombie.DATA->GetDamage() : 0.0f;
  iHP = zombie.DATA ? static_cast<float>(zombie.DATA->GetHp(levelNumber, waveIndex)) : 0.0f;
  const ItemsSystem* items = zombie.ITEM_SYSTEM.get();
  // Item points are whole numbers cut down from the body's: a body of 105 gives a hat 31 and a
  // shield 52, for a total of 188. The worn kinds are read once here, so an item set later adds
  // neither points nor damage.
  if (items && items->eHat != HAT::NO_HAT) iItemHat_Hp = std::trunc(iHP * kHatShare);
  if (items && items->eShield != SHIELD::NO_SHIELD) iItemShield_Hp = std::trunc(iHP * kShieldShare);
  if (items && items->eWeapon != ZOMBIE_WEAPON::NO_WEAPON) fDamage *= kArmedDamage;
  iOriginalHp = iCurrentTotalHeath = iHP + iItemHat_Hp + iItemShield_Hp;
  zombie.ShowHpBar(1.0f);
}

void Zombie::ResetHealth(int levelNumber, int waveIndex) {
  if (HEALTH) {
    *HEALTH = ZombieHealth(*this, levelNumber, waveIndex);
  } else {
    HEALTH = std::make_unique<ZombieHealth>(*this, levelNumber, waveIndex);
  }
}

// Each layer passes on what it cannot absorb. With shield 50, hat 30 and body 100, a hit of 90
// breaks the shield (40 left), breaks the hat (10 left) and leaves the body at 90, so the bar
// shows 90 / 180 = 0.5. Damage equal to a layer's points breaks that layer.
void ZombieHealth::ReduceHp(float value) {
  ShowDamageNumber(value);
  ZOMBIE->FlashHit();

  if (iItemShield_Hp > 0.0f) {
    if (iItemShield_Hp > value) {
      iItemShield_Hp -= value;
      value = 0.0f;
    } else {
      value -= iItemShield_Hp;
      iItemShield_Hp = 0.0f;
      if (ZOMBIE->ITEM_SYSTEM) ZOMBIE->ITEM_SYSTEM->RemoveShield();
    }
  }
  if (iItemHat_Hp > 0.0f) {
    if (iItemHat_Hp > value) {
      iItemHat_Hp -= value;
      value = 0.0f;
    } else {
      value -= iItemHat_Hp;
      iItemHat_Hp = 0.0f;
      if (ZOMBIE->ITEM_SYSTEM) ZOMBIE->ITEM_SYSTEM->RemoveHat();
    }
  }
  if (value < iHP) {
    iHP -= value;
  } else {
    iHP = 0.0f;
    // Repeated hits on an empty body come here again, but SetStatus ignores them once ALIVE is
    // false.
    ZOMBIE->SetStatus(Zombie::ZOMBIE_STATUS::die);
  }

  iCurrentTotalHeath = iHP + iItemHat_Hp + iItemShield_Hp;
  ZOMBIE->ShowHpBar(iOriginalHp > 0.0f ? iCurrentTotalHeath / iOriginalHp : 0.0f);
}

// A zombie without DATA has an original total of 0, and the test returns 0 instead of dividing by
// it.
float ZombieHealth::GetFactorOfHp() {
  iCurrentTotalHeath = iHP + iItemHat_Hp + iItemShield_Hp;
  return iOriginalHp > 0.0f ? iCurrentTotalHeath / iOriginalHp : 0.0f;
}

void ZombieHealth::ShowDamageNumber(float value) {
  engine::SceneObject* number = TheObjectPoolingManager::Take(POOLING_OBJECT::text_blood);
  if (!number) return;
  _textBlood = number;
  // The fraction is cut off for display alone: 12.7 shows as 12 while the full value is taken from
  // the points.
  if (auto* text = number->GetComponent<TextValue>()) text->SetValue(static_cast<int>(value));
  PlaceAndShow(*number, ZOMBIE->CenterPoint());
}

// ---------------------------------------------------------------------------------------------
// ItemsSystem

ItemsSystem::ItemsSystem(Zombie& zombie)
    : ZOMBIE(&zombie),
      sprItem_Hat(zombie.sprItem_Hat),
      sprItem_Shield(zombie.sprItem_Shield),
      sprItem_Weapon(zombie.sprItem_Weapon) {}

namespace {

// Shows `sprite` in the slot, or hides the slot when the item is the empty kind or has no
// picture.
template <class Entry>
void ShowItem(engine::SpriteRenderer& slot, bool worn, const Entry* entry) {
  if (worn && entry) slot.sprite = entry->sprSprite;
  // Visibility follows `worn` alone; without an entry the slot keeps the sprite it already had.
  slot.Object().SetActive(worn);
}

}  // namespace

// Without a slot the kind is forced to NO_HAT, so ZombieHealth grants no points for a hat that
// cannot be seen.
void ItemsSystem::SetItem(HAT hat) {
  if (!sprItem_Hat) {
    eHat = HAT::NO_HAT;
    return;
  }
  eHat = hat;
  const bool worn = hat != HAT::NO_HAT;
  ShowItem(*sprItem_Hat, worn,
           worn && TheSpriteManager::Instance
               ? TheSpriteManager::Instance->ITEM_FOR_ZOMBIE.GetHat(hat)
               : nullptr);
}

void ItemsSystem::SetItem(ZOMBIE_WEAPON weapon) {
  // Staying at NO_WEAPON also keeps the blow at its plain damage, as the constructor of
  // ZombieHealth multiplies it for an armed zombie.
  if (!sprItem_Weapon) {
    eWeapon = ZOMBIE_WEAPON::NO_WEAPON;
    return;
  }
  eWeapon = weapon;
  const bool worn = weapon != ZOMBIE_WEAPON::NO_WEAPON;
  ShowItem(*sprItem_Weapon, worn,
           worn && TheSpriteManager::Instance
               ? TheSpriteManager::Instance->ITEM_FOR_ZOMBIE.GetWeapon(weapon)
               : nullptr);
}

void ItemsSystem::SetItem(SHIELD shield) {
  if (!sprItem_Shield) {
    eShield = SHIELD::NO_SHIELD;
    return;
  }
  eShield = shield;
  const bool worn = shield != SHIELD::NO_SHIELD;
  ShowItem(*sprItem_Shield, worn,
           worn && TheSpriteManager::Instance
               ? TheSpriteManager::Instance->ITEM_FOR_ZOMBIE.GetShield(shield)
               : nullptr);
}

// Called by ReduceHp when the hat's points run out. Clearing the kind first makes a second call do
// nothing, so one hat drops one falling item.
void ItemsSystem::RemoveHat() {
  if (eHat == HAT::NO_HAT || !sprItem_Hat) return;
  eHat = HAT::NO_HAT;
  DropItem(*sprItem_Hat);
}

void ItemsSystem::RemoveShield() {
  if (eShield == SHIELD::NO_SHIELD || !sprItem_Shield) return;
  eShield = SHIELD::NO_SHIELD;
  DropItem(*sprItem_Shield);
}

// The worn picture is hidden even when the pool has no falling object to give. The renderer keeps
// its sprite while inactive, so it can still be copied to the falling item.
void ItemsSystem::DropItem(engine::SpriteRenderer& renderer) {
  renderer.Object().SetActive(false);
  engine::SceneObject* falling = TheObjectPoolingManager::Take(POOLING_OBJECT::remove_item);
  if (!falling) return;
  _effect = falling;
  if (auto* item = falling->GetComponent<RemoveItem>()) item->SetItem(renderer.sprite);
  PlaceAndShow(*falling, renderer.GetTransform().Position());
}

// ---------------------------------------------------------------------------------------------
// Zombie

Zombie::~Zombie() = default;

// A zombie without DATA counts as neither boss nor flyer.
bool Zombie::IsBoss() const {
  return DATA && DATA->bIsBoss;
}
bool Zombie::IsFlying() const {
  return DATA && DATA->bIsFlying;
}

Vector2 Zombie::CenterPoint() const {
  const engine::Transform& center = _tranOfCenter ? *_tranOfCenter : GetTransform();
  return center.Position();
}

void Zombie::Init(Vector2 start, bool special) {
  // Deactivating runs OnDisable, which stops the waiting IeLeaveAfterDeath. Otherwise that routine
  // would park the zombie in the middle of its new release.
  if (_leaving) Object().SetActive(false);  // still falling from its last death: leave now
  if (!_gameobject) _gameobject = &Object();
  if (!_tranOfThis) _tranOfThis = &GetTransform();
  // Pool clones are kept inactive, so Awake may not have run yet; the three tests above and here
  // do its work in advance.
  if (!ITEM_SYSTEM) ITEM_SYSTEM = std::make_unique<ItemsSystem>(*this);

  engine::World& world = GetWorld();
  if (world.random.Range(0, 100) < 50 && Sound()) Sound()->ZombieGruzz();
  // Listeners hear of the birth before this release's speed, position and status are set.
  TheEventManager::ZombieEvent_Born(*this);

  SPECIAL_STATUS = special;
  // Must precede SetStatus below, which ignores a zombie that is not alive. It also marks the
  // pooled object as taken.
  ALIVE = true;
  // Die can stop IeMoveBack before it clears this flag, so a new release starts by clearing it.
  bMoveBack = false;
  const float speed = DATA ? DATA->GetSpeed() : 0.0f;
  // Spreads the walkers of one kind: a speed of 2 becomes something between 1 and 3.
  fSpeedMove = speed * world.random.Range(0.5f, 1.5f);
  fReloadAttackTime = DATA ? DATA->fReloadAttackTime : 0.0f;

  _tranOfThis->SetPosition({start.x, start.y, 0.0f});
  _tranOfThis->localScale = Vector2::One();
  if (m_animator) m_animator->SetSpeed(1.0f);
  // z repeats y, so a zombie lower on the field has the smaller z and is drawn in front of those
  // above it.
  vCurrentPos = {start.x, start.y, start.y};
  vTargetPos = {kTargetX, start.y, 0.0f};

  if (special && !IsBoss()) {
    _tranOfThis->localScale = {kSpecialScale, kSpecialScale};
    if (m_animator) m_animator->SetSpeed(kSpecialAnimatorSpeed);
    // Replaces the random speed with a fixed one: from a base of 2, a special walker gets 8 and a
    // special flyer 5. Bosses never take this branch.
    fSpeedMove = speed * (IsFlying() ? kSpecialFlyingSpeed : kSpecialWalkingSpeed);
  }

  // The subclass hook runs after the common values are set, so it can override them before walking
  // starts.
  Init();
  SetStatus(ZOMBIE_STATUS::moving);
}

void Zombie::Move() {
  const Vector2 here = _tranOfThis->Position();
  const float dt = GetWorld().time.Delta();
  const Vector2 next =
      bMoveBack ? StepTowards(here, -Vector2(vTargetPos), fSpeedMove * kMoveBackSpeedFactor * dt)
                : StepTowards(here, vTargetPos, fSpeedMove * dt);
  vCurrentPos = {next.x, next.y, next.y};
  _tranOfThis->SetPosition(vCurrentPos);
}

void Zombie::SetStatus(ZOMBIE_STATUS status) {
  // A dead zombie changes status no more until Init revives it, which also keeps Die from running
  // twice in one release.
  if (!ALIVE) return;
  eStatus = status;
  switch (status) {
    case ZOMBIE_STATUS::moving:
      AnimatorPlay(status);
      break;
    case ZOMBIE_STATUS::attack: {
      // Only a pending attack goes: a flyer's shot timer keeps running.
      CancelInvoke(attackCall_);
      // The first strike waits a full reload: with a time of 2 seconds the blows fall at 2, 4 and
      // 6. Cancelling the earlier call keeps a second switch to attack from doubling them.
      const float first = DATA ? DATA->fReloadAttackTime : fReloadAttackTime;
      attackCall_ = InvokeRepeating([this] { Attack(); }, first, fReloadAttackTime);
      AnimatorPlay(status);
      break;
    }
    case ZOMBIE_STATUS::die:
      Die();
      break;
  }
}

void Zombie::Die() {
  // Cleared before anything else so that hits and status changes arriving during the death are
  // ignored.
  ALIVE = false;
  // Ends burning, poison, freezing and knock-back before their own clean-up. It must come before
  // the leave or boss routine is started below, or it would stop that too.
  StopAllRoutines();
  CancelInvokes();
  AnimatorPlay(ZOMBIE_STATUS::die);

  const Vector2 center = CenterPoint();
  if (!IsFlying()) {
    if ((_effBlood = TheObjectPoolingManager::Take(POOLING_OBJECT::blood_of_zombie)))
      PlaceAndShow(*_effBlood, _tranOfThis->Position());
  }
  if (engine::SceneObject* burst =
          TheObjectPoolingManager::Take(POOLING_OBJECT::zombie_blood_exploison))
    PlaceAndShow(*burst, center);
  if (Sound()) Sound()->ZombieExplosion();
  // The stopped freeze routine can no longer take its ice off, so it is done here. Flames stay
  // until OnDisable calls RemoveFire.
  RemoveObjFreeze();

  // A boss stands still for 3 seconds, and its death event is raised at the end of that wait, not
  // here.
  if (IsBoss()) {
    if (m_animator) m_animator->SetSpeed(0.0f);
    if (TheObjectPoolingManager::Instance &&
        TheObjectPoolingManager::Instance->prefabBigBlood.Valid())
      GetWorld().Instantiate(TheObjectPoolingManager::Instance->prefabBigBlood,
                             {center.x, center.y, 0.0f}, 0.0f);
    SetBossActive(_gameobject, false, 3.0f);
    return;
  }

  // Gone for the game at once; the body leaves the field after its fall.
  TheEventManager::OnBulletCompleted.Unsubscribe<&Zombie::HitBullet>(this);
  TheEventManager::OnSupportCompleted.Unsubscribe<&Zombie::EffectFromSupport>(this);
  TheEventManager::ZombieEvent_Die(*this);
  // An inactive zombie shows no fall, so it parks at once instead of waiting in a routine.
  if (Object().ActiveInHierarchy()) {
    _leaving = true;
    StartRoutine(IeLeaveAfterDeath());
  } else {
    Park();
  }
}

engine::Routine Zombie::IeLeaveAfterDeath() {
  co_await engine::Seconds(kDeathAnimationTime);
  Park();
}

void Zombie::Park() {
  _leaving = false;
  _tranOfThis->SetPosition(kParkingPlace);
  // Comes last because OnDisable stops the routines, including the one that may have called Park.
  Object().SetActive(false);
}

void Zombie::SetBossActive(engine::SceneObject* target, bool active, float delay) {
  StartRoutine(IeBossEndOfDeath(target, active, delay));
}

engine::Routine Zombie::IeBossEndOfDeath(engine::SceneObject* target, bool active, float delay) {
  co_await engine::Seconds(delay);
  engine::World& world = GetWorld();
  if (auto* pools = TheObjectPoolingManager::Instance) {
    const Vector2 center = CenterPoint();
    if (pools->prefabExplosionBoss.Valid())
      world.Instantiate(pools->prefabExplosionBoss, {center.x, center.y, 0.0f}, 0.0f);
    if (pools->prefabBloodBoss.Valid())
      world.Instantiate(pools->prefabBloodBoss, {vCurrentPos.x, vCurrentPos.y, 0.0f}, 0.0f);
  }
  if (Sound()) Sound()->PlaySound(TheSoundManager::SOUND::sfx_zombie_gruzz_boss);
  TheEventManager::ZombieEvent_Die(*this);
  // Must stay the last step: when `target` is the boss itself, deactivating it stops this routine,
  // and the event above would be lost if it came later.
  if (target) target->SetActive(active);
}

void Zombie::Attack() {
  // The repeating call goes on while the battle is not playing or the zombie is frozen; the
  // strikes skipped meanwhile are not made up.
  if (!BattleState::BattleIsPlaying() || IsFreezing) return;
  const bool walker = !IsFlying() && !IsBoss();
  if (walker && Sound()) Sound()->ZombieAttack();
  TheEventManager::ZombieEvent_OnZombieAttack(HEALTH ? HEALTH->fDamage : 0.0f);
}

// Runs for each landed bullet, near or far. A distance equal to the reach still hits, and a boss
// is hit from farther away: a range of 2 reaches it at 3.
void Zombie::HitBullet(WEAPON weapon, Vector2 position, float range, int damage) {
  if (!ALIVE) return;
  _disFromBullet = engine::Distance(CenterPoint(), position);
  const float reach = IsBoss() ? range * kBossRangeFactor : range;
  if (_disFromBullet > reach) return;
  // Fire deals its damage through the burning ticks alone, with no direct hit and no knock-back.
  if (weapon == WEAPON::firegun) {
    StartRoutine(IeBurning(damage));
    return;
  }
  // Started before the damage so that a killing hit, through Die, stops this routine as well.
  StartRoutine(IeMoveBack());
  if (HEALTH) HEALTH->ReduceHp(static_cast<float>(damage));
}

// Raises the flag that Move reads; a striking zombie is not pushed. At speed 2 the push covers
// about 2 * 3 * 0.1 = 0.6 units.
engine::Routine Zombie::IeMoveBack() {
  if (eStatus != ZOMBIE_STATUS::moving) co_return;
  bMoveBack = true;
  co_await engine::Seconds(_waitmoveback);
  bMoveBack = false;
}

engine::Routine Zombie::IeBurning(int damage) {
  // One fire at a time: a further hit while burning neither adds damage nor prolongs it.
  if (_hitFire) co_return;
  _hitFire = true;
  if ((_fire = TheObjectPoolingManager::Take(POOLING_OBJECT::fire_of_enemies))) {
    const float grow = SPECIAL_STATUS ? kSpecialEffectScale : 1.0f;
    AttachAndShow(*_fire, _tranOfCenter ? *_tranOfCenter : GetTransform(), vScaleOfFire * grow);
  }
  for (int tick = 0; tick < kBurnTicks; ++tick) {
    // The first tick falls at once and 15 ticks take 3.75 seconds. The division is in whole
    // numbers, so a damage of 100 gives 6 per tick, 90 in all.
    if (HEALTH) HEALTH->ReduceHp(static_cast<float>(damage / kBurnTicks));
    co_await engine::Seconds(_delay);
  }
  RemoveFire();
}

// Also called from OnDisable, for a zombie that died burning. Clearing `_hitFire` lets it catch
// fire again in its next release.
void Zombie::RemoveFire() {
  if (_fire) DetachAndHide(*_fire);
  _fire = nullptr;
  _hitFire = false;
}

// Measures from the walking position, not the body centre, and gives bosses no longer reach. An
// unknown support is ignored.
void Zombie::EffectFromSupport(SUPPORT support, Vector2 position) {
  _supportdata =
      TheWeaponManager::Instance ? TheWeaponManager::Instance->GetSupport(support) : nullptr;
  if (!_supportdata) return;
  _disFromSupportPos = engine::Distance(Vector2(vCurrentPos), position);
  _disOfSupport = _supportdata->GetRange();
  if (_disFromSupportPos > _disOfSupport) return;
  switch (support) {
    case SUPPORT::grenade:
    case SUPPORT::big_bomb:
      if (HEALTH) HEALTH->ReduceHp(static_cast<float>(_supportdata->GetDamage()));
      break;
    case SUPPORT::freeze:
      StartRoutine(IeFreezing(_supportdata->GetTime()));
      break;
    case SUPPORT::poison:
      StartRoutine(
          IePoisoning(_supportdata->GetTime(), static_cast<float>(_supportdata->GetDamage())));
      break;
  }
}

engine::Routine Zombie::IeFreezing(float seconds) {
  if (fSpeedMove == 0.0f) co_return;  // already frozen: neither stacks nor lasts longer
  IsFreezing = true;
  if ((_effectFreeze = TheObjectPoolingManager::Take(POOLING_OBJECT::effect_freeze))) {
    const float grow = SPECIAL_STATUS ? kSpecialEffectScale : 1.0f;
    AttachAndShow(*_effectFreeze, _tranOfFreeze ? *_tranOfFreeze : GetTransform(),
                  vScaleOfFree * grow);
  }
  // The zero speed doubles as the mark that the zombie is frozen, so the old value is kept in the
  // routine. If death stops the routine, Init sets a new speed.
  const float savedSpeed = fSpeedMove;
  fSpeedMove = 0.0f;
  if (m_animator) m_animator->SetSpeed(0.0f);
  co_await engine::Seconds(seconds);
  RemoveObjFreeze();
  fSpeedMove = savedSpeed;
  if (m_animator) m_animator->SetSpeed(1.0f);
  IsFreezing = false;
}

void Zombie::RemoveObjFreeze() {
  IsFreezing = false;
  if (_effectFreeze && _effectFreeze->ActiveSelf()) DetachAndHide(*_effectFreeze);
  _effectFreeze = nullptr;
}

// Each tick takes 1% of the original total, hat and shield included, plus the base: 200 points and
// a base of 5 give 7. `seconds` sets the number of ticks, 0.8 seconds apart, so 5 means five ticks
// over 4 seconds and 2.5 means three.
engine::Routine Zombie::IePoisoning(float seconds, float baseDamage) {
  const float unit = (HEALTH ? HEALTH->iOriginalHp : 0.0f) * kPoisonShareOfHp + baseDamage;
  for (int i = 0; static_cast<float>(i) < seconds; ++i) {
    co_await engine::Seconds(_wait);
    if (HEALTH) HEALTH->ReduceHp(unit);
  }
}

void Zombie::ShowHpBar(float factor) {
  if (IsBoss()) {
    // A boss is shown on the battle's own bar, so it needs no bar over its head.
    if (BattleState* battle = BattleState::Current()) battle->m_BossHpBar.ShowBar(factor);
    return;
  }
  if (!_tranOfHpBar) return;
  vHpScale.x = factor;
  _tranOfHpBar->localScale = {vHpScale.x, vHpScale.y};
}

void Zombie::FlashHit() {
  _flashLeft = kHitFlashTime;
  SetFlash(1.0f);
}

void Zombie::SetFlash(float amount) {
  for (engine::SpriteRenderer* part : LIST_FLASH_PART)
    if (part) part->flash = amount;
}

void Zombie::Awake() {
  _gameobject = &Object();
  _tranOfThis = &GetTransform();
  if (!ITEM_SYSTEM) ITEM_SYSTEM = std::make_unique<ItemsSystem>(*this);
}

// The release order matters: Init has set ALIVE and the status before the object is activated, so
// the right animation starts here.
void Zombie::OnEnable() {
  TheEventManager::OnBulletCompleted.Subscribe<&Zombie::HitBullet>(this);
  TheEventManager::OnSupportCompleted.Subscribe<&Zombie::EffectFromSupport>(this);
  // An animator coming back from its pool starts over in its default state: show the state of
  // this release instead.
  if (ALIVE) AnimatorPlay(eStatus);
}

// Die has already unsubscribed an ordinary zombie; this covers bosses and zombies deactivated
// while alive. Routines, flames and flash are cleared so that nothing carries over to the next
// release.
void Zombie::OnDisable() {
  TheEventManager::OnBulletCompleted.Unsubscribe<&Zombie::HitBullet>(this);
  TheEventManager::OnSupportCompleted.Unsubscribe<&Zombie::EffectFromSupport>(this);
  CancelInvokes();
  StopAllRoutines();
  RemoveFire();
  _leaving = false;
  _flashLeft = 0.0f;
  SetFlash(0.0f);
}

void Zombie::Update() {
  if (_flashLeft > 0.0f) {
    _flashLeft -= GetWorld().time.Delta();
    // Fades evenly from 1 to 0, so halfway through, at 0.06 seconds, the amount is 0.5. The clamp
    // catches the last frame, where the time left drops below zero.
    SetFlash(std::max(0.0f, _flashLeft / kHitFlashTime));
  }
  if (ALIVE && eStatus == ZOMBIE_STATUS::moving) Move();
}

// ---------------------------------------------------------------------------------------------
// NormalZombie

void NormalZombie::AnimatorPlay(ZOMBIE_STATUS status) {
  // An empty clip name leaves the animator in the state it is already playing.
  if (!m_animator) return;
  switch (status) {
    case ZOMBIE_STATUS::moving:
      if (!aniMove.empty()) m_animator->Play(aniMove, GetWorld().random.Value());
      break;
    case ZOMBIE_STATUS::attack:
      if (!aniAttack.empty()) m_animator->Play(aniAttack);
      break;
    case ZOMBIE_STATUS::die:
      if (!aniDie.empty()) m_animator->Play(aniDie);
      break;
  }
}

/*
 * Runs the player's soldier: he sets up his weapons and defences, turns his arm with the gun,
 * plays his animations and acts out throws. Start builds both managers and only then subscribes to
 * the events that reach them; afterwards enabling and disabling switch the subscriptions on and
 * off. A throw runs as a routine that hides the gun in hand, and bThrowing tells LateUpdate to
 * leave the arm alone meanwhile.
 */
#include "battle/arms/soldier.h"

#include "battle/arms/hand_of_weapon.h"
#include "battle/fx/the_sprite_manager.h"
#include "core/definitions.h"
#include "core/the_event_manager.h"
#include "core/the_weapon_manager.h"
#include "engine/animator.h"
#include "engine/sprite_renderer.h"
#include "engine/world.h"
#include "services/the_sound_manager.h"

void Soldier::Awake() {
  instanceClaim_.Claim();
  // A soldier built without his parts walks and holds his guns on his own object.
  if (!_tranOfSoldier) _tranOfSoldier = &GetTransform();
  if (!_tranOfBody) _tranOfBody = &GetTransform();
}

void Soldier::Start() {
  if (TheWeaponManager::Instance)
    WEAPON_MANAGER.Init(TheWeaponManager::Instance->LIST_EQUIPED_WEAPON, HandForGuns(), GetWorld());
  DEFENSE_MANAGER.Init(GetWorld());
  if (objHandToThrow) objHandToThrow->SetActive(false);
  // Subscribing comes last, so no event reaches the weapons or defences before they are set up.
  Listen(true);
}

void Soldier::Update() {
  // Written every frame while he moves, so a state set by PlayAnimator gives way to walking again.
  if (IsMoving && m_Animator) m_Animator->SetInteger("AnimationState", MOVE);
}

void Soldier::LateUpdate() {
  HandOfWeapon* gun = WEAPON_MANAGER.CURRENT_WEAPON;
  if (!_tranOfArm || !gun || bThrowing || !gun->Object().ActiveSelf()) return;
  // The arm takes the gun's aim; the gun, a child of the arm, keeps that aim in the world.
  const float aim = gun->GetTransform().Rotation();
  // Turning the arm carries its child gun along, so the aim is read beforehand and written back
  // afterwards. Without the second write, a gun aimed at 20 degrees would be swung further by the
  // arm's own turn.
  _tranOfArm->SetRotation(aim);
  gun->GetTransform().SetRotation(aim);
}

void Soldier::OnEnable() {
  // The first subscription waits for Start, once the guns and defences are built.
  if (HasStarted()) Listen(true);
}

void Soldier::OnDisable() {
  Listen(false);
  // A throw cut short by disabling must not leave the flag set, or LateUpdate would stop turning
  // the arm.
  bThrowing = false;
}

void Soldier::OnDestroy() {
  instanceClaim_.Release();
}

void Soldier::PlayAnimator(TheEnumManager::SOLDIER_STATUS status) {
  if (!m_Animator) return;
  switch (status) {
    case TheEnumManager::SOLDIER_STATUS::walk:
      m_Animator->SetInteger("AnimationState", MOVE);
      break;
    case TheEnumManager::SOLDIER_STATUS::shooting:
      // Play restarts the shake from its beginning, so a shot fired during the previous shake is
      // still seen.
      m_Animator->Play(aniShake, 0.0f);
      m_Animator->SetInteger("AnimationState", SHAKE);
      break;
    case TheEnumManager::SOLDIER_STATUS::idie:
      m_Animator->SetInteger("AnimationState", IDIE);
      break;
  }
}

void Soldier::SetPosForHandGun(engine::SceneObject& gun) {
  HandForGuns().Hold(gun);
}

void Soldier::PlayerAnimationThrow(TheEnumManager::SUPPORT support) {
  if (sprSpriteOfItemsSupport && TheSpriteManager::Instance) {
    if (const SpriteOfSupport* look = TheSpriteManager::Instance->GetSpriteOfSupport(support))
      sprSpriteOfItemsSupport->sprite = look->spriSprite;
  }
  // The item's picture is already in place when the routine shows the hand. An inactive soldier
  // skips the throw animation.
  if (Object().ActiveInHierarchy()) StartRoutine(IePlayerAnimationThrow());
}

engine::Routine Soldier::IePlayerAnimationThrow() {
  if (TheSoundManager::Instance)
    TheSoundManager::Instance->PlaySound(TheSoundManager::SOUND::sfx_throw);
  bThrowing = true;
  if (objHandToThrow) objHandToThrow->SetActive(true);
  if (m_Animator) m_Animator->Play(aniThrow, 0.0f);
  HandOfWeapon* gun = WEAPON_MANAGER.CURRENT_WEAPON;
  if (gun) gun->Object().SetActive(false);
  co_await engine::Seconds(kThrowTime);
  if (objHandToThrow) objHandToThrow->SetActive(false);
  // The gun in hand may have changed during the throw; the one in hand now comes back.
  if (WEAPON_MANAGER.CURRENT_WEAPON) WEAPON_MANAGER.CURRENT_WEAPON->Object().SetActive(true);
  bThrowing = false;
}

void Soldier::HandleWeaponNoBullet(GunData* /*gun*/) {
  // Whichever gun ran dry, he falls back to the first equipped weapon; with none equipped nothing
  // changes.
  if (!TheWeaponManager::Instance || TheWeaponManager::Instance->LIST_EQUIPED_WEAPON.empty())
    return;
  WEAPON_MANAGER.ChooseWeapon(
      TheWeaponManager::Instance->LIST_EQUIPED_WEAPON.front()->DATA().eWeapon);
}

void Soldier::Listen(bool listen) {
  // Repeated calls with the same value do nothing, so Start and OnEnable cannot subscribe a
  // handler twice and run it twice per event.
  if (listen == listening_) return;
  listening_ = listen;
  if (listen) {
    TheEventManager::OnWeaponNoBullet.Subscribe<&Soldier::HandleWeaponNoBullet>(this);
    TheEventManager::OnZombieAttack.Subscribe<&DefenseSystems::HandleZombieAttack>(
        &DEFENSE_MANAGER);
  } else {
    TheEventManager::OnWeaponNoBullet.Unsubscribe<&Soldier::HandleWeaponNoBullet>(this);
    TheEventManager::OnZombieAttack.Unsubscribe<&DefenseSystems::HandleZombieAttack>(
        &DEFENSE_MANAGER);
  }
}

/*
 * Drives the gun in hand frame by frame: first the reload and cooldown timers, then the touch,
 * which aims, walks the soldier after a long hold and calls the derived gun's Shot() at its
 * cadence. Shot() comes back through RunFiringSteps(), which spends ammunition and starts the
 * waits that block the next shot. Each wait is a flag that gates firing and a timer that Update()
 * counts down. The shared gun data is fetched through Soldier::Instance at each use and can be
 * null.
 */
#include "battle/arms/hand_of_weapon.h"

#include <algorithm>
#include <cmath>

#include "battle/arms/soldier.h"
#include "battle/arms/the_support_manager.h"
#include "battle/state/battle_state.h"
#include "core/definitions.h"
#include "core/the_event_manager.h"
#include "engine/animator.h"
#include "engine/world.h"
#include "services/the_sound_manager.h"

namespace {

using InputType = MainCode_GameplayEnums::INPUT_TYPE;
using Sound = TheSoundManagerEnums::SOUND;

// The soldier's walking band, feet height: from where he stands at the start of a battle (the
// lowest place behind the walls from which he still sees over them) up to 1.1.
constexpr float kWalkTop = 1.1f;
constexpr float kWalkBottom = -1.2f;
constexpr float kWalkStep = 0.01f;  // per frame
constexpr float kCloseEnoughToWalk = 0.5f;

// A missing battle state, support manager or soldier does not block the gun; only a present one
// that is busy does.
bool GunTakesTouches() {
  if (BattleState* battle = BattleState::Current();
      battle && battle->eInputType != InputType::shooting)
    return false;
  if (TheSupportManager::Instance && TheSupportManager::Instance->bSupporting) return false;
  return !(Soldier::Instance && Soldier::Instance->IsThrowing());
}

bool SoldierWalking() {
  return Soldier::Instance && Soldier::Instance->IsMoving;
}

void PlaySound(Sound sound) {
  if (TheSoundManager::Instance) TheSoundManager::Instance->PlaySound(sound);
}

void PlaySoldier(TheEnumManager::SOLDIER_STATUS status) {
  if (Soldier::Instance) Soldier::Instance->PlayAnimator(status);
}

}  // namespace

GunData* HandOfWeapon::CurrentGunData() {
  return Soldier::Instance ? Soldier::Instance->WEAPON_MANAGER.CURRENT_GUN_DATA : nullptr;
}

void HandOfWeapon::bLOADING_BULLET(bool loading) {
  bLoadingBullet = loading;
  if (!loading) return;
  const GunData* gun = CurrentGunData();
  _fTimeWaitToReloadBullet = gun ? gun->fTimeloadOrBullet : fTimeloadOfBullet;
}

void HandOfWeapon::bLOADING_MAGAZINE(bool loading) {
  bLoadingMagazine = loading;
  if (loading) _fTimeWaitToReloadMagazine = kMagazineReloadTime;
}

void HandOfWeapon::Awake() {
  m_MainCamera = &GetWorld().camera;
  m_tranform = &GetTransform();
}

void HandOfWeapon::OnEnable() {
  // A gun that was never loaded gets its bar from its first load, just after.
  if (_tempAmmonOnMagazine > 0) ShowMagazineBar();
  // The flag keeps subscribing and unsubscribing paired, so a gun holds one subscription at most
  // and no longer answers the reload button once put away.
  if (!listening_) {
    TheEventManager::OnResetMagazinBullet.Subscribe<&HandOfWeapon::HandleResetMagazinBullet>(this);
    listening_ = true;
  }
}

// Flags, timers and the magazine count are left alone, so a gun put away in mid-reload still has
// to finish it later.
void HandOfWeapon::OnDisable() {
  CancelInvokes();
  reloadSound_ = {};  // the routine stops with the object
  if (listening_) {
    TheEventManager::OnResetMagazinBullet.Unsubscribe<&HandOfWeapon::HandleResetMagazinBullet>(
        this);
    listening_ = false;
  }
}

void HandOfWeapon::Start() {
  Init();
  ReloadMagazine();
}

void HandOfWeapon::Update() {
  if (!BattleState::BattleIsPlaying()) return;
  const float dt = GetWorld().time.Delta();
  RunMagazineReload(dt);
  RunShotCooldown(dt);
  const engine::Input& input = GetWorld().input;
  if (input.Held())
    HandleHeldTouch(dt);
  else if (input.Up())
    HandleReleasedTouch();
  else
    UpdateInput();
}

void HandOfWeapon::RunMagazineReload(float dt) {
  if (_fTimeWaitToReloadMagazine <= 0.0f) return;
  StartReloadSound();
  if (m_tranform) m_tranform->SetRotation(0.0f);  // the gun points level while reloading
  if (m_animator) m_animator->SetBool("isShooting", false);
  _fTimeWaitToReloadMagazine -= dt;
  // With 0.5 s of the 2 s left, the progress shown is 1 - 0.5 / 2 = 0.75.
  if (BattleState* battle = BattleState::Current())
    battle->m_WeaponShell.ShowReload(1.0f - _fTimeWaitToReloadMagazine / kMagazineReloadTime);
  if (_fTimeWaitToReloadMagazine > 0.0f) return;
  PlaySound(Sound::ui_cannot);
  ReloadMagazine();
  StopReloadSound();
}

void HandOfWeapon::RunShotCooldown(float dt) {
  if (_fTimeWaitToReloadBullet <= 0.0f) return;
  _fTimeWaitToReloadBullet -= dt;
  if (_fTimeWaitToReloadBullet <= 0.0f) bLOADING_BULLET(false);
}

void HandOfWeapon::HandleHeldTouch(float dt) {
  // The walk timer runs for a touch on the field, even while the gun cannot fire.
  if (fCountTimeToMove > 0.0f && bTouchingInput) fCountTimeToMove -= dt;
  if (fCountTimeToMove < 0.0f) Move(vInputPos);
  // Until the gun may fire again, vInputPos and the barrel keep their last aim and the cadence
  // below stands still.
  if (!GunTakesTouches() || bLoadingBullet || bLoadingMagazine) return;

  const engine::Vector2 touch = m_MainCamera->ScreenToWorld(GetWorld().input.ScreenPosition());
  // A hold that begins left of the edge never sets bTouchingInput, so it starts no walk; one
  // dragged there from the field keeps its last aim.
  if (touch.x < kLeftEdgeOfAim) return;
  vInputPos = touch;
  bTouchingInput = true;
  RotateGun(vInputPos);

  // The countdown is 0 on a fresh touch, so the first accepted frame fires at once. Under a hold
  // it runs only after the cooldown flag has cleared, so the waits add up: 0.2 s of each gives
  // about 0.4 s between shots.
  if (_fCountTimeToShot >= 0.0f) {
    _fCountTimeToShot -= dt;
    if (!SoldierWalking()) PlaySoldier(TheEnumManager::SOLDIER_STATUS::idie);
    if (_fCountTimeToShot <= 0.0f) {
      if (!SoldierWalking()) PlaySoldier(TheEnumManager::SOLDIER_STATUS::shooting);
      Shot();
      // Restarted even when the shot was refused, so an empty gun reports itself at this pace.
      _fCountTimeToShot = fTimeloadOfBullet;
    }
  }
  UpdateInput();
}

void HandOfWeapon::HandleReleasedTouch() {
  PlaySoldier(TheEnumManager::SOLDIER_STATUS::idie);
  // Lets the next touch fire at once; the cooldown is not reset, so quick tapping cannot beat it.
  _fCountTimeToShot = 0.0f;
  if (Soldier::Instance) Soldier::Instance->IsMoving = false;
  fCountTimeToMove = kHoldTimeToMove;
  bTouchingInput = false;
  UpdateInput();
}

// Here _tempAmmonOnMagazine is the size and iAmmoInMagazine the count: with 12 bullets owned and a
// size of 30 it loads 12, and the bar shows 12 / 30 = 0.4.
void HandOfWeapon::ReloadMagazine() {
  const GunData* gun = CurrentGunData();
  if (!gun) return;
  _tempAmmonOnMagazine = gun->iAmmoInMagazine;
  // The owned bullets are spent shot by shot; the magazine only paces the reloads.
  if (const int owned = gun->DATA().iCurrentAmmo; owned >= 1)
    iAmmoInMagazine = std::min(owned, _tempAmmonOnMagazine);
  ShowMagazineBar();
  bLOADING_MAGAZINE(false);
  if (m_animator) m_animator->SetBool("isShooting", true);
}

float HandOfWeapon::GetFactorBullet() const {
  if (_tempAmmonOnMagazine <= 0) return 0.0f;
  return static_cast<float>(iAmmoInMagazine) / static_cast<float>(_tempAmmonOnMagazine);
}

void HandOfWeapon::ShowMagazineBar() const {
  if (BattleState* battle = BattleState::Current()) {
    battle->m_WeaponShell.ShowBar(GetFactorBullet());
    battle->m_WeaponShell.ShowRounds(iAmmoInMagazine);
  }
}

engine::Vector2 HandOfWeapon::GetPos() const {
  return GetTransform().Position();
}

// Measures the reversed direction against up, then subtracts 90. From the origin, (1, 0) gives 90
// - 90 = 0, (1, 1) gives 135 - 90 = 45 and (0, -1) gives 0 - 90 = -90. Mirrored targets left and
// right give the same angle.
float HandOfWeapon::GetRoatateZ(engine::Vector2 from, engine::Vector2 to) {
  const engine::Vector2 d = from - to;
  const float length = d.Magnitude();
  if (length <= 0.0f) return -90.0f;  // no direction: the angle to the up vector counts as 0
  // Rounding can push the quotient just past 1 or -1, where acos gives NaN.
  const float cosine = engine::Clamp(engine::Dot(d, engine::Vector2::Up()) / length, -1.0f, 1.0f);
  return std::acos(cosine) * engine::Rad2Deg - 90.0f;
}

void HandOfWeapon::RotateGun(engine::Vector2 target) {
  if (m_tranform) m_tranform->SetRotation(GetRoatateZ(GetPos(), target));
}

void HandOfWeapon::Move(engine::Vector2 input) {
  Soldier* soldier = Soldier::Instance;
  if (!soldier || !soldier->_tranOfSoldier) return;
  engine::Transform& body = *soldier->_tranOfSoldier;
  const engine::Vector3 p = body.Position();
  if (std::fabs(input.y - p.y) <= kCloseEnoughToWalk) {
    soldier->IsMoving = false;
    return;
  }
  soldier->IsMoving = true;
  const float height = engine::Clamp(input.y, kWalkBottom, kWalkTop);
  _targetPos = {p.x, height, height};
  // Depth follows height on the field, so the step of 0.01 is measured on the height alone.
  const float frames = std::floor(GetWorld().time.Scale());  // a fast-forward walks him on too
  // Steps are whole: scale 1 moves 0.01, scale 2 moves 0.02 and scale 1.5 still 0.01.
  const float y = engine::MoveTowards(p.y, _targetPos.y, kWalkStep * frames);
  body.SetPosition({p.x, y, y});
}

// The refusals come before the first change, so a false result leaves flags, counts and timers as
// they were.
bool HandOfWeapon::RunFiringSteps(bool spendOwnedBullet) {
  if (!BattleState::BattleIsPlaying()) return false;
  GunData* gun = CurrentGunData();
  if (!gun) return false;
  if (gun->DATA().iCurrentAmmo <= 0) {
    TheEventManager::Weapon_OnWeaponNoBullet(nullptr);
    return false;
  }
  if (bLoadingBullet || bLoadingMagazine) return false;
  bLOADING_BULLET(true);
  if (spendOwnedBullet) --gun->DATA().iCurrentAmmo;
  if (--iAmmoInMagazine <= 0) bLOADING_MAGAZINE(true);
  // Posted after the counting, so a listener that reads the gun's data sees the owned count as
  // this shot left it.
  TheEventManager::Weapon_OnWeaponShot(gun);
  ShowMagazineBar();
  if (objBeam) objBeam->SetActive(true);
  return true;
}

void HandOfWeapon::PostNoBulletWhenEmpty() {
  const GunData* gun = CurrentGunData();
  if (gun && !gun->DATA().bIsDefaultGun && gun->DATA().iCurrentAmmo == 0)
    TheEventManager::Weapon_OnWeaponNoBullet(nullptr);
}

void HandOfWeapon::PlayGunShake() {
  if (m_animator && !aniGunShake.empty()) m_animator->Play(aniGunShake, 0.0f);
}

engine::Vector2 HandOfWeapon::MuzzlePosition() const {
  return objBeam ? objBeam->GetTransform().Position() : GetTransform().Position();
}

void HandOfWeapon::HandleResetMagazinBullet() {
  const GunData* gun = CurrentGunData();
  // The left side is the rounds loaded, the right side the gun's magazine size; a full magazine
  // gets a sound and no reload.
  if (gun && iAmmoInMagazine < gun->iAmmoInMagazine)
    bLOADING_MAGAZINE(true);
  else
    PlaySound(Sound::ui_cannot);
}

void HandOfWeapon::StartReloadSound() {
  // RunMagazineReload() calls this in each frame of a reload; without the check every frame would
  // start another copy of the sound.
  if (IsRunning(reloadSound_)) return;
  reloadSound_ = StartRoutine(RepeatReloadSound());
}

void HandOfWeapon::StopReloadSound() {
  StopRoutine(reloadSound_);
  reloadSound_ = {};
}

// The loop has no end of its own: StopReloadSound() or disabling the gun ends it. Sounds fall at
// about 0.01, 0.31, 0.61 s and so on, some seven in a 2 s reload.
engine::Routine HandOfWeapon::RepeatReloadSound() {
  co_await engine::Seconds(kReloadSoundFirst);
  for (;;) {
    PlaySound(Sound::sfx_reload);
    co_await engine::Seconds(kReloadSoundInterval);
  }
}

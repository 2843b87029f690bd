/*
 * Turns authored figures and the player's saved state into damage, defence points, prices, hit
 * points, speeds and victory gems. `Init` points a gun, defence or support at its record in the
 * player's lists, so `DATA()` then reads and writes saved state; a star upgrade keeps a copy and
 * looks up the player's flag by kind. Upgrade effects go through `Boosted`, which asks whether the
 * kind is equipped. Both ways of unlocking end in the `bUNLOCKED` setters, which announce a reward
 * before storing the flag. `Init` has to run first, because the level check does nothing without a
 * binding.
 */
#include "core/definitions.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/the_data_manager.h"
#include "core/the_player_data.h"
#include "core/the_upgrade_manager.h"
#include "engine/log.h"
#include "engine/random.h"

using W = TheEnumManager::WEAPON;
using D = TheEnumManager::DEFENSE;
using R = TheEnumManager::REWARD;
using S = TheEnumManager::SUPPORT;
using U = TheEnumManager::KIND_OF_UPGRADE;
using Difficulty = TheEnumManager::DIFFICUFT;

namespace {

bool Equiped(U kind) {
  return TheUpgradeManager::IsEquiped(kind);
}

// `value` × `factor` when upgrade `kind` is equipped, in single precision.
float Boosted(float value, U kind, float factor) {
  // Factors below 1 work as reductions. Nested or chained calls multiply, so two equipped upgrades
  // compound rather than add.
  return Equiped(kind) ? value * factor : value;
}

int Truncate(float value) {
  return static_cast<int>(value);
}

// Points the runtime state at the player's record of the same key, appending the fresh record
// first when the player has none.
template <class State, class List>
State* BindToPlayer(const State& fresh, State* saved, List& playerList) {
  // A saved record wins over the fresh one, so binding never resets progress. The result points at
  // an element the player's list owns, not at a copy.
  if (saved) return saved;
  playerList.push_back(fresh);
  return &playerList.back();
}

// Unlocking a locked item announces its reward first; any other change only stores the flag.
void StoreUnlock(bool& flag, bool unlocked, bool hasReward, R reward,
                 const CatalogueBinding* binding) {
  // The old flag is tested before it is overwritten, so unlocking an already unlocked item
  // announces nothing. The presenter runs while the item still reads as locked.
  if (unlocked && !flag && hasReward && binding && binding->presentReward)
    binding->presentReward(reward);
  flag = unlocked;
}

// Shared by guns and defences, which have the same unlock fields and setter. An item already
// unlocked, sold for gems only or not yet bound is left alone.
template <class Item>
void UnlockWithLevel(Item& item, const CatalogueBinding* binding) {
  if (item.bUNLOCKED() || item.bIsOnlyCoinUnlock || !binding || !binding->player) return;
  if (binding->player->GetTotalPlayerLevel() < item.iLevelToUnlock) return;
  // Going through the setter rather than the flag is what raises the reward popup. Saving comes
  // after it, so the file holds the new flag.
  item.bUNLOCKED(true);
  if (binding->savePlayerFile) binding->savePlayerFile();
}

}  // namespace

// `reward` is written only when the result is true. The pairs can't be derived from the names:
// `colt_python` gives `unlock_gun_glock` and `fn_p90` gives `unlock_gun_ar15`.
bool UnlockRewardOf(W weapon, R& reward) {
  switch (weapon) {
    case W::colt_python:
      reward = R::unlock_gun_glock;
      return true;
    case W::shotgun:
      reward = R::unlock_gun_shotgun;
      return true;
    case W::shotgun2barrel:
      reward = R::unlock_gun_double_shotgun;
      return true;
    case W::fn_p90:
      reward = R::unlock_gun_ar15;
      return true;
    case W::ak47:
      reward = R::unlock_gun_ak47;
      return true;
    case W::m16:
      reward = R::unlock_gun_m16;
      return true;
    case W::m134:
      reward = R::unlock_gun_minigun;
      return true;
    case W::firegun:
      reward = R::unlock_gun_firegun;
      return true;
    case W::bazoka:
      reward = R::unlock_gun_bazoka;
      return true;
    case W::stun_gun:
      reward = R::unlock_gun_electric;
      return true;
  }
  return false;
}

bool UnlockRewardOf(D defense, R& reward) {
  switch (defense) {
    case D::metal:
      reward = R::unlock_defense_metal;
      return true;
    case D::thorn:
      reward = R::unlock_defense_thorn;
      return true;
    case D::home:
      return false;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Guns

void GunData::Init(const CatalogueBinding& binding) {
  // Only the address is kept, so the binding must outlive the gun, and its `player` must not be
  // null here. The emptied magazine applies to a newly added record; a saved one keeps its rounds.
  m_binding = &binding;
  WeData fresh = ORIGINAL_DATA;
  fresh.iCurrentAmmoInMagazin = 0;  // a new game starts with an empty magazine
  ThePlayerData& player = *binding.player;
  m_data = BindToPlayer(fresh, player.GetWeapon(fresh.eWeapon), player.LIST_WEAPON);
}

// Truncates after each upgrade, so the order and the intermediate cut matter. With both equipped,
// 26 becomes 27.3, cut to 27, then 29.7, cut to 29; one cut at the end would give 30.
int GunData::GetDamage(TheEnumManager::ITEM_LEVEL level) const {
  int damage = LIST_DAMAGE[static_cast<int>(level)];
  damage = Truncate(Boosted(static_cast<float>(damage), U::weapon_damage5, 1.05f));
  damage = Truncate(Boosted(static_cast<float>(damage), U::weapon_damage_10, 1.1f));
  if (m_binding && m_binding->log) m_binding->log->Debug("DAMAGE: " + std::to_string(damage));
  return damage;
}

int GunData::GetPriceToUpgrade(TheEnumManager::ITEM_LEVEL level) const {
  // The price list has one entry fewer than there are levels, so the top level must be answered
  // before the lookup.
  return level == kTopItemLevel ? 0 : LIST_UPGRADE_PRICE[static_cast<int>(level)];
}

int GunData::PriceOfNextAmmoPack() const {
  // With a pack of 30 for 100 and 10 rounds missing, 100 / 30 × 10 is 33.3, so the price is 34. A
  // gun missing 30 or more pays the full 100, and a full gun pays 0.
  const int missing = iMaxAmmo - DATA().iCurrentAmmo;
  if (missing >= iAmmoToBuy) return iPriceToBuyAmmo;
  return static_cast<int>(std::ceil(static_cast<float>(iPriceToBuyAmmo) /
                                    static_cast<float>(iAmmoToBuy) * static_cast<float>(missing)));
}

void GunData::CheckUnlockWithLevel() {
  UnlockWithLevel(*this, m_binding);
}

void GunData::bUNLOCKED(bool unlocked) {
  R reward{};
  // The key comes from the current state. `reward` keeps its zero value when the gun has no
  // reward, and `StoreUnlock` then ignores it.
  const bool hasReward = UnlockRewardOf(DATA().eWeapon, reward);
  StoreUnlock(DATA().bUnlocked, unlocked, hasReward, reward, m_binding);
}

// ---------------------------------------------------------------------------------------------
// Defences

void DefenseData::Init(const CatalogueBinding& binding) {
  // As with guns, the binding is held by address and must outlive the defence. The authored state
  // goes to a new player unchanged.
  m_binding = &binding;
  ThePlayerData& player = *binding.player;
  m_Data =
      BindToPlayer(ORIGINAL_DATA, player.GetDefense(ORIGINAL_DATA.eDefense), player.LIST_DEFENSE);
}

// Linear growth per level, then the two upgrades of that defence. Unlike gun damage, the result is
// truncated once, at the end: metal with base 100 and level value 2 has 100 + 35 × 2 = 170 points,
// then 195.5, then 244.375, giving 244. An unlisted kind has 0 points.
int DefenseData::GetDefense(TheEnumManager::ITEM_LEVEL level) const {
  struct Growth {
    int perLevel;
    U plus15, plus25;
  };
  Growth growth{};
  switch (DATA().eDefense) {
    case D::home:
      growth = {20, U::home_defense15, U::home_defense25};
      break;
    case D::metal:
      growth = {35, U::metal_defense15, U::metal_defense25};
      break;
    case D::thorn:
      growth = {30, U::thorn_defense15, U::thorn_defense25};
      break;
    default:
      return 0;
  }
  float points = static_cast<float>(iBaseDefense + growth.perLevel * static_cast<int>(level));
  points = Boosted(points, growth.plus15, 1.15f);
  points = Boosted(points, growth.plus25, 1.25f);
  return Truncate(points);
}

int DefenseData::GetPriceToUpgrade(TheEnumManager::ITEM_LEVEL level) const {
  if (level == kTopItemLevel) return 0;
  // Without a price config the unit price is 0 and so is the result. Since `GetDefense` includes
  // equipped upgrades, equipping one also raises this price: at 0.5 a point, 170 points cost 85
  // and 244 cost 122.
  const float unitPrice =
      m_binding && m_binding->priceConfig ? m_binding->priceConfig->fUnitPriceGem_Defense : 0.0f;
  return Truncate(unitPrice * static_cast<float>(GetDefense(level)));
}

void DefenseData::CheckUnlockWithLevel() {
  UnlockWithLevel(*this, m_binding);
}

void DefenseData::bUNLOCKED(bool unlocked) {
  R reward{};
  const bool hasReward = UnlockRewardOf(DATA().eDefense, reward);
  StoreUnlock(DATA().bUnlocked, unlocked, hasReward, reward, m_binding);
}

// ---------------------------------------------------------------------------------------------
// Supports

void SupportData::Init(const CatalogueBinding& binding) {
  // No binding is kept, because the support getters need only the bound record and the upgrade
  // check.
  ThePlayerData& player = *binding.player;
  m_data =
      BindToPlayer(ORIGINAL_DATA, player.GetSupport(ORIGINAL_DATA._support), player.LIST_SUPPORT);
}

// Only freeze and poison have a duration upgrade; the other supports return the authored time.
float SupportData::GetTime() const {
  switch (DATA()._support) {
    case S::freeze:
      return Boosted(fEffectTime, U::freeze_time50, 1.5f);
    case S::poison:
      return Boosted(fEffectTime, U::poision_time25, 1.25f);
    default:
      return fEffectTime;
  }
}

// Grenade, freeze and poison each have their own range upgrade. A big bomb takes the default
// branch, so its range stays as authored.
float SupportData::GetRange() const {
  switch (DATA()._support) {
    case S::grenade:
      return Boosted(fRange, U::grenade_range25, 1.25f);
    case S::freeze:
      return Boosted(fRange, U::freeze_range25, 1.25f);
    case S::poison:
      return Boosted(fRange, U::posion_range25, 1.25f);
    default:
      return fRange;
  }
}

// Boosted damage is cut toward zero: a grenade of 50 gives 62.5, so 62. The default branch returns
// the integer directly, without a trip through float.
int SupportData::GetDamage() const {
  const auto damage = static_cast<float>(iDamage);
  switch (DATA()._support) {
    case S::grenade:
      return Truncate(Boosted(damage, U::grenade_damage25, 1.25f));
    case S::poison:
      return Truncate(Boosted(damage, U::posion_damage50, 1.5f));
    case S::big_bomb:
      return Truncate(Boosted(damage, U::bigbom_damage25, 1.25f));
    default:
      return iDamage;
  }
}

// ---------------------------------------------------------------------------------------------
// Star upgrades

void UpgradeData::Init(ThePlayerData& player) {
  m_player = &player;
  // The copy starts from the authored record and takes only the equipped flag from the save, so
  // its other fields follow the catalogue. A player without a record of this kind is given one,
  // which the flag's setter needs.
  m_Data = ORIGINAL_DATA;
  if (const Updata* saved = player.GetUpgarde(m_Data.eUpgrade))
    m_Data.bEquiped = saved->bEquiped;
  else
    player.LIST_UPGRADE.push_back(m_Data);
}

// The record is searched for on each call instead of being held by pointer, so the answer follows
// the player's list as it is now.
bool UpgradeData::bEQUIPED() const {
  const Updata* saved = m_player ? m_player->GetUpgarde(m_Data.eUpgrade) : nullptr;
  return saved && saved->bEquiped;
}

// Writes only the player's flag; the copy in `m_Data` keeps what `Init` gave it. Nothing happens
// before binding or when the record is absent, and saving is left to the caller.
void UpgradeData::bEQUIPED(bool equiped) {
  if (Updata* saved = m_player ? m_player->GetUpgarde(m_Data.eUpgrade) : nullptr)
    saved->bEquiped = equiped;
}

// ---------------------------------------------------------------------------------------------
// Zombies

int ZombieData::GetHp(int _currenLevel, int _currentWave, Difficulty difficulty) {
  // A boss scales with difficulty alone, ignoring level and wave: a base of 101 gives 101, 151 or
  // 202. This path returns before the runtime fields are written, so they keep their earlier
  // values.
  if (bIsBoss) {
    switch (difficulty) {
      case Difficulty::easy:
        return iHpBase;
      case Difficulty::normal:
        return Truncate(static_cast<float>(iHpBase) * 1.5f);
      case Difficulty::nightmare:
        return iHpBase * 2;
    }
    return iHpBase;
  }
  // The chosen factors are stored in the record itself, which is why this method is not const.
  switch (difficulty) {
    case Difficulty::easy:
      fBienThien = BienThien_EASY, fDistanceBaseHp = fDistanceBaseHp_Easy;
      break;
    case Difficulty::normal:
      fBienThien = BienThien_NORMAL, fDistanceBaseHp = fDistanceBaseHp_Normal;
      break;
    case Difficulty::nightmare:
      fBienThien = BienThien_HARD, fDistanceBaseHp = fDistanceBaseHp_Nightmare;
      break;
  }
  // On normal, level 3, wave index 4 and base 100 give 3 × 4 + 8 × 3 + 1.5 × 100 = 186. The 8
  // points a level are the same on every difficulty.
  const float waveAndLevel =
      fBienThien * static_cast<float>(_currentWave) + 8.0f * static_cast<float>(_currenLevel);
  return Truncate(waveAndLevel + fDistanceBaseHp * static_cast<float>(iHpBase));
}

int ZombieData::GetHp(int _currenLevel, int _currentWave) {
  const TheDataManager* data = TheDataManager::Instance;
  return GetHp(_currenLevel, _currentWave,
               data ? data->THE_DATA_PLAYER.CURRENT_DIFFICUFT : Difficulty::easy);
}

// The general slowdown and the one for flying or ground zombies multiply: with both equipped,
// speed is 0.9 × 0.8 = 0.72 of the authored value, so 2.0 becomes 1.44.
float ZombieData::GetSpeed() const {
  float speed = Boosted(fSpeed, U::zombie_all_speed10, 0.9f);
  const U ownKind = bIsFlying ? U::zombie_airforce_speed20 : U::zombie_infantry_speed20;
  return Boosted(speed, ownKind, 0.8f);
}

float ZombieData::GetDamage() const {
  return Boosted(fDamage, U::zombie_damage20, 0.8f);
}

// ---------------------------------------------------------------------------------------------
// Levels

bool LevelData::Zombie::Draw(float chance, engine::Random& random) {
  // At a certain chance the generator is not asked, so later draws don't shift and `_randomValue`
  // keeps the previous draw.
  if (chance == 1.0f) return true;
  _randomValue = random.Range(0.0f, 1.0f);
  return _randomValue <= chance;
}

// The item test comes first and short-circuits, so a zombie without a hat uses up no random
// number. Weapons and shields work the same way.
bool LevelData::Zombie::IsHat(engine::Random& random) {
  return eHat != TheEnumManager::HAT_OF_ZOMBIE::NO_HAT && Draw(fPercent_HasHat, random);
}

bool LevelData::Zombie::IsWeapon(engine::Random& random) {
  return eWeapon != TheEnumManager::WEAPON_OF_ZOMBIE::NO_WEAPON && Draw(fPercent_HasWeapon, random);
}

bool LevelData::Zombie::IsShield(engine::Random& random) {
  return eShield != TheEnumManager::SHIELD_OF_ZOMBIE::NO_SHIELD && Draw(fPercent_HasShield, random);
}

// Returns the first entry of that kind, or null when the level has none. The pointer goes into the
// level's own vector and is valid only until that vector changes.
LevelData::Zombie* LevelData::GetZombie(TheEnumManager::ZOMBIE zombie) {
  const auto found = std::find_if(LIST_ZOMBIE_IN_LEVEL.begin(), LIST_ZOMBIE_IN_LEVEL.end(),
                                  [zombie](const Zombie& z) { return z.ZOMBIE == zombie; });
  return found == LIST_ZOMBIE_IN_LEVEL.end() ? nullptr : &*found;
}

// ---------------------------------------------------------------------------------------------
// Rewards

int RewardData::GetVictoryGem(float defenseLeftFraction) const {
  // The minimum applies after the cut: with a value of 50, a fraction of 0.75 gives 37, while 0.1
  // gives 5 and is raised to 10.
  const int gems = Truncate(defenseLeftFraction * static_cast<float>(iValue));
  return std::max(gems, kMinimumVictoryGem);
}

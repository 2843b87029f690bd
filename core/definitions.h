// Authored definition records of guns, defences, supports, star upgrades, zombies, levels and
// rewards, with every value derived from them.
//
// Guns, defences and supports each carry an authored starting state (`ORIGINAL_DATA`) and, once
// bound to the player record (`Init`), a runtime state `DATA()` that is the very record held in
// the player record, so changes made through it are saved with the player file. Before binding,
// `DATA()` is the authored starting state.
//
// Derived values are computed in single precision and truncated toward zero where an integer is
// needed. Star upgrades are asked through `TheUpgradeManager::IsEquiped`; without an upgrade
// catalogue nothing counts as equipped.
//
// Sprites and templates are referred to by their resource names ("sprites/guns/icon_ak47",
// "templates/guns/hand_ak47"); the layers that draw and build objects resolve them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/state_records.h"
#include "core/vocabulary.h"
#include "engine/math.h"

class ThePlayerData;
struct PriceUnitConfig;

namespace engine {
class Log;
class Random;
}  // namespace engine

inline constexpr int kItemLevelCount = 7;  // level_1 .. level_7
inline constexpr auto kTopItemLevel = TheEnumManager::ITEM_LEVEL::level_7;

// What bound definitions reach in the running game. TheDataManager hands over the player record,
// the price units and the saver when it binds the catalogue; TheUiManager installs the reward
// presenter when it starts (see TheWeaponManager::SetRewardPresenter).
struct CatalogueBinding {
  ThePlayerData* player = nullptr;
  const PriceUnitConfig* priceConfig = nullptr;
  // Saves the player file.
  std::function<void()> savePlayerFile;
  // Shows the reward popup with the data manager's reward record of that value.
  std::function<void(TheEnumManager::REWARD)> presentReward;
  engine::Log* log = nullptr;
};

// The reward that announces an item's unlock; false for an item without one (defence `home`).
bool UnlockRewardOf(TheEnumManager::WEAPON weapon, TheEnumManager::REWARD& reward);
bool UnlockRewardOf(TheEnumManager::DEFENSE defense, TheEnumManager::REWARD& reward);

class GunData {
 public:
  WeData ORIGINAL_DATA;
  WeData* m_data = nullptr;
  std::string strNAME;
  std::string objPrefabHand;  // template
  std::string sprIcon, sprIcon_gray, spriteOfWeaponShell, sprBullet;
  engine::Vector2 vScaleOfBullet{1.0f, 1.0f};
  float fRangeOfBullet = 0.0f;
  float fTimeloadOrBullet = 0.0f;
  std::array<int, kItemLevelCount> LIST_DAMAGE{};
  int iBulletInEachGroup = 1;
  int iMaxAmmo = 0;
  int iAmmoToBuy = 0;
  int iAmmoInMagazine = 0;
  int iPriceToBuyAmmo = 0;
  bool bIsOnlyCoinUnlock = false;
  int iLevelToUnlock = 0;
  int iPriceToUnlock = 0;
  std::array<int, kItemLevelCount - 1> LIST_UPGRADE_PRICE{};  // index = the level being left

  WeData& DATA() { return m_data ? *m_data : ORIGINAL_DATA; }
  const WeData& DATA() const { return m_data ? *m_data : ORIGINAL_DATA; }

  // Binds to the player's record of this gun, giving the player the authored starting state
  // when there is none yet.
  void Init(const CatalogueBinding& binding);

  int GetDamage(TheEnumManager::ITEM_LEVEL level) const;
  int GetPriceToUpgrade(TheEnumManager::ITEM_LEVEL level) const;
  // What the next pack of bullets costs: a full pack, or the rounds missing to a full gun at
  // the pack's price a round, rounded up.
  int PriceOfNextAmmoPack() const;
  // Unlocks the gun once enough levels are won (never for a gem-only gun), and saves.
  void CheckUnlockWithLevel();

  bool bUNLOCKED() const { return DATA().bUnlocked; }
  // Unlocking an item that is still locked first shows its unlock reward.
  void bUNLOCKED(bool unlocked);

 private:
  const CatalogueBinding* m_binding = nullptr;
};

class DefenseData {
 public:
  DeData ORIGINAL_DATA;
  DeData* m_Data = nullptr;
  std::string strName;
  std::string bjPrefab;  // template
  std::string sprIcon;
  int iBaseDefense = 0;
  bool bIsOnlyCoinUnlock = false;
  int iLevelToUnlock = 0;
  int iPriteToUnlock = 0;

  DeData& DATA() { return m_Data ? *m_Data : ORIGINAL_DATA; }
  const DeData& DATA() const { return m_Data ? *m_Data : ORIGINAL_DATA; }

  void Init(const CatalogueBinding& binding);

  // Defence points at a level, star upgrades included.
  int GetDefense(TheEnumManager::ITEM_LEVEL level) const;
  // Proportional to the defence points of the level being left; 0 at the top level.
  int GetPriceToUpgrade(TheEnumManager::ITEM_LEVEL level) const;
  void CheckUnlockWithLevel();

  bool bUNLOCKED() const { return DATA().bUnlocked; }
  void bUNLOCKED(bool unlocked);

 private:
  const CatalogueBinding* m_binding = nullptr;
};

class SupportData {
 public:
  SuData ORIGINAL_DATA;
  SuData* m_data = nullptr;
  std::string strName, strContent;
  int iPrice = 0;
  std::string sprIcon;
  int iMaxValue = 0;
  float fEffectTime = 0.0f;
  float fRange = 0.0f;
  int iDamage = 0;

  SuData& DATA() { return m_data ? *m_data : ORIGINAL_DATA; }
  const SuData& DATA() const { return m_data ? *m_data : ORIGINAL_DATA; }

  void Init(const CatalogueBinding& binding);

  float GetTime() const;
  float GetRange() const;
  int GetDamage() const;
};

class UpgradeData {
 public:
  Updata ORIGINAL_DATA;
  Updata m_Data;  // the upgrade's own copy; the equipped flag that counts is the player's
  int iStar = 0;
  std::string strName, strContent;
  std::string sprIcon, sprIcon_gray;

  Updata& DATA() { return m_Data; }
  const Updata& DATA() const { return m_Data; }

  void Init(ThePlayerData& player);

  // The player's saved flag for this kind; false before binding.
  bool bEQUIPED() const;
  void bEQUIPED(bool equiped);
  void Upgrade() { bEQUIPED(true); }
  void Remove() { bEQUIPED(false); }

 private:
  ThePlayerData* m_player = nullptr;
};

class ZombieData {
 public:
  static constexpr float BienThien_EASY = 2.0f;
  static constexpr float BienThien_NORMAL = 3.0f;
  static constexpr float BienThien_HARD = 5.0f;
  static constexpr float fDistanceBaseHp_Easy = 1.0f;
  static constexpr float fDistanceBaseHp_Normal = 1.5f;
  static constexpr float fDistanceBaseHp_Nightmare = 2.0f;

  std::string strName;
  TheEnumManager::ZOMBIE eZombie = TheEnumManager::ZOMBIE::zombie_1;
  bool bIsFlying = false;
  std::string objPrefab;  // template
  bool bIsBoss = false;
  bool bCanShot = false;
  int iHpBase = 0;
  float fSpeed = 0.0f;
  float fDamage = 0.0f;
  float fReloadAttackTime = 0.0f;
  float fBienThien = 0.0f;       // runtime, written by GetHp
  float fDistanceBaseHp = 0.0f;  // runtime, written by GetHp

  // Hit points on `difficulty` for the 1-based level and the 0-based wave index.
  int GetHp(int _currenLevel, int _currentWave, TheEnumManager::DIFFICUFT difficulty);
  // The same on the player's current difficulty (easy without a data manager).
  int GetHp(int _currenLevel, int _currentWave);
  float GetSpeed() const;
  float GetDamage() const;
};

class LevelData {
 public:
  struct Zombie {
    TheEnumManager::ZOMBIE ZOMBIE = TheEnumManager::ZOMBIE::zombie_1;
    TheEnumManager::HAT_OF_ZOMBIE eHat = TheEnumManager::HAT_OF_ZOMBIE::NO_HAT;
    float fPercent_HasHat = 0.0f;
    TheEnumManager::WEAPON_OF_ZOMBIE eWeapon = TheEnumManager::WEAPON_OF_ZOMBIE::NO_WEAPON;
    float fPercent_HasWeapon = 0.0f;
    TheEnumManager::SHIELD_OF_ZOMBIE eShield = TheEnumManager::SHIELD_OF_ZOMBIE::NO_SHIELD;
    float fPercent_HasShield = 0.0f;
    float _randomValue = 0.0f;  // runtime: the last draw
    char bSpace = 0;

    // Whether the zombie wears its item this time: never without an item, always at a chance
    // of exactly 1 (no draw), otherwise when a draw in [0, 1] is at most the chance.
    bool IsHat(engine::Random& random);
    bool IsWeapon(engine::Random& random);
    bool IsShield(engine::Random& random);

   private:
    bool Draw(float chance, engine::Random& random);
  };

  std::string sprBackgroundFrame, sprBackground;
  int iTotalWave = 0;
  std::string prefabBoss;  // template, empty for none
  std::vector<Zombie> LIST_ZOMBIE_IN_LEVEL;
  float iConfigSpecialStatus = 0.0f;

  Zombie* GetZombie(TheEnumManager::ZOMBIE zombie);
};

// What granting a reward reaches. The reward popup fills it from the running game's managers.
struct RewardGrant {
  ThePlayerData& player;
  std::function<void()> savePlayerFile;
  std::function<void()> playPurchaseSound;
  // Victory gems only: the defence left when the battle was won (current ÷ total points) and
  // whether the doubling video was watched.
  float defenseLeftFraction = 0.0f;
  bool bX2Gem = false;
};

class RewardData {
 public:
  static constexpr int kMinimumVictoryGem = 10;

  TheEnumManager::REWARD eReward = TheEnumManager::REWARD::ads_free_gem;
  std::string sprIcon;
  int iValue = 0;
  std::string strContent;

  // Victory gems for a battle that ended with `defenseLeftFraction` (current ÷ total defence
  // points) of the defence standing; never fewer than 10.
  int GetVictoryGem(float defenseLeftFraction) const;

  // Grants the reward to the player and saves the player file (core/reward_granting.cpp).
  void GetReward(const RewardGrant& grant) const;
};

struct PriceUnitConfig {
  float fUnitPriceGem_Defense = 0.0f;
};

struct InfoGame {
  // The store's app-details page, to which the bundle identifier is appended.
  static constexpr const char* kStoreLinkPrefix = "https://holdline.example/store/details?id=";

  std::string NAME_GAME;
  std::string strBundleId;
  std::string strLinkMoreGame;
  std::string strFacebook;
  std::string sprLogoPNG;
  std::string strAddress, strEmailReport;
  std::string strNetA_IdPublisher, strNetA_Id_Banner, strNetA_Id_Interstitital,
      strNetA_Id_VideoReward;
  std::string strTestDevicesId;
  std::string strNetB_Android;
  // Which ad networks are used, and whether network A's requests come from the test device.
  bool bShowNetAAds = false;
  bool bShowNetBAds = false;
  bool bTestAdsNetA = false;

  std::string strLinkLike() const { return kStoreLinkPrefix + strBundleId; }
};

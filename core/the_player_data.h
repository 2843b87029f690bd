#pragma once

// The player's whole progress, saved as one record: gems, the chosen level and difficulty, the
// result of every level, the state of every gun, defence, support and star upgrade, and the
// daily check-in counter.

#include <deque>
#include <string>
#include <vector>

#include "core/state_records.h"
#include "core/vocabulary.h"
#include "engine/links.h"

class ThePlayerData {
 public:
  using DIFFICUFT = TheEnumManager::DIFFICUFT;

  static constexpr int kNewGameGems = 200;
  // The most of anything a record counts (gems, rounds, uses): far beyond play, far below
  // overflow.
  static constexpr int kMostOfACount = 999'999'999;
  static constexpr int kLevelsInGame = 45;

  // Fields in the order the save file stores them; the initial values are a new game's.
  DIFFICUFT CURRENT_DIFFICUFT = DIFFICUFT::easy;
  bool bFirstGame = false;  // stored only; nothing sets or reads it
  int iCurrentLevel = 0;    // 0-based
  int iGem = kNewGameGems;
  std::vector<int> LIST_STAR;  // index = level; 1, 2, 3 = won on easy, normal, nightmare
  // The catalogues bind their definitions to these records by address, and binding appends the
  // records of items the player does not have yet: a deque keeps the earlier addresses valid.
  // Replacing the whole record (load, reset) is always followed by binding again.
  std::deque<WeData> LIST_WEAPON;
  std::deque<DeData> LIST_DEFENSE;
  std::deque<Updata> LIST_UPGRADE;
  std::deque<SuData> LIST_SUPPORT;
  int iCurrentDay = -1;  // last check-in day claimed, counted from 0
  int iCheckInDay = 0;
  int iCheckInMonth = 0;
  int iCheckInYear = 0;

  // Stars of a level, or -1 for a level not won yet.
  int GetStar(int _level) const;
  // Raises the stored result of a known level (a result never goes down); for a level beyond
  // the list, appends the result whatever `_level` is.
  void SetStar(int _level, int _star);
  // Sum of the positive results.
  int GetTotalStar() const;
  // Number of levels won at least once.
  int GetTotalPlayerLevel() const;
  // Easy opens once the previous level is won; normal while the level's result is exactly an
  // easy win; nightmare while it is exactly a normal win.
  bool IsUnlockLevel(DIFFICUFT _difficuft, int _level) const;

  // The first state record with that key, or nullptr.
  WeData* GetWeapon(TheEnumManager::WEAPON weapon);
  DeData* GetDefense(TheEnumManager::DEFENSE defense);
  Updata* GetUpgarde(TheEnumManager::KIND_OF_UPGRADE upgrade);
  SuData* GetSupport(TheEnumManager::SUPPORT support);
  const WeData* GetWeapon(TheEnumManager::WEAPON weapon) const;
  const DeData* GetDefense(TheEnumManager::DEFENSE defense) const;
  const Updata* GetUpgarde(TheEnumManager::KIND_OF_UPGRADE upgrade) const;
  const SuData* GetSupport(TheEnumManager::SUPPORT support) const;

  // Whether a new check-in day may be claimed `today` (the device's date, the world's
  // `calendar.Today()`); if so, claims it (not saved here). The stored date is compared field
  // by field, not as one date.
  bool IsReadyToGetCheckIn(const engine::LocalDate& today);

  // Brings every value read from a file into its range (counts 0..kMostOfACount, results 1..3,
  // at most one result a level, the current level a level of the game, one record a key) and
  // says what it changed, one sentence a kind of change.
  std::vector<std::string> KeepInRange();

  bool operator==(const ThePlayerData&) const = default;
};

// `count` + `more`, held within 0..ThePlayerData::kMostOfACount.
int AddToCount(int count, long long more);

/*
 * Searches, updates and repairs the player's progress record. The item getters share one search by
 * key and return pointers into the lists, so callers change the stored record itself, while level
 * results are plain numbers read through GetStar, which the unlock rules build on. KeepInRange
 * repairs a record whose values may come from a file and reports what it changed. Nothing here
 * saves the record.
 */
#include "core/the_player_data.h"

#include <algorithm>

namespace {

// A const list yields a pointer to const, so the same search serves both sets of getters.
template <class List, class Key, class Record = typename List::value_type>
auto* FindFirst(List& list, Key key, Key Record::*field) {
  const auto found =
      std::find_if(list.begin(), list.end(), [&](const Record& r) { return r.*field == key; });
  return found == list.end() ? nullptr : &*found;
}

// Keeps the first record of each key; true when one was dropped.
template <class List, class Key, class Record = typename List::value_type>
bool DropRepeatedKeys(List& list, Key Record::*field) {
  List kept;
  for (const Record& record : list)
    if (!FindFirst(kept, record.*field, field)) kept.push_back(record);
  const bool dropped = kept.size() != list.size();
  // Replaces the whole list even when nothing was dropped, so earlier pointers to its records are
  // no longer valid and the repair has to come before binding.
  list = std::move(kept);
  return dropped;
}

bool Clamp(int& value, int low, int high) {
  const int clamped = std::clamp(value, low, high);
  const bool changed = clamped != value;
  value = clamped;
  return changed;
}

}  // namespace

int AddToCount(int count, long long more) {
  // Adds in 64 bits before clamping, so the sum cannot wrap an int: 999,999,990 plus 20 gives
  // 999,999,999, and 5 plus -8 gives 0.
  return static_cast<int>(std::clamp(static_cast<long long>(count) + more, 0LL,
                                     static_cast<long long>(ThePlayerData::kMostOfACount)));
}

std::vector<std::string> ThePlayerData::KeepInRange() {
  std::vector<std::string> changed;
  const auto note = [&changed](bool happened, const char* what) {
    if (happened) changed.emplace_back(what);
  };
  note(Clamp(iGem, 0, kMostOfACount), "the gems were out of range");
  note(Clamp(iCurrentLevel, 0, kLevelsInGame - 1), "the current level was not a level");
  // The surplus is cut from the end first, so only the results that stay are checked and reported
  // below.
  const bool tooManyResults = LIST_STAR.size() > static_cast<std::size_t>(kLevelsInGame);
  if (tooManyResults) LIST_STAR.resize(static_cast<std::size_t>(kLevelsInGame));
  note(tooManyResults, "there were more level results than levels");
  bool badResult = false;
  // The |= does not short-circuit, so clamping goes on after the first bad value; a 0 becomes 1,
  // an easy win, and a 7 becomes 3.
  for (int& star : LIST_STAR)
    badResult |= Clamp(star, 1, 3);
  note(badResult, "a level result was not 1 to 3 stars");
  bool badCount = false;
  for (WeData& gun : LIST_WEAPON) {
    badCount |= Clamp(gun.iCurrentAmmo, 0, kMostOfACount);
    badCount |= Clamp(gun.iCurrentAmmoInMagazin, 0, kMostOfACount);
  }
  for (SuData& support : LIST_SUPPORT)
    badCount |= Clamp(support.iCurrentValue, 0, kMostOfACount);
  note(badCount, "a count of rounds or uses was out of range");
  bool repeated = DropRepeatedKeys(LIST_WEAPON, &WeData::eWeapon);
  repeated |= DropRepeatedKeys(LIST_DEFENSE, &DeData::eDefense);
  repeated |= DropRepeatedKeys(LIST_UPGRADE, &Updata::eUpgrade);
  repeated |= DropRepeatedKeys(LIST_SUPPORT, &SuData::_support);
  note(repeated, "an item had more than one record");
  return changed;
}

int ThePlayerData::GetStar(int _level) const {
  if (_level < 0 || _level >= static_cast<int>(LIST_STAR.size())) return -1;
  return LIST_STAR[static_cast<std::size_t>(_level)];
}

void ThePlayerData::SetStar(int _level, int _star) {
  if (_level >= 0 && _level < static_cast<int>(LIST_STAR.size())) {
    int& stored = LIST_STAR[static_cast<std::size_t>(_level)];
    stored = std::max(stored, _star);
  } else {
    // With results for levels 0 to 2, a first win on level 3 lands at index 3, matching its level.
    LIST_STAR.push_back(_star);
  }
}

int ThePlayerData::GetTotalStar() const {
  long long total = 0;  // a record not yet brought into range may hold anything
  for (int star : LIST_STAR) {
    if (star > 0) total += star;
  }
  return static_cast<int>(std::min<long long>(total, kMostOfACount));
}

int ThePlayerData::GetTotalPlayerLevel() const {
  return static_cast<int>(LIST_STAR.size());
}

// With LIST_STAR holding only a 2, level 0 is open on easy and nightmare but not on normal, level
// 1 is open on easy, and level 2 is closed because GetStar(1) gives -1.
bool ThePlayerData::IsUnlockLevel(DIFFICUFT _difficuft, int _level) const {
  switch (_difficuft) {
    case DIFFICUFT::easy:
      return _level == 0 || GetStar(_level - 1) > 0;
    case DIFFICUFT::normal:
      return GetStar(_level) == 1;
    case DIFFICUFT::nightmare:
      return GetStar(_level) == 2;
  }
  return false;
}

WeData* ThePlayerData::GetWeapon(TheEnumManager::WEAPON weapon) {
  return FindFirst(LIST_WEAPON, weapon, &WeData::eWeapon);
}
DeData* ThePlayerData::GetDefense(TheEnumManager::DEFENSE defense) {
  return FindFirst(LIST_DEFENSE, defense, &DeData::eDefense);
}
Updata* ThePlayerData::GetUpgarde(TheEnumManager::KIND_OF_UPGRADE upgrade) {
  return FindFirst(LIST_UPGRADE, upgrade, &Updata::eUpgrade);
}
SuData* ThePlayerData::GetSupport(TheEnumManager::SUPPORT support) {
  return FindFirst(LIST_SUPPORT, support, &SuData::_support);
}
const WeData* ThePlayerData::GetWeapon(TheEnumManager::WEAPON weapon) const {
  return FindFirst(LIST_WEAPON, weapon, &WeData::eWeapon);
}
const DeData* ThePlayerData::GetDefense(TheEnumManager::DEFENSE defense) const {
  return FindFirst(LIST_DEFENSE, defense, &DeData::eDefense);
}
const Updata* ThePlayerData::GetUpgarde(TheEnumManager::KIND_OF_UPGRADE upgrade) const {
  return FindFirst(LIST_UPGRADE, upgrade, &Updata::eUpgrade);
}
const SuData* ThePlayerData::GetSupport(TheEnumManager::SUPPORT support) const {
  return FindFirst(LIST_SUPPORT, support, &SuData::_support);
}

bool ThePlayerData::IsReadyToGetCheckIn(const engine::LocalDate& today) {
  // iCurrentDay is 0-based and starts at -1: after the 36th claim it is 35, and 35 + 1 refuses
  // every later call.
  if (iCurrentDay + 1 >= TheEnumManager::kCheckInDays) return false;
  const bool claimedToday =
      today.year <= iCheckInYear && today.month <= iCheckInMonth && today.day <= iCheckInDay;
  if (claimedToday) return false;
  // Counts claims, not calendar days, so a missed day skips no reward.
  iCurrentDay += 1;
  iCheckInDay = today.day;
  iCheckInMonth = today.month;
  iCheckInYear = today.year;
  return true;
}

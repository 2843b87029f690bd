#include "core/the_player_data.h"

#include <algorithm>

namespace {

template <class List, class Key, class Record = typename List::value_type>
auto* FindFirst(List& list, Key key, Key Record::*field) {
  const auto found =
      std::find_if(list.begin(), list.end(), [&](const Record& r) { return r.*field == key; });
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

int ThePlayerData::GetStar(int _level) const {
  if (_level < 0 || _level >= static_cast<int>(LIST_STAR.size())) return -1;
  return LIST_STAR[static_cast<std::size_t>(_level)];
}

void ThePlayerData::SetStar(int _level, int _star) {
  if (_level >= 0 && _level < static_cast<int>(LIST_STAR.size())) {
    int& stored = LIST_STAR[static_cast<std::size_t>(_level)];
    stored = std::max(stored, _star);
  } else {
    LIST_STAR.push_back(_star);
  }
}

int ThePlayerData::GetTotalStar() const {
  int total = 0;
  for (int star : LIST_STAR) {
    if (star > 0) total += star;
  }
  return total;
}

int ThePlayerData::GetTotalPlayerLevel() const {
  return static_cast<int>(LIST_STAR.size());
}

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
  if (iCurrentDay + 1 >= TheEnumManager::kCheckInDays) return false;
  const bool claimedToday =
      today.year <= iCheckInYear && today.month <= iCheckInMonth && today.day <= iCheckInDay;
  if (claimedToday) return false;
  iCurrentDay += 1;
  iCheckInDay = today.day;
  iCheckInMonth = today.month;
  iCheckInYear = today.year;
  return true;
}

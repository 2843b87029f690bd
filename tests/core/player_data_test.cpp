/*
 * Checks the rules by which a player's record changes and answers questions: stars per level, open
 * difficulties, the daily check-in and lookups by key. One list, LIST_STAR, serves several of
 * them: the position is the level, the value its result, and the unlock rules read the same values
 * that SetStar writes. The tests put a state straight into the public fields, make a call and
 * compare the fields afterwards. The check-in question also changes the record when the answer is
 * yes, so the number and order of its calls matter.
 */
#include "core/the_player_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using DIFFICUFT = TheEnumManager::DIFFICUFT;
using testing::ElementsAreArray;

// Fills the list directly instead of through SetStar, so a test can start from states such as {3,
// 0} or {-1, 2}.
ThePlayerData WithStars(std::vector<int> stars) {
  ThePlayerData data;
  data.LIST_STAR = std::move(stars);
  return data;
}

TEST(PlayerData, ANewGameStartsWithTheDefaults) {
  const ThePlayerData data;
  EXPECT_EQ(data.CURRENT_DIFFICUFT, DIFFICUFT::easy);
  EXPECT_FALSE(data.bFirstGame);
  EXPECT_EQ(data.iCurrentLevel, 0);
  EXPECT_EQ(data.iGem, 200);
  EXPECT_TRUE(data.LIST_STAR.empty());
  EXPECT_TRUE(data.LIST_WEAPON.empty());
  EXPECT_TRUE(data.LIST_DEFENSE.empty());
  EXPECT_TRUE(data.LIST_UPGRADE.empty());
  EXPECT_TRUE(data.LIST_SUPPORT.empty());
  // One below the first day, so that the first claim brings it to 0.
  EXPECT_EQ(data.iCurrentDay, -1);
  // A zero date is below every real one in each field, so a new game can claim at once.
  EXPECT_EQ(data.iCheckInDay, 0);
  EXPECT_EQ(data.iCheckInMonth, 0);
  EXPECT_EQ(data.iCheckInYear, 0);
}

struct SetStarCase {
  const char* name;
  std::vector<int> before;
  int level;
  int star;
  std::vector<int> after;
};

class SetStarTest : public testing::TestWithParam<SetStarCase> {};

TEST_P(SetStarTest, KeepsTheBestResult) {
  ThePlayerData data = WithStars(GetParam().before);
  data.SetStar(GetParam().level, GetParam().star);
  // The whole list is compared, so a padded or doubled entry fails as well as a wrong star.
  EXPECT_THAT(data.LIST_STAR, ElementsAreArray(GetParam().after));
}

// With {1, 1}, level 1 and star 3, the entry exists and 3 beats 1, giving {1, 3}. Level 7 on a
// list of one gets no padding: its star lands at index 1 and is from then on read as level 1's.
// The case names become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(PlayerData, SetStarTest,
                         testing::Values(SetStarCase{"FirstWin", {}, 0, 1, {1}},
                                         SetStarCase{
                                             "NextLevelAppends", {3, 1, 2}, 3, 2, {3, 1, 2, 2}},
                                         SetStarCase{"BetterResultRaises", {1, 1}, 1, 3, {1, 3}},
                                         SetStarCase{"WorseResultIsIgnored", {2}, 0, 1, {2}},
                                         // A level far beyond the list still lands at its end.
                                         SetStarCase{"FarLevelAppendsAtTheEnd", {1}, 7, 2, {1, 2}},
                                         SetStarCase{"NegativeLevelAppends", {1}, -1, 3, {1, 3}}),
                         [](const auto& info) { return info.param.name; });

TEST(PlayerData, StarsOfUnwonLevelsAreMinusOneAndDoNotCount) {
  const ThePlayerData data = WithStars({3, 0, 2});
  EXPECT_EQ(data.GetStar(0), 3);
  EXPECT_EQ(data.GetStar(2), 2);
  EXPECT_EQ(data.GetStar(3), -1);
  EXPECT_EQ(data.GetStar(-1), -1);
  EXPECT_EQ(data.GetTotalStar(), 5);
  // The level with 0 stars counts here too: the result is the number of entries, not of levels
  // with stars.
  EXPECT_EQ(data.GetTotalPlayerLevel(), 3);
  // The -1 is skipped, not added; a plain sum would give 1.
  EXPECT_EQ(WithStars({-1, 2}).GetTotalStar(), 2);
}

struct UnlockCase {
  std::vector<int> stars;
  DIFFICUFT difficulty;
  int level;
  bool open;
};

class IsUnlockLevelTest : public testing::TestWithParam<UnlockCase> {};

TEST_P(IsUnlockLevelTest, OpensDifficultiesOneAfterTheOther) {
  const UnlockCase& c = GetParam();
  EXPECT_EQ(WithStars(c.stars).IsUnlockLevel(c.difficulty, c.level), c.open);
}

// Easy looks at the level before, the other two at the level itself. With {3, 0}, easy level 2
// stays closed because level 1 has 0 stars: having an entry is not enough. A result of 2 closes
// normal and opens nightmare, and 3 closes both. The cast value is outside the three difficulties
// and opens nothing.
INSTANTIATE_TEST_SUITE_P(
    PlayerData, IsUnlockLevelTest,
    testing::Values(
        // Easy: the first level always, any other once the previous one is won.
        UnlockCase{{}, DIFFICUFT::easy, 0, true}, UnlockCase{{}, DIFFICUFT::easy, 1, false},
        UnlockCase{{1}, DIFFICUFT::easy, 1, true}, UnlockCase{{1}, DIFFICUFT::easy, 2, false},
        UnlockCase{{3, 0}, DIFFICUFT::easy, 2, false},
        // Normal: only while the level's result is exactly an easy win.
        UnlockCase{{}, DIFFICUFT::normal, 0, false}, UnlockCase{{1}, DIFFICUFT::normal, 0, true},
        UnlockCase{{2}, DIFFICUFT::normal, 0, false},
        // Nightmare: only while the result is exactly a normal win.
        UnlockCase{{1}, DIFFICUFT::nightmare, 0, false},
        UnlockCase{{2}, DIFFICUFT::nightmare, 0, true},
        UnlockCase{{3}, DIFFICUFT::nightmare, 0, false},
        UnlockCase{{3}, static_cast<DIFFICUFT>(7), 0, false}));

struct CheckInCase {
  const char* name;
  engine::LocalDate stored;
  engine::LocalDate today;
  bool claims;
};

class CheckInTest : public testing::TestWithParam<CheckInCase> {};

TEST_P(CheckInTest, ComparesTheStoredDateFieldByField) {
  const CheckInCase& c = GetParam();
  ThePlayerData data;
  // Any day well below the last one, 35, will do, so that the dates alone decide the answer.
  data.iCurrentDay = 4;
  data.iCheckInYear = c.stored.year;
  data.iCheckInMonth = c.stored.month;
  data.iCheckInDay = c.stored.day;
  // Called just once, since a yes moves the day on and stores today's date; a second call would be
  // refused and spoil the checks below.
  EXPECT_EQ(data.IsReadyToGetCheckIn(c.today), c.claims);
  // A refusal must leave the stored date and the day count untouched.
  const engine::LocalDate expected = c.claims ? c.today : c.stored;
  EXPECT_EQ(data.iCurrentDay, c.claims ? 5 : 4);
  EXPECT_EQ(data.iCheckInYear, expected.year);
  EXPECT_EQ(data.iCheckInMonth, expected.month);
  EXPECT_EQ(data.iCheckInDay, expected.day);
}

// One larger field is enough for a claim: from January 31 to February 1 the day falls but the
// month rises, and at New Year only the year rises. DayBefore has no larger field and is refused.
INSTANTIATE_TEST_SUITE_P(
    PlayerData, CheckInTest,
    testing::Values(CheckInCase{"SameDay", {2026, 3, 9}, {2026, 3, 9}, false},
                    CheckInCase{"NextDay", {2026, 3, 9}, {2026, 3, 10}, true},
                    CheckInCase{"NextMonth", {2026, 1, 31}, {2026, 2, 1}, true},
                    CheckInCase{"NextYear", {2025, 12, 31}, {2026, 1, 1}, true},
                    CheckInCase{"DayBefore", {2026, 3, 10}, {2026, 3, 9}, false},
                    // The day field alone is larger, so an earlier date still claims.
                    CheckInCase{"EarlierMonthLaterDay", {2026, 3, 1}, {2026, 2, 28}, true}),
    [](const auto& info) { return info.param.name; });

TEST(PlayerData, ANewGameClaimsDayZeroThenWaitsForTomorrow) {
  ThePlayerData data;
  EXPECT_TRUE(data.IsReadyToGetCheckIn({2026, 3, 9}));
  EXPECT_EQ(data.iCurrentDay, 0);
  // The first call stored this date, so asking again on the same day is refused and the count
  // stays at 0.
  EXPECT_FALSE(data.IsReadyToGetCheckIn({2026, 3, 9}));
  EXPECT_EQ(data.iCurrentDay, 0);
}

TEST(PlayerData, NoClaimAfterTheLastCalendarDay) {
  ThePlayerData data;
  data.iCurrentDay = 34;
  EXPECT_TRUE(data.IsReadyToGetCheckIn({2026, 3, 9}));
  EXPECT_EQ(data.iCurrentDay, 35);
  // The date is a day later and would pass on its own; the refusal comes from the count, which
  // stops at 35.
  EXPECT_FALSE(data.IsReadyToGetCheckIn({2026, 3, 10}));
  EXPECT_EQ(data.iCurrentDay, 35);
}

TEST(PlayerData, LookupsFindTheFirstRecordOfAKeyOrNone) {
  ThePlayerData data;
  // Two records share a key on purpose, and the ammo tells them apart: the lookup must return the
  // one with 1.
  data.LIST_WEAPON = {{.eWeapon = TheEnumManager::WEAPON::ak47, .iCurrentAmmo = 1},
                      {.eWeapon = TheEnumManager::WEAPON::ak47, .iCurrentAmmo = 2}};
  data.LIST_DEFENSE = {{.eDefense = TheEnumManager::DEFENSE::metal}};
  data.LIST_UPGRADE = {{.eUpgrade = TheEnumManager::KIND_OF_UPGRADE::zombie_damage20}};
  data.LIST_SUPPORT = {{._support = TheEnumManager::SUPPORT::poison, .iCurrentValue = 3}};
  ASSERT_NE(data.GetWeapon(TheEnumManager::WEAPON::ak47), nullptr);
  EXPECT_EQ(data.GetWeapon(TheEnumManager::WEAPON::ak47)->iCurrentAmmo, 1);
  EXPECT_EQ(data.GetWeapon(TheEnumManager::WEAPON::m16), nullptr);
  // Comparing addresses shows that the lookup points into the list itself and not at a copy, so
  // the pointer is good only until the list is reallocated or the record removed.
  EXPECT_EQ(data.GetDefense(TheEnumManager::DEFENSE::metal), &data.LIST_DEFENSE[0]);
  EXPECT_EQ(data.GetDefense(TheEnumManager::DEFENSE::home), nullptr);
  EXPECT_EQ(data.GetUpgarde(TheEnumManager::KIND_OF_UPGRADE::zombie_damage20),
            &data.LIST_UPGRADE[0]);
  EXPECT_EQ(data.GetUpgarde(TheEnumManager::KIND_OF_UPGRADE::freeze_time50), nullptr);
  EXPECT_EQ(data.GetSupport(TheEnumManager::SUPPORT::poison), &data.LIST_SUPPORT[0]);
  EXPECT_EQ(data.GetSupport(TheEnumManager::SUPPORT::grenade), nullptr);
}

}  // namespace

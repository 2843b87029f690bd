// How every kind of reward grants itself: gems, support uses, victory gems with their doubling,
// and the unlock rewards that only save.

#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "core/catalogues.h"
#include "core/definitions.h"
#include "core/reward_granting.h"
#include "core/the_player_data.h"
#include "engine/resources.h"

namespace {

using R = TheEnumManager::REWARD;
using S = TheEnumManager::SUPPORT;

// Uses in SUPPORT order: grenade, freeze, poison, big_bomb.
using Uses = std::array<int, 4>;

// What one grant changed, as differences from the starting player, not totals.
struct Granted {
  int gems = 0;
  Uses uses{};
  int purchaseSounds = 0;
  int saves = 0;
};

// A player with a few uses of every support, and a grant that counts its sounds and saves.
Granted Grant(const RewardData& reward, float defenseLeftFraction = 1.0f, bool bX2Gem = false) {
  // The player starts with 100 gems and 3 uses of each support, not with nothing, so a grant that
  // overwrites instead of adding is caught: setting iGem to 30 would show as -70, not 30.
  ThePlayerData player;
  player.iGem = 100;
  for (S support : {S::grenade, S::freeze, S::poison, S::big_bomb})
    player.LIST_SUPPORT.push_back({support, 3});
  Granted granted;
  // The grant reaches saving and sound only through these callbacks, so here they just count. They
  // hold `granted` by reference, which is why it is created before the call.
  reward.GetReward(RewardGrant{
      .player = player,
      .savePlayerFile = [&] { ++granted.saves; },
      .playPurchaseSound = [&] { ++granted.purchaseSounds; },
      .defenseLeftFraction = defenseLeftFraction,
      .bX2Gem = bX2Gem,
  });
  granted.gems = player.iGem - 100;
  // Supports are read back by position, so they must have been added in the same order as the
  // columns of Uses.
  for (std::size_t i = 0; i < 4; ++i)
    granted.uses[i] = player.LIST_SUPPORT[i].iCurrentValue - 3;
  return granted;
}

RewardData Reward(R kind, int value) {
  RewardData reward;
  reward.eReward = kind;
  reward.iValue = value;
  return reward;
}

// One kind of reward and the exact change it must make; `sound` tells whether the purchase sound
// is expected.
struct GrantCase {
  R reward;
  int iValue;
  int gems;
  Uses uses;
  bool sound;
};

// GoogleTest uses this to print a case when it fails. It has to stay in the same namespace as
// GrantCase to be found.
std::ostream& operator<<(std::ostream& out, const GrantCase& c) {
  return out << ToString(c.reward) << " worth " << c.iValue;
}

class RewardGrantRule : public testing::TestWithParam<GrantCase> {};

TEST_P(RewardGrantRule, AddsWhatTheKindGivesThenSaves) {
  const GrantCase& c = GetParam();
  const Granted granted = Grant(Reward(c.reward, c.iValue));
  EXPECT_EQ(granted.gems, c.gems);
  EXPECT_EQ(granted.uses, c.uses);
  EXPECT_EQ(granted.purchaseSounds, c.sound ? 1 : 0);
  // One save is expected whatever the kind, including unlocks that change neither gems nor uses.
  EXPECT_EQ(granted.saves, 1);
}

// Values are picked so that a mix-up shows. A gift pack worth 9 must still give single uses, a
// check-in grenade reward worth 2 gives 2, and an unlock worth 50 must not turn into 50 gems.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, RewardGrantRule,
    testing::Values(GrantCase{R::ads_free_gem, 30, 30, {0, 0, 0, 0}, true},
                    // Gift packs give one use of each support they name, whatever their value.
                    GrantCase{R::ads_gift_pack_1, 9, 0, {1, 0, 0, 0}, true},
                    GrantCase{R::ads_gift_pack_2, 9, 0, {0, 1, 1, 0}, true},
                    GrantCase{R::ads_gift_pack_3, 9, 0, {1, 0, 1, 1}, true},
                    GrantCase{R::ads_gift_pack_4, 9, 0, {1, 1, 1, 1}, true},
                    // Unlocks: the item was unlocked when the reward was raised.
                    GrantCase{R::unlock_gun_shotgun, 50, 0, {0, 0, 0, 0}, false},
                    GrantCase{R::unlock_defense_thorn, 50, 0, {0, 0, 0, 0}, false},
                    GrantCase{R::check_in_d1_gem, 25, 25, {0, 0, 0, 0}, true},
                    GrantCase{R::check_in_d36_gem, 120, 120, {0, 0, 0, 0}, true},
                    GrantCase{R::check_in_d3_grenade, 2, 0, {2, 0, 0, 0}, true},
                    GrantCase{R::check_in_d5_freeze, 3, 0, {0, 3, 0, 0}, true},
                    GrantCase{R::check_in_d35_poison, 4, 0, {0, 0, 4, 0}, true},
                    GrantCase{R::check_in_d8_bigbomb, 2, 0, {0, 0, 0, 2}, true}));

TEST(RewardGrant, EveryUnlockRewardIsSilentAndOnlySaves) {
  // The loop walks the enum by number, so it relies on the unlock rewards standing together
  // between these two. An unlock added outside that range would not be covered here.
  for (int i = static_cast<int>(R::unlock_gun_shotgun);
       i <= static_cast<int>(R::unlock_defense_thorn); ++i) {
    const R kind = static_cast<R>(i);
    const Granted granted = Grant(Reward(kind, 7));
    EXPECT_EQ(granted.purchaseSounds, 0) << ToString(kind);
    EXPECT_EQ(granted.gems, 0) << ToString(kind);
    EXPECT_EQ(granted.uses, (Uses{0, 0, 0, 0})) << ToString(kind);
    EXPECT_EQ(granted.saves, 1) << ToString(kind);
  }
}

TEST(RewardGrant, EveryAuthoredRewardButTheUnlocksGivesSomething) {
  const auto rewards = LoadRewards(engine::Resources(HOLDLINE_TEST_ASSETS));
  // The exact count keeps the loop from passing on an empty or partly loaded list. Adding or
  // removing an authored reward means changing this number.
  ASSERT_EQ(rewards.size(), 56u);
  for (const RewardData& reward : rewards) {
    const Granted granted = Grant(reward);
    const bool gaveSomething = granted.gems > 0 || granted.uses != Uses{0, 0, 0, 0};
    // The comparison works both ways: an unlock that gives something fails, and so does any other
    // reward that gives nothing.
    EXPECT_EQ(gaveSomething, !IsUnlockReward(reward.eReward)) << ToString(reward.eReward);
    EXPECT_EQ(granted.saves, 1) << ToString(reward.eReward);
  }
}

struct VictoryCase {
  int iValue;
  float fraction;
  bool doubled;
  int gems;
};

// Gems are the value times the fraction of defence left, raised to at least 10, then doubled. At
// 40 and 0.1 that is 4, raised to 10, doubled to 20; doubling before the minimum would give 8 and
// end at 10, so the order matters.
TEST(RewardGrant, VictoryGemsFollowTheDefenceLeftAndDoubleAfterTheVideo) {
  const VictoryCase cases[] = {
      {40, 0.5f, false, 20}, {40, 0.5f, true, 40},  // half the walls standing
      {40, 0.1f, false, 10}, {40, 0.1f, true, 20},  // the minimum of 10, doubled too
      {60, 1.0f, false, 60},
  };
  // The three difficulties share one rule, so every case runs for each of them.
  for (R kind : {R::victory_gem_easy, R::victory_gem_normal, R::victory_gem_nightmate}) {
    for (const VictoryCase& c : cases) {
      const Granted granted = Grant(Reward(kind, c.iValue), c.fraction, c.doubled);
      EXPECT_EQ(granted.gems, c.gems) << ToString(kind) << " " << c.iValue << " at " << c.fraction
                                      << (c.doubled ? " doubled" : "");
      // Doubling pays out in a single grant, so the sound still plays once.
      EXPECT_EQ(granted.purchaseSounds, 1);
    }
  }
}

// With the flag set, 30 gems must stay 30 and not become 60. The fraction is passed only to reach
// the third argument.
TEST(RewardGrant, TheDoublingFlagChangesNothingButVictoryGems) {
  EXPECT_EQ(Grant(Reward(R::ads_free_gem, 30), 1.0f, true).gems, 30);
  EXPECT_EQ(Grant(Reward(R::check_in_d2_gem, 15), 1.0f, true).gems, 15);
}

}  // namespace

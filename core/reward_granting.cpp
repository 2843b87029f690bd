/*
 * Grants a reward by first sorting it into a family: check-in day, victory gems, or a single case
 * such as a gift pack. Families are recognised by runs of neighbouring enum values, and a check-in
 * day's content by the end of its name, so both the order and the names of REWARD values drive
 * what the player gets. The changes are made in the player record first and saved once at the end.
 */
#include "core/reward_granting.h"

#include <initializer_list>
#include <string_view>

#include "core/definitions.h"
#include "core/the_player_data.h"

namespace {

using R = TheEnumManager::REWARD;
using S = TheEnumManager::SUPPORT;

// Both ends are included. A value inserted between them in the enum joins the run without any
// change here.
bool InRun(R reward, R first, R last) {
  return static_cast<int>(first) <= static_cast<int>(reward) &&
         static_cast<int>(reward) <= static_cast<int>(last);
}

bool IsCheckInReward(R reward) {
  return InRun(reward, TheEnumManager::CheckInReward(1),
               TheEnumManager::CheckInReward(TheEnumManager::kCheckInDays));
}

// A support missing from the player's record is skipped, not added.
void AddUses(ThePlayerData& player, S support, int uses) {
  if (SuData* data = player.GetSupport(support))
    data->iCurrentValue = AddToCount(data->iCurrentValue, uses);
}

// A gift pack holds one use of each support it names, whatever its authored value.
void GiveGiftPack(ThePlayerData& player, std::initializer_list<S> supports) {
  for (S support : supports)
    AddUses(player, support, 1);
}

// A check-in day names what it gives at the end of its name: "check_in_d8_bigbomb".
void GiveCheckInDay(ThePlayerData& player, R reward, int value) {
  // The name decides what is given and `value` how much. A name with none of these endings grants
  // nothing.
  const std::string_view name = ToString(reward);
  const auto endsWith = [name](std::string_view suffix) { return name.ends_with(suffix); };
  if (endsWith("_gem")) {
    player.iGem = AddToCount(player.iGem, value);
  } else if (endsWith("_grenade")) {
    AddUses(player, S::grenade, value);
  } else if (endsWith("_freeze")) {
    AddUses(player, S::freeze, value);
  } else if (endsWith("_bigbomb")) {
    AddUses(player, S::big_bomb, value);
  } else if (endsWith("_poison")) {
    AddUses(player, S::poison, value);
  }
}

}  // namespace

bool IsVictoryGemReward(R reward) {
  return InRun(reward, R::victory_gem_easy, R::victory_gem_nightmate);
}

bool IsUnlockReward(R reward) {
  return InRun(reward, R::unlock_gun_shotgun, R::unlock_defense_thorn);
}

void RewardData::GetReward(const RewardGrant& grant) const {
  ThePlayerData& player = grant.player;
  // Unlock rewards make no purchase sound here.
  if (!IsUnlockReward(eReward) && grant.playPurchaseSound) grant.playPurchaseSound();

  if (IsCheckInReward(eReward)) {
    GiveCheckInDay(player, eReward, iValue);
  } else if (IsVictoryGemReward(eReward)) {
    const int gems = GetVictoryGem(grant.defenseLeftFraction);
    // Doubling comes after the minimum, so the least a doubled victory pays is 20. `2LL` does the
    // multiplication in long long, where doubling an int can't overflow.
    player.iGem = AddToCount(player.iGem, grant.bX2Gem ? 2LL * gems : gems);
  } else {
    switch (eReward) {
      case R::ads_free_gem:
        player.iGem = AddToCount(player.iGem, iValue);
        break;
      case R::ads_gift_pack_1:
        GiveGiftPack(player, {S::grenade});
        break;
      case R::ads_gift_pack_2:
        GiveGiftPack(player, {S::poison, S::freeze});
        break;
      case R::ads_gift_pack_3:
        GiveGiftPack(player, {S::big_bomb, S::poison, S::grenade});
        break;
      case R::ads_gift_pack_4:
        GiveGiftPack(player, {S::big_bomb, S::poison, S::freeze, S::grenade});
        break;
      default:
        break;  // an unlock: the item was unlocked when its reward was raised
    }
  }

  // Runs for unlock rewards too, although they change nothing above.
  if (grant.savePlayerFile) grant.savePlayerFile();
}

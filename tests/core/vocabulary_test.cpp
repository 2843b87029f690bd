/*
 * Pins the text and number of the enumeration values, so that a renamed, reordered, added or
 * removed value fails here. The first test hands one list of names per enumeration to a shared
 * helper, where the position in the list is the expected number, and the helper checks the count,
 * the value's name and the parse back to the value. The other tests cover what lies outside those
 * lists: text that must be refused, numbers without a name, and the arithmetic that ties a
 * check-in day to its reward. No state is shared between the tests.
 */
#include "core/vocabulary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using E = TheEnumManager;

// Every value's name, its number and the way back, against the names as the game writes them.
template <class Enum>
void ExpectNamesInValueOrder(const std::vector<std::string>& expected) {
  // The helper is called for many enumerations, so the type name is added to its failure messages
  // to tell them apart.
  SCOPED_TRACE(std::string(EnumTypeName<Enum>()));
  // Checked first, because the loop visits just the expected names and would not notice an extra
  // value at the end of the enumeration. A failed ASSERT leaves this helper but not the calling
  // test, so the enumerations after it are still checked.
  ASSERT_EQ(EnumCount<Enum>(), static_cast<int>(expected.size()));
  for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
    const auto value = static_cast<Enum>(i);
    EXPECT_EQ(ToString(value), expected[i]) << "value " << i;
    // Starts from the mirrored value so that a parse which returns true without storing anything
    // shows up: with three names, entry 0 starts as 2 and entry 2 as 0. The middle entry of an odd
    // list starts as itself. The subtraction can't wrap, since i stays below the size.
    Enum parsed = static_cast<Enum>(expected.size() - 1 - i);
    // ASSERT, because the comparison below means something only once the name was accepted.
    ASSERT_TRUE(TryParse(expected[i], parsed)) << expected[i];
    EXPECT_EQ(parsed, value) << expected[i];
  }
}

TEST(VocabularyTest, EveryEnumerationHasItsNamesInValueOrder) {
  // Numbers start at 0, so easy is 0 and nightmare is 2. Moving a string within a list claims a
  // different number for it.
  ExpectNamesInValueOrder<E::DIFFICUFT>({"easy", "normal", "nightmare"});
  // The strings are compared byte for byte, so they must match the vocabulary's own spelling, here
  // "idie", and not the dictionary's.
  ExpectNamesInValueOrder<E::SOLDIER_STATUS>({"idie", "shooting", "walk"});
  // dog is 6 and the three bosses close the list as 11 to 13.
  ExpectNamesInValueOrder<E::ZOMBIE>({"zombie_1", "zombie_2", "zombie_3", "zombie_4", "zombie_5",
                                      "zombie_6", "dog", "spdier_blue", "spider_yellow", "ruoi",
                                      "muoi", "boss_mug", "boss_soldier", "boss_frog"});
  ExpectNamesInValueOrder<E::ZOMBIE_STATUS>({"moving", "die", "attack"});
  // Value 0 stands for no item, as NO_HAT, NO_WEAPON and NO_SHIELD do in the three lists that
  // follow.
  ExpectNamesInValueOrder<E::KIND_OF_ITEM_FOR_ZOMBIE>({"not", "hat", "weapon", "shield"});
  ExpectNamesInValueOrder<E::HAT_OF_ZOMBIE>({"NO_HAT", "Hat_Ong", "Hat_MuBaoHiem", "Hat_MuThep",
                                             "Hat_MuPhot", "Hat_MatNaGo", "Hat_Viking"});
  // Case counts: the second name begins with a small letter and the three after it with a capital.
  ExpectNamesInValueOrder<E::WEAPON_OF_ZOMBIE>(
      {"NO_WEAPON", "weapon_GayGo", "Weapon_ChuyThep", "Weapon_ChuyGo", "Weapon_Cole"});
  ExpectNamesInValueOrder<E::SHIELD_OF_ZOMBIE>({"NO_SHIELD", "shield_wood", "shield_steel"});
  // Several names begin with another whole name, such as main_exploison (8) and
  // main_exploison_small (15), so a parser that stopped at a matching prefix would return the
  // wrong value.
  ExpectNamesInValueOrder<E::POOLING_OBJECT>({"bullet",
                                              "exploison_bullet",
                                              "bullet_of_shotgun",
                                              "bullet_of_bazoka",
                                              "blood_of_zombie",
                                              "zombie_blood_exploison",
                                              "bullet_fire",
                                              "smock_of_bazoka",
                                              "main_exploison",
                                              "support_grenade",
                                              "support_freeze",
                                              "support_bigbom",
                                              "support_poison",
                                              "effect_freeze",
                                              "bullet_of_zombie",
                                              "main_exploison_small",
                                              "fire_of_enemies",
                                              "remove_item",
                                              "text_blood",
                                              "freeze_range",
                                              "bullet_bezier_of_zombie"});
  // Ten weapons, 0 to 9, which makes 10 the first number without a name in the test further down.
  ExpectNamesInValueOrder<E::WEAPON>({"colt_python", "shotgun", "shotgun2barrel", "fn_p90", "ak47",
                                      "m16", "m134", "firegun", "bazoka", "stun_gun"});
  // The number in the name is one more than the value: level_1 is 0 and level_7 is 6.
  ExpectNamesInValueOrder<E::ITEM_LEVEL>(
      {"level_1", "level_2", "level_3", "level_4", "level_5", "level_6", "level_7"});
  ExpectNamesInValueOrder<E::DEFENSE>({"home", "metal", "thorn"});
  // big_bomb is 3 here, while the pooled object for it is spelled support_bigbom; each enumeration
  // has its own wording.
  ExpectNamesInValueOrder<E::SUPPORT>({"grenade", "freeze", "poison", "big_bomb"});
  // Neighbouring names don't follow one pattern: posion_range25 (3) stands beside poision_time25
  // (4), and weapon_damage5 (8) beside weapon_damage_10 (9). Copy them as they are and don't
  // derive one from another.
  ExpectNamesInValueOrder<E::KIND_OF_UPGRADE>(
      {"freeze_time50",           "freeze_range25",     "posion_damage50",
       "posion_range25",          "poision_time25",     "grenade_damage25",
       "grenade_range25",         "bigbom_damage25",    "weapon_damage5",
       "weapon_damage_10",        "home_defense25",     "home_defense15",
       "metal_defense25",         "metal_defense15",    "thorn_defense25",
       "thorn_defense15",         "zombie_all_speed10", "zombie_infantry_speed20",
       "zombie_airforce_speed20", "zombie_damage20"});
  // The order carries meaning beyond the names. Twenty rewards, 0 to 19, come before
  // check_in_d1_gem, which puts that one at 20 and check_in_d36_gem at 55. A reward added among
  // the first twenty would shift the check-in block and break the day arithmetic tested at the
  // end.
  ExpectNamesInValueOrder<E::REWARD>({"ads_free_gem",
                                      "ads_gift_pack_1",
                                      "ads_gift_pack_2",
                                      "ads_gift_pack_3",
                                      "ads_gift_pack_4",
                                      "unlock_gun_shotgun",
                                      "unlock_gun_ar15",
                                      "unlock_gun_m16",
                                      "unlock_gun_ak47",
                                      "unlock_gun_glock",
                                      "unlock_gun_double_shotgun",
                                      "unlock_gun_electric",
                                      "unlock_gun_firegun",
                                      "unlock_gun_minigun",
                                      "unlock_gun_bazoka",
                                      "unlock_defense_metal",
                                      "unlock_defense_thorn",
                                      "victory_gem_easy",
                                      "victory_gem_normal",
                                      "victory_gem_nightmate",
                                      "check_in_d1_gem",
                                      "check_in_d2_gem",
                                      "check_in_d3_grenade",
                                      "check_in_d4_gem",
                                      "check_in_d5_freeze",
                                      "check_in_d6_gem",
                                      "check_in_d7_grenade",
                                      "check_in_d8_bigbomb",
                                      "check_in_d9_freeze",
                                      "check_in_d10_gem",
                                      "check_in_d11_bigbomb",
                                      "check_in_d12_gem",
                                      "check_in_d13_grenade",
                                      "check_in_d14_freeze",
                                      "check_in_d15_gem",
                                      "check_in_d16_poison",
                                      "check_in_d17_gem",
                                      "check_in_d18_gem",
                                      "check_in_d19_gem",
                                      "check_in_d20_grenade",
                                      "check_in_d21_freeze",
                                      "check_in_d22_gem",
                                      "check_in_d23_grenade",
                                      "check_in_d24_gem",
                                      "check_in_d25_gem",
                                      "check_in_d26_freeze",
                                      "check_in_d27_poison",
                                      "check_in_d28_gem",
                                      "check_in_d29_grenade",
                                      "check_in_d30_gem",
                                      "check_in_d31_bigbomb",
                                      "check_in_d32_grenade",
                                      "check_in_d33_gem",
                                      "check_in_d34_gem",
                                      "check_in_d35_poison",
                                      "check_in_d36_gem"});
  // pause is 2 here but 1 in the POP_UP list below, so a number means nothing without its
  // enumeration.
  ExpectNamesInValueOrder<MainCode_GameplayEnums::GAME_STATUS>(
      {"loading", "playing", "pause", "victory", "gameover", "resume"});
  // "shooting" is 0 here and 1 in SOLDIER_STATUS; the type passed to TryParse decides which one
  // the text becomes.
  ExpectNamesInValueOrder<MainCode_GameplayEnums::INPUT_TYPE>({"shooting", "using_support"});
  ExpectNamesInValueOrder<TheUiManagerEnums::POP_UP>(
      {"setting", "pause", "note", "about_us", "shop", "victory", "gameover", "rate",
       "video_reward", "loading", "reward", "check_in"});
  // These names are capitalised, unlike "weapon" in the PANEL list.
  ExpectNamesInValueOrder<TheUiManagerEnums::SCENE>(
      {"Menu", "Gameplay", "Weapon", "LevelSelection", "Upgrade"});
  // The nine interface sounds take 0 to 8 and the effects start at 9. Numbered names are offset
  // from their values, as sfx_zombie_gruzz_1 is 20 because the boss sound holds 19.
  ExpectNamesInValueOrder<TheSoundManagerEnums::SOUND>({"ui_click_next",
                                                        "ui_click_back",
                                                        "ui_purchase",
                                                        "ui_victory",
                                                        "ui_game_over",
                                                        "ui_wood_board",
                                                        "ui_upgrade",
                                                        "ui_equiped",
                                                        "ui_cannot",
                                                        "sfx_gun_glock",
                                                        "sfx_gun_ak",
                                                        "sfx_gun_ar15",
                                                        "sfx_gun_bazoka",
                                                        "sfx_gun_firegun",
                                                        "sfx_gun_gunmachine",
                                                        "sfx_gun_electric",
                                                        "sfx_gun_shotgun",
                                                        "sfx_gun_m16",
                                                        "sfx_reload",
                                                        "sfx_zombie_gruzz_boss",
                                                        "sfx_zombie_gruzz_1",
                                                        "sfx_zombie_gruzz_2",
                                                        "sfx_zombie_gruzz_3",
                                                        "sfx_zombie_gruzz_4",
                                                        "sfx_zombie_gruzz_5",
                                                        "sfx_zom_attack_1",
                                                        "sfx_zom_attack_2",
                                                        "sfx_zom_attack_3",
                                                        "sfx_zom_attack_4",
                                                        "sfx_zom_attack_5",
                                                        "sfx_drum",
                                                        "sfx_zombie_ruoi_shot",
                                                        "sfx_zom_bullet_explosion",
                                                        "sfx_boss_shot_bullet",
                                                        "sfx_boss_shot_fire",
                                                        "sfx_boss_shot_stone",
                                                        "sfx_throw_big_bomb",
                                                        "sfx_throw",
                                                        "sfx_explosion_grenade",
                                                        "sfx_explosion_bigbomb",
                                                        "sfx_explosion_freeze",
                                                        "sfx_break",
                                                        "sfx_zombie_die1",
                                                        "sfx_zombie_die2",
                                                        "sfx_zombie_die3"});
  ExpectNamesInValueOrder<TheDataManagerEnums::MODE>({"Release", "Debug"});
  // Null takes 0 and free_gem 1, so gift_1 is 2, whereas ads_gift_pack_1 in REWARD is 1. A cast
  // from one to the other would land on the wrong gift.
  ExpectNamesInValueOrder<TheAdsManagerEnums::REWARED_VIDEO>(
      {"Null", "free_gem", "gift_1", "gift_2", "gift_3", "gift_4", "x2Gem"});
  // The weapon is written "equip_fn90" here and "fn_p90" in WEAPON, so neither name can be built
  // from the other.
  ExpectNamesInValueOrder<TheTutorialManagerEnums::TUTORIAL>(
      {"none", "check_in", "level_selection", "gameplay", "weapon", "equip_fn90"});
  // The third name is the beginning of the fourth, another pair that needs a comparison of the
  // whole text.
  ExpectNamesInValueOrder<NoteEnums::NOTE>(
      {"no_gem", "reset_game", "no_enought_star", "no_enought_star_to_upgrade"});
  ExpectNamesInValueOrder<RateEnums::TYLE>(
      {"EnjoyingThisGame", "WouldYouMindGivingUsSomeFeedback", "HowAboutARating"});
  ExpectNamesInValueOrder<LoadingEnums::FADE>({"fade_in", "face_out"});
  // With a single value the helper's mirrored start is 0 as well, so this entry rests on the
  // count, the name and TryParse returning true.
  ExpectNamesInValueOrder<BoardEnums::TYPE>({"gem"});
  // Six levels, one fewer than ITEM_LEVEL, although the names they share have the same numbers.
  ExpectNamesInValueOrder<EffectCameraEnums::LEVEL>(
      {"level_1", "level_2", "level_3", "level_4", "level_5", "level_6"});
  // walk and idie stand at 0 and 1, while SOLDIER_STATUS has them at 2 and 0.
  ExpectNamesInValueOrder<ZombieBossEnums::Status>({"walk", "idie", "attack"});
  ExpectNamesInValueOrder<MainCode_WeaponEnums::PANEL>({"weapon", "defense", "exploisives"});
  ExpectNamesInValueOrder<TheAnalyticsManagerEnums::USER_PROPERTIES>(
      {"BUY_WEAPON", "BUY_SUPPORT", "BUY_DEFENSE", "USED_WEAPON", "USED_SUPPORT", "CLICK_BUTTON",
       "WATCH_ADS", "START_LEVEL", "GAMEOVER", "VICTORY"});
  // This TYPE is a different enumeration from BoardEnums::TYPE above and has its own two names.
  ExpectNamesInValueOrder<TYPE>({"Destroy", "Active"});
}

TEST(VocabularyTest, ParsingAcceptsOnlyTheExactName) {
  // Corrected spellings, other cases, padding and names of other enumerations are all refused.
  for (const char* text :
       {"victory_gem_nightmare", "spider_blue", "Easy", " easy", "easy ", "", "level_8", "0"}) {
    // normal and dog are not value 0, so a parser that reset its output to zero before refusing
    // would be caught below.
    auto difficulty = E::DIFFICUFT::normal;
    auto reward = E::REWARD::ads_free_gem;
    auto zombie = E::ZOMBIE::dog;
    // When all three refuse, the || runs each of them, so the checks below cover three real
    // attempts. The quotes in the message make padding and the empty string visible.
    EXPECT_FALSE(TryParse(text, difficulty) || TryParse(text, reward) || TryParse(text, zombie))
        << '"' << text << '"';
    EXPECT_EQ(difficulty, E::DIFFICUFT::normal) << "a refused name leaves the value untouched";
    EXPECT_EQ(reward, E::REWARD::ads_free_gem);
    EXPECT_EQ(zombie, E::ZOMBIE::dog);
  }
}

TEST(VocabularyTest, NumberOutsideTheEnumerationHasNoName) {
  // 10 is one past stun_gun, the last weapon, and -1 is one before the first, so both edges of the
  // range are tried. The answer is empty text, not a neighbouring name.
  EXPECT_EQ(ToString(static_cast<E::WEAPON>(10)), "");
  EXPECT_EQ(ToString(static_cast<E::WEAPON>(-1)), "");
}

TEST(VocabularyTest, CheckInRewardOfDayDIsValueNineteenPlusD) {
  for (int day = 1; day <= TheEnumManager::kCheckInDays; ++day) {
    const auto reward = TheEnumManager::CheckInReward(day);
    // Day 1 gives 20 and day 36 gives 55, the first and last check-in entries of the REWARD list.
    EXPECT_EQ(static_cast<int>(reward), 19 + day);
    // The closing underscore keeps days apart: without it, the prefix for day 1 would also match
    // check_in_d10_gem.
    const std::string prefix = "check_in_d" + std::to_string(day) + "_";
    // Searching backwards from position 0 can match only at the start, so 0 means the name begins
    // with the prefix and anything else means it doesn't.
    EXPECT_EQ(std::string(ToString(reward)).rfind(prefix, 0), 0u) << ToString(reward);
  }
}

}  // namespace

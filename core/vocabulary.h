// The game's vocabulary: every closed enumeration, with its text form.
//
// Every enumeration is a 32-bit signed type whose values run from 0 upwards without gaps, in the
// order of the game's rules. Names are written exactly as the game writes them, misspellings
// included, because they are stored in the save file, used as resource and scene names, message
// keys and analytics names.
//
// Grouping. The game's own enumerations live in the holder `TheEnumManager`. Enumerations owned
// by a class of a higher layer live in a holder named after that class with the suffix `Enums`
// (`TheUiManagerEnums`, `MainCode_GameplayEnums`, ...). The owner class derives from its holder,
//   class TheUiManager : public engine::Behaviour, public TheUiManagerEnums { ... };
// so `TheUiManager::POP_UP` and `TheUiManagerEnums::POP_UP` name the same type, and core code can
// use the enumeration before the owner exists. `TYPE` (of the timed-life component) stands alone.
//
// Text form. `ToString(value)` gives the name, `TryParse(text, value)` reads it back; both are
// driven by one table of names per enumeration (`EnumNames<E>`), indexed by value. The one name
// that is a C++ keyword, `not` of KIND_OF_ITEM_FOR_ZOMBIE, is the enumerator `not_` in code and
// "not" as text.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

// Only a scope for types, with no data of its own. Each enumeration here has a name table further
// down that lists the same names in the same order; a value added, removed or moved here needs the
// same change there, or ToString and TryParse pair names with the wrong values.
struct TheEnumManager {
  // One more than the value is the result LIST_STAR holds for a win: easy is 0 and is stored as 1,
  // nightmare is 2 and is stored as 3.
  enum class DIFFICUFT : std::int32_t { easy, normal, nightmare };

  // The numbers differ from ZombieBossEnums::Status, where walk is 0 and idie is 1, so the two
  // must not be cast into each other.
  enum class SOLDIER_STATUS : std::int32_t { idie, shooting, walk };

  // The number in a name is one above its value: zombie_1 is 0 and zombie_6 is 5. The last value,
  // boss_frog, is 13, which the count check of 14 at the end relies on.
  enum class ZOMBIE : std::int32_t {
    zombie_1,
    zombie_2,
    zombie_3,
    zombie_4,
    zombie_5,
    zombie_6,
    dog,
    // Spelled differently from spider_yellow; the name table repeats the spelling, and TryParse
    // accepts no other.
    spdier_blue,
    spider_yellow,
    ruoi,
    muoi,
    boss_mug,
    boss_soldier,
    boss_frog,
  };

  enum class ZOMBIE_STATUS : std::int32_t { moving, die, attack };

  enum class KIND_OF_ITEM_FOR_ZOMBIE : std::int32_t { not_, hat, weapon, shield };

  // NO_HAT is 0, so a value-initialised HAT_OF_ZOMBIE{} means no hat; the weapon and shield
  // enumerations below start with their empty choice too.
  enum class HAT_OF_ZOMBIE : std::int32_t {
    NO_HAT,
    Hat_Ong,
    Hat_MuBaoHiem,
    Hat_MuThep,
    Hat_MuPhot,
    Hat_MatNaGo,
    Hat_Viking,
  };

  enum class WEAPON_OF_ZOMBIE : std::int32_t {
    NO_WEAPON,
    // Begins with a small w, unlike the three names after it. The text lookup is case-sensitive,
    // so "Weapon_GayGo" would not be found.
    weapon_GayGo,
    Weapon_ChuyThep,
    Weapon_ChuyGo,
    Weapon_Cole,
  };

  enum class SHIELD_OF_ZOMBIE : std::int32_t { NO_SHIELD, shield_wood, shield_steel };

  // 21 values, from bullet at 0 to bullet_bezier_of_zombie at 20; the size of the name table is
  // checked against that number at compile time.
  enum class POOLING_OBJECT : std::int32_t {
    bullet,
    exploison_bullet,
    bullet_of_shotgun,
    bullet_of_bazoka,
    blood_of_zombie,
    zombie_blood_exploison,
    bullet_fire,
    smock_of_bazoka,
    main_exploison,
    support_grenade,
    support_freeze,
    support_bigbom,
    support_poison,
    effect_freeze,
    bullet_of_zombie,
    main_exploison_small,
    fire_of_enemies,
    remove_item,
    text_blood,
    freeze_range,
    bullet_bezier_of_zombie,
  };

  // The key of the gun records: ThePlayerData finds a WeData by it, and KeepInRange keeps only the
  // first record for each value. No count check covers its name table, so the two lists have to be
  // edited together.
  enum class WEAPON : std::int32_t {
    colt_python,
    shotgun,
    shotgun2barrel,
    fn_p90,
    ak47,
    m16,
    m134,
    firegun,
    bazoka,
    stun_gun,
  };

  // The value is one less than the number in the name: level_1 is 0 and level_7 is 6.
  enum class ITEM_LEVEL : std::int32_t {
    level_1,
    level_2,
    level_3,
    level_4,
    level_5,
    level_6,
    level_7,
  };

  enum class DEFENSE : std::int32_t { home, metal, thorn };

  // The bomb is big_bomb here but support_bigbom in POOLING_OBJECT and bigbom_damage25 in
  // KIND_OF_UPGRADE, so a name of one enumeration cannot be built from the text of another.
  enum class SUPPORT : std::int32_t { grenade, freeze, poison, big_bomb };

  // The key of the Updata records and of the upgrade catalogue, 20 values in all. The prefixes
  // posion_ and poision_ both occur, and each has to be typed as it stands to be found by name.
  enum class KIND_OF_UPGRADE : std::int32_t {
    freeze_time50,
    freeze_range25,
    posion_damage50,
    posion_range25,
    poision_time25,
    grenade_damage25,
    grenade_range25,
    bigbom_damage25,
    weapon_damage5,
    // Has an underscore before its number, which weapon_damage5 lacks.
    weapon_damage_10,
    home_defense25,
    home_defense15,
    metal_defense25,
    metal_defense15,
    thorn_defense25,
    thorn_defense15,
    zombie_all_speed10,
    zombie_infantry_speed20,
    zombie_airforce_speed20,
    zombie_damage20,
  };

  // Values run in blocks: 0 to 4 are the ads rewards, 5 to 16 the unlocks, 17 to 19 the victory
  // gems and 20 to 55 the check-in days. The position matters as well as the name, because
  // CheckInReward computes a value from a day number.
  enum class REWARD : std::int32_t {
    ads_free_gem,
    ads_gift_pack_1,
    ads_gift_pack_2,
    ads_gift_pack_3,
    ads_gift_pack_4,
    // The gun names in this block do not all match WEAPON: ar15 and glock have no enumerator of
    // that name there, so an unlock cannot be turned into a gun by cutting off the prefix.
    unlock_gun_shotgun,
    unlock_gun_ar15,
    unlock_gun_m16,
    unlock_gun_ak47,
    unlock_gun_glock,
    unlock_gun_double_shotgun,
    unlock_gun_electric,
    unlock_gun_firegun,
    unlock_gun_minigun,
    unlock_gun_bazoka,
    unlock_defense_metal,
    unlock_defense_thorn,
    // The three victory rewards follow the order of DIFFICUFT: easy is 17, normal 18 and nightmate
    // 19.
    victory_gem_easy,
    victory_gem_normal,
    victory_gem_nightmate,
    // Has to stay at value 20: CheckInReward adds 19 to the day, so day 1 gives 20, this entry,
    // and day 36 gives 55, the last one. A reward inserted above shifts the whole run, and the 19
    // would have to grow with it.
    check_in_d1_gem,
    check_in_d2_gem,
    check_in_d3_grenade,
    check_in_d4_gem,
    check_in_d5_freeze,
    check_in_d6_gem,
    check_in_d7_grenade,
    check_in_d8_bigbomb,
    check_in_d9_freeze,
    check_in_d10_gem,
    check_in_d11_bigbomb,
    check_in_d12_gem,
    check_in_d13_grenade,
    check_in_d14_freeze,
    check_in_d15_gem,
    check_in_d16_poison,
    check_in_d17_gem,
    check_in_d18_gem,
    check_in_d19_gem,
    check_in_d20_grenade,
    check_in_d21_freeze,
    check_in_d22_gem,
    check_in_d23_grenade,
    check_in_d24_gem,
    check_in_d25_gem,
    check_in_d26_freeze,
    check_in_d27_poison,
    check_in_d28_gem,
    check_in_d29_grenade,
    check_in_d30_gem,
    check_in_d31_bigbomb,
    check_in_d32_grenade,
    check_in_d33_gem,
    check_in_d34_gem,
    check_in_d35_poison,
    check_in_d36_gem,
  };

  // The check-in reward of calendar day `day` (1-based): the check-in run follows the 19 earlier
  // rewards directly.
  static constexpr REWARD CheckInReward(int day) { return static_cast<REWARD>(19 + day); }
  // Equals the number of check_in_d entries in REWARD. ThePlayerData counts claimed days from 0
  // while CheckInReward counts from 1, so the last claim leaves iCurrentDay at 35 and belongs to
  // day 36.
  static constexpr int kCheckInDays = 36;
};

// Some names, such as pause, victory and gameover, also occur in POP_UP with other numbers; as
// scoped enumerations the two do not convert into each other without a cast.
struct MainCode_GameplayEnums {
  enum class GAME_STATUS : std::int32_t { loading, playing, pause, victory, gameover, resume };
  enum class INPUT_TYPE : std::int32_t { shooting, using_support };
};

struct TheUiManagerEnums {
  // The argument of the OnShowPopup and OnHidePopup events, which tells a listener which popup is
  // meant.
  enum class POP_UP : std::int32_t {
    setting,
    pause,
    note,
    about_us,
    shop,
    victory,
    gameover,
    rate,
    video_reward,
    loading,
    reward,
    check_in,
  };
  // The text form serves as the scene's name, so renaming an enumerator and its table entry also
  // changes which scene is asked for.
  enum class SCENE : std::int32_t { Menu, Gameplay, Weapon, LevelSelection, Upgrade };
};

struct TheSoundManagerEnums {
  // 45 values: the ui_ sounds take 0 to 8, and the sfx_ sounds start at 9 with sfx_gun_glock.
  enum class SOUND : std::int32_t {
    ui_click_next,
    ui_click_back,
    ui_purchase,
    ui_victory,
    ui_game_over,
    ui_wood_board,
    ui_upgrade,
    ui_equiped,
    ui_cannot,
    sfx_gun_glock,
    sfx_gun_ak,
    sfx_gun_ar15,
    sfx_gun_bazoka,
    sfx_gun_firegun,
    sfx_gun_gunmachine,
    sfx_gun_electric,
    sfx_gun_shotgun,
    sfx_gun_m16,
    sfx_reload,
    // The boss sound is 19 and the numbered ones follow it, so sfx_zombie_gruzz_1 is 20 and
    // sfx_zombie_gruzz_5 is 24; a new entry between them would break that run.
    sfx_zombie_gruzz_boss,
    sfx_zombie_gruzz_1,
    sfx_zombie_gruzz_2,
    sfx_zombie_gruzz_3,
    sfx_zombie_gruzz_4,
    sfx_zombie_gruzz_5,
    sfx_zom_attack_1,
    sfx_zom_attack_2,
    sfx_zom_attack_3,
    sfx_zom_attack_4,
    sfx_zom_attack_5,
    sfx_drum,
    sfx_zombie_ruoi_shot,
    sfx_zom_bullet_explosion,
    sfx_boss_shot_bullet,
    sfx_boss_shot_fire,
    sfx_boss_shot_stone,
    sfx_throw_big_bomb,
    sfx_throw,
    sfx_explosion_grenade,
    sfx_explosion_bigbomb,
    sfx_explosion_freeze,
    sfx_break,
    // These three names have no underscore before the number, unlike the gruzz and attack sounds,
    // so text put together from a prefix and a number must leave it out.
    sfx_zombie_die1,
    sfx_zombie_die2,
    sfx_zombie_die3,
  };
};

struct TheDataManagerEnums {
  // TheDataManager inherits this holder and starts with eMode at Release.
  enum class MODE : std::int32_t { Release, Debug };
};

struct TheAdsManagerEnums {
  // Null is an ordinary enumerator with value 0 and the text "Null", not a null pointer. It moves
  // the gifts up, so gift_1 is 2 and gift_4 is 5.
  enum class REWARED_VIDEO : std::int32_t { Null, free_gem, gift_1, gift_2, gift_3, gift_4, x2Gem };
};

struct TheTutorialManagerEnums {
  // The argument of TheDataManager::TutorialUnfinished, which answers false for every value while
  // no tutorial hook is installed.
  enum class TUTORIAL : std::int32_t {
    none,
    check_in,
    level_selection,
    gameplay,
    weapon,
    // Written fn90, whereas the WEAPON enumerator is fn_p90.
    equip_fn90,
  };
};

// How a gem pack of the shop is earned (this game sells nothing).
struct ShopEnums {
  // The table gives this type the name "Shop.WAY", so a message shows the owner as well.
  enum class WAY : std::int32_t {
    free_gem,     // a rewarded video, when one is ready
    video_gifts,  // the four video gifts of the run
    check_in,     // the daily calendar
    battles,      // victory gems, doubled by a video
  };
};

struct NoteEnums {
  // no_enought_star is also the beginning of no_enought_star_to_upgrade; the lookup compares whole
  // names, so the shorter one never matches the longer.
  enum class NOTE : std::int32_t {
    no_gem,
    reset_game,
    no_enought_star,
    no_enought_star_to_upgrade,
  };
};

struct RateEnums {
  enum class TYLE : std::int32_t {
    EnjoyingThisGame,
    WouldYouMindGivingUsSomeFeedback,
    HowAboutARating,
  };
};

struct LoadingEnums {
  // The second name is face_out, not a counterpart spelled like fade_in; code and text both use
  // it.
  enum class FADE : std::int32_t { fade_in, face_out };
};

struct BoardEnums {
  // Shares its short name with the free enumeration TYPE further down. The holder keeps the types
  // apart in code, and the type name "Board.TYPE" does so in messages.
  enum class TYPE : std::int32_t { gem };
};

struct EffectCameraEnums {
  // A separate type from ITEM_LEVEL although the names level_1 to level_6 are the same; it has no
  // level_7, so that text parses as an ITEM_LEVEL but not as this.
  enum class LEVEL : std::int32_t { level_1, level_2, level_3, level_4, level_5, level_6 };
};

struct ZombieBossEnums {
  enum class Status : std::int32_t { walk, idie, attack };
};

struct MainCode_WeaponEnums {
  enum class PANEL : std::int32_t { weapon, defense, exploisives };
};

struct TheAnalyticsManagerEnums {
  // The names double as analytics names, so a changed spelling would show up as a different
  // property there.
  enum class USER_PROPERTIES : std::int32_t {
    BUY_WEAPON,
    BUY_SUPPORT,
    BUY_DEFENSE,
    USED_WEAPON,
    USED_SUPPORT,
    CLICK_BUTTON,
    WATCH_ADS,
    START_LEVEL,
    GAMEOVER,
    VICTORY,
  };
};

// What a timed-life object does when its time is up.
enum class TYPE : std::int32_t { Destroy, Active };

// ---------------------------------------------------------------------------------------------
// Text form

// The names of E's values, indexed by value. Specialised below for every enumeration.
template <class E>
struct EnumNames;

// The primary EnumNames is only declared, so naming its member fails for an enumeration without a
// table. The concept turns that into an unmet constraint at the call instead of an error deep
// inside the helpers.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumNames<E>::names;
};

template <NamedEnum E>
constexpr std::span<const std::string_view> NamesOf() {
  // Tables of different lengths are different array types; the span gives them one type, which
  // lets FindEnumName be an ordinary function. The arrays are static, so the span never dangles.
  return EnumNames<E>::names;
}

// Number of values of E.
template <NamedEnum E>
constexpr int EnumCount() {
  // The length of the name table, not of the enumeration, which C++ cannot count; the two agree
  // only as long as the table is complete.
  return static_cast<int>(EnumNames<E>::names.size());
}

// The name of a value; empty for a number outside the enumeration.
template <NamedEnum E>
constexpr std::string_view ToString(E value) {
  // The signed cast keeps a negative number negative, so the lower bound test below can reject it.
  // For DEFENSE, with three names, 2 gives "thorn", while 3 and -1 give an empty view.
  const auto index = static_cast<std::int32_t>(value);
  const auto names = NamesOf<E>();
  return index >= 0 && index < static_cast<std::int32_t>(names.size()) ? names[index]
                                                                       : std::string_view{};
}

// Index of `text` among `names`, or -1. Names are compared exactly (case and spelling).
int FindEnumName(std::span<const std::string_view> names, std::string_view text);

// Reads a value from its exact name; leaves `value` untouched and answers false otherwise.
template <NamedEnum E>
bool TryParse(std::string_view text, E& value) {
  // The index found is the value itself because tables are in enumerator order: "thorn" is at
  // index 2 of DEFENSE, and 2 is DEFENSE::thorn.
  const int index = FindEnumName(NamesOf<E>(), text);
  // Returning before the assignment lets a caller put a default into value first and keep it when
  // the text is unknown.
  if (index < 0) return false;
  value = static_cast<E>(index);
  return true;
}

// Name of the enumeration itself, for messages ("unknown WEAPON name 'ak74'").
template <NamedEnum E>
constexpr std::string_view EnumTypeName() {
  return EnumNames<E>::type_name;
}

// Makes the EnumNames specialisation for one enumeration. The type name is passed separately
// because turning Enum into text would include the holder, as in "TheEnumManager::DIFFICUFT".
// std::to_array takes the length from the list, so a forgotten name gives a shorter table, not an
// empty entry. Each use has to stand at namespace scope, ahead of the first code that needs that
// table.
#define HOLDLINE_ENUM_NAMES(Enum, TypeName, ...)                                  \
  template <>                                                                     \
  struct EnumNames<Enum> {                                                        \
    static constexpr std::string_view type_name = TypeName;                       \
    static constexpr auto names = std::to_array<std::string_view>({__VA_ARGS__}); \
  }

HOLDLINE_ENUM_NAMES(TheEnumManager::DIFFICUFT, "DIFFICUFT", "easy", "normal", "nightmare");
HOLDLINE_ENUM_NAMES(TheEnumManager::SOLDIER_STATUS, "SOLDIER_STATUS", "idie", "shooting", "walk");
HOLDLINE_ENUM_NAMES(TheEnumManager::ZOMBIE, "ZOMBIE", "zombie_1", "zombie_2", "zombie_3",
                    "zombie_4", "zombie_5", "zombie_6", "dog", "spdier_blue", "spider_yellow",
                    "ruoi", "muoi", "boss_mug", "boss_soldier", "boss_frog");
HOLDLINE_ENUM_NAMES(TheEnumManager::ZOMBIE_STATUS, "ZOMBIE_STATUS", "moving", "die", "attack");
// The only table whose text differs from the code: value 0 is not_ in C++ and "not" here.
HOLDLINE_ENUM_NAMES(TheEnumManager::KIND_OF_ITEM_FOR_ZOMBIE, "KIND_OF_ITEM_FOR_ZOMBIE", "not",
                    "hat", "weapon", "shield");
HOLDLINE_ENUM_NAMES(TheEnumManager::HAT_OF_ZOMBIE, "HAT_OF_ZOMBIE", "NO_HAT", "Hat_Ong",
                    "Hat_MuBaoHiem", "Hat_MuThep", "Hat_MuPhot", "Hat_MatNaGo", "Hat_Viking");
HOLDLINE_ENUM_NAMES(TheEnumManager::WEAPON_OF_ZOMBIE, "WEAPON_OF_ZOMBIE", "NO_WEAPON",
                    "weapon_GayGo", "Weapon_ChuyThep", "Weapon_ChuyGo", "Weapon_Cole");
HOLDLINE_ENUM_NAMES(TheEnumManager::SHIELD_OF_ZOMBIE, "SHIELD_OF_ZOMBIE", "NO_SHIELD",
                    "shield_wood", "shield_steel");
HOLDLINE_ENUM_NAMES(TheEnumManager::POOLING_OBJECT, "POOLING_OBJECT", "bullet", "exploison_bullet",
                    "bullet_of_shotgun", "bullet_of_bazoka", "blood_of_zombie",
                    "zombie_blood_exploison", "bullet_fire", "smock_of_bazoka", "main_exploison",
                    "support_grenade", "support_freeze", "support_bigbom", "support_poison",
                    "effect_freeze", "bullet_of_zombie", "main_exploison_small", "fire_of_enemies",
                    "remove_item", "text_blood", "freeze_range", "bullet_bezier_of_zombie");
HOLDLINE_ENUM_NAMES(TheEnumManager::WEAPON, "WEAPON", "colt_python", "shotgun", "shotgun2barrel",
                    "fn_p90", "ak47", "m16", "m134", "firegun", "bazoka", "stun_gun");
HOLDLINE_ENUM_NAMES(TheEnumManager::ITEM_LEVEL, "ITEM_LEVEL", "level_1", "level_2", "level_3",
                    "level_4", "level_5", "level_6", "level_7");
HOLDLINE_ENUM_NAMES(TheEnumManager::DEFENSE, "DEFENSE", "home", "metal", "thorn");
HOLDLINE_ENUM_NAMES(TheEnumManager::SUPPORT, "SUPPORT", "grenade", "freeze", "poison", "big_bomb");
HOLDLINE_ENUM_NAMES(TheEnumManager::KIND_OF_UPGRADE, "KIND_OF_UPGRADE", "freeze_time50",
                    "freeze_range25", "posion_damage50", "posion_range25", "poision_time25",
                    "grenade_damage25", "grenade_range25", "bigbom_damage25", "weapon_damage5",
                    "weapon_damage_10", "home_defense25", "home_defense15", "metal_defense25",
                    "metal_defense15", "thorn_defense25", "thorn_defense15", "zombie_all_speed10",
                    "zombie_infantry_speed20", "zombie_airforce_speed20", "zombie_damage20");
// Order counts twice here: ToString reads this table by value, and the values of the check-in
// names are computed by CheckInReward.
HOLDLINE_ENUM_NAMES(
    TheEnumManager::REWARD, "REWARD", "ads_free_gem", "ads_gift_pack_1", "ads_gift_pack_2",
    "ads_gift_pack_3", "ads_gift_pack_4", "unlock_gun_shotgun", "unlock_gun_ar15", "unlock_gun_m16",
    "unlock_gun_ak47", "unlock_gun_glock", "unlock_gun_double_shotgun", "unlock_gun_electric",
    "unlock_gun_firegun", "unlock_gun_minigun", "unlock_gun_bazoka", "unlock_defense_metal",
    "unlock_defense_thorn", "victory_gem_easy", "victory_gem_normal", "victory_gem_nightmate",
    "check_in_d1_gem", "check_in_d2_gem", "check_in_d3_grenade", "check_in_d4_gem",
    "check_in_d5_freeze", "check_in_d6_gem", "check_in_d7_grenade", "check_in_d8_bigbomb",
    "check_in_d9_freeze", "check_in_d10_gem", "check_in_d11_bigbomb", "check_in_d12_gem",
    "check_in_d13_grenade", "check_in_d14_freeze", "check_in_d15_gem", "check_in_d16_poison",
    "check_in_d17_gem", "check_in_d18_gem", "check_in_d19_gem", "check_in_d20_grenade",
    "check_in_d21_freeze", "check_in_d22_gem", "check_in_d23_grenade", "check_in_d24_gem",
    "check_in_d25_gem", "check_in_d26_freeze", "check_in_d27_poison", "check_in_d28_gem",
    "check_in_d29_grenade", "check_in_d30_gem", "check_in_d31_bigbomb", "check_in_d32_grenade",
    "check_in_d33_gem", "check_in_d34_gem", "check_in_d35_poison", "check_in_d36_gem");
HOLDLINE_ENUM_NAMES(MainCode_GameplayEnums::GAME_STATUS, "GAME_STATUS", "loading", "playing",
                    "pause", "victory", "gameover", "resume");
HOLDLINE_ENUM_NAMES(MainCode_GameplayEnums::INPUT_TYPE, "INPUT_TYPE", "shooting", "using_support");
HOLDLINE_ENUM_NAMES(TheUiManagerEnums::POP_UP, "POP_UP", "setting", "pause", "note", "about_us",
                    "shop", "victory", "gameover", "rate", "video_reward", "loading", "reward",
                    "check_in");
HOLDLINE_ENUM_NAMES(TheUiManagerEnums::SCENE, "SCENE", "Menu", "Gameplay", "Weapon",
                    "LevelSelection", "Upgrade");
HOLDLINE_ENUM_NAMES(TheSoundManagerEnums::SOUND, "SOUND", "ui_click_next", "ui_click_back",
                    "ui_purchase", "ui_victory", "ui_game_over", "ui_wood_board", "ui_upgrade",
                    "ui_equiped", "ui_cannot", "sfx_gun_glock", "sfx_gun_ak", "sfx_gun_ar15",
                    "sfx_gun_bazoka", "sfx_gun_firegun", "sfx_gun_gunmachine", "sfx_gun_electric",
                    "sfx_gun_shotgun", "sfx_gun_m16", "sfx_reload", "sfx_zombie_gruzz_boss",
                    "sfx_zombie_gruzz_1", "sfx_zombie_gruzz_2", "sfx_zombie_gruzz_3",
                    "sfx_zombie_gruzz_4", "sfx_zombie_gruzz_5", "sfx_zom_attack_1",
                    "sfx_zom_attack_2", "sfx_zom_attack_3", "sfx_zom_attack_4", "sfx_zom_attack_5",
                    "sfx_drum", "sfx_zombie_ruoi_shot", "sfx_zom_bullet_explosion",
                    "sfx_boss_shot_bullet", "sfx_boss_shot_fire", "sfx_boss_shot_stone",
                    "sfx_throw_big_bomb", "sfx_throw", "sfx_explosion_grenade",
                    "sfx_explosion_bigbomb", "sfx_explosion_freeze", "sfx_break", "sfx_zombie_die1",
                    "sfx_zombie_die2", "sfx_zombie_die3");
HOLDLINE_ENUM_NAMES(TheDataManagerEnums::MODE, "MODE", "Release", "Debug");
HOLDLINE_ENUM_NAMES(TheAdsManagerEnums::REWARED_VIDEO, "REWARED_VIDEO", "Null", "free_gem",
                    "gift_1", "gift_2", "gift_3", "gift_4", "x2Gem");
HOLDLINE_ENUM_NAMES(TheTutorialManagerEnums::TUTORIAL, "TUTORIAL", "none", "check_in",
                    "level_selection", "gameplay", "weapon", "equip_fn90");
HOLDLINE_ENUM_NAMES(ShopEnums::WAY, "Shop.WAY", "free_gem", "video_gifts", "check_in", "battles");
HOLDLINE_ENUM_NAMES(NoteEnums::NOTE, "NOTE", "no_gem", "reset_game", "no_enought_star",
                    "no_enought_star_to_upgrade");
HOLDLINE_ENUM_NAMES(RateEnums::TYLE, "TYLE", "EnjoyingThisGame", "WouldYouMindGivingUsSomeFeedback",
                    "HowAboutARating");
HOLDLINE_ENUM_NAMES(LoadingEnums::FADE, "FADE", "fade_in", "face_out");
HOLDLINE_ENUM_NAMES(BoardEnums::TYPE, "Board.TYPE", "gem");
HOLDLINE_ENUM_NAMES(EffectCameraEnums::LEVEL, "LEVEL", "level_1", "level_2", "level_3", "level_4",
                    "level_5", "level_6");
HOLDLINE_ENUM_NAMES(ZombieBossEnums::Status, "Status", "walk", "idie", "attack");
HOLDLINE_ENUM_NAMES(MainCode_WeaponEnums::PANEL, "PANEL", "weapon", "defense", "exploisives");
HOLDLINE_ENUM_NAMES(TheAnalyticsManagerEnums::USER_PROPERTIES, "USER_PROPERTIES", "BUY_WEAPON",
                    "BUY_SUPPORT", "BUY_DEFENSE", "USED_WEAPON", "USED_SUPPORT", "CLICK_BUTTON",
                    "WATCH_ADS", "START_LEVEL", "GAMEOVER", "VICTORY");
// The free enumeration has no holder, so it is named here without a qualifier.
HOLDLINE_ENUM_NAMES(TYPE, "TYPE", "Destroy", "Active");

#undef HOLDLINE_ENUM_NAMES

// The tables must cover each enumeration exactly: its last value is the last name.
static_assert(EnumCount<TheEnumManager::ZOMBIE>() == 14);
// A count catches a missing or an extra name, but two swapped names leave it unchanged, so the
// order itself has to be kept by hand.
static_assert(EnumCount<TheEnumManager::POOLING_OBJECT>() == 21);
static_assert(EnumCount<TheEnumManager::KIND_OF_UPGRADE>() == 20);
// 20 rewards ahead of the check-in run plus the 36 check-in days make 56.
static_assert(EnumCount<TheEnumManager::REWARD>() == 56);
static_assert(EnumCount<TheSoundManagerEnums::SOUND>() == 45);
// Ties the two lists together at the far end: the last enumerator has to reach the entry with its
// own name. If a value were added in the enumeration alone, it would move to 56, past the table,
// and ToString would give an empty view.
static_assert(ToString(TheEnumManager::REWARD::check_in_d36_gem) == "check_in_d36_gem");
static_assert(ToString(TheSoundManagerEnums::SOUND::sfx_zombie_die3) == "sfx_zombie_die3");

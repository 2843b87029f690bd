/*
 * Pins the format of the save file and the rules for reading it back. One fixed record, its XML
 * and its encrypted text are compared in both directions, and a record with unusual values goes
 * through a round trip. Tables of XML texts then say what the parser accepts and how it names what
 * it refuses. The last tests work on files: ReadSaveFile tells missing, unreadable and readable
 * apart and, unlike the decoding functions, also brings values into range and lists what it
 * corrected.
 */
#include "core/save_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/save_crypto.h"
#include "core/save_xml.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;
using DEFENSE = TheEnumManager::DEFENSE;
using ITEM_LEVEL = TheEnumManager::ITEM_LEVEL;
using KIND_OF_UPGRADE = TheEnumManager::KIND_OF_UPGRADE;
using SUPPORT = TheEnumManager::SUPPORT;
using WEAPON = TheEnumManager::WEAPON;

constexpr std::string_view kKey = TheEncryptionManager::kDefaultKey;

// A player record and its file, the file made from the XML text below with the openssl
// command-line tool, so the three layers are checked against an outside implementation.
ThePlayerData FixtureRecord() {
  ThePlayerData data;
  data.CURRENT_DIFFICUFT = TheEnumManager::DIFFICUFT::nightmare;
  data.iCurrentLevel = 3;
  data.iGem = 1234;
  data.LIST_STAR = {3, 2, 1};
  // The -1 rounds pass unchanged through encoding and decoding, but ReadSaveFile raises them to 0,
  // which the tests on files have to allow for.
  data.LIST_WEAPON = {{WEAPON::shotgun, ITEM_LEVEL::level_3, true, true, -1, 0, true}};
  // The order of the flags differs from a weapon's: default, unlocked, equipped here, but unlocked
  // and equipped first for a weapon, with its default flag last.
  data.LIST_DEFENSE = {{DEFENSE::thorn, ITEM_LEVEL::level_7, false, true, false}};
  data.LIST_UPGRADE = {{KIND_OF_UPGRADE::poision_time25, true}};
  data.iCurrentDay = 4;
  data.iCheckInDay = 9;
  data.iCheckInMonth = 3;
  data.iCheckInYear = 2026;
  return data;
}

// Compared byte by byte, so the two-space indentation, the space in "<LIST_SUPPORT />" and the
// final line break are all part of the format. A change here also calls for a new kFixtureFile,
// which is this text encrypted.
constexpr std::string_view kFixtureXml = R"(<?xml version="1.0" encoding="utf-8"?>
<ThePlayerData xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <CURRENT_DIFFICUFT>nightmare</CURRENT_DIFFICUFT>
  <bFirstGame>false</bFirstGame>
  <iCurrentLevel>3</iCurrentLevel>
  <iGem>1234</iGem>
  <LIST_STAR>
    <int>3</int>
    <int>2</int>
    <int>1</int>
  </LIST_STAR>
  <LIST_WEAPON>
    <WeData>
      <eWeapon>shotgun</eWeapon>
      <eLevel>level_3</eLevel>
      <bUnlocked>true</bUnlocked>
      <bEquiped>true</bEquiped>
      <iCurrentAmmo>-1</iCurrentAmmo>
      <iCurrentAmmoInMagazin>0</iCurrentAmmoInMagazin>
      <bIsDefaultGun>true</bIsDefaultGun>
    </WeData>
  </LIST_WEAPON>
  <LIST_DEFENSE>
    <DeData>
      <eDefense>thorn</eDefense>
      <eLevel>level_7</eLevel>
      <bDefault>false</bDefault>
      <bUnlocked>true</bUnlocked>
      <bEquiped>false</bEquiped>
    </DeData>
  </LIST_DEFENSE>
  <LIST_UPGRADE>
    <Updata>
      <eUpgrade>poision_time25</eUpgrade>
      <bEquiped>true</bEquiped>
    </Updata>
  </LIST_UPGRADE>
  <LIST_SUPPORT />
  <iCurrentDay>4</iCurrentDay>
  <iCheckInDay>9</iCheckInDay>
  <iCheckInMonth>3</iCheckInMonth>
  <iCheckInYear>2026</iCheckInYear>
</ThePlayerData>
)";

// The compiler joins these pieces into one text without breaks, which is also how the file is
// written: the decoder refuses line breaks.
constexpr std::string_view kFixtureFile =
    "V4lncV7CeWaRfvDOzIOcmXRH9UPtRrCleneFdAE7KBtoKqFk5DxyJMQSUr28q1V3kBrlkKdYIQnBLnOH5nP9vo5+np"
    "40NcVg0SUHBovZ+XGe7a5sSKx17RB0/NUT3ejO3iBZ99Rm8ohrZ++T+Pl6o1TLRxGyM+7/TZ6M+c9Y9IWshC9hzOcu"
    "NDr4/sMCENhaisOIAg0RfuLf4QDz2OTYu5M7VK8mPXXQFvIyNJUmR3fUAoOckA8NiCrYxALK9HLoFkR912O9l0h9DP"
    "qzMJ8PLhwb31+3DvdhWrTi8n+mhJfzrINNc9u0edHvoavRHP0lMThb6nHj5C7u+G51DauEdZSZWGup+rDmpzYrjf0/"
    "RPTqcvxr7RqDvxKbJH6mUfdySISRFyc45EYnpDW/dh5cnohgAs42QkcVo43RkBs+nBIjHdAxRVVcz5aANv1ICT+EzN"
    "Rt8bZbVvD9yOVvmq8xZ3K7E/xy0eTeAdpmSzcBDNqDp/jD53pMlrSAaez5Q5kUsGMdxhQHFWaRQDXONr9B+NZi6t/j"
    "qn2+keuw/W/KNNG5cS6S6vNPJ2gGbini8WC3MWXxLT/TQ/SCz+/daVVsEwSOuIagsKR4AbTeR902Kv2CmNbycPhUjp"
    "Eu2T8HyhYqJBbodeyFSCGZfd/gFliuJfF8HmA0VJgp3ij33Jp4b0q44dcayOmVg2UAoBIyeCwqTrP/6uU8fbB3dhAp"
    "qux8gocCsjBG0rLhNCsDz0DThiKTTBDCad8kMlGKU+ApT+0mukJeQ5dTg5FLrfzmEgTAvwYaJQnUgZz9DGnY5BHAd1"
    "VMf+/Jqvg3PkvALQ0at1fqD/EppO/xSzeTc+kYzHWv9zbzt4G5RGt/jwlabKR/qEQMjTuMWZyt/RzzkilmFLVngF79"
    "LV9QhT/RKbDZeihD90Y4GWKG+nbCaEhZmfM27Ff/acHY4ijtwJ/NhDFHsPAr2gulKfbItIiAVNpfbEV94jrm9N++uv"
    "vKLqf85IE4eE156rIHnduIrysQHSHuXofpdIPv4LuNU4KCkOlbrOK3xRhX0U8Rsh/4vM/NjQFVOFTqhdb8aPKI/KKh"
    "ImoH+Bs7RG7R0JYJkBlGvPY9eOyMCrKtWumSl5lAoF6UswH7DEqQXckpNfwDpVfT/GP3/7n4wl3bEdZO7jpqoI4lm7"
    "lSdN9XhKY5ry/4cwhHlCCMt1Ts1aCrHnudTInN7AmWj6QGotsAaT0gE/6Crs28MyQyODwVSeF0t0zkBsBVlf4QN/Gu"
    "aY2Ix/ot0dgaEHNo0uKiU+jd/qVMVgbOiavnpJnSUt3Ccf7QgvnX4VlVj17R1Jhw+87zlM8rQ8ZJpwn+9QNBuOHXGs"
    "jplYNlAKASMngsKhQ/A8FiRS/mnu9donZGmHBaNnRqNrEyQtFWOyQLZQyPitAqU+dCJvd5AfmubvJdExJA+UG07zXi"
    "5/bZjhbyqfdOB3qYsA+xf+RnlNLimIV5kRoY27wzsGvpjmd1Wf+0wJtU4NRr5lRHYUFVqytg7eDtp3nGL4S4IgQxyv"
    "3pyEyrjKk0HyZjYtRHfObM8SHO1SKEc9LnRjLglJ99PUU9hWZcEShThCfRiugj7zZ4UoikZ/yeT/r10CYZVy5lMMy6"
    "a9xpAYirndI919mh044wxEQ=";

// The XML is compared first, so a failure tells its layer: if only the second line fails, the
// fault lies in the encryption or the Base64. Comparing cipher texts works because ECB gives the
// same output for the same text and key.
TEST(SaveFile, WritesExactlyTheThreeLayers) {
  EXPECT_EQ(PlayerDataToXml(FixtureRecord()), kFixtureXml);
  EXPECT_EQ(EncodeSaveFile(FixtureRecord(), kKey), kFixtureFile);
}

TEST(SaveFile, ReadsAFileOfTheThreeLayers) {
  std::string error;
  // DecodeSaveFileText stops after decryption and returns the XML, while DecodeSaveFile goes on to
  // parse it into a record.
  EXPECT_EQ(DecodeSaveFileText(kFixtureFile, kKey, error), kFixtureXml);
  EXPECT_EQ(DecodeSaveFile(kFixtureFile, kKey, error), FixtureRecord()) << error;
}

// Every field away from its new-game value, every name of the saved enumerations.
ThePlayerData RichRecord() {
  ThePlayerData data;
  data.CURRENT_DIFFICUFT = TheEnumManager::DIFFICUFT::normal;
  data.bFirstGame = true;
  data.iCurrentLevel = 44;
  // The largest int, which lies above kMostOfACount. It survives the round trip only because
  // decoding changes no values; ReadSaveFile would lower it.
  data.iGem = 2147483647;
  data.LIST_STAR = {1, 3, 2, 0, -1};
  for (int i = 0; i < EnumCount<WEAPON>(); ++i) {
    // The level repeats after seven guns and the flags follow different patterns, so two swapped
    // fields show up. The rounds start at -5 for the first gun, which takes a negative number
    // through the text as well.
    data.LIST_WEAPON.push_back({static_cast<WEAPON>(i), static_cast<ITEM_LEVEL>(i % 7), i % 2 == 0,
                                i % 3 == 0, 10 * i - 5, i, i == 1});
  }
  // Counts down, so the list is not in the order of the enumeration, and a reader that sorted or
  // indexed by kind would fail.
  for (int i = EnumCount<DEFENSE>() - 1; i >= 0; --i) {
    data.LIST_DEFENSE.push_back(
        {static_cast<DEFENSE>(i), static_cast<ITEM_LEVEL>(6 - i), i == 0, true, i != 1});
  }
  for (int i = 0; i < EnumCount<KIND_OF_UPGRADE>(); ++i) {
    data.LIST_UPGRADE.push_back({static_cast<KIND_OF_UPGRADE>(i), i % 4 == 1});
  }
  for (int i = 0; i < EnumCount<SUPPORT>(); ++i) {
    data.LIST_SUPPORT.push_back({static_cast<SUPPORT>(i), 3 * i});
  }
  data.iCurrentDay = 35;
  data.iCheckInDay = 31;
  data.iCheckInMonth = 12;
  // The smallest int. It is written as a subtraction because 2147483648 does not fit an int before
  // the minus sign is applied.
  data.iCheckInYear = -2147483647 - 1;
  return data;
}

TEST(SaveFile, RoundTripsEveryFieldInOrder) {
  // The new game covers the empty lists and the rich record the filled ones. Both are compared as
  // a whole, so the order of the list entries counts too.
  for (const ThePlayerData& data : {ThePlayerData(), RichRecord()}) {
    std::string error;
    EXPECT_EQ(DecodeSaveFile(EncodeSaveFile(data, kKey), kKey, error), data) << error;
  }
}

TEST(SaveFile, ANewGameWritesEmptyListsAsEmptyElements) {
  const std::string xml = PlayerDataToXml(ThePlayerData());
  EXPECT_TRUE(xml.starts_with("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ThePlayerData "));
  // An empty list is still written, as a closed element, and is not left out.
  EXPECT_NE(xml.find("\n  <LIST_STAR />\n"), std::string::npos);
  EXPECT_NE(xml.find("\n  <LIST_SUPPORT />\n"), std::string::npos);
  EXPECT_NE(xml.find("\n  <iCurrentDay>-1</iCurrentDay>\n"), std::string::npos);
}

struct ReadableCase {
  const char* name;
  std::string xml;
  ThePlayerData expected;
};

// Builds the expected record from a new game plus the given change, so a row states only what its
// XML sets and the rest is checked to be untouched.
ThePlayerData NewGameWith(void (*change)(ThePlayerData&)) {
  ThePlayerData data;
  change(data);
  return data;
}

class ReadableXmlTest : public testing::TestWithParam<ReadableCase> {};

TEST_P(ReadableXmlTest, IsRead) {
  std::string error;
  EXPECT_EQ(PlayerDataFromXml(GetParam().xml, error), GetParam().expected) << error;
}

// A support record without its kind reads as grenade, the initial value of that field. In the row
// with unknown elements the "<long>" inside the star list is passed over, so only the 1 remains.
// The last row takes forms that XML Schema allows: "+0012" is 12 and "1" is true.
INSTANTIATE_TEST_SUITE_P(
    SaveFile, ReadableXmlTest,
    testing::Values(
        ReadableCase{"ByteOrderMark", "\xEF\xBB\xBF" + std::string(kFixtureXml), FixtureRecord()},
        ReadableCase{"NoDeclarationNoIndentationNoNamespaces",
                     "<ThePlayerData><iGem>7</iGem><LIST_STAR><int>2</int></LIST_STAR>"
                     "</ThePlayerData>",
                     NewGameWith([](ThePlayerData& d) {
                       d.iGem = 7;
                       d.LIST_STAR = {2};
                     })},
        ReadableCase{"TabsAndLineBreaksAroundValues",
                     "<ThePlayerData>\n\t<iGem>\n\t\t42\n\t</iGem>\r\n\t<bFirstGame> true "
                     "</bFirstGame>\n\t<CURRENT_DIFFICUFT>\n normal\n</CURRENT_DIFFICUFT>\n"
                     "</ThePlayerData>",
                     NewGameWith([](ThePlayerData& d) {
                       d.iGem = 42;
                       d.bFirstGame = true;
                       d.CURRENT_DIFFICUFT = TheEnumManager::DIFFICUFT::normal;
                     })},
        // Missing elements keep their new-game values: no iCurrentDay reads as -1.
        ReadableCase{"MissingElementsKeepNewGameValues", "<ThePlayerData/>", ThePlayerData()},
        ReadableCase{"MissingFieldOfAStateRecord",
                     "<ThePlayerData><LIST_SUPPORT><SuData><iCurrentValue>4</iCurrentValue>"
                     "</SuData></LIST_SUPPORT></ThePlayerData>",
                     NewGameWith([](ThePlayerData& d) {
                       d.LIST_SUPPORT = {{SUPPORT::grenade, 4}};
                     })},
        ReadableCase{"UnknownElementsAreIgnored",
                     "<ThePlayerData><iFuture>1</iFuture><iGem>5</iGem><LIST_STAR><long>9</long>"
                     "<int>1</int></LIST_STAR></ThePlayerData>",
                     NewGameWith([](ThePlayerData& d) {
                       d.iGem = 5;
                       d.LIST_STAR = {1};
                     })},
        ReadableCase{"SchemaNumbersAndBooleans",
                     "<ThePlayerData><iGem>+0012</iGem><bFirstGame>1</bFirstGame></ThePlayerData>",
                     NewGameWith([](ThePlayerData& d) {
                       d.iGem = 12;
                       d.bFirstGame = true;
                     })}),
    [](const auto& info) { return info.param.name; });

struct UnreadableCase {
  const char* name;
  std::string xml;
  // Part of the path to the bad element, as the parser reports it. Entries of a list are counted
  // from zero, so "WeData[1]" is the second gun.
  std::string errorMentions;
};

class UnreadableXmlTest : public testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableXmlTest, IsRejectedNamingTheElement) {
  std::string error;
  // One bad value refuses the whole text: no half-filled record comes back, even when earlier
  // elements were good.
  EXPECT_EQ(PlayerDataFromXml(GetParam().xml, error), std::nullopt);
  EXPECT_NE(error.find(GetParam().errorMentions), std::string::npos) << error;
}

// Missing elements are fine, but one that is present must hold a proper value: an empty "<iGem>"
// is refused and not read as 0. The number 2147483648 is one more than an int can hold, so it is
// refused and not wrapped or lowered.
INSTANTIATE_TEST_SUITE_P(
    SaveFile, UnreadableXmlTest,
    testing::Values(
        UnreadableCase{"Empty", "", "malformed XML"},
        UnreadableCase{"Malformed", "<ThePlayerData><iGem>1</iGem>", "malformed XML"},
        UnreadableCase{"WrongRoot", "<PlayerData><iGem>1</iGem></PlayerData>", "root"},
        UnreadableCase{"UnknownDifficulty",
                       "<ThePlayerData><CURRENT_DIFFICUFT>hard</CURRENT_DIFFICUFT></ThePlayerData>",
                       "ThePlayerData/CURRENT_DIFFICUFT"},
        // Names are exact: the corrected spelling of a misspelt name is not ours.
        UnreadableCase{"CaseOfAName",
                       "<ThePlayerData><CURRENT_DIFFICUFT>Easy</CURRENT_DIFFICUFT></ThePlayerData>",
                       "CURRENT_DIFFICUFT"},
        UnreadableCase{"UnknownGunInAList",
                       "<ThePlayerData><LIST_WEAPON><WeData><eWeapon>ak47</eWeapon></WeData>"
                       "<WeData><eWeapon>rifle</eWeapon></WeData></LIST_WEAPON></ThePlayerData>",
                       "LIST_WEAPON/WeData[1]/eWeapon"},
        UnreadableCase{"NonNumericGems", "<ThePlayerData><iGem>lots</iGem></ThePlayerData>",
                       "ThePlayerData/iGem"},
        UnreadableCase{"NumberWithTrailingText", "<ThePlayerData><iGem>12x</iGem></ThePlayerData>",
                       "iGem"},
        UnreadableCase{"EmptyNumber", "<ThePlayerData><iGem></iGem></ThePlayerData>", "iGem"},
        UnreadableCase{"NumberOutOfRange", "<ThePlayerData><iGem>2147483648</iGem></ThePlayerData>",
                       "iGem"},
        UnreadableCase{"NonNumericStar",
                       "<ThePlayerData><LIST_STAR><int>1</int><int>two</int></LIST_STAR>"
                       "</ThePlayerData>",
                       "LIST_STAR/int[1]"},
        UnreadableCase{"BadBoolean",
                       "<ThePlayerData><LIST_UPGRADE><Updata><bEquiped>yes</bEquiped></Updata>"
                       "</LIST_UPGRADE></ThePlayerData>",
                       "LIST_UPGRADE/Updata[0]/bEquiped"}),
    [](const auto& info) { return info.param.name; });

TEST(SaveFile, ReadingTellsAMissingFileFromAnUnreadableOne) {
  const fs::path folder = FreshTestFolder();
  const fs::path path = SaveFilePath(folder);
  EXPECT_EQ(path.filename(), "PlayerData.xml");
  EXPECT_EQ(ReadSaveFile(path, kKey).state, SaveFileState::missing);

  std::ofstream(path, std::ios::binary) << kFixtureXml;  // plain text, not encrypted
  const LoadedSaveFile unreadable = ReadSaveFile(path, kKey);
  EXPECT_EQ(unreadable.state, SaveFileState::unreadable);
  EXPECT_FALSE(unreadable.error.empty());
  // An unreadable file leaves a new game in data, so the state must be checked before the data is
  // believed.
  EXPECT_EQ(unreadable.data, ThePlayerData());

  std::string error;
  // Writing over the unreadable file succeeds, so a bad file in the way does not stop the next
  // save.
  ASSERT_TRUE(WriteSaveFile(path, FixtureRecord(), kKey, error)) << error;
  const LoadedSaveFile readable = ReadSaveFile(path, kKey);
  EXPECT_EQ(readable.state, SaveFileState::readable);
  ThePlayerData inRange = FixtureRecord();
  inRange.LIST_WEAPON[0].iCurrentAmmo = 0;  // the fixture's -1 rounds are brought to none
  EXPECT_EQ(readable.data, inRange);
  EXPECT_EQ(readable.corrections,
            std::vector<std::string>{"a count of rounds or uses was out of range"});
  EXPECT_EQ(ReadSaveFile(path, "another key, 21 chars").state, SaveFileState::unreadable);
}

// Values a file may hold but play never makes are brought into their range when read, and each
// kind of change is said once.
struct RangeCase {
  const char* name;
  // Puts the bad value into a good record before it is written; kept then tells whether the record
  // read back holds the value wanted, and said is the one correction expected.
  void (*spoil)(ThePlayerData&);
  bool (*kept)(const ThePlayerData&);
  const char* said;
};

class KeepInRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(KeepInRangeTest, ValuesFromAFileAreBroughtIntoRange) {
  const RangeCase& c = GetParam();
  const fs::path path = SaveFilePath(FreshTestFolder());
  ThePlayerData spoiled = FixtureRecord();
  // The fixture's own -1 rounds would add a second message to the list, so they are replaced
  // before the row spoils its value.
  spoiled.LIST_WEAPON[0].iCurrentAmmo = 5;
  c.spoil(spoiled);
  std::string error;
  ASSERT_TRUE(WriteSaveFile(path, spoiled, kKey, error)) << error;
  const LoadedSaveFile read = ReadSaveFile(path, kKey);
  ASSERT_EQ(read.state, SaveFileState::readable) << read.error;
  EXPECT_TRUE(c.kept(read.data));
  // The list must hold this message and nothing else, so a row also proves that the other fields
  // were left alone.
  EXPECT_EQ(read.corrections, std::vector<std::string>{c.said});
}

// Levels count from 0, so 44 is the last one and 45 results are the most a game can have; level 99
// becomes 44 and 60 results are cut to 45. Gems are held between 0 and kMostOfACount, so -50
// becomes 0 and 2147483600 comes down to the top.
INSTANTIATE_TEST_SUITE_P(
    SaveFile, KeepInRangeTest,
    testing::Values(
        RangeCase{"NegativeGems", [](ThePlayerData& d) { d.iGem = -50; },
                  [](const ThePlayerData& d) { return d.iGem == 0; }, "the gems were out of range"},
        RangeCase{"GemsNearTheTop", [](ThePlayerData& d) { d.iGem = 2147483600; },
                  [](const ThePlayerData& d) { return d.iGem == ThePlayerData::kMostOfACount; },
                  "the gems were out of range"},
        RangeCase{"ALevelBeyondTheGame", [](ThePlayerData& d) { d.iCurrentLevel = 99; },
                  [](const ThePlayerData& d) { return d.iCurrentLevel == 44; },
                  "the current level was not a level"},
        RangeCase{"StarsOutOfOneToThree",
                  [](ThePlayerData& d) {
                    // The 7 is lowered to 3, and 0 and -3 are raised to 1. Three entries change,
                    // but the message appears once.
                    d.LIST_STAR = {7, 0, -3};
                  },
                  [](const ThePlayerData& d) {
                    return d.LIST_STAR == std::vector<int>{3, 1, 1};
                  },
                  "a level result was not 1 to 3 stars"},
        RangeCase{"MoreResultsThanLevels",
                  [](ThePlayerData& d) { d.LIST_STAR = std::vector<int>(60, 1); },
                  [](const ThePlayerData& d) { return d.LIST_STAR.size() == 45u; },
                  "there were more level results than levels"},
        RangeCase{"NegativeUses",
                  [](ThePlayerData& d) {
                    d.LIST_SUPPORT = {{TheEnumManager::SUPPORT::grenade, -4}};
                  },
                  [](const ThePlayerData& d) { return d.LIST_SUPPORT[0].iCurrentValue == 0; },
                  "a count of rounds or uses was out of range"},
        RangeCase{"ARepeatedRecord",
                  [](ThePlayerData& d) {
                    d.LIST_WEAPON.push_back(d.LIST_WEAPON[0]);
                    // Gives the repeated gun a different number of rounds, so the check can tell
                    // which record stayed: the first one, with 5.
                    d.LIST_WEAPON.back().iCurrentAmmo = 900;
                  },
                  [](const ThePlayerData& d) {
                    return d.LIST_WEAPON.size() == 1u && d.LIST_WEAPON[0].iCurrentAmmo == 5;
                  },
                  "an item had more than one record"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveFile, AdditionsToACountHoldAtItsTop) {
  // The sum would pass the top by 35 and is held at the top instead.
  EXPECT_EQ(AddToCount(ThePlayerData::kMostOfACount - 5, 40), ThePlayerData::kMostOfACount);
  // The true sum is 4294967200, more than an int holds, so the addition has to be made in a wider
  // type before it is limited.
  EXPECT_EQ(AddToCount(2147483600, 2147483600LL), ThePlayerData::kMostOfACount);
  // The sum of -30 is raised to 0: a count does not go below zero even when more is taken than is
  // there.
  EXPECT_EQ(AddToCount(10, -40), 0);
  EXPECT_EQ(AddToCount(10, 5), 15);
  // A record not yet brought into range sums its stars without overflow.
  ThePlayerData unchecked;
  // Added as plain ints, 2147483647 and 7 would overflow, so the total has to be limited while it
  // is summed.
  unchecked.LIST_STAR = {2147483647, 7};
  EXPECT_EQ(unchecked.GetTotalStar(), ThePlayerData::kMostOfACount);
}

}  // namespace

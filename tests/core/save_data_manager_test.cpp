/*
 * Starts the game's managers in a harness world and checks what TheDataManager makes of the files
 * it finds. A test first plants the preferences flag, a save or a damaged file, then StartManagers
 * builds the managers and runs one frame, in which the manager loads or begins a game and saves
 * it. After that the tests compare the record in memory, the main file, its backup, files moved
 * aside and the log. Planting must come before StartManagers, as the files are read during that
 * frame. The parameterized fixtures reuse the same helpers and add only their rows.
 */
#include "core/the_data_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include <cstdlib>
#include <fstream>

#include "core/save_crypto.h"
#include "core/save_file.h"
#include "core/the_upgrade_manager.h"
#include "core/the_weapon_manager.h"
#include "engine/files.h"
#include "support/harness.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using testing::SizeIs;
using WEAPON = TheEnumManager::WEAPON;

// The key the managers use while the environment variable is not set, so the helpers can read what
// the managers write.
constexpr std::string_view kKey = TheEncryptionManager::kDefaultKey;

// The Menu scene's long-lived managers on one object, started by one frame.
class DataManagerTest : public testing::Test {
 protected:
  // Tests that set their own key must not pass it on to the next test in the same process.
  void TearDown() override { unsetenv(TheEncryptionManager::kKeyVariable); }

  engine::World& World() { return harness_.World(); }
  fs::path SavePath() const { return SaveFilePath(harness_.DataDir()); }

  // An installation that has started before, so an existing file is picked up.
  void MarkStartedBefore() { World().preferences.SetInt(TheDataManager::kFirstTimeKey, 1); }

  // Goes through the real writer, so a second call moves the file of the first call to the backup.
  void WriteSave(const ThePlayerData& data, std::string_view key = kKey) {
    std::string error;
    ASSERT_TRUE(WriteSaveFile(SavePath(), data, key, error)) << error;
  }
  // Replaces the main file alone and goes round the writer, so a backup that exists stays as it
  // was.
  void WriteRaw(const std::string& content) {
    std::ofstream(SavePath(), std::ios::binary) << content;
  }
  // Reports an unreadable file with EXPECT, since ASSERT cannot be used in a function that returns
  // a value. In that case the data handed back is a new game's, so look at the first failure when
  // gems read 200.
  ThePlayerData ReadSave(std::string_view key = kKey) {
    const LoadedSaveFile loaded = ReadSaveFile(SavePath(), key);
    EXPECT_EQ(loaded.state, SaveFileState::readable) << loaded.error;
    return loaded.data;
  }

  // The weapon and upgrade managers are added before the data manager, whose record is filled from
  // their lists. The frame is needed because the record is loaded and saved when the managers
  // start, not when they are added.
  TheDataManager& StartManagers() {
    managers_ = &World().CreateObject("Managers");
    weapons_ = &managers_->AddComponent<TheWeaponManager>();
    upgrades_ = &managers_->AddComponent<TheUpgradeManager>();
    data_ = &managers_->AddComponent<TheDataManager>();
    harness_.StepFrames(1);
    return *data_;
  }

  holdline_test::Harness harness_;
  // These four pointers are null until StartManagers runs and point into objects the world owns.
  // After Destroy and the next frame they must not be followed, until StartManagers sets them
  // again.
  engine::SceneObject* managers_ = nullptr;
  TheWeaponManager* weapons_ = nullptr;
  TheUpgradeManager* upgrades_ = nullptr;
  TheDataManager* data_ = nullptr;
};

TEST_F(DataManagerTest, AFirstStartIgnoresAnOldFileAndSavesANewGameWithTheCatalogue) {
  ThePlayerData old;
  old.iGem = 999;
  // No flag is set in the preferences, so this file is there at what counts as a first start.
  WriteSave(old);
  TheDataManager& manager = StartManagers();

  // The key is spelled out instead of taken from kFirstTimeKey. If its text changed, installations
  // that have already started would look like first starts, and this line would fail.
  EXPECT_EQ(World().preferences.GetInt("firsttime"), 1);
  EXPECT_EQ(manager.PATH_OF_PLAYER_DATA_XML, SavePath().string());
  const ThePlayerData saved = ReadSave();
  EXPECT_EQ(saved.iGem, 200);
  EXPECT_THAT(saved.LIST_WEAPON, SizeIs(weapons_->LIST_WEAPON.size()));
  EXPECT_THAT(saved.LIST_DEFENSE, SizeIs(weapons_->LIST_DEFENSE.size()));
  EXPECT_THAT(saved.LIST_SUPPORT, SizeIs(weapons_->LIST_SUPPORT.size()));
  for (const GunData& gun : weapons_->LIST_WEAPON) {
    const WeData* state = saved.GetWeapon(gun.ORIGINAL_DATA.eWeapon);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->bUnlocked, gun.ORIGINAL_DATA.bUnlocked);
    EXPECT_EQ(state->iCurrentAmmoInMagazin, 0);
  }
  EXPECT_EQ(manager.THE_DATA_PLAYER.LIST_UPGRADE.size(), upgrades_->LIST_UPGRADE_IN_GAME.size());
  EXPECT_TRUE(harness_.Logged("SERIALZER: SAVE DONE!!!!"));
  // The old file is never deleted: it is kept aside.
  std::vector<std::string> aside;
  // The name ends in a part that varies, so the file is looked for by its prefix; the 999 gems
  // read below then prove that it is the old file.
  for (const std::string& name : FileNamesIn(harness_.DataDir()))
    if (name.starts_with("PlayerData.xml.first-start-")) aside.push_back(name);
  ASSERT_THAT(aside, SizeIs(1));
  EXPECT_EQ(ReadSaveFile(harness_.DataDir() / aside[0], kKey).data.iGem, 999);
}

// A preferences file that is there but cannot be read is not a first start: the save stays.
struct BrokenPreferences {
  const char* name;
  // A plain function pointer is enough, as the lambdas in the rows capture nothing.
  void (*plant)(const fs::path& file);
};

class BrokenPreferencesTest : public DataManagerTest,
                              public testing::WithParamInterface<BrokenPreferences> {};

TEST_P(BrokenPreferencesTest, KeepTheSaveAndAreMadeAnew) {
  ThePlayerData won;
  won.LIST_STAR = std::vector<int>(22, 1);
  won.iGem = 1234;
  WriteSave(won);
  const fs::path preferences = World().preferences.File();
  // The path must be free first, since one row creates a folder there and a folder cannot be made
  // where a file stands.
  fs::remove(preferences);
  GetParam().plant(preferences);
  // The world exists by now with its preferences, so they are loaded again to meet the planted
  // file. This has to come before StartManagers, which decides from them whether this is a first
  // start.
  World().preferences.Load();
  TheDataManager& manager = StartManagers();
  EXPECT_EQ(manager.THE_DATA_PLAYER.GetTotalPlayerLevel(), 22);
  EXPECT_EQ(ReadSave().iGem, 1234);
  EXPECT_TRUE(harness_.Logged("the preferences could not be read", true));
}

INSTANTIATE_TEST_SUITE_P(
    DataManager, BrokenPreferencesTest,
    testing::Values(
        BrokenPreferences{"Empty", [](const fs::path& file) { std::ofstream{file}; }},
        BrokenPreferences{"AFolder", [](const fs::path& file) { fs::create_directory(file); }},
        BrokenPreferences{
            "Garbage", [](const fs::path& file) { std::ofstream(file) << "\x01\x02 not ours"; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Every save keeps the previous good file as PlayerData.xml.bak; a start without a readable main
// file goes on from it.
TEST_F(DataManagerTest, ASaveKeepsThePreviousGoodFileAsTheBackup) {
  MarkStartedBefore();
  TheDataManager& manager = StartManagers();
  manager.THE_DATA_PLAYER.iGem = 300;
  ASSERT_TRUE(manager.SaveDataPlayer());
  manager.THE_DATA_PLAYER.iGem = 400;
  // The save of 400 moves the file with 300 to the backup, so the backup is one save behind the
  // main file and not a copy of it.
  ASSERT_TRUE(manager.SaveDataPlayer());
  EXPECT_EQ(ReadSave().iGem, 400);
  EXPECT_EQ(ReadSaveFile(BackupPathFor(SavePath()), kKey).data.iGem, 300);
}

struct MainFileCase {
  const char* name;
  bool remove;  // otherwise it is damaged
};

class BackupFallbackTest : public DataManagerTest,
                           public testing::WithParamInterface<MainFileCase> {};

TEST_P(BackupFallbackTest, AStartWithoutAGoodMainFileGoesOnFromTheBackup) {
  MarkStartedBefore();
  ThePlayerData older;
  older.iGem = 500;
  older.LIST_STAR = {3, 2};
  WriteSave(older);
  ThePlayerData newer = older;
  newer.iGem = 600;
  WriteSave(newer);  // the 500 file is now the backup
  // Either way the game with 600 gems is lost and the backup with 500 is the newest one left. The
  // start must therefore show 500, neither 600 nor the 200 of a new game.
  if (GetParam().remove)
    fs::remove(SavePath());
  else
    WriteRaw("damaged by a crash");
  TheDataManager& manager = StartManagers();
  EXPECT_EQ(manager.THE_DATA_PLAYER.iGem, 500);
  EXPECT_EQ(manager.THE_DATA_PLAYER.LIST_STAR, older.LIST_STAR);
  EXPECT_TRUE(harness_.Logged("the game goes on from PlayerData.xml.bak", true));
  EXPECT_EQ(ReadSave().iGem, 500) << "the backup's game is saved as the main file again";
}

INSTANTIATE_TEST_SUITE_P(DataManager, BackupFallbackTest,
                         testing::Values(MainFileCase{"Missing", true},
                                         MainFileCase{"Unreadable", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataManagerTest, ALaterStartLoadsTheSavedGameAndBindsItsStates) {
  MarkStartedBefore();
  ThePlayerData saved;
  saved.iGem = 777;
  saved.LIST_STAR = {2, 1};
  // Unlocked and equipped, with 55 rounds and 3 in the magazine; the default-gun flag is left to
  // its initial value. It is the only gun in the file, so the others have to be filled in from the
  // catalogue.
  saved.LIST_WEAPON = {{WEAPON::m134, TheEnumManager::ITEM_LEVEL::level_5, true, true, 55, 3}};
  WriteSave(saved);
  TheDataManager& manager = StartManagers();

  EXPECT_TRUE(harness_.Logged("SERIALZER: GET PLAYER DATA DONE!"));
  ThePlayerData& player = manager.THE_DATA_PLAYER;
  EXPECT_EQ(player.iGem, 777);
  EXPECT_EQ(player.LIST_STAR, saved.LIST_STAR);
  // The saved gun keeps its state and the definition works on the player's very record.
  GunData* minigun = weapons_->GetWeapon(WEAPON::m134);
  ASSERT_NE(minigun, nullptr);
  // Compares addresses, not values. Were DATA() an equal copy, the 12 rounds set below would
  // change the copy and never reach the file.
  EXPECT_EQ(&minigun->DATA(), player.GetWeapon(WEAPON::m134));
  EXPECT_EQ(player.GetWeapon(WEAPON::m134)->iCurrentAmmo, 55);
  // Guns the file did not know get their authored starting state.
  EXPECT_THAT(player.LIST_WEAPON, SizeIs(weapons_->LIST_WEAPON.size()));
  minigun->DATA().iCurrentAmmo = 12;
  manager.SaveDataPlayer();
  EXPECT_EQ(ReadSave().GetWeapon(WEAPON::m134)->iCurrentAmmo, 12);
}

TEST_F(DataManagerTest, ThePlayerFileIsSavedWhenTheManagerIsDestroyed) {
  TheDataManager& manager = StartManagers();
  manager.THE_DATA_PLAYER.iGem = 4321;
  World().Destroy(managers_);
  // Destroy takes effect within a frame, so one has to run before the results are checked. The
  // reference named manager is dead after it, and the checks use only the static Instance and the
  // file.
  harness_.StepFrames(1);
  EXPECT_EQ(TheDataManager::Instance, nullptr);
  EXPECT_EQ(ReadSave().iGem, 4321);
}

TEST_F(DataManagerTest, ASecondManagerRemovesItself) {
  TheDataManager& first = StartManagers();
  engine::SceneObject& copy = World().CreateObject("Managers (copy)");
  copy.AddComponent<TheDataManager>();
  harness_.StepFrames(1);
  EXPECT_EQ(TheDataManager::Instance, &first);
  // The copy's object is gone by the end of the frame, so it is looked up, not touched.
  EXPECT_EQ(World().Find("Managers (copy)"), nullptr);
}

struct UnreadableFile {
  const char* name;
  std::string content;
};

// Wraps a text in good encryption and Base64, so that what is refused is the XML inside.
std::string EncryptedXml(const std::string& xml) {
  return TheEncryptionManager::EncryptData(xml, kKey);
}

class UnreadableFileTest : public DataManagerTest,
                           public testing::WithParamInterface<UnreadableFile> {};

TEST_P(UnreadableFileTest, IsMovedAsideAndANewGameStarts) {
  MarkStartedBefore();
  // Only a main file is planted and no backup, so nothing is left to go on from and a new game
  // with 200 gems begins.
  WriteRaw(GetParam().content);
  TheDataManager& manager = StartManagers();

  EXPECT_EQ(manager.THE_DATA_PLAYER.iGem, 200);
  EXPECT_EQ(ReadSave().iGem, 200);
  std::vector<std::string> aside;
  for (const std::string& name : FileNamesIn(harness_.DataDir())) {
    if (name.starts_with("PlayerData.xml.unreadable-")) aside.push_back(name);
  }
  ASSERT_THAT(aside, SizeIs(1));
  // The ending is eight digits, a hyphen and six digits; a name of another shape fails even though
  // the prefix matched.
  EXPECT_THAT(aside[0], testing::MatchesRegex("PlayerData\\.xml\\.unreadable-[0-9]{8}-[0-9]{6}"));
  std::string error;
  // The file moved aside must hold the same bytes as before, so nothing the player had is
  // rewritten or cut short.
  EXPECT_EQ(engine::ReadWholeFile(harness_.DataDir() / aside[0], kMaxSaveFileBytes, error),
            GetParam().content);
  const auto& lines = harness_.LogLines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const engine::LogLine& line) {
    return line.level == engine::LogLevel::Error &&
           line.text.find("cannot be read") != std::string::npos;
  }));
}

// The rows fail at different layers: Base64, decryption, XML syntax, a name and a number. The
// empty file counts as unreadable and not as missing, so it too is moved aside.
INSTANTIATE_TEST_SUITE_P(
    DataManager, UnreadableFileTest,
    testing::Values(
        UnreadableFile{"BadBase64", "this is not base64!"},
        UnreadableFile{"PlainXml", "<?xml version=\"1.0\"?><ThePlayerData/>"},
        UnreadableFile{"WrongKey", EncodeSaveFile(ThePlayerData(), "a different key text!")},
        UnreadableFile{"MalformedXml", EncryptedXml("<ThePlayerData><iGem>5</iGem>")},
        UnreadableFile{"UnknownName",
                       EncryptedXml("<ThePlayerData><LIST_WEAPON><WeData><eWeapon>laser</eWeapon>"
                                    "</WeData></LIST_WEAPON></ThePlayerData>")},
        UnreadableFile{"NonNumericNumber",
                       EncryptedXml("<ThePlayerData><iGem>many</iGem></ThePlayerData>")},
        UnreadableFile{"Empty", ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(DataManagerTest, ResetErasesProgressAndSettingsAndReturnsToTheMenu) {
  TheDataManager& manager = StartManagers();
  World().preferences.SetString("Music", "off");
  World().preferences.SetString("Sound", "off");
  manager.THE_DATA_PLAYER.LIST_STAR = {3, 3};
  manager.THE_DATA_PLAYER.iGem = 5000;
  manager.SaveDataPlayer();
  int menuLoads = 0;
  // Stands in for loading the scene and counts the calls, so the end of the test can tell one
  // return to the menu from none or two.
  manager.loadMenuScene = [&] { ++menuLoads; };

  manager.ResetGame();

  EXPECT_FALSE(World().preferences.HasKey("Music"));
  EXPECT_FALSE(World().preferences.HasKey("Sound"));
  // The flag must be set again after the preferences are erased. Without it the next start would
  // count as a first one and put the player's save aside.
  EXPECT_EQ(World().preferences.GetInt("firsttime"), 1);
  EXPECT_EQ(manager.THE_DATA_PLAYER.iGem, 200);
  EXPECT_THAT(manager.THE_DATA_PLAYER.LIST_STAR, IsEmpty());
  EXPECT_THAT(manager.THE_DATA_PLAYER.LIST_WEAPON, SizeIs(weapons_->LIST_WEAPON.size()));
  // The reset builds a new list of guns, so the definitions must work on the new records; again
  // the address is compared and not the value.
  EXPECT_EQ(&weapons_->LIST_WEAPON.front().DATA(), &manager.THE_DATA_PLAYER.LIST_WEAPON.front());
  EXPECT_EQ(ReadSave().iGem, 200);
  EXPECT_EQ(menuLoads, 1);
}

TEST_F(DataManagerTest, ResetDestroysTheRunningTutorial) {
  TheDataManager& manager = StartManagers();
  engine::SceneObject& tutorial = World().CreateObject("Tutorial");
  manager.findTutorialSystem = [&] { return &tutorial; };
  manager.loadMenuScene = [] {};
  manager.ResetGame();
  // Checked without running a frame: the object is marked at once, and it can still be asked
  // because it is removed only later.
  EXPECT_TRUE(tutorial.IsDestroyed());
}

TEST_F(DataManagerTest, ThePlayerWithoutStarsGetsTheTutorialSystem) {
  // Both rounds share one world and one data folder, so the second start finds the file of the
  // first round. That is why the stars are set explicitly each time and the managers are destroyed
  // at the end of a round: a second living manager would remove itself.
  for (const bool hasStars : {false, true}) {
    engine::World& world = World();
    int built = 0;
    engine::Vector3 placedAt;
    // The builder captures this round's counter by reference, so it is registered anew in each
    // round and must not run after the round ends.
    const engine::Template tutorial = world.RegisterTemplate(
        "Tutorial", [&](engine::World& w, engine::SceneObject* parent) -> engine::SceneObject& {
          ++built;
          return w.CreateObject("TutorialSystem", parent);
        });
    TheDataManager& manager = StartManagers();
    manager.prefabTUTORIAL_SYSTEM = tutorial;
    manager.THE_DATA_PLAYER.LIST_STAR = hasStars ? std::vector<int>{1} : std::vector<int>{};
    manager.SaveDataPlayer();
    manager.Init();
    EXPECT_EQ(built, hasStars ? 0 : 1) << "with stars: " << hasStars;
    if (!hasStars) {
      placedAt = world.Find("TutorialSystem")->GetTransform().Position();
      EXPECT_FLOAT_EQ(placedAt.z, -2.0f);
    }
    world.Destroy(managers_);
    harness_.StepFrames(1);
  }
}

TEST_F(DataManagerTest, TheKeyComesFromTheEnvironmentAndIsNeverLogged) {
  const std::string key = "PlayersOwnKey-123456";
  // Set before the managers start, because their first frame already writes the file.
  setenv(TheEncryptionManager::kKeyVariable, key.c_str(), 1);
  StartManagers();
  EXPECT_EQ(ReadSaveFile(SavePath(), key).state, SaveFileState::readable);
  EXPECT_EQ(ReadSaveFile(SavePath(), kKey).state, SaveFileState::unreadable);
  for (const engine::LogLine& line : harness_.LogLines()) {
    // Only the first 16 characters take part in the encryption. Searching for the whole text would
    // miss a line that shows just that part.
    EXPECT_EQ(line.text.find(key.substr(0, 16)), std::string::npos) << line.text;
  }
}

TEST_F(DataManagerTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
  TheDataManager& manager = StartManagers();
  manager.THE_DATA_PLAYER.iGem = 300;
  ASSERT_TRUE(manager.SaveDataPlayer());
  // The folder "missing" does not exist, so the file cannot be created. The record is unchanged
  // since the last save, but no file stands at the new path, so the save is tried and not skipped.
  manager.PATH_OF_PLAYER_DATA_XML = (harness_.DataDir() / "missing" / kSaveFileName).string();
  EXPECT_FALSE(manager.SaveDataPlayer());
  EXPECT_TRUE(harness_.Logged("SERIALZER: SAVE FAILED", true));
  manager.PATH_OF_PLAYER_DATA_XML.clear();
  EXPECT_FALSE(manager.SaveDataPlayer());
  EXPECT_EQ(ReadSave().iGem, 300);
}

// Save points that find nothing new write nothing: the file, and the backup behind it, stay.
TEST_F(DataManagerTest, AnUnchangedRecordIsNotWrittenAgain) {
  TheDataManager& manager = StartManagers();
  manager.THE_DATA_PLAYER.iGem = 300;
  ASSERT_TRUE(manager.SaveDataPlayer());
  const std::filesystem::path save = harness_.DataDir() / kSaveFileName;
  const auto written = std::filesystem::last_write_time(save);
  // Moves the file's time back by an hour, so a rewrite would show even where the clock of the
  // file system is too coarse to tell two quick writes apart.
  std::filesystem::last_write_time(save, written - std::chrono::hours(1));
  // A skipped save still returns true: the record is on disk, which is what the caller asked for.
  EXPECT_TRUE(manager.SaveDataPlayer());
  EXPECT_EQ(std::filesystem::last_write_time(save), written - std::chrono::hours(1)) << "untouched";

  manager.THE_DATA_PLAYER.iGem = 301;
  EXPECT_TRUE(manager.SaveDataPlayer());
  EXPECT_EQ(ReadSave().iGem, 301);
  std::filesystem::remove(save);
  EXPECT_TRUE(manager.SaveDataPlayer()) << "a file gone is written again";
  EXPECT_EQ(ReadSave().iGem, 301);
}

TEST_F(DataManagerTest, StarsOfAWinFollowTheDifficulty) {
  TheDataManager& manager = StartManagers();
  using DIFFICUFT = TheEnumManager::DIFFICUFT;
  // The last pair casts 3, which is none of the three difficulties listed above it, and expects -1
  // in place of a number of stars.
  const std::pair<DIFFICUFT, int> cases[] = {{DIFFICUFT::easy, 1},
                                             {DIFFICUFT::normal, 2},
                                             {DIFFICUFT::nightmare, 3},
                                             {static_cast<DIFFICUFT>(3), -1}};
  for (const auto& [difficulty, stars] : cases) {
    manager.THE_DATA_PLAYER.CURRENT_DIFFICUFT = difficulty;
    EXPECT_EQ(manager.CalculateStar(), stars);
  }
}

TEST_F(DataManagerTest, RewardsAreFoundByKind) {
  TheDataManager& manager = StartManagers();
  // Walks the whole enumeration, so a reward kind added without an entry in the list fails here.
  for (int i = 0; i < EnumCount<TheEnumManager::REWARD>(); ++i) {
    const auto kind = static_cast<TheEnumManager::REWARD>(i);
    ASSERT_NE(manager.GetReward(kind), nullptr) << ToString(kind);
    EXPECT_EQ(manager.GetReward(kind)->eReward, kind);
  }
  manager.LIST_REWARD.clear();
  // A kind that is not in the list gives a null pointer, so callers have to check before they use
  // it.
  EXPECT_EQ(manager.GetReward(TheEnumManager::REWARD::ads_free_gem), nullptr);
}

}  // namespace

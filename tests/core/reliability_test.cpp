// The player's progress against what a phone and a hostile tester do to the data folder: a kill
// at each system call of a save, links and pipes planted where the game's files go, a full disk.
// After each, a start of the game finds the last good progress (the one before the save, or the
// one it made) and nothing outside the folder has changed. Two owners of one folder and values
// out of range are in files_test.cpp and save_file_test.cpp.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/save_crypto.h"
#include "core/save_file.h"
#include "core/the_data_manager.h"
#include "core/the_upgrade_manager.h"
#include "core/the_weapon_manager.h"
#include "engine/files.h"
#include "support/file_size_limit.h"
#include "support/harness.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;
constexpr std::string_view kKey = TheEncryptionManager::kDefaultKey;

ThePlayerData Progress(int gems, int levelsWon) {
  ThePlayerData data;
  data.iGem = gems;
  data.LIST_STAR = std::vector<int>(static_cast<std::size_t>(levelsWon), 2);
  return data;
}

// The game's start on a data folder (as the data manager does it): the progress it goes on with.
ThePlayerData StartTheGameOn(const fs::path& folder) {
  engine::World world(engine::WorldOptions{HOLDLINE_TEST_ASSETS, folder, 1});
  world.log.SetEcho(false);
  world.preferences.SetInt(TheDataManager::kFirstTimeKey, 1);
  engine::SceneObject& managers = world.CreateObject("Managers");
  managers.AddComponent<TheWeaponManager>();
  managers.AddComponent<TheUpgradeManager>();
  auto& data = managers.AddComponent<TheDataManager>();
  world.Step();
  return data.THE_DATA_PLAYER;
}

// A child process saves `next` over the folder's save and is killed (it exits at once, as a
// SIGKILL would leave it) before system call number `killAt` of that save; -1 when the save ran
// to its end before reaching it.
int SaveAndDieAt(const fs::path& folder, const ThePlayerData& next, int killAt) {
  const pid_t child = ::fork();
  if (child == 0) {
    int step = 0;
    engine::AtomicWrite how{.keepPreviousAs = BackupPathFor(SaveFilePath(folder)),
                            .beforeStep = [&](std::string_view) {
                              if (++step == killAt) ::_exit(9);
                            }};
    std::string error;
    engine::WriteFileAtomically(SaveFilePath(folder), EncodeSaveFile(next, kKey), error, how);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 9 ? killAt : -1;
}

TEST(Reliability, AKillAtAnyStepOfASaveLeavesTheOldProgressOrTheNew) {
  const ThePlayerData old = Progress(1000, 22);
  const ThePlayerData next = Progress(1040, 23);
  int steps = 0;
  for (int killAt = 1; killAt < 20; ++killAt) {
    SCOPED_TRACE("killed before step " + std::to_string(killAt));
    const fs::path folder = FreshTestFolder() / std::to_string(killAt);
    fs::create_directories(folder);
    std::string error;
    ASSERT_TRUE(WriteSaveFile(SaveFilePath(folder), Progress(900, 21), kKey, error)) << error;
    ASSERT_TRUE(WriteSaveFile(SaveFilePath(folder), old, kKey, error)) << error;
    if (SaveAndDieAt(folder, next, killAt) < 0) break;  // the save had fewer steps
    ++steps;

    const ThePlayerData found = StartTheGameOn(folder);
    EXPECT_TRUE(found.iGem == old.iGem || found.iGem == next.iGem) << found.iGem;
    EXPECT_GE(found.GetTotalPlayerLevel(), 22) << "progress went back";
    for (const std::string& name : FileNamesIn(folder))
      EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name << " was left behind";
  }
  EXPECT_GE(steps, 6) << "every system call of a save was tried";
}

// A link where a temporary or the save goes, and a pipe as the save, change nothing outside the
// folder, never hang the start, and leave the progress that was there.
TEST(Reliability, LinksAndPipesPlantedInTheFolderAreNeverFollowed) {
  const fs::path folder = FreshTestFolder();
  const fs::path outside = folder.parent_path() / (folder.filename().string() + "-outside.txt");
  std::ofstream(outside) << "someone else's file";
  std::string error;
  ASSERT_TRUE(WriteSaveFile(SaveFilePath(folder), Progress(700, 5), kKey, error)) << error;
  for (const char* name : {"PlayerData.xml.tmp", "preferences.txt.tmp", "PlayerData.xml.bak.tmp"})
    fs::create_symlink(outside, folder / name);
  fs::create_symlink(outside, folder / "analytics.jsonl");

  EXPECT_EQ(StartTheGameOn(folder).iGem, 700);
  std::ifstream in(outside);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "someone else's file");

  const fs::path piped = FreshTestFolder() / "piped";
  fs::create_directories(piped);
  ASSERT_EQ(::mkfifo(SaveFilePath(piped).c_str(), 0600), 0);
  EXPECT_EQ(StartTheGameOn(piped).iGem, ThePlayerData::kNewGameGems) << "a pipe holds no game";
  EXPECT_TRUE(fs::is_regular_file(SaveFilePath(piped))) << "a real save took its place";
}

TEST(Reliability, AFullDiskKeepsTheLastGoodSave) {
  const fs::path folder = FreshTestFolder();
  std::string error;
  ASSERT_TRUE(WriteSaveFile(SaveFilePath(folder), Progress(800, 9), kKey, error)) << error;
  {
    FileSizeLimit full(64);
    EXPECT_FALSE(WriteSaveFile(SaveFilePath(folder), Progress(850, 10), kKey, error));
  }
  EXPECT_EQ(StartTheGameOn(folder).iGem, 800);
}

}  // namespace

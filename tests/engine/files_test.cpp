/*
 * Exercises the file helpers against a real file system: atomic writes, bounded reads, moving
 * files aside, scratch folders, the append-only log and the data folder lock. Most tests take a
 * fresh folder, provoke one situation, such as a size limit, a link or a pipe, and then compare
 * file contents and the names left in the folder. The lock tests depend on object lifetime, since
 * a lock is held for as long as its owner exists.
 */
#include "engine/files.h"

#include "engine/world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>

#include <csignal>
#include <ctime>
#include <fstream>
#include <optional>

#include "support/environment.h"
#include "support/file_size_limit.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

// Far more than any file these tests write.
constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;
using testing::ElementsAre;

// The stream is a temporary, closed at the end of the statement, so the text is in the file before
// the next line of a test runs. Existing content is replaced.
void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A failed read becomes a marker text, so it cannot be mistaken for an empty file.
std::string ReadText(const fs::path& path) {
  std::string error;
  return ReadWholeFile(path, kMaxBytes, error).value_or("<unreadable>");
}

TEST(Files, AnAtomicWriteReplacesTheFileAndLeavesNoTemporary) {
  const fs::path folder = FreshTestFolder();
  const fs::path file = folder / "PlayerData.xml";
  WriteText(file, "old content");
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(file, "new content", error)) << error;
  EXPECT_EQ(ReadText(file), "new content");
  EXPECT_THAT(FileNamesIn(folder), ElementsAre("PlayerData.xml"));
}

TEST(Files, AnInterruptedWriteLeavesTheOldFile) {
  const fs::path folder = FreshTestFolder();
  const fs::path file = folder / "PlayerData.xml";
  WriteText(file, "the old save");
  std::string error;
  {
    // The limit of 64 bytes stops the 10,000-byte write part way. The block ends the limit's life
    // before the checks that follow.
    FileSizeLimit limit(64);
    EXPECT_FALSE(WriteFileAtomically(file, std::string(10'000, 'x'), error));
  }
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadText(file), "the old save");
  EXPECT_THAT(FileNamesIn(folder), ElementsAre("PlayerData.xml"));
}

TEST(Files, TemporariesLeftByAKilledRunAreRemovedAndLinksOnlyAsLinks) {
  const fs::path folder = FreshTestFolder();
  const fs::path outside = FreshTestFolder() / ".." / "outside.txt";
  WriteText(outside, "someone else's file");
  const fs::path file = folder / "PlayerData.xml";
  WriteText(file, "the old save");
  WriteText(fs::path(file.string() + ".tmp-99-1"), "half a fi");
  // A link that bears a temporary's name is counted and removed, but its target must survive.
  // Together with the plain leftover above, that makes the two removals expected.
  fs::create_symlink(outside, file.string() + ".tmp-99-2");
  // Only names built on the given file's own name qualify, so another file's temporary stays.
  WriteText(folder / "preferences.txt.tmp-99-1", "not this file's");
  EXPECT_EQ(RemoveLeftoverTemporaries(file), 2);
  EXPECT_THAT(FileNamesIn(folder), ElementsAre("PlayerData.xml", "preferences.txt.tmp-99-1"));
  EXPECT_EQ(ReadText(outside), "someone else's file");
}

// A link planted where the old fixed temporary name was, or at the file itself, is never written
// through: the write makes a file of its own and replaces the link, not what it points at.
TEST(Files, AWriteNeverFollowsALinkPlantedInTheFolder) {
  const fs::path folder = FreshTestFolder();
  const fs::path outside = folder.parent_path() / (folder.filename().string() + "-outside.txt");
  WriteText(outside, "someone else's file");
  const fs::path file = folder / "PlayerData.xml";
  fs::create_symlink(outside, file.string() + ".tmp");
  fs::create_symlink(outside, file);
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(file, "the new save", error)) << error;
  EXPECT_EQ(ReadText(outside), "someone else's file");
  EXPECT_FALSE(fs::is_symlink(file));
  EXPECT_EQ(ReadText(file), "the new save");
  // The new file must not be readable by other users.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::others_read, fs::perms::none);
}

TEST(Files, APipeOrADeviceIsRefusedWithoutWaitingOnIt) {
  const fs::path folder = FreshTestFolder();
  const fs::path pipe = folder / "PlayerData.xml";
  // Opening a pipe for reading normally blocks until somebody writes to it, so a careless open
  // would hang the test here. /dev/zero is the opposite case: it never ends.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::string error;
  EXPECT_FALSE(ReadWholeFile(pipe, kMaxBytes, error).has_value());
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  EXPECT_FALSE(ReadWholeFile("/dev/zero", kMaxBytes, error).has_value());
}

TEST(Files, ThePreviousFileIsKeptUnderItsOwnName) {
  const fs::path folder = FreshTestFolder();
  const fs::path file = folder / "PlayerData.xml";
  const fs::path previous = folder / "PlayerData.xml.bak";
  std::string error;
  // On the first write there is nothing to keep, which is not an error. Each later write replaces
  // the kept copy, so after "third" it holds "second" and "first" is gone.
  ASSERT_TRUE(WriteFileAtomically(file, "first", error, {.keepPreviousAs = previous})) << error;
  EXPECT_FALSE(fs::exists(previous)) << "nothing stood there before";
  ASSERT_TRUE(WriteFileAtomically(file, "second", error, {.keepPreviousAs = previous})) << error;
  ASSERT_TRUE(WriteFileAtomically(file, "third", error, {.keepPreviousAs = previous})) << error;
  EXPECT_EQ(ReadText(file), "third");
  EXPECT_EQ(ReadText(previous), "second");
}

TEST(Files, AWriteIntoAMissingFolderFails) {
  const fs::path folder = FreshTestFolder();
  std::string error;
  // Missing parent folders are reported as a failure, not created.
  EXPECT_FALSE(WriteFileAtomically(folder / "missing" / "PlayerData.xml", "x", error));
  EXPECT_FALSE(error.empty());
}

TEST(Files, ReadingStopsAtTheSizeLimit) {
  const fs::path folder = FreshTestFolder();
  WriteText(folder / "big", std::string(100, 'x'));
  std::string error;
  // The limit is inclusive: 100 bytes pass a limit of 100. One byte over gives no content at all
  // instead of a shortened one.
  EXPECT_EQ(ReadWholeFile(folder / "big", 99, error), std::nullopt);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadWholeFile(folder / "big", 100, error), std::string(100, 'x'));
  EXPECT_EQ(ReadWholeFile(folder / "absent", 100, error), std::nullopt);
}

// Builds an instant from local calendar time, so the stamp expected in a file name is the same in
// whatever time zone the test runs.
std::chrono::system_clock::time_point LocalTime(int year, int month, int day, int hour, int minute,
                                                int second) {
  std::tm local{};
  // std::tm counts years from 1900 and months from 0. The -1 below makes mktime work out for
  // itself whether daylight saving applies.
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

TEST(Files, MovingAsideStampsTheLocalTimeAndNeverOverwritesAnEarlierCopy) {
  const fs::path folder = FreshTestFolder();
  const fs::path file = folder / "PlayerData.xml";
  // All three moves use this one instant, which forces their names to collide; the later ones then
  // take the endings -2 and -3.
  const auto now = LocalTime(2026, 3, 9, 7, 5, 3);
  std::string error;
  for (const char* content : {"first", "second", "third"}) {
    // The file has to be written anew each time, because MoveAside takes it away.
    WriteText(file, content);
    ASSERT_TRUE(MoveAside(file, "unreadable", now, error)) << error;
  }
  EXPECT_THAT(FileNamesIn(folder), ElementsAre("PlayerData.xml.unreadable-20260309-070503",
                                               "PlayerData.xml.unreadable-20260309-070503-2",
                                               "PlayerData.xml.unreadable-20260309-070503-3"));
  EXPECT_EQ(ReadText(folder / "PlayerData.xml.unreadable-20260309-070503"), "first");
  EXPECT_EQ(ReadText(folder / "PlayerData.xml.unreadable-20260309-070503-3"), "third");
}

TEST(Files, AScratchFolderIsMadeInTheTemporaryFolderChosen) {
  const fs::path chosen = FreshTestFolder();
  ScopedEnvironment tmpdir("TMPDIR", chosen.c_str());
  const std::optional<fs::path> scratch = MakeScratchFolder("holdline-test");
  ASSERT_TRUE(scratch);
  EXPECT_EQ(scratch->parent_path(), chosen);
  EXPECT_TRUE(fs::is_empty(*scratch));
  // Compared for equality: the owner has full access and nobody else has any.
  EXPECT_EQ(fs::status(*scratch).permissions(), fs::perms::owner_all);
}

// Its writes' flushes then cost nothing: a short simulated battle spent half its time on them.
TEST(Files, AScratchFolderOtherwiseLivesInMemory) {
  struct statfs shm {};
  if (::statfs("/dev/shm", &shm) != 0 || shm.f_type != TMPFS_MAGIC)
    GTEST_SKIP() << "this system keeps no /dev/shm in memory";
  // With neither variable naming a folder, the choice is left to the in-memory default.
  ScopedEnvironment tmpdir("TMPDIR", nullptr), runtime("XDG_RUNTIME_DIR", nullptr);
  const std::optional<fs::path> scratch = MakeScratchFolder("holdline-test");
  ASSERT_TRUE(scratch);
  struct statfs where {};
  // Asks for the type of file system instead of comparing paths, so the exact location does not
  // matter.
  ASSERT_EQ(::statfs(scratch->c_str(), &where), 0);
  EXPECT_EQ(where.f_type, TMPFS_MAGIC) << *scratch;
  // This folder lies outside the test's own output folder, so it is removed here.
  fs::remove_all(*scratch);
}

}  // namespace

namespace {

using engine::AppendOnlyFile;

TEST(AppendOnlyFile, AtItsSizeItStartsAnewKeepingOneOldFile) {
  const fs::path folder = FreshTestFolder();
  const fs::path log = folder / "analytics.jsonl";
  // Each line is nine characters plus a newline, so two fill the 20 bytes exactly and a third
  // would make 30.
  AppendOnlyFile file(log, {.rotateAt = 20, .keepFree = 0});
  std::string error;
  for (const char* line : {"one 12345", "two 12345", "three 123", "four 1234"})
    ASSERT_TRUE(file.AppendWhole(line, error)) << error;
  EXPECT_THAT(FileNamesIn(folder), ElementsAre("analytics.jsonl", "analytics.jsonl.1"));
  // Two lines of ten bytes fill it; the third begins a new file.
  EXPECT_EQ(ReadText(log), "three 123\nfour 1234\n");
  EXPECT_EQ(ReadText(folder / "analytics.jsonl.1"), "one 12345\ntwo 12345\n");
}

TEST(AppendOnlyFile, ALineIsWrittenWholeOrNotAtAll) {
  const fs::path folder = FreshTestFolder();
  const fs::path log = folder / "analytics.jsonl";
  AppendOnlyFile file(log, {.rotateAt = 1 << 20, .keepFree = 0});
  std::string error;
  ASSERT_TRUE(file.AppendWhole("first", error)) << error;
  {
    // "first" and its newline take 6 of the 16 bytes. The 10 left hold only the start of the long
    // line, which must be taken back. The same object has to go on working once the limit is gone.
    FileSizeLimit full(16);
    EXPECT_FALSE(file.AppendWhole("a line far too long for the room that is left", error));
  }
  EXPECT_EQ(ReadText(log), "first\n") << "no cut line is left behind";
  ASSERT_TRUE(file.AppendWhole("second", error)) << error;
  EXPECT_EQ(ReadText(log), "first\nsecond\n");
}

TEST(AppendOnlyFile, TheSaveKeepsItsRoomOnANearlyFullDisk) {
  const fs::path folder = FreshTestFolder();
  // ~0ull / 2 is 2^63 - 1 bytes, more than any disk has free, so the append is refused whatever
  // machine runs the test.
  AppendOnlyFile file(folder / "analytics.jsonl", {.rotateAt = 1 << 20, .keepFree = ~0ull / 2});
  std::string error;
  EXPECT_FALSE(file.AppendWhole("an event", error));
  EXPECT_NE(error.find("kept for the save"), std::string::npos) << error;
  // The empty text shows that the file exists without content; a missing one would read as
  // "<unreadable>".
  EXPECT_EQ(ReadText(folder / "analytics.jsonl"), "");
}

TEST(AppendOnlyFile, ALinkPlantedAtItsPathIsNotFollowed) {
  const fs::path folder = FreshTestFolder();
  const fs::path outside = folder.parent_path() / (folder.filename().string() + "-outside.txt");
  WriteText(outside, "someone else's file");
  fs::create_symlink(outside, folder / "analytics.jsonl");
  AppendOnlyFile file(folder / "analytics.jsonl", {});
  std::string error;
  // Unlike the atomic write, which replaces a link, appending refuses it. CanOpen gives the same
  // answer without an append.
  EXPECT_FALSE(file.AppendWhole("an event", error));
  EXPECT_FALSE(AppendOnlyFile::CanOpen(folder / "analytics.jsonl"));
  EXPECT_EQ(ReadText(outside), "someone else's file");
}

}  // namespace

namespace {

TEST(DataFolderLock, OneOwnerAtATimeAndTheSecondIsToldWhy) {
  const fs::path folder = FreshTestFolder();
  {
    engine::DataFolderLock first(folder);
    EXPECT_TRUE(first.Owned());
    // The refusal holds even within one process, while the first lock is still in scope.
    engine::DataFolderLock second(folder);
    EXPECT_FALSE(second.Owned());
    EXPECT_NE(second.Problem().find(folder.string()), std::string::npos) << second.Problem();
    EXPECT_NE(second.Problem().find("in use"), std::string::npos);
  }
  engine::DataFolderLock later(folder);
  EXPECT_TRUE(later.Owned()) << "the lock goes with its owner";
  EXPECT_TRUE(engine::DataFolderLock({}).Owned()) << "no folder, nothing to own";
}

// A second world on a folder in use reads and writes nothing of it.
TEST(DataFolderLock, ASecondWorldOnAFolderInUseTouchesNothingThere) {
  const fs::path folder = FreshTestFolder();
  engine::World first(engine::WorldOptions{HOLDLINE_TEST_ASSETS, folder, 1});
  first.preferences.SetString("Music", "off");
  engine::World second(engine::WorldOptions{HOLDLINE_TEST_ASSETS, folder, 1});
  EXPECT_FALSE(second.dataFolderLock.Owned());
  EXPECT_TRUE(second.preferences.File().empty());
  EXPECT_FALSE(second.preferences.HasKey("Music"));
  // The second world has no preferences file, so this change must not reach the folder. The check
  // below reads through a new Preferences object to see what is really on disk.
  second.preferences.SetString("Music", "on");
  EXPECT_EQ(engine::Preferences(folder / "preferences.txt").GetString("Music"), "off");
}

}  // namespace

#include "engine/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <ctime>
#include <fstream>

#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

// Far more than any file these tests write.
constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;
using testing::ElementsAre;

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const fs::path& path) {
  std::string error;
  return ReadWholeFile(path, kMaxBytes, error).value_or("<unreadable>");
}

// Limits the size of files this process may write, as a full disk would: a write past the
// limit fails (the signal it would raise is ignored for the test's duration).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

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
    FileSizeLimit limit(64);
    EXPECT_FALSE(WriteFileAtomically(file, std::string(10'000, 'x'), error));
  }
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadText(file), "the old save");
  EXPECT_THAT(FileNamesIn(folder), ElementsAre("PlayerData.xml"));
}

TEST(Files, ATemporaryLeftByACrashIsOverwrittenByTheNextWrite) {
  const fs::path folder = FreshTestFolder();
  const fs::path file = folder / "PlayerData.xml";
  WriteText(file, "the old save");
  WriteText(TemporaryPathFor(file), "half a fi");
  EXPECT_EQ(ReadText(file), "the old save");
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(file, "the new save", error)) << error;
  EXPECT_EQ(ReadText(file), "the new save");
  EXPECT_THAT(FileNamesIn(folder), ElementsAre("PlayerData.xml"));
}

TEST(Files, AWriteIntoAMissingFolderFails) {
  const fs::path folder = FreshTestFolder();
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(folder / "missing" / "PlayerData.xml", "x", error));
  EXPECT_FALSE(error.empty());
}

TEST(Files, ReadingStopsAtTheSizeLimit) {
  const fs::path folder = FreshTestFolder();
  WriteText(folder / "big", std::string(100, 'x'));
  std::string error;
  EXPECT_EQ(ReadWholeFile(folder / "big", 99, error), std::nullopt);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadWholeFile(folder / "big", 100, error), std::string(100, 'x'));
  EXPECT_EQ(ReadWholeFile(folder / "absent", 100, error), std::nullopt);
}

std::chrono::system_clock::time_point LocalTime(int year, int month, int day, int hour, int minute,
                                                int second) {
  std::tm local{};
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
  const auto now = LocalTime(2026, 3, 9, 7, 5, 3);
  std::string error;
  for (const char* content : {"first", "second", "third"}) {
    WriteText(file, content);
    ASSERT_TRUE(MoveAside(file, "unreadable", now, error)) << error;
  }
  EXPECT_THAT(FileNamesIn(folder), ElementsAre("PlayerData.xml.unreadable-20260309-070503",
                                               "PlayerData.xml.unreadable-20260309-070503-2",
                                               "PlayerData.xml.unreadable-20260309-070503-3"));
  EXPECT_EQ(ReadText(folder / "PlayerData.xml.unreadable-20260309-070503"), "first");
  EXPECT_EQ(ReadText(folder / "PlayerData.xml.unreadable-20260309-070503-3"), "third");
}

}  // namespace

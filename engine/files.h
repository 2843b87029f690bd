#pragma once

// Whole-file operations for the game's own files (the save file, the preferences): reading a
// whole file of bounded size, replacing a file in one step, moving a file aside, and a fresh
// scratch folder. Every failure carries its reason.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The whole content of `path`; nullopt with the reason when it cannot be read, is larger than
// `maxBytes` or is not a regular file (a pipe or a device is refused without waiting on it).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                                         std::string& error);

struct AtomicWrite {
  // The file that stood at the target stays there under this name.
  std::optional<std::filesystem::path> keepPreviousAs = {};
  // Called before each system call of the write with its step's name ("create", "write",
  // "flush", "close", "keep previous", "replace", "flush folder"): where a test stops the
  // process to see what a kill at that moment leaves.
  std::function<void(std::string_view step)> beforeStep = {};
};

// Writes `content` to a temporary file of its own beside `target` ("<target>.tmp-<pid>-<n>",
// created exclusively, never through a link, mode 0600), flushes it to the disk and renames it
// over `target`, so the target holds either its old or its new content, never a part. On
// failure the target is untouched, the temporary file removed and `error` says why.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content,
                         std::string& error, const AtomicWrite& how = {});

// What marks the temporaries of `target`: "<target>.tmp-...".
inline constexpr const char* kTemporaryMark = ".tmp-";
// Removes the temporaries a killed run left beside `target`; the number removed.
int RemoveLeftoverTemporaries(const std::filesystem::path& target);

// Renames `file` to "<file>.<label>-YYYYMMDD-HHMMSS" (local time of `now`), adding "-2",
// "-3" ... if that name is taken, so no earlier copy is overwritten. Returns the new path, or
// nullopt with the reason.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::string_view label,
                                               std::chrono::system_clock::time_point now,
                                               std::string& error);

// A log-like file that only grows at its end, opened without following a link planted at its
// path. Each line goes in whole or not at all (a write cut short by a full disk is taken back); at
// `rotateAt` bytes the file is renamed to "<path>.1" (one old file kept) and begun anew; a line
// is refused while the disk has less than `keepFree` bytes left, so that a save always finds its
// room.
class AppendOnlyFile {
 public:
  struct Limits {
    std::uint64_t rotateAt = 1024 * 1024;
    std::uint64_t keepFree = 4 * 1024 * 1024;
  };

  AppendOnlyFile(std::filesystem::path path, Limits limits);
  ~AppendOnlyFile();
  AppendOnlyFile(const AppendOnlyFile&) = delete;
  AppendOnlyFile& operator=(const AppendOnlyFile&) = delete;

  // Whether the file can be opened (made when missing) for appending, as AppendWhole opens it.
  static bool CanOpen(const std::filesystem::path& path);
  // Appends `line` (with its newline); false with the reason when nothing was written.
  bool AppendWhole(std::string_view line, std::string& error);
  const std::filesystem::path& Path() const { return path_; }

 private:
  bool Open(std::string& error);
  bool RotateIfFull(std::size_t adding, std::string& error);

  std::filesystem::path path_;
  Limits limits_;
  int fd_ = -1;
};

// One owner of a data folder: an advisory lock (flock) on "<folder>/holdline.lock", held for
// as long as the object lives. A second game or tool on the same folder does not get it.
class DataFolderLock {
 public:
  static constexpr const char* kFileName = "holdline.lock";

  // An empty folder has nothing to own (a world in memory only): owned.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  bool Owned() const { return problem_.empty(); }
  // One sentence naming the folder when it is not owned.
  const std::string& Problem() const { return problem_; }

 private:
  int fd_ = -1;
  std::string problem_;
};

// A new, empty folder named after `prefix` with six random characters added, readable by its
// owner only: in TMPDIR when that is set, else in a folder the system keeps in memory (the user's
// runtime folder or /dev/shm), else in the system's temporary folder; nullopt when none can be
// made.
std::optional<std::filesystem::path> MakeScratchFolder(std::string_view prefix);

}  // namespace engine

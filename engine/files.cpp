#include "engine/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string Reason(const std::string& what, int errorNumber) {
  return what + ": " + std::strerror(errorNumber);
}

bool WriteAll(int fd, std::string_view content, std::string& error) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      error = Reason("cannot write", written < 0 ? errno : ENOSPC);
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A new file of this process's own beside `target`: created exclusively (never a file or a link
// planted there), readable by its owner only. A write's temporary is gone once it is renamed or
// removed, so each write counts from 1; a name still taken (another thread's write) is passed.
int CreateTemporaryFor(const fs::path& target, fs::path& temporary, std::string& error) {
  for (int attempt = 1; attempt <= 100; ++attempt) {
    temporary = target;
    temporary += kTemporaryMark + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) {
      if (fd < 0) error = Reason("cannot create the temporary file", errno);
      return fd;
    }
  }
  error = "cannot create the temporary file: every name is taken";
  return -1;
}

void Before(const AtomicWrite& how, std::string_view step) {
  if (how.beforeStep) how.beforeStep(step);
}

bool WriteAndFlush(int fd, std::string_view content, std::string& error, const AtomicWrite& how) {
  Before(how, "write");
  bool ok = WriteAll(fd, content, error);
  if (ok) Before(how, "flush");
  if (ok && ::fsync(fd) != 0) {
    error = Reason("cannot flush the temporary file", errno);
    ok = false;
  }
  Before(how, "close");
  if (::close(fd) != 0 && ok) {
    error = Reason("cannot close the temporary file", errno);
    ok = false;
  }
  return ok;
}

// Makes the rename itself durable; a folder that cannot be opened only loses that guarantee.
void FlushFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string LocalTimeStamp(std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& path, std::size_t maxBytes,
                                         std::string& error) {
  // Non-blocking, so that a pipe or a device standing there is refused instead of waited on.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = Reason("cannot open " + path.string(), errno);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    error = path.string() + " is not a regular file";
    return std::nullopt;
  }
  std::string content;
  char buffer[16 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = Reason("cannot read " + path.string(), errno);
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
    if (content.size() > maxBytes) {
      error = "the file is larger than " + std::to_string(maxBytes) + " bytes";
      ::close(fd);
      return std::nullopt;
    }
  }
  ::close(fd);
  return content;
}

// The file standing at `target` is kept as `previous`: a second name for the same file, so that
// there is no moment without `target`; where links are not possible it is renamed instead.
void KeepPrevious(const fs::path& target, const fs::path& previous) {
  std::error_code code;
  if (!fs::is_regular_file(fs::symlink_status(target, code))) return;
  fs::remove(previous, code);
  if (::link(target.c_str(), previous.c_str()) != 0) fs::rename(target, previous, code);
}

bool WriteFileAtomically(const fs::path& target, std::string_view content, std::string& error,
                         const AtomicWrite& how) {
  fs::path temporary;
  Before(how, "create");
  const int fd = CreateTemporaryFor(target, temporary, error);
  if (fd < 0) return false;
  bool ok = WriteAndFlush(fd, content, error, how);
  if (ok && how.keepPreviousAs) {
    Before(how, "keep previous");
    KeepPrevious(target, *how.keepPreviousAs);
  }
  if (ok) Before(how, "replace");
  if (ok && std::rename(temporary.c_str(), target.c_str()) != 0) {
    error = Reason("cannot replace " + target.string(), errno);
    ok = false;
  }
  if (!ok) {
    std::error_code ignored;
    fs::remove(temporary, ignored);  // ours: it was created exclusively
    return false;
  }
  Before(how, "flush folder");
  FlushFolder(target.parent_path());
  return true;
}

int RemoveLeftoverTemporaries(const fs::path& target) {
  std::error_code code;
  const std::string prefix = target.filename().string() + kTemporaryMark;
  int removed = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path(), code)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    // A link planted here is removed as a link; what it points at is not touched.
    if (fs::remove(entry.path(), code)) ++removed;
  }
  return removed;
}

std::optional<fs::path> MoveAside(const fs::path& file, std::string_view label,
                                  std::chrono::system_clock::time_point now, std::string& error) {
  const std::string base = file.string() + "." + std::string(label) + "-" + LocalTimeStamp(now);
  fs::path aside = base;
  std::error_code code;
  for (int copy = 2; fs::exists(aside, code); ++copy) {
    aside = base + "-" + std::to_string(copy);
  }
  fs::rename(file, aside, code);
  if (code) {
    error = "cannot move " + file.string() + " aside: " + code.message();
    return std::nullopt;
  }
  return aside;
}

namespace {

// A scratch folder is thrown away when its run ends, so it goes where the system keeps files in
// memory (the user's runtime folder, else /dev/shm): its writes never wait on the disk's flushes,
// which took half of a short simulated battle. A temporary folder chosen with TMPDIR is kept.
fs::path ScratchBase(std::error_code& code) {
  if (const char* chosen = std::getenv("TMPDIR"); chosen && *chosen)
    return fs::temp_directory_path(code);
  const char* const inMemoryFolders[] = {std::getenv("XDG_RUNTIME_DIR"), "/dev/shm"};
  for (const char* inMemory : inMemoryFolders) {
    std::error_code absent;
    if (inMemory && *inMemory && fs::is_directory(inMemory, absent) &&
        ::access(inMemory, W_OK | X_OK) == 0)
      return inMemory;
  }
  return fs::temp_directory_path(code);
}

}  // namespace

std::optional<fs::path> MakeScratchFolder(std::string_view prefix) {
  std::error_code code;
  const fs::path base = ScratchBase(code);
  if (code) return std::nullopt;
  std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) return std::nullopt;
  return fs::path(pattern);
}

namespace {

// Made when missing, never through a link, readable by its owner only.
int OpenForAppending(const fs::path& path) {
  return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
}

}  // namespace

AppendOnlyFile::AppendOnlyFile(fs::path path, Limits limits)
    : path_(std::move(path)), limits_(limits) {}

AppendOnlyFile::~AppendOnlyFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool AppendOnlyFile::Open(std::string& error) {
  if (fd_ >= 0) return true;
  fd_ = OpenForAppending(path_);
  if (fd_ < 0) {
    error = Reason("cannot open " + path_.string(), errno);
    return false;
  }
  return true;
}

bool AppendOnlyFile::CanOpen(const fs::path& path) {
  const int fd = OpenForAppending(path);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool AppendOnlyFile::RotateIfFull(std::size_t adding, std::string& error) {
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    error = Reason("cannot look at " + path_.string(), errno);
    return false;
  }
  if (static_cast<std::uint64_t>(info.st_size) + adding <= limits_.rotateAt) return true;
  ::close(fd_);
  fd_ = -1;
  fs::path old = path_;
  old += ".1";
  std::error_code code;
  fs::rename(path_, old, code);  // replaces the older one
  return Open(error);
}

bool AppendOnlyFile::AppendWhole(std::string_view line, std::string& error) {
  if (!Open(error)) return false;
  const std::string whole = std::string(line) + "\n";
  if (!RotateIfFull(whole.size(), error)) return false;
  struct statvfs disk {};
  if (::fstatvfs(fd_, &disk) == 0 &&
      static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize < limits_.keepFree + whole.size()) {
    error = "the disk is nearly full; the room is kept for the save";
    return false;
  }
  const off_t before = ::lseek(fd_, 0, SEEK_END);
  if (WriteAll(fd_, whole, error)) return true;
  // Part of a line would spoil the file for its readers: take it back.
  if (before >= 0 && ::ftruncate(fd_, before) != 0) error += "; the cut line stays";
  return false;
}

DataFolderLock::DataFolderLock(const fs::path& folder) {
  if (folder.empty()) return;
  std::error_code code;
  fs::create_directories(folder, code);
  const fs::path file = folder / kFileName;
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    problem_ = Reason("The data folder " + folder.string() + " cannot be locked", errno) + ".";
    return;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    problem_ = "The data folder " + folder.string() +
               " is in use by another Holdline; close it first, or use another folder.";
    ::close(fd_);
    fd_ = -1;
  }
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
}

}  // namespace engine

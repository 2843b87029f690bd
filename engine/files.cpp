#include "engine/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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
      error = Reason("cannot write the temporary file", written < 0 ? errno : ENOSPC);
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool WriteAndFlush(const fs::path& path, std::string_view content, std::string& error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = Reason("cannot create the temporary file", errno);
    return false;
  }
  bool ok = WriteAll(fd, content, error);
  if (ok && ::fsync(fd) != 0) {
    error = Reason("cannot flush the temporary file", errno);
    ok = false;
  }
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
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path.string();
    return std::nullopt;
  }
  std::string content;
  char buffer[16 * 1024];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    content.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (content.size() > maxBytes) {
      error = "the file is larger than " + std::to_string(maxBytes) + " bytes";
      return std::nullopt;
    }
  }
  if (in.bad()) {
    error = "cannot read " + path.string();
    return std::nullopt;
  }
  return content;
}

fs::path TemporaryPathFor(const fs::path& target) {
  fs::path temporary = target;
  temporary += ".tmp";
  return temporary;
}

bool WriteFileAtomically(const fs::path& target, std::string_view content, std::string& error) {
  const fs::path temporary = TemporaryPathFor(target);
  bool ok = WriteAndFlush(temporary, content, error);
  if (ok && std::rename(temporary.c_str(), target.c_str()) != 0) {
    error = Reason("cannot replace " + target.string(), errno);
    ok = false;
  }
  if (!ok) {
    // Only a file this write may have made is removed; whatever else stands there is not ours.
    std::error_code ignored;
    if (fs::is_regular_file(temporary, ignored)) fs::remove(temporary, ignored);
    return false;
  }
  FlushFolder(target.parent_path());
  return true;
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

std::optional<fs::path> MakeScratchFolder(std::string_view prefix) {
  std::error_code code;
  const fs::path base = fs::temp_directory_path(code);
  if (code) return std::nullopt;
  std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) return std::nullopt;
  return fs::path(pattern);
}

}  // namespace engine

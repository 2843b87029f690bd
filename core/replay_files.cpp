/*
 * Lists a data folder's recordings by scanning its replay folder, and takes the last name as the
 * newest.
 */
#include "core/replay_files.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

fs::path ReplayFolder(const fs::path& dataDir) {
  return dataDir / "replays";
}

std::vector<fs::path> ReplayFiles(const fs::path& dataDir) {
  std::vector<fs::path> files;
  std::error_code code;
  // With an error code, a missing folder yields an empty range instead of throwing.
  for (const auto& entry : fs::directory_iterator(ReplayFolder(dataDir), code))
    if (entry.path().extension() == ".rec") files.push_back(entry.path());
  // Directory order is unspecified; `NewestReplay` relies on this sort.
  std::sort(files.begin(), files.end());
  return files;
}

std::optional<fs::path> NewestReplay(const fs::path& dataDir) {
  const std::vector<fs::path> files = ReplayFiles(dataDir);
  if (files.empty()) return std::nullopt;
  return files.back();
}

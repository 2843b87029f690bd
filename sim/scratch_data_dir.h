/*
 * Makes a temporary folder on construction when wanted and deletes it with its contents on
 * destruction; when not wanted, Path() stays empty.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "engine/files.h"

// A fresh folder for a headless run's save, removed when the run ends.
class ScratchDataDir {
 public:
  ScratchDataDir(bool wanted, std::string_view prefix) {
    if (!wanted) return;
    const std::optional<std::filesystem::path> folder = engine::MakeScratchFolder(prefix);
    if (!folder) throw std::runtime_error("no temporary data folder");
    path_ = *folder;
  }
  ~ScratchDataDir() {
    // Filesystem errors go into this code instead of being thrown from the destructor.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

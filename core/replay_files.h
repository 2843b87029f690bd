#pragma once

// Where the battle recordings live in a data folder (replays/battle-YYYYMMDD-HHMMSS.rec), oldest
// first by name.

#include <filesystem>
#include <optional>
#include <vector>

std::filesystem::path ReplayFolder(const std::filesystem::path& dataDir);
std::vector<std::filesystem::path> ReplayFiles(const std::filesystem::path& dataDir);
std::optional<std::filesystem::path> NewestReplay(const std::filesystem::path& dataDir);

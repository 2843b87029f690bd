#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The folder for the player's files. In order: `commandLineDir` (from --data-dir) when not
// empty, else the environment variable HOLDLINE_DATA_DIR when set and not empty, else the
// per-user folder SDL gives the application. The folder is created if missing; empty when no
// folder can be had.
std::filesystem::path ResolveDataDirectory(const std::string& commandLineDir = "");

}  // namespace engine

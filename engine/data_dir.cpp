/*
 * Picks one source for the data folder, then creates and checks it; a chosen folder that fails
 * gives an empty path, with no fallback to the next source.
 */
#include "engine/data_dir.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

std::filesystem::path SdlPrefPath() {
  char* path = SDL_GetPrefPath("holdline", "Holdline");
  if (!path) return {};
  std::filesystem::path result(path);
  // SDL allocated the string, so it is freed once copied.
  SDL_free(path);
  return result;
}

}  // namespace

std::filesystem::path ResolveDataDirectory(const std::string& commandLineDir) {
  std::filesystem::path dir;
  if (!commandLineDir.empty()) {
    dir = commandLineDir;
  } else if (const char* env = std::getenv("HOLDLINE_DATA_DIR"); env && *env) {
    dir = env;
  } else {
    dir = SdlPrefPath();
  }
  if (dir.empty()) return {};
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // This check decides, whatever creation reported in `ec`: an existing folder passes, a plain
  // file there fails.
  if (!std::filesystem::is_directory(dir, ec)) return {};
  return dir;
}

}  // namespace engine

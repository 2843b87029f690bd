/*
 * Turns resource names into paths under a root folder, reads text resources from there and finds
 * the default root. Lookups go to the disk each time; nothing is cached.
 */
#include "engine/resources.h"

#include <SDL.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

std::filesystem::path Resources::FullPath(std::string_view path, std::string_view extension) const {
  std::string relative(path);
  // The extension is appended, not substituted, so a dot already in the name survives.
  relative += extension;
  return root_ / relative;
}

bool Resources::Exists(std::string_view path, std::string_view extension) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(FullPath(path, extension), ec);
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
  for (std::string_view extension : {".json", ".txt", ""}) {
    if (!Exists(path, extension)) continue;
    std::ifstream in(FullPath(path, extension), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A read error ends the search; later extensions are not tried in its place.
    if (in.bad()) return std::nullopt;
    return text.str();
  }
  return std::nullopt;
}

// Beside the executable in a build tree (bin/assets), or where an install puts them
// (bin/../share/holdline/assets): found from the executable's own place, wherever it is run from.
std::filesystem::path DefaultAssetsDirectory() {
  char* base = SDL_GetBasePath();
  // SDL may return null, and then the working directory stands in. A string it does return must be
  // given back with SDL_free.
  const std::filesystem::path bin =
      base ? std::filesystem::path(base) : std::filesystem::current_path();
  if (base) SDL_free(base);
  const std::filesystem::path beside = bin / "assets";
  const std::filesystem::path installed = bin / ".." / "share" / "holdline" / "assets";
  std::error_code error;
  // The folder beside the executable wins when both exist, and is also the answer when neither
  // does.
  if (!std::filesystem::is_directory(beside, error) &&
      std::filesystem::is_directory(installed, error))
    return installed.lexically_normal();
  return beside;
}

}  // namespace engine

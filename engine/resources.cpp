#include "engine/resources.h"

#include <SDL.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

std::filesystem::path Resources::FullPath(std::string_view path, std::string_view extension) const {
  std::string relative(path);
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
    if (in.bad()) return std::nullopt;
    return text.str();
  }
  return std::nullopt;
}

std::filesystem::path DefaultAssetsDirectory() {
  char* base = SDL_GetBasePath();
  std::filesystem::path dir = base ? std::filesystem::path(base) : std::filesystem::current_path();
  if (base) SDL_free(base);
  return dir / "assets";
}

}  // namespace engine

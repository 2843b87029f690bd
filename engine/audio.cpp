#include "engine/audio.h"

namespace engine {

std::filesystem::path FindSoundFile(const std::filesystem::path& assetsRoot,
                                    std::string_view resourcePath) {
  std::filesystem::path file = assetsRoot / std::filesystem::path(resourcePath);
  if (!file.has_extension()) file += ".wav";
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return {};
  return file;
}

}  // namespace engine

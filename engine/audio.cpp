/*
 * Turns a sound's resource path into a file on disk by probing the file system, with .ogg tried
 * before .wav.
 */
#include "engine/audio.h"

namespace engine {

std::filesystem::path FindSoundFile(const std::filesystem::path& assetsRoot,
                                    std::string_view resourcePath) {
  const std::filesystem::path named = assetsRoot / std::filesystem::path(resourcePath);
  std::error_code error;
  // A path with an extension is never tried with another one; if absent, the result is empty.
  if (named.has_extension()) return std::filesystem::is_regular_file(named, error) ? named : "";
  // Long sounds ship compressed, short ones as plain PCM.
  for (const char* extension : {".ogg", ".wav"}) {
    std::filesystem::path file = named;
    file += extension;
    if (std::filesystem::is_regular_file(file, error)) return file;
  }
  return {};
}

}  // namespace engine

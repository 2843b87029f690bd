#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

namespace engine::sdl {

// Textures of SVG sprites rasterised at the pixel sizes the screen asks for, keyed by (file,
// width, height). The SVG text is read once per file; a texture not used for a while is freed,
// and Clear() drops everything (the screen size changed, every sprite needs a new raster).
class SpriteCache {
 public:
  explicit SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The texture of an SVG file rasterised to fit width × height pixels (aspect kept); null when
  // the file is missing or cannot be read. A silhouette is the same picture in plain white.
  SDL_Texture* Get(const std::filesystem::path& svgFile, int width, int height,
                   bool silhouette = false);

  // Frees textures not used during the last `framesUnused` frames and starts a new frame.
  void EndFrame(int framesUnused = 120);
  void Clear();
  size_t TextureCount() const { return textures_.size(); }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int64_t lastUsed = 0;
  };
  const std::string* SvgText(const std::filesystem::path& svgFile);

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, std::string> svgTexts_;  // file → contents ("" when missing)
  std::unordered_map<std::string, Entry> textures_;        // "file|w|h" → texture
  std::string key_;
  int64_t frame_ = 0;
};

}  // namespace engine::sdl

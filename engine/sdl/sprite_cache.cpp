#include "engine/sdl/sprite_cache.h"

#include <SDL2/SDL_image.h>

#include <fstream>
#include <sstream>

namespace engine::sdl {

SpriteCache::~SpriteCache() {
  Clear();
}

const std::string* SpriteCache::SvgText(const std::filesystem::path& svgFile) {
  auto [it, inserted] = svgTexts_.try_emplace(svgFile.string());
  if (inserted) {
    std::ifstream in(svgFile, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    it->second = contents.str();
  }
  return it->second.empty() ? nullptr : &it->second;
}

namespace {

// Every pixel turned white, keeping its coverage.
SDL_Surface* WhiteSilhouette(SDL_Surface* picture) {
  SDL_Surface* white = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
  if (!white) return nullptr;
  SDL_LockSurface(white);
  for (int y = 0; y < white->h; ++y) {
    auto* row = static_cast<Uint8*>(white->pixels) + y * white->pitch;
    for (int x = 0; x < white->w; ++x)
      row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
  }
  SDL_UnlockSurface(white);
  return white;
}

}  // namespace

SDL_Texture* SpriteCache::Get(const std::filesystem::path& svgFile, int width, int height,
                              bool silhouette) {
  if (width <= 0 || height <= 0) return nullptr;
  key_ = svgFile.string();
  key_ += '|' + std::to_string(width) + '|' + std::to_string(height) + (silhouette ? "w" : "");
  if (auto it = textures_.find(key_); it != textures_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  Entry entry{nullptr, frame_};
  if (const std::string* svg = SvgText(svgFile)) {
    SDL_RWops* source = SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
    if (surface && silhouette) {
      SDL_Surface* white = WhiteSilhouette(surface);
      SDL_FreeSurface(surface);
      surface = white;
    }
    if (surface) {
      entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      SDL_FreeSurface(surface);
      if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
      }
    }
    SDL_RWclose(source);
  }
  // A failed raster is remembered too, so a broken file is not re-read every frame.
  textures_.emplace(key_, entry);
  return entry.texture;
}

void SpriteCache::EndFrame(int framesUnused) {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed > framesUnused) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

void SpriteCache::Clear() {
  for (auto& [key, entry] : textures_) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
  textures_.clear();
}

}  // namespace engine::sdl

#include "engine/sdl/sprite_cache.h"

#include <SDL2/SDL_image.h>

#include <functional>

namespace engine::sdl {

SDL_Surface* RasteriseSvg(const std::string& svg, int width, int height) {
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
  SDL_RWclose(source);
  return surface;
}

SpriteCache::~SpriteCache() {
  Clear();
  for (auto& [key, surface] : prepared_)
    SDL_FreeSurface(surface);
}

namespace {

std::string PreparedKey(const std::filesystem::path& file, int width, int height) {
  return file.string() + '|' + std::to_string(width) + '|' + std::to_string(height);
}

}  // namespace

void SpriteCache::Prepare(const std::filesystem::path& file, int width, int height,
                          SDL_Surface* surface) {
  if (!surface) return;
  auto [it, inserted] = prepared_.try_emplace(PreparedKey(file, width, height), surface);
  if (!inserted) SDL_FreeSurface(surface);
}

std::size_t SpriteCache::KeyHash::operator()(const Key& key) const {
  std::size_t hash = std::hash<const void*>()(key.asset);
  for (std::size_t part :
       {std::size_t(key.width), std::size_t(key.height), std::size_t(key.silhouette)})
    hash = hash * 1000003u ^ part;
  return hash;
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

SDL_Texture* SpriteCache::Get(const SpriteAsset& asset, int width, int height, bool silhouette) {
  if (width <= 0 || height <= 0) return nullptr;
  auto [it, inserted] = textures_.try_emplace(Key{&asset, width, height, silhouette});
  Entry& entry = it->second;
  entry.lastUsed = frame_;
  if (!inserted) return entry.texture;
  // A failed raster is remembered too, so a broken file is not re-read every frame.
  entry.texture = Rasterise(asset, width, height, silhouette);
  if (entry.texture) entry.bytes = std::size_t(width) * std::size_t(height) * 4;
  textureBytes_ += entry.bytes;
  return entry.texture;
}

SDL_Texture* SpriteCache::Rasterise(const SpriteAsset& asset, int width, int height,
                                    bool silhouette) {
  SDL_Surface* surface = nullptr;
  if (auto ahead =
          silhouette ? prepared_.end() : prepared_.find(PreparedKey(asset.file, width, height));
      ahead != prepared_.end()) {
    surface = ahead->second;
    prepared_.erase(ahead);
  } else {
    if (asset.svg.empty()) return nullptr;
    surface = RasteriseSvg(asset.svg, width, height);
  }
  if (surface && frame_ == 0 && !silhouette) firstFrame_.push_back({asset.file, width, height});
  if (surface && silhouette) {
    SDL_Surface* white = WhiteSilhouette(surface);
    SDL_FreeSurface(surface);
    surface = white;
  }
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}

void SpriteCache::Free(std::unordered_map<Key, Entry, KeyHash>::iterator it) {
  if (it->second.texture) SDL_DestroyTexture(it->second.texture);
  textureBytes_ -= it->second.bytes;
  textures_.erase(it);
}

void SpriteCache::DropLeastRecentlyUsed() {
  while (textureBytes_ > budgetBytes_) {
    auto oldest = textures_.end();
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
      if (it->second.bytes > 0 &&
          (oldest == textures_.end() || it->second.lastUsed < oldest->second.lastUsed))
        oldest = it;
    if (oldest == textures_.end() || oldest->second.lastUsed == frame_) return;
    Free(oldest);
  }
}

template <class Unwanted>
void SpriteCache::FreeWhere(Unwanted unwanted) {
  for (auto it = textures_.begin(); it != textures_.end();) {
    auto next = std::next(it);
    if (unwanted(it->second)) Free(it);
    it = next;
  }
}

void SpriteCache::EndFrame(int framesUnused) {
  FreeWhere([&](const Entry& entry) { return frame_ - entry.lastUsed > framesUnused; });
  DropLeastRecentlyUsed();
  if (frame_ == 0) {  // what was made ahead and not asked for in the first frame is not needed
    for (auto& [key, surface] : prepared_)
      SDL_FreeSurface(surface);
    prepared_.clear();
  }
  ++frame_;
}

void SpriteCache::Keep(const SpriteAsset& asset, int width, int height, bool silhouette) {
  if (auto it = textures_.find(Key{&asset, width, height, silhouette}); it != textures_.end())
    it->second.lastUsed = frame_;
}

void SpriteCache::DropAllNotKept() {
  FreeWhere([this](const Entry& entry) { return entry.lastUsed != frame_; });
}

void SpriteCache::Clear() {
  for (auto& [key, entry] : textures_) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
  textures_.clear();
  textureBytes_ = 0;
}

}  // namespace engine::sdl

#include "engine/sdl/sprite_cache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "engine/sdl/texture_format.h"

namespace engine::sdl {

SDL_Surface* RasteriseSvg(const std::string& svg, int width, int height) {
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
  SDL_RWclose(source);
  return surface;
}

// Atlas pages grow with the picture, as its rasters do. A busy battle's small rasters cover about
// a third of the picture's height squared and shelves fill a page to about two thirds, so a page
// of 0.8 of that square holds them all: the drawing does not go back and forth between two pages
// many times a frame, as it did between square pages half that size. Sides are powers of two,
// the width first, within what the renderer's textures hold.
PageSize PageSizeFor(float pictureHeight, int maxTextureSide) {
  PageSize page{256, 256};
  const float wanted = 0.8f * pictureHeight * pictureHeight;
  while (float(page.width) * float(page.height) < wanted && page.height < 2048) {
    if (page.width == page.height) {
      page.width *= 2;
    } else {
      page.height *= 2;
    }
  }
  return {std::min(page.width, maxTextureSide), std::min(page.height, maxTextureSide)};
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
  SDL_Surface* white = SDL_ConvertSurfaceFormat(picture, kTexturePixelFormat, 0);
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

// The picture with a border of its own edge pixels: drawn from a page, its edges are sampled
// as they would be from a texture of its own, never into a neighbour.
SDL_Surface* Framed(SDL_Surface* picture) {
  SDL_Surface* source = picture->format->format == kTexturePixelFormat
                            ? picture
                            : SDL_ConvertSurfaceFormat(picture, kTexturePixelFormat, 0);
  if (!source) return nullptr;
  SDL_Surface* framed =
      SDL_CreateRGBSurfaceWithFormat(0, source->w + 2, source->h + 2, 32, kTexturePixelFormat);
  if (framed) {
    auto row = [](SDL_Surface* surface, int y) {
      return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    };
    SDL_LockSurface(source);
    for (int y = 0; y < framed->h; ++y) {
      const Uint32* from = row(source, std::clamp(y - 1, 0, source->h - 1));
      Uint32* to = row(framed, y);
      to[0] = from[0];
      std::memcpy(to + 1, from, std::size_t(source->w) * 4);
      to[source->w + 1] = from[source->w - 1];
    }
    SDL_UnlockSurface(source);
  }
  if (source != picture) SDL_FreeSurface(source);
  return framed;
}

}  // namespace

SpriteTexture SpriteCache::Get(const SpriteAsset& asset, int width, int height, bool silhouette) {
  Remembered unused;
  return Get(asset, width, height, silhouette, unused);
}

// Looked up (and made, the first time): what Get has not remembered.
SpriteTexture SpriteCache::Find(const SpriteAsset& asset, int width, int height, bool silhouette,
                                Remembered& remembered) {
  if (width <= 0 || height <= 0) return {};
  const Key key{&asset, width, height, silhouette};
  auto [it, inserted] = textures_.try_emplace(key);
  Entry& entry = it->second;
  if (inserted) {
    if (freeUses_.empty()) {
      entry.use = lastUses_.size();
      lastUses_.push_back(frame_);
    } else {
      entry.use = freeUses_.back();
      freeUses_.pop_back();
    }
    // A failed raster is remembered too, so a broken file is not re-read every frame.
    Rasterise(asset, width, height, silhouette, entry);
  }
  LastUse(entry) = frame_;
  remembered.entry = &entry;
  remembered.key = key;
  remembered.freed = freed_;
  remembered.drawn = entry.drawn;
  remembered.use = entry.use;
  return entry.drawn;
}

void SpriteCache::Rasterise(const SpriteAsset& asset, int width, int height, bool silhouette,
                            Entry& entry) {
  SDL_Surface* picture = Picture(asset, width, height, silhouette);
  if (!picture) return;
  const std::size_t bytes = std::size_t(width) * std::size_t(height) * 4;
  if (!PutOnAPage(picture, entry)) {
    entry.drawn.texture = ReadyToDraw(SDL_CreateTextureFromSurface(renderer_, picture));
    if (entry.drawn) textureBytes_ += bytes;
  }
  if (entry.drawn) entry.bytes = bytes;
  SDL_FreeSurface(picture);
}

SDL_Surface* SpriteCache::Picture(const SpriteAsset& asset, int width, int height,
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
  return surface;
}

// Rasters up to a quarter of a page's height on either side share pages; bigger ones are few and
// fill much of the screen, so they keep textures of their own.
bool SpriteCache::PutOnAPage(SDL_Surface* picture, Entry& entry) {
  const int width = picture->w + 2, height = picture->h + 2;  // the border
  if (width > pageSize_.height / 4 || height > pageSize_.height / 4) return false;
  SDL_Surface* framed = Framed(picture);
  if (!framed) return false;
  Page* page = nullptr;
  std::optional<PagePlace> place;
  for (auto it = pages_.begin(); it != pages_.end() && !place; ++it) {
    place = it->packer.Place(width, height);
    page = &*it;
  }
  // Once the pages are full, another (2 MB at 720 lines) is opened for a small raster only: one
  // of the larger ones would mostly have it to itself, and draws from a texture of its own.
  const bool small = width <= pageSize_.height / 8 && height <= pageSize_.height / 8;
  if (!place && (pages_.empty() || small) && (page = NewPage()))
    place = page->packer.Place(width, height);
  if (place) {
    const SDL_Rect rect{place->x, place->y, place->width, place->height};
    SDL_UpdateTexture(page->texture, &rect, framed->pixels, framed->pitch);
    const float pageWidth = float(pageSize_.width), pageHeight = float(pageSize_.height);
    entry.drawn = {page->texture,
                   {float(place->x + 1) / pageWidth, float(place->y + 1) / pageHeight,
                    float(picture->w) / pageWidth, float(picture->h) / pageHeight}};
    entry.page = page;
    entry.place = *place;
  }
  SDL_FreeSurface(framed);
  return place.has_value();
}

SpriteCache::Page* SpriteCache::NewPage() {
  SDL_Texture* texture = ReadyToDraw(SDL_CreateTexture(
      renderer_, kTexturePixelFormat, SDL_TEXTUREACCESS_STATIC, pageSize_.width, pageSize_.height));
  if (!texture) return nullptr;
  textureBytes_ += PageBytes();
  return &pages_.emplace_back(Page{texture, ShelfPacker(pageSize_.width, pageSize_.height)});
}

void SpriteCache::Free(std::unordered_map<Key, Entry, KeyHash>::iterator it) {
  Entry& entry = it->second;
  if (Page* page = entry.page) {
    page->packer.Free(entry.place);
    if (page->packer.Empty()) {
      SDL_DestroyTexture(page->texture);
      textureBytes_ -= PageBytes();
      pages_.remove_if([page](const Page& p) { return &p == page; });
    }
  } else if (entry.drawn) {
    SDL_DestroyTexture(entry.drawn.texture);
    textureBytes_ -= entry.bytes;
  }
  freeUses_.push_back(entry.use);
  textures_.erase(it);
  ++freed_;
}

void SpriteCache::DropLeastRecentlyUsed() {
  while (textureBytes_ > budgetBytes_) {
    auto oldest = textures_.end();
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
      if (it->second.bytes > 0 &&
          (oldest == textures_.end() || LastUse(it->second) < LastUse(oldest->second)))
        oldest = it;
    if (oldest == textures_.end() || LastUse(oldest->second) == frame_) return;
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

// The rasters are looked through only when the one used least recently may have gone unused too
// long: in a busy frame they are a few hundred, and most frames none is due.
void SpriteCache::EndFrame(int framesUnused) {
  if (frame_ - leastRecentUse_ > framesUnused) {
    std::int64_t least = frame_;
    FreeWhere([&](const Entry& entry) {
      if (frame_ - LastUse(entry) > framesUnused) return true;
      least = std::min(least, LastUse(entry));
      return false;
    });
    leastRecentUse_ = least;
  }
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
    LastUse(it->second) = frame_;
}

void SpriteCache::DropAllNotKept() {
  FreeWhere([this](const Entry& entry) { return LastUse(entry) != frame_; });
}

void SpriteCache::Clear() {
  for (auto& [key, entry] : textures_) {
    if (!entry.page && entry.drawn) SDL_DestroyTexture(entry.drawn.texture);
  }
  for (Page& page : pages_)
    SDL_DestroyTexture(page.texture);
  textures_.clear();
  lastUses_.clear();
  freeUses_.clear();
  pages_.clear();
  textureBytes_ = 0;
  ++freed_;
}

void SpriteCache::UsePages(PageSize pageSize) {
  Clear();
  pageSize_ = pageSize;
}

}  // namespace engine::sdl

#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/sdl/shelf_packer.h"
#include "engine/sprite.h"

namespace engine::sdl {

// An SVG text rasterised to fit width × height pixels (aspect kept); null when it cannot be.
// Safe on any thread: it touches no renderer.
SDL_Surface* RasteriseSvg(const std::string& svg, int width, int height);

// The size of an atlas page in pixels; an empty one means no pages.
struct PageSize {
  int width = 0;
  int height = 0;
  bool operator==(const PageSize&) const = default;
};

// The page for rasters of a picture this many pixels high.
PageSize PageSizeFor(float pictureHeight, int maxTextureSide);

// A raster as it is drawn: its texture and the part of it the raster takes, in texture
// coordinates (0 to 1): the whole texture, or the raster's place on a shared atlas page.
struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  SDL_FRect area{0, 0, 1, 1};
  explicit operator bool() const { return texture != nullptr; }
};

// Textures of SVG sprites rasterised at the pixel sizes the screen asks for, keyed by (sprite
// file, width, height) without building any text, from the text its asset holds. Small rasters
// share atlas pages, so a frame hands the GL a few textures rather than one per sprite (each
// change of texture costs the GL a copy of its whole drawing state). A raster not used for a
// while is freed, and so are the least recently used ones while the textures together pass
// their budget; Clear() drops everything (the screen size changed, every sprite needs a new
// raster).
class SpriteCache {
  struct Key {
    const SpriteAsset* asset;
    int width;
    int height;
    bool silhouette;
    bool operator==(const Key&) const = default;
  };
  struct Entry;

 public:
  // Enough for every sprite of a busy battle at 4K, with room for the next scene's.
  static constexpr std::size_t kDefaultBudgetBytes = 192u << 20;

  // Without a page size every raster has a texture of its own.
  explicit SpriteCache(SDL_Renderer* renderer, std::size_t budgetBytes = kDefaultBudgetBytes,
                       PageSize pageSize = {})
      : renderer_(renderer), budgetBytes_(budgetBytes), pageSize_(pageSize) {}
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // A sprite's SVG file rasterised to fit width × height pixels (aspect kept); no texture when
  // the file is missing or cannot be read. A silhouette is the same picture in plain white. The
  // asset must outlive the cache (the renderer's sprite sizes do).
  SpriteTexture Get(const SpriteAsset& asset, int width, int height, bool silhouette = false);
  // What a Get found, for the same Get of a later frame to take without looking it up: good
  // until the cache frees any raster.
  class Remembered {
   private:
    friend class SpriteCache;
    Entry* entry = nullptr;
    Key key{};
    std::uint64_t freed = 0;  // the cache's count of freed rasters when it was found
    SpriteTexture drawn;      // the entry's, so that taking it again reads nothing of the entry
    std::size_t use = 0;
  };
  SpriteTexture Get(const SpriteAsset& asset, int width, int height, bool silhouette,
                    Remembered& remembered) {
    if (remembered.entry && remembered.freed == freed_ &&
        remembered.key == Key{&asset, width, height, silhouette}) {
      lastUses_[remembered.use] = frame_;
      return remembered.drawn;
    }
    return Find(asset, width, height, silhouette, remembered);
  }

  // A raster made ahead (on another thread, before the renderer existed): Get takes it instead
  // of rasterising when asked for that file at that size. The cache takes the surface.
  void Prepare(const std::filesystem::path& file, int width, int height, SDL_Surface* surface);
  // What the cache rasterised in its first frame (files in full), the list to make ahead.
  struct FirstRaster {
    std::filesystem::path file;
    int width = 0;
    int height = 0;
  };
  const std::vector<FirstRaster>& FirstFrameRasters() const { return firstFrame_; }

  // Frees textures not used during the last `framesUnused` frames, then the least recently used
  // while over the budget (never one drawn in this frame), and starts a new frame.
  void EndFrame(int framesUnused = 120);
  // Before a new scene's first frame is drawn: Keep each raster it will draw, then
  // DropAllNotKept frees the rest, so the old scene's textures are gone before new ones are made.
  void Keep(const SpriteAsset& asset, int width, int height, bool silhouette = false);
  void DropAllNotKept();
  void Clear();
  // Clears, and gives the rasters made from now on pages of this size (none when empty).
  void UsePages(PageSize pageSize);
  std::size_t RasterCount() const { return textures_.size(); }
  std::size_t PageCount() const { return pages_.size(); }
  // What the textures take: the rasters of their own and the pages.
  std::size_t TextureBytes() const { return textureBytes_; }

 private:
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Page {
    SDL_Texture* texture;
    ShelfPacker packer;
  };
  struct Entry {
    SpriteTexture drawn;
    std::size_t use = 0;    // its place in lastUses_
    std::size_t bytes = 0;  // of the raster's pixels, on a page or not
    Page* page = nullptr;   // the page it is on, if any
    PagePlace place;        // its place there, border included
  };
  SpriteTexture Find(const SpriteAsset& asset, int width, int height, bool silhouette,
                     Remembered& remembered);
  void Rasterise(const SpriteAsset& asset, int width, int height, bool silhouette, Entry& entry);
  SDL_Surface* Picture(const SpriteAsset& asset, int width, int height, bool silhouette);
  bool PutOnAPage(SDL_Surface* picture, Entry& entry);
  Page* NewPage();
  std::size_t PageBytes() const {
    return std::size_t(pageSize_.width) * std::size_t(pageSize_.height) * 4;
  }
  void Free(std::unordered_map<Key, Entry, KeyHash>::iterator it);
  std::int64_t& LastUse(const Entry& entry) { return lastUses_[entry.use]; }
  template <class Unwanted>
  void FreeWhere(Unwanted unwanted);
  void DropLeastRecentlyUsed();

  SDL_Renderer* renderer_;
  std::size_t budgetBytes_;
  std::size_t textureBytes_ = 0;
  PageSize pageSize_;
  std::unordered_map<Key, Entry, KeyHash> textures_;
  // The frame each raster was last used in, side by side (a frame marks hundreds of them), and
  // the places that freed rasters left.
  std::vector<std::int64_t> lastUses_;
  std::vector<std::size_t> freeUses_;
  std::list<Page> pages_;                                   // a list: entries point at their page
  std::unordered_map<std::string, SDL_Surface*> prepared_;  // "file|width|height"
  std::vector<FirstRaster> firstFrame_;
  std::int64_t frame_ = 0;
  std::int64_t leastRecentUse_ = 0;  // no raster was last used before this frame
  std::uint64_t freed_ = 0;          // rasters freed so far: what was remembered before may be gone
};

}  // namespace engine::sdl

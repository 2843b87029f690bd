// The sprite cache: rasters found by asset and size, a budget that drops the least recently used
// rasters but never one drawn in the current frame, small rasters sharing atlas pages that look
// as their own textures would, and a scene change that drops the old scene's rasters first.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/sprite_cache.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "engine/world.h"

namespace engine::sdl {
namespace {

constexpr std::size_t kRasterBytes = 64 * 64 * 4;

class SpriteCacheTest : public testing::Test {
 public:
  SpriteCacheTest()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)),
        sizes_([this](const std::string& path) { return resources_.FullPath(path, ".svg"); }) {}
  ~SpriteCacheTest() override {
    cache_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  SpriteCache& Cache(std::size_t budget, PageSize pageSize = {}) {
    cache_ = std::make_unique<SpriteCache>(renderer_, budget, pageSize);
    return *cache_;
  }
  const SpriteAsset& Asset(const std::string& path) { return sizes_.Asset(path); }

  // The target's pixels after the raster's part of its texture is copied onto it one to one.
  std::vector<Uint8> Shown(const SpriteTexture& drawn) {
    int width = 0, height = 0;
    SDL_QueryTexture(drawn.texture, nullptr, nullptr, &width, &height);
    const SDL_Rect part{
        int(drawn.area.x * float(width) + 0.5f), int(drawn.area.y * float(height) + 0.5f),
        int(drawn.area.w * float(width) + 0.5f), int(drawn.area.h * float(height) + 0.5f)};
    SDL_SetRenderDrawColor(renderer_, 20, 40, 60, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, drawn.texture, &part, nullptr);
    const auto* pixels = static_cast<const Uint8*>(surface_->pixels);
    return {pixels, pixels + surface_->pitch * surface_->h};
  }

 private:
  Resources resources_{HOLDLINE_TEST_ASSETS};
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  SpriteSizes sizes_;
  std::unique_ptr<SpriteCache> cache_;
};

TEST_F(SpriteCacheTest, ARasterIsFoundAgainByItsAssetAndSize) {
  SpriteCache& cache = Cache(SpriteCache::kDefaultBudgetBytes);
  const SpriteAsset& marker = Asset("sprites/engine_test/marker");
  SDL_Texture* texture = cache.Get(marker, 64, 64).texture;
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(cache.Get(marker, 64, 64).texture, texture);
  EXPECT_NE(cache.Get(marker, 32, 32).texture, texture);
  EXPECT_NE(cache.Get(marker, 64, 64, true).texture, texture)
      << "the silhouette is a raster of its own";
  EXPECT_EQ(cache.TextureBytes(), 2 * kRasterBytes + 32 * 32 * 4);
  EXPECT_EQ(cache.Get(Asset("sprites/engine_test/absent"), 64, 64).texture, nullptr);
  EXPECT_EQ(cache.TextureBytes(), 2 * kRasterBytes + 32 * 32 * 4) << "a failure holds no bytes";
}

TEST_F(SpriteCacheTest, OverItsBudgetTheLeastRecentlyUsedRastersGo) {
  SpriteCache& cache = Cache(2 * kRasterBytes);
  const SpriteAsset& marker = Asset("sprites/engine_test/marker");
  for (int side : {64, 63, 62}) {  // three rasters in three frames
    ASSERT_NE(cache.Get(marker, side, side).texture, nullptr);
    cache.EndFrame();
  }
  EXPECT_LE(cache.TextureBytes(), 2 * kRasterBytes);
  EXPECT_EQ(cache.RasterCount(), 2u) << "the oldest went, the two newer stay";
}

TEST_F(SpriteCacheTest, WhatTheFrameDrewStaysEvenOverTheBudget) {
  SpriteCache& cache = Cache(kRasterBytes / 2);
  ASSERT_NE(cache.Get(Asset("sprites/engine_test/marker"), 64, 64).texture, nullptr);
  cache.EndFrame();
  EXPECT_EQ(cache.RasterCount(), 1u);
  cache.EndFrame();  // not drawn in the frame just ended
  EXPECT_EQ(cache.RasterCount(), 0u);
}

// One raster drawn in the first frame only, another in the first ten: each goes in the frame it
// has gone unused for longer than allowed, however long the other was kept. Two made after both
// are gone (taking the places the first two left) go the same way.
TEST_F(SpriteCacheTest, ARasterGoesInTheFrameItHasGoneUnusedTooLong) {
  SpriteCache& cache = Cache(SpriteCache::kDefaultBudgetBytes);
  const SpriteAsset& marker = Asset("sprites/engine_test/marker");
  std::vector<std::size_t> counts;
  for (int frame = 0; frame < 24; ++frame) {
    if (frame == 0) cache.Get(marker, 64, 64);
    if (frame < 10) cache.Get(marker, 32, 32);
    if (frame == 16) cache.Get(marker, 48, 48);
    if (frame == 16 || frame == 17) cache.Get(marker, 40, 40);
    cache.EndFrame(3);
    counts.push_back(cache.RasterCount());
  }
  const std::vector<std::size_t> expected = {2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1,
                                             1, 0, 0, 0, 2, 2, 2, 2, 1, 0, 0, 0};
  EXPECT_EQ(counts, expected);
}

// A Get that remembers what it found takes it again without a look-up, as long as it is there:
// once the cache has freed a raster, the next Get looks it up (and makes it again).
TEST_F(SpriteCacheTest, ARememberedRasterIsTakenAgainUntilTheCacheFreesOne) {
  SpriteCache& cache = Cache(SpriteCache::kDefaultBudgetBytes);
  const SpriteAsset& marker = Asset("sprites/engine_test/marker");
  SpriteCache::Remembered remembered;
  const SDL_Texture* texture = cache.Get(marker, 64, 64, false, remembered).texture;
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(cache.Get(marker, 64, 64, false, remembered).texture, texture);
  EXPECT_NE(cache.Get(marker, 32, 32, false, remembered).texture, texture) << "another size";
  cache.EndFrame(0);
  cache.EndFrame(0);  // both unused for a frame: freed
  ASSERT_EQ(cache.RasterCount(), 0u);
  EXPECT_NE(cache.Get(marker, 32, 32, false, remembered).texture, nullptr);
  EXPECT_EQ(cache.RasterCount(), 1u) << "made again, not taken from what was freed";
}

constexpr PageSize kPage{512, 256};

TEST_F(SpriteCacheTest, SmallRastersSharePagesInPlacesOfTheirOwn) {
  SpriteCache& cache = Cache(SpriteCache::kDefaultBudgetBytes, kPage);
  const SpriteTexture marker = cache.Get(Asset("sprites/engine_test/marker"), 48, 48);
  const SpriteTexture quadrants = cache.Get(Asset("sprites/engine_test/quadrants"), 40, 30);
  const SpriteTexture white = cache.Get(Asset("sprites/engine_test/marker"), 48, 48, true);
  ASSERT_TRUE(marker && quadrants && white);
  EXPECT_EQ(cache.PageCount(), 1u);
  EXPECT_EQ(quadrants.texture, marker.texture);
  EXPECT_EQ(white.texture, marker.texture);
  EXPECT_FLOAT_EQ(marker.area.w * kPage.width, 48.0f);
  EXPECT_FLOAT_EQ(marker.area.h * kPage.height, 24.0f);  // the marker is twice as wide as high
  const SDL_FRect &a = marker.area, &b = quadrants.area;
  EXPECT_TRUE(a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y)
      << "two rasters on one page do not overlap";
  EXPECT_EQ(cache.TextureBytes(), std::size_t(kPage.width) * kPage.height * 4) << "the page is all";

  const SpriteTexture big = cache.Get(Asset("sprites/engine_test/marker"), 64, 64);
  EXPECT_NE(big.texture, marker.texture)
      << "over a quarter of the page's height it has its own texture";
  EXPECT_FLOAT_EQ(big.area.w, 1.0f);
}

// With the pages full, a larger raster takes a texture of its own rather than a page that would
// mostly hold it alone; a small one opens a new page.
TEST_F(SpriteCacheTest, OnlyASmallRasterOpensAnotherPage) {
  SpriteCache& cache = Cache(SpriteCache::kDefaultBudgetBytes, kPage);
  const SpriteAsset& wide = Asset("sprites/engine_test/quadrants");  // 16:9
  // 62×35 rasters, 64×37 with their border: six shelves of eight fill the page's rows but 16.
  SDL_Texture* page = nullptr;
  for (int i = 0; i < 48; ++i) {
    const SpriteTexture raster = cache.Get(wide, 62, 35 + i);
    ASSERT_TRUE(raster);
    if (i == 0) page = raster.texture;
    ASSERT_EQ(raster.texture, page) << "raster " << i;
  }
  const SpriteTexture larger = cache.Get(wide, 62, 100);
  ASSERT_TRUE(larger);
  EXPECT_NE(larger.texture, page);
  EXPECT_EQ(cache.PageCount(), 1u);
  EXPECT_FLOAT_EQ(larger.area.w, 1.0f) << "its own texture";
  const SpriteTexture small = cache.Get(wide, 26, 100);  // 28×17 with its border
  ASSERT_TRUE(small);
  EXPECT_EQ(cache.PageCount(), 2u);
  EXPECT_NE(small.texture, page);
  EXPECT_LT(small.area.w, 1.0f);
}

TEST(PageSizeFor, APageGrowsWithThePictureWideningFirst) {
  struct Case {
    float pictureHeight;
    int maxTextureSide;
    PageSize page;
  };
  const Case cases[] = {
      {180, 16384, {256, 256}},    {360, 16384, {512, 256}},    {720, 16384, {1024, 512}},
      {900, 16384, {1024, 1024}},  {1080, 16384, {1024, 1024}}, {1440, 16384, {2048, 1024}},
      {2160, 16384, {2048, 2048}}, {4320, 16384, {2048, 2048}}, {1440, 1024, {1024, 1024}},
  };
  for (const Case& c : cases) {
    const PageSize page = PageSizeFor(c.pictureHeight, c.maxTextureSide);
    EXPECT_EQ(page, c.page) << c.pictureHeight << " lines: " << page.width << "x" << page.height;
  }
}

TEST_F(SpriteCacheTest, ARasterOnAPageLooksAsItsOwnTextureWould) {
  for (const char* path : {"sprites/engine_test/quadrants", "sprites/engine_test/marker"}) {
    const std::vector<Uint8> own =
        Shown(Cache(SpriteCache::kDefaultBudgetBytes).Get(Asset(path), 48, 48));
    SpriteCache& paging = Cache(SpriteCache::kDefaultBudgetBytes, kPage);
    paging.Get(Asset("sprites/engine_test/button"), 40, 20);  // a neighbour on the page
    const std::vector<Uint8> paged = Shown(paging.Get(Asset(path), 48, 48));
    ASSERT_EQ(paging.PageCount(), 1u);
    EXPECT_TRUE(own == paged) << path;
  }
}

TEST_F(SpriteCacheTest, APageGoesWithItsLastRaster) {
  SpriteCache& cache = Cache(SpriteCache::kDefaultBudgetBytes, kPage);
  ASSERT_TRUE(cache.Get(Asset("sprites/engine_test/marker"), 48, 48));
  cache.EndFrame();
  ASSERT_TRUE(cache.Get(Asset("sprites/engine_test/quadrants"), 40, 30));
  cache.EndFrame(0);  // the marker was not drawn in the last frame
  EXPECT_EQ(cache.RasterCount(), 1u);
  EXPECT_EQ(cache.PageCount(), 1u) << "the quadrants still hold the page";
  cache.EndFrame(0);
  EXPECT_EQ(cache.RasterCount(), 0u);
  EXPECT_EQ(cache.PageCount(), 0u);
  EXPECT_EQ(cache.TextureBytes(), 0u);
}

}  // namespace
}  // namespace engine::sdl

namespace engine {
namespace {

// A scene change frees the old scene's rasters before the new scene's first frame makes its own;
// a raster both scenes draw is kept, not made again.
TEST(SceneChange, OnlyTheNewScenesRastersStay) {
  World world(WorldOptions{HOLDLINE_TEST_ASSETS, {}, 1});
  auto addSprite = [&world](const char* path) {
    world.CreateObject(path).AddComponent<SpriteRenderer>(Sprite(path), 0);
  };
  world.RegisterScene("Title", [&](World&) {
    addSprite("sprites/engine_test/marker");
    addSprite("sprites/engine_test/quadrants");
  });
  world.RegisterScene("Battle", [&](World&) {
    addSprite("sprites/engine_test/marker");
    addSprite("sprites/engine_test/button");
  });
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(software, nullptr);
  {
    sdl::SdlRenderer renderer(software, world.resources);
    world.LoadScene("Title");
    world.Step();
    renderer.DrawFrame(world);
    EXPECT_EQ(renderer.Sprites().RasterCount(), 2u);
    world.LoadScene("Battle");
    world.Step();
    renderer.DrawFrame(world);
    EXPECT_EQ(renderer.Sprites().RasterCount(), 2u)
        << "the title's quadrants went at once, the marker stayed, the button came";
  }
  SDL_DestroyRenderer(software);
  SDL_FreeSurface(surface);
}

// The renderer keeps what it found for the item painted in each place of the list; a sprite that
// turns keeps its raster, one that grows or changes its picture gets a new one.
TEST(RasterOfAnItem, FollowsTheSpritesSizeAndPictureFromFrameToFrame) {
  World world(WorldOptions{HOLDLINE_TEST_ASSETS, {}, 1});
  SpriteRenderer& sprite = world.CreateObject("sprite").AddComponent<SpriteRenderer>(
      Sprite("sprites/engine_test/marker"), 0);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(software, nullptr);
  {
    sdl::SdlRenderer renderer(software, world.resources);
    renderer.DrawFrame(world);
    EXPECT_EQ(renderer.Sprites().RasterCount(), 1u);
    sprite.GetTransform().localRotation = 30.0f;
    renderer.DrawFrame(world);
    EXPECT_EQ(renderer.Sprites().RasterCount(), 1u) << "turned, the same size";
    sprite.GetTransform().localScale = {2.0f, 2.0f};
    renderer.DrawFrame(world);
    EXPECT_EQ(renderer.Sprites().RasterCount(), 2u) << "twice as large";
    sprite.sprite = Sprite("sprites/engine_test/quadrants");
    renderer.DrawFrame(world);
    EXPECT_EQ(renderer.Sprites().RasterCount(), 3u) << "another picture";
  }
  SDL_DestroyRenderer(software);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace engine

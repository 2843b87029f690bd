// The sprite cache: rasters found by asset and size, a budget that drops the least recently used
// rasters but never one drawn in the current frame, and a scene change that drops the old
// scene's rasters first.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <string>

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

  SpriteCache& Cache(std::size_t budget) {
    cache_ = std::make_unique<SpriteCache>(renderer_, budget);
    return *cache_;
  }
  const SpriteAsset& Asset(const std::string& path) { return sizes_.Asset(path); }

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
  SDL_Texture* texture = cache.Get(marker, 64, 64);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(cache.Get(marker, 64, 64), texture);
  EXPECT_NE(cache.Get(marker, 32, 32), texture);
  EXPECT_NE(cache.Get(marker, 64, 64, true), texture) << "the silhouette is a raster of its own";
  EXPECT_EQ(cache.TextureBytes(), 2 * kRasterBytes + 32 * 32 * 4);
  EXPECT_EQ(cache.Get(Asset("sprites/engine_test/absent"), 64, 64), nullptr);
  EXPECT_EQ(cache.TextureBytes(), 2 * kRasterBytes + 32 * 32 * 4) << "a failure holds no bytes";
}

TEST_F(SpriteCacheTest, OverItsBudgetTheLeastRecentlyUsedRastersGo) {
  SpriteCache& cache = Cache(2 * kRasterBytes);
  const SpriteAsset& marker = Asset("sprites/engine_test/marker");
  for (int side : {64, 63, 62}) {  // three rasters in three frames
    ASSERT_NE(cache.Get(marker, side, side), nullptr);
    cache.EndFrame();
  }
  EXPECT_LE(cache.TextureBytes(), 2 * kRasterBytes);
  EXPECT_EQ(cache.TextureCount(), 2u) << "the oldest went, the two newer stay";
}

TEST_F(SpriteCacheTest, WhatTheFrameDrewStaysEvenOverTheBudget) {
  SpriteCache& cache = Cache(kRasterBytes / 2);
  ASSERT_NE(cache.Get(Asset("sprites/engine_test/marker"), 64, 64), nullptr);
  cache.EndFrame();
  EXPECT_EQ(cache.TextureCount(), 1u);
  cache.EndFrame();  // not drawn in the frame just ended
  EXPECT_EQ(cache.TextureCount(), 0u);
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
    EXPECT_EQ(renderer.Sprites().TextureCount(), 2u);
    world.LoadScene("Battle");
    world.Step();
    renderer.DrawFrame(world);
    EXPECT_EQ(renderer.Sprites().TextureCount(), 2u)
        << "the title's quadrants went at once, the marker stayed, the button came";
  }
  SDL_DestroyRenderer(software);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace engine

// The first frame's rasters made ahead: the list kept in the data folder reads back only what is
// safe to rasterise, the worker's pictures reach the sprite cache, and the cache notes what its
// first frame needed.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resources.h"
#include "engine/sdl/raster_ahead.h"
#include "engine/sdl/sprite_cache.h"
#include "engine/sprite.h"
#include "support/test_folder.h"

namespace engine::sdl {
namespace {

class RasterAheadTest : public testing::Test {
 protected:
  void SetUp() override { folder_ = FreshTestFolder(); }
  std::filesystem::path List() const { return folder_ / "first_frame_rasters.txt"; }

  const std::filesystem::path assets_ = HOLDLINE_TEST_ASSETS;
  std::filesystem::path folder_;  // a folder of its own: the tests may run side by side
};

TEST_F(RasterAheadTest, TheListReadsBackOnlyPicturesInsideTheAssetsAtSensibleSizes) {
  const std::vector<RasterSize> written = {{"sprites/engine_test/marker.svg", 64, 32},
                                           {"sprites/ui/menu_background.svg", 1358, 764}};
  RasterAhead::WriteList(List(), written);
  EXPECT_EQ(RasterAhead::ReadList(List()), written);

  std::ofstream(List()) << "64 64 /etc/passwd\n"
                        << "64 64 ../outside.svg\n"
                        << "0 64 sprites/engine_test/marker.svg\n"
                        << "99999 64 sprites/engine_test/marker.svg\n"
                        << "not a line\n"
                        << "16 16 sprites/engine_test/marker.svg\n";
  const std::vector<RasterSize> kept = {{"sprites/engine_test/marker.svg", 16, 16}};
  EXPECT_EQ(RasterAhead::ReadList(List()), kept);
  EXPECT_TRUE(RasterAhead::ReadList(folder_ / "absent.txt").empty());
}

TEST_F(RasterAheadTest, TheWorkersPicturesAreWhatTheFirstFrameDraws) {
  RasterAhead::WriteList(List(), {{"sprites/engine_test/marker.svg", 48, 48},
                                  {"sprites/engine_test/absent.svg", 48, 48}});
  RasterAhead ahead(assets_, List());
  std::vector<RasterAhead::Made> made = ahead.Take();
  ASSERT_EQ(made.size(), 2u);
  EXPECT_NE(made[0].surface, nullptr);
  EXPECT_EQ(made[1].surface, nullptr) << "a missing file makes nothing";

  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  {
    SpriteCache cache(renderer);
    // A picture made ahead stands in for the file: here one that is not on the disk at all.
    SpriteSizes sizes([this](const std::string& path) { return assets_ / (path + ".svg"); });
    const SpriteAsset& gone = sizes.Asset("sprites/engine_test/gone");
    cache.Prepare(gone.file, 48, 48, made[0].surface);
    EXPECT_NE(cache.Get(gone, 48, 48).texture, nullptr);
    EXPECT_EQ(cache.Get(gone, 24, 24).texture, nullptr) << "other sizes still need the file";
    ASSERT_EQ(cache.FirstFrameRasters().size(), 1u) << "what could not be made is not noted";
    EXPECT_EQ(cache.FirstFrameRasters()[0].file, gone.file);
    EXPECT_EQ(cache.FirstFrameRasters()[0].width, 48);
    cache.EndFrame();
    const SpriteAsset& marker = sizes.Asset("sprites/engine_test/marker");
    EXPECT_NE(cache.Get(marker, 48, 48).texture, nullptr);
    EXPECT_EQ(cache.FirstFrameRasters().size(), 1u) << "only the first frame is noted";
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

}  // namespace
}  // namespace engine::sdl

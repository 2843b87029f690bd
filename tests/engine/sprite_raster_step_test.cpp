// A sprite that grows, shrinks or turns a little from frame to frame keeps its raster while the
// scale it needs stays within the raster's step; past the step it gets the raster a first frame
// would give it.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <vector>

#include "engine/sdl/sdl_renderer.h"
#include "engine/sprite_renderer.h"
#include "engine/world.h"

namespace engine {
namespace {

// The size of the texture the sprite was drawn from (the software renderer gives each raster a
// texture of its own).
class RasterSize : public sdl::GeometryObserver {
 public:
  void Clipped(const SDL_Rect&) override {}
  void Drew(SDL_Texture* texture, const SDL_Vertex*, int) override {
    if (!texture || width > 0) return;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  }
  int width = 0;
  int height = 0;
};

class SpriteRasterStep : public testing::Test {
 protected:
  SpriteRasterStep() : world(WorldOptions{HOLDLINE_TEST_ASSETS, {}, 1}) {
    sprite = &world.CreateObject("marker").AddComponent<SpriteRenderer>(
        Sprite("sprites/engine_test/marker"));
    surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_RGBA32);
    software = SDL_CreateSoftwareRenderer(surface);
  }
  ~SpriteRasterStep() override {
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(surface);
  }

  static RasterSize Drawn(sdl::SdlRenderer& renderer, World& world) {
    RasterSize size;
    renderer.SetObserver(&size);
    renderer.DrawFrame(world);
    renderer.SetObserver(nullptr);
    return size;
  }

  World world;
  SpriteRenderer* sprite = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* software = nullptr;
};

TEST_F(SpriteRasterStep, AKeptRendererDrawsFromTheRasterAFreshOneWould) {
  ASSERT_NE(software, nullptr);
  sdl::SdlRenderer kept(software, world.resources);
  // Up through several steps and down again, turning a little each frame.
  std::vector<float> scales;
  for (float s = 0.3f; s < 2.5f; s *= 1.013f)
    scales.push_back(s);
  for (float s = 2.5f; s > 0.3f; s /= 1.017f)
    scales.push_back(s);
  Transform& transform = sprite->GetTransform();
  int distinctRasters = 0, lastWidth = 0;
  for (std::size_t frame = 0; frame < scales.size(); ++frame) {
    transform.localScale = {scales[frame], scales[frame]};
    transform.localRotation = 0.7f * float(frame);
    const RasterSize fromKept = Drawn(kept, world);
    sdl::SdlRenderer fresh(software, world.resources);
    const RasterSize fromFresh = Drawn(fresh, world);
    ASSERT_GT(fromFresh.width, 0) << "scale " << scales[frame];
    EXPECT_EQ(fromKept.width, fromFresh.width) << "scale " << scales[frame];
    EXPECT_EQ(fromKept.height, fromFresh.height) << "scale " << scales[frame];
    if (fromKept.width != lastWidth) ++distinctRasters;
    lastWidth = fromKept.width;
  }
  EXPECT_GT(distinctRasters, 10) << "the sweep crosses many steps";
}

}  // namespace
}  // namespace engine

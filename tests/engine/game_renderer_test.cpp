// The game's renderer: GL ES 2 where the platform has it, else what SDL finds.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>

#include "engine/sdl/sdl_window.h"
#include "support/environment.h"

namespace engine::sdl {
namespace {

// The dummy video driver has no GL of any kind: every request ends at SDL's own choice.
class GameRendererTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("renderer", 0, 0, 320, 180, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  std::string NameOfGameRenderer() {
    SDL_Renderer* renderer = CreateGameRenderer(window_, 0);
    if (!renderer) return "none";
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    std::string name = info.name;
    SDL_DestroyRenderer(renderer);
    return name;
  }

  ScopedEnvironment dummy_{"SDL_VIDEODRIVER", "dummy"};
  SDL_Window* window_ = nullptr;
};

TEST_F(GameRendererTest, WithoutGlEsTheGameStillGetsARenderer) {
  EXPECT_EQ(NameOfGameRenderer(), "software");
}

// A frame's draws wait in SDL's queue until it is flushed or shown, and reach the GL together,
// even from a renderer chosen by name (for which SDL would draw each at once).
TEST_F(GameRendererTest, ItsDrawsWaitToBeFlushedTogether) {
  ScopedEnvironment named("SDL_RENDER_DRIVER", "software");
  SDL_Renderer* renderer = CreateGameRenderer(window_, 0);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  const SDL_Surface* window = SDL_GetWindowSurface(window_);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  auto firstPixel = [window] { return *static_cast<const Uint32*>(window->pixels) & 0xffffff; };
  const Uint32 before = firstPixel();
  SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
  SDL_RenderClear(renderer);
  EXPECT_EQ(firstPixel(), before);
  SDL_RenderFlush(renderer);
  EXPECT_EQ(firstPixel(), 0xffffffu);
  SDL_DestroyRenderer(renderer);
}

}  // namespace
}  // namespace engine::sdl

// The window opens where the player left it: the size, the place and full screen round-trip
// through the preferences, and a place on no display opens centred.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/preferences.h"
#include "engine/sdl/sdl_window.h"
#include "support/environment.h"

namespace engine::sdl {
namespace {

class WindowMemoryTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

  ScopedEnvironment dummy_{"SDL_VIDEODRIVER", "dummy"};  // one display, 1024 by 768
  Preferences preferences_;
};

TEST_F(WindowMemoryTest, TheWindowComesBackWhereItWas) {
  WindowOptions fresh;
  RecallWindow(preferences_, fresh);
  EXPECT_FALSE(fresh.position) << "nothing remembered: centred at the default size";
  EXPECT_EQ(fresh.width, 1280);

  RememberWindow(preferences_, {100, 50, 900, 600, false});
  WindowOptions again;
  RecallWindow(preferences_, again);
  ASSERT_TRUE(again.position);
  EXPECT_EQ(again.position->x, 100);
  EXPECT_EQ(again.position->y, 50);
  EXPECT_EQ(again.width, 900);
  EXPECT_EQ(again.height, 600);
  EXPECT_FALSE(again.fullscreen);

  RememberWindow(preferences_, {0, 0, 1024, 768, true});
  WindowOptions full;
  RecallWindow(preferences_, full);
  EXPECT_TRUE(full.fullscreen);
  EXPECT_EQ(full.width, 900) << "out of full screen it is the window it was";

  RememberWindow(preferences_, {5000, 5000, 900, 600, false});
  WindowOptions lost;
  RecallWindow(preferences_, lost);
  EXPECT_FALSE(lost.position) << "a place on no display opens centred";
}

}  // namespace
}  // namespace engine::sdl

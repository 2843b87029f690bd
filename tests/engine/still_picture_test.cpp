// A still screen is not drawn again: the frame's picture has a fingerprint, and the SDL renderer
// shows a new picture only when the fingerprint changes.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>

#include "engine/draw_list.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sprite_renderer.h"
#include "engine/widgets.h"
#include "engine/world.h"

namespace engine {
namespace {

class StillPicture : public testing::Test {
 public:
  StillPicture()
      : world(WorldOptions{HOLDLINE_TEST_ASSETS, {}, 1}),
        sizes([this](const std::string& path) { return world.resources.FullPath(path, ".svg"); }) {
    sprite = &world.CreateObject("marker").AddComponent<SpriteRenderer>(
        Sprite("sprites/engine_test/marker"), 0);
    SceneObject& canvas = world.CreateObject("canvas");
    canvas.AddComponent<Canvas>(0);
    label = &world.CreateObject("label", &canvas).AddComponent<Text>("WAVE: 1/3", 40.0f);
  }

  std::uint64_t Fingerprint() {
    DrawList list;
    list.Build(world, sizes);
    return list.Signature();
  }

  World world;
  SpriteSizes sizes;
  SpriteRenderer* sprite = nullptr;
  Text* label = nullptr;
};

TEST_F(StillPicture, TheFingerprintChangesWithAnythingThatIsSeen) {
  const std::uint64_t still = Fingerprint();
  EXPECT_EQ(Fingerprint(), still) << "the same picture twice";
  struct Change {
    const char* what;
    void (*make)(StillPicture&);
  };
  const Change changes[] = {
      {"a sprite moves",
       [](StillPicture& t) { t.sprite->GetTransform().localPosition.x += 0.01f; }},
      {"a colour fades", [](StillPicture& t) { t.sprite->color.a = 0.5f; }},
      {"a text changes", [](StillPicture& t) { t.label->text = "WAVE: 2/3"; }},
      {"something goes", [](StillPicture& t) { t.label->Object().SetActive(false); }},
  };
  std::uint64_t before = still;
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.make(*this);
    const std::uint64_t after = Fingerprint();
    EXPECT_NE(after, before);
    before = after;
  }
}

TEST_F(StillPicture, TheRendererShowsOnlyNewPictures) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(software, nullptr);
  {
    sdl::SdlRenderer renderer(software, world.resources);
    EXPECT_TRUE(renderer.Draw(world));
    EXPECT_FALSE(renderer.Draw(world)) << "nothing moved";
    label->text = "WAVE: 2/3";
    EXPECT_TRUE(renderer.Draw(world));
    EXPECT_FALSE(renderer.Draw(world));
  }
  SDL_DestroyRenderer(software);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// An image that catches touches, in the middle of the canvas.
SceneObject& AddWidget(World& world, Canvas& canvas) {
  SceneObject& widget = world.CreateObject("widget", &canvas.Object());
  widget.AddComponent<Image>().size = {200.0f, 100.0f};
  return widget;
}

// With a renderer, a touch at the start of a frame is tested against the picture just shown,
// without building the UI's list again: what the player saw is what the touch lands on.
TEST(HitTestOfTheShownPicture, ATouchLandsOnWhatWasDrawn) {
  World world(WorldOptions{HOLDLINE_TEST_ASSETS, {}, 1});
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(software, nullptr);
  {
    sdl::SdlRenderer renderer(software, world.resources);
    world.SetRenderer(&renderer);
    SceneObject& button = AddWidget(world, world.CreateObject("canvas").AddComponent<Canvas>(0));
    world.Step();
    const Vector2 where = world.camera.CanvasToScreen({0.0f, 0.0f});
    button.GetTransform().localPosition = {600.0f, 0.0f, 0.0f};  // moved after the frame
    EXPECT_NE(world.ui.RaycastAt(world, where), nullptr) << "it was there when drawn";
    world.Step();
    EXPECT_EQ(world.ui.RaycastAt(world, where), nullptr);
    world.SetRenderer(nullptr);
  }
  SDL_DestroyRenderer(software);
  SDL_FreeSurface(surface);
}

// Headless, the touches between two frames find the widgets as the frame left them, as in a window;
// a touch once the next frame runs finds them as they are.
TEST(HitTestOfTheShownPicture, HeadlessTheTouchesBetweenFramesFindWhatTheFrameLeft) {
  World world(WorldOptions{HOLDLINE_TEST_ASSETS, {}, 1});
  Canvas& canvas = world.CreateObject("canvas").AddComponent<Canvas>(0);
  SceneObject& button = AddWidget(world, canvas);
  world.Step();
  const Vector2 where = world.camera.CanvasToScreen({0.0f, 0.0f});
  EXPECT_NE(world.ui.RaycastAt(world, where), nullptr);
  button.GetTransform().localPosition = {600.0f, 0.0f, 0.0f};  // moved after the frame
  EXPECT_NE(world.ui.RaycastAt(world, where), nullptr) << "it was there when the frame ended";
  world.Step();
  EXPECT_EQ(world.ui.RaycastAt(world, where), nullptr);
  AddWidget(world, canvas);  // a new one is found at once
  EXPECT_NE(world.ui.RaycastAt(world, where), nullptr);
}

}  // namespace
}  // namespace engine

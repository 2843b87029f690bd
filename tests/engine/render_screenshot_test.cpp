// Screenshots of small scenes drawn with the software renderer; the PNGs land in the build's
// test-output folder so a person can look at them.
#include <gtest/gtest.h>

#include "engine/screenshot.h"
#include "engine/sprite_renderer.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "support/screenshots.h"

namespace engine {
namespace {

using holdline_test::ColorNear;

const Color kBackground = Color::Hex(0x20303a);
const Color kMarkerRed = Color::Hex(0xe0312b);
const Color kMarkerGreen = Color::Hex(0x3fae49);
const Color kButtonYellow = Color::Hex(0xf5b700);

// Every test starts from a fresh world whose camera clears to kBackground, so a pixel of that
// colour means that nothing was drawn there.
class RenderScreenshot : public testing::Test {
 protected:
  RenderScreenshot() : world(WorldOptions{HOLDLINE_TEST_ASSETS, {}, 1}) {
    world.camera.background = kBackground;
  }

  // Returns the renderer rather than the object, so that a test can go on to change its size,
  // colour, flip or flash; the transform is reached through GetTransform().
  SpriteRenderer& AddMarker(Vector3 position, float rotation = 0.0f) {
    SceneObject& object = world.CreateObject("marker");
    object.GetTransform().localPosition = position;
    object.GetTransform().localRotation = rotation;
    return object.AddComponent<SpriteRenderer>(Sprite("sprites/engine_test/marker"));
  }

  // Returns the canvas object for use as a parent: what is created under it is laid out in canvas
  // units around the middle of the screen, not in world units.
  SceneObject& AddCanvas(int sortingOrder = 0) {
    SceneObject& canvas = world.CreateObject("canvas");
    canvas.AddComponent<Canvas>(sortingOrder);
    return canvas;
  }

  // The picture is rendered from the world as it stands at the call, so a test may change a
  // component and render again. Screen() and CanvasToScreen() read the camera, so they are called
  // after the render whose picture they probe.
  Picture Render(const std::string& name, int width = 1920, int height = 1080) {
    return holdline_test::RenderAndKeep(world, "render", name, width, height);
  }

  // Window pixel of a world point for the picture last rendered.
  Vector2 Screen(Vector2 worldPoint) const { return world.camera.WorldToScreen(worldPoint); }
  // The position is cut down to a whole pixel. Probe points therefore keep some distance from an
  // edge, where one pixel more or less would change the colour.
  Color At(const Picture& picture, Vector2 screen) const {
    return picture.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }

  World world;
};

// At 1920 x 1080 a canvas point (x, y) lands on pixel (960 + x, 540 - y), since canvas y goes up
// and picture y goes down. The button at (0, -200), 320 x 120 in size, covers x 800 to 1120 and y
// 680 to 800.
TEST_F(RenderScreenshot, SampleSceneWithSpriteTextAndButton) {
  AddMarker({-4.0f, 0.0f, 0.0f});
  SceneObject& canvas = AddCanvas();
  SceneObject& title = world.CreateObject("title", &canvas);
  title.GetTransform().localPosition = {0.0f, 300.0f, 0.0f};
  Text& text = title.AddComponent<Text>("Holdline", 96.0f);
  text.size = {800.0f, 140.0f};
  text.bold = true;
  SceneObject& play = world.CreateObject("play", &canvas);
  play.GetTransform().localPosition = {0.0f, -200.0f, 0.0f};
  play.AddComponent<Image>(Sprite("sprites/engine_test/button"), Vector2{320.0f, 120.0f});
  play.AddComponent<Button>();
  SceneObject& label = world.CreateObject("label", &play);
  Text& labelText = label.AddComponent<Text>("Play", 48.0f);
  labelText.color = Color::Hex(0x1b1b24);
  labelText.size = {320.0f, 120.0f};

  Picture picture = Render("sample_scene");

  // The marker: red square on its left, green body on its right, pivot at its centre (-4, 0).
  EXPECT_TRUE(ColorNear(At(picture, Screen({-4.5f, 0.0f})), kMarkerRed));
  EXPECT_TRUE(ColorNear(At(picture, Screen({-3.5f, 0.0f})), kMarkerGreen));
  // 1.2 units right of the pivot, which is past the sprite's right edge.
  EXPECT_TRUE(ColorNear(At(picture, Screen({-2.8f, 0.0f})), kBackground));
  // The button face below its highlight, away from the label.
  EXPECT_TRUE(ColorNear(picture.At(960 - 130, 540 + 240), kButtonYellow));
  // Pixel (1160, 740) is level with the button's middle but 40 pixels beyond its right edge at
  // 1120.
  EXPECT_TRUE(ColorNear(picture.At(960 + 200, 540 + 200), kBackground));
  // The title: white glyph pixels inside its box, none far outside it.
  int white = 0;
  // The title's box is centred on y 240 and 140 high, so it covers rows 170 to 310; the scan of
  // rows 180 to 299 stays inside it. Only a minimum of white is asked for, because the exact count
  // depends on the glyphs' shapes and soft edges.
  for (int y = 540 - 360; y < 540 - 240; ++y) {
    for (int x = 960 - 300; x < 960 + 300; ++x)
      white += ColorNear(picture.At(x, y), Color::White());
  }
  EXPECT_GT(white, 2000);
  EXPECT_TRUE(ColorNear(picture.At(960, 540 - 450), kBackground));
}

// The picture keeps 16:9 in any window and the rest is black, not the background colour. Each bar
// is half of what is left over: in a window of 800 x 400 the picture is 400 * 16 / 9 = 711 wide,
// so x 20 lies in the bar and x 60 in the picture.
TEST_F(RenderScreenshot, LetterboxBarsStayBlackAtAnyAspect) {
  struct Case {
    const char* name;
    int width, height;
    Vector2 inBar;      // a window pixel in a bar
    Vector2 inPicture;  // a window pixel just inside the picture
  };
  // The marker is centred at x -10, left of the visible world, and stretched to reach from -40 to
  // 20. Its red left side thus stays out of view and the picture shows green right up to its
  // edges.
  const Case cases[] = {
      {"letterbox_2x1", 800, 400, {20, 200}, {60, 200}},  // picture 711 wide: bars of 44.5
      {"letterbox_4x3", 800, 600, {400, 20}, {400, 80}},  // picture 450 high: bars of 75
      {"letterbox_16x9", 800, 450, {-1, -1}, {2, 2}},
  };
  // A sprite far larger than the picture: whatever spills past the picture must not show.
  AddMarker({-10.0f, 0.0f, 0.0f}).size = Vector2{60.0f, 30.0f};
  for (const Case& c : cases) {
    Picture picture = Render(c.name, c.width, c.height);
    // A window of exactly 16:9 has no bars; its case says so with a negative inBar, which must not
    // be used to read a pixel.
    if (c.inBar.x >= 0) {
      EXPECT_TRUE(ColorNear(At(picture, c.inBar), Color::Black())) << c.name;
    }
    EXPECT_TRUE(ColorNear(At(picture, c.inPicture), kMarkerGreen)) << c.name;
  }
}

TEST_F(RenderScreenshot, RotationFlipTintAndFlash) {
  struct Case {
    const char* name;
    float rotation;
    bool flipX;
    Color tint;
    float flash;
    Vector2 redAt;  // world point that shows the red square
  };
  // Rotation is anticlockwise in degrees: a quarter turn takes the red square from (-0.5, 0) to
  // (0, -0.5). Flipping mirrors it to (0.5, 0).
  const Case cases[] = {
      {"plain", 0, false, Color::White(), 0, {-0.5f, 0.0f}},
      {"turned_90", 90, false, Color::White(), 0, {0.0f, -0.5f}},
      {"flipped", 0, true, Color::White(), 0, {0.5f, 0.0f}},
  };
  SpriteRenderer& marker = AddMarker({0, 0, 0});
  for (const Case& c : cases) {
    marker.GetTransform().localRotation = c.rotation;
    marker.flipX = c.flipX;
    Picture picture = Render(std::string("marker_") + c.name, 960, 540);
    EXPECT_TRUE(ColorNear(At(picture, Screen(c.redAt)), kMarkerRed)) << c.name;
    // The marker turns and flips about its centre, so the point opposite the red square must show
    // the green body. This tells a real turn from a red patch that is merely in the right place.
    EXPECT_TRUE(ColorNear(At(picture, Screen(-c.redAt)), kMarkerGreen)) << c.name;
  }

  // The last case leaves the marker flipped. It is put back so that the green body is again at
  // (0.5, 0), where the next two pictures are probed.
  marker.GetTransform().localRotation = 0;
  marker.flipX = false;
  marker.color = Color(1.0f, 1.0f, 1.0f, 0.5f);
  Picture faded = Render("marker_half_alpha", 960, 540);
  // Half alpha gives the mean of sprite and background: for green (63, 174, 73) over (32, 48, 58)
  // that is about (47, 111, 65).
  EXPECT_TRUE(ColorNear(At(faded, Screen({0.5f, 0.0f})), Lerp(kBackground, kMarkerGreen, 0.5f)));

  // Back to full opacity, so that the white seen next comes from the flash alone.
  marker.color = Color::White();
  marker.flash = 1.0f;
  Picture flashed = Render("marker_flash", 960, 540);
  EXPECT_TRUE(ColorNear(At(flashed, Screen({0.5f, 0.0f})), Color::White()));
  EXPECT_TRUE(ColorNear(At(flashed, Screen({1.5f, 0.0f})), kBackground))
      << "only the sprite turns white";
}

TEST_F(RenderScreenshot, ALineIsDrawnAlongItsPointsAtItsWidth) {
  SceneObject& bolt = world.CreateObject("bolt");
  LineRenderer& line = bolt.AddComponent<LineRenderer>();
  // Two legs that meet at a right angle in the origin. A width of 0.2 reaches 0.1 to each side, so
  // a point 0.05 off the path is covered and one 0.25 off is not.
  line.points = {{-2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 1.5f, 0.0f}};
  line.width = 0.2f;
  line.color = kMarkerRed;
  // A second line after it, so that each is drawn from its own points.
  SceneObject& other = world.CreateObject("other");
  LineRenderer& second = other.AddComponent<LineRenderer>();
  second.points = {{1.0f, -1.0f, 0.0f}, {2.0f, -1.0f, 0.0f}};
  second.width = 0.4f;
  second.color = kMarkerGreen;
  Picture picture = Render("lines", 960, 540);
  EXPECT_TRUE(ColorNear(At(picture, Screen({-1.0f, 0.05f})), kMarkerRed)) << "on the first leg";
  EXPECT_TRUE(ColorNear(At(picture, Screen({0.05f, 1.0f})), kMarkerRed)) << "on the second leg";
  EXPECT_TRUE(ColorNear(At(picture, Screen({-1.0f, 0.25f})), kBackground)) << "beside it";
  // The second line covers y -1.2 to -0.8. With the first line's width it would end at -0.9 and
  // miss this point, so the check also shows that each line keeps its own width.
  EXPECT_TRUE(ColorNear(At(picture, Screen({1.5f, -0.85f})), kMarkerGreen)) << "the wider one";
  EXPECT_TRUE(ColorNear(At(picture, Screen({1.5f, -0.7f})), kBackground));
}

TEST_F(RenderScreenshot, ImageFillShowsPartOfTheBar) {
  struct Case {
    FillMethod method;
    FillOrigin origin;
    Vector2 shown;  // canvas points inside the 800 × 100 bar
    Vector2 hidden;
  };
  // The bar covers x -400 to 400 and y -50 to 50 and is filled by half. The origin names the side
  // the fill grows from: from the left, x -300 is shown and x 300 is not. The radial fill sweeps
  // its first half turn over the right side.
  const Case cases[] = {
      {FillMethod::Horizontal, FillOrigin::Left, {-300, 0}, {300, 0}},
      {FillMethod::Horizontal, FillOrigin::Right, {300, 0}, {-300, 0}},
      {FillMethod::Vertical, FillOrigin::Bottom, {0, -40}, {0, 40}},
      {FillMethod::Vertical, FillOrigin::Top, {0, 40}, {0, -40}},
      {FillMethod::Radial, FillOrigin::Top, {300, 30}, {-300, 30}},  // clockwise from the top
  };
  SceneObject& canvas = AddCanvas();
  SceneObject& bar = world.CreateObject("hp bar", &canvas);
  // No sprite is given, so the image is drawn as a plain rectangle of its own colour, which the
  // shown points are compared with.
  Image& image = bar.AddComponent<Image>();
  image.size = {800, 100};
  image.color = Color::Hex(0xd03030);
  image.fillAmount = 0.5f;
  for (const Case& c : cases) {
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    Picture picture = Render("fill", 960, 540);
    EXPECT_TRUE(ColorNear(At(picture, world.camera.CanvasToScreen(c.shown)), image.color));
    EXPECT_TRUE(ColorNear(At(picture, world.camera.CanvasToScreen(c.hidden)), kBackground));
  }
}

TEST_F(RenderScreenshot, ScrollViewClipsItsContent) {
  SceneObject& canvas = AddCanvas();
  SceneObject& window = world.CreateObject("window", &canvas);
  Image& frame = window.AddComponent<Image>();
  frame.size = {400, 300};
  frame.color = Color::Hex(0x303030);
  ScrollView& scroll = window.AddComponent<ScrollView>();
  SceneObject& content = world.CreateObject("content", &window);
  scroll.content = &content.GetTransform();
  scroll.contentHeight = 1000;
  scroll.SetNormalizedPosition(1.0f);
  SceneObject& item = world.CreateObject("tall item", &content);
  // The item is centred 500 below the content's origin and is 1000 high, so it hangs from that
  // origin down to 1000 below it, just the contentHeight given above.
  item.GetTransform().localPosition = {0, -500, 0};
  Image& tall = item.AddComponent<Image>();
  tall.size = {300, 1000};
  tall.color = Color::Hex(0x40a0ff);
  Picture picture = Render("scroll_view", 960, 540);
  EXPECT_TRUE(ColorNear(At(picture, world.camera.CanvasToScreen({0, 0})), tall.color));
  // The window is 300 high around the canvas's middle and ends at y -150. This point is 100 below
  // that, where neither the frame nor the item may show.
  EXPECT_TRUE(ColorNear(At(picture, world.camera.CanvasToScreen({0, -250})), kBackground))
      << "the content below the window is clipped";
}

}  // namespace
}  // namespace engine

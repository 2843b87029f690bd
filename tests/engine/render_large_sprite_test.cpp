// Screen-sized and larger sprites in software-rendered screenshots: big triangles drawn from big
// textures must show the picture undistorted (and must not bring the renderer down).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/screenshot.h"
#include "engine/sprite_renderer.h"
#include "engine/world.h"
#include "support/screenshots.h"

namespace engine {
namespace {

using holdline_test::ColorNear;

const Color kBackground = Color::Hex(0x20303a);
const Color kRed = Color::Hex(0xe0312b);
const Color kGreen = Color::Hex(0x3fae49);
const Color kBlue = Color::Hex(0x2b5fe0);
const Color kYellow = Color::Hex(0xf5b700);
// The camera's view and the test picture's size at 108 units a world unit.
const Vector2 kScreenSize{1920.0f / 108.0f, 10.0f};

class RenderLargeSprite : public testing::Test {
 protected:
  RenderLargeSprite() : world(WorldOptions{HOLDLINE_TEST_ASSETS, {}, 1}) {
    world.camera.background = kBackground;
  }

  SpriteRenderer& AddSprite(const std::string& path) {
    return world.CreateObject("sprite").AddComponent<SpriteRenderer>(Sprite(path));
  }

  Picture Render(const std::string& name, int width, int height) {
    return holdline_test::RenderAndKeep(world, "render", name, width, height);
  }

  Color At(const Picture& picture, Vector2 worldPoint) const {
    Vector2 screen = world.camera.WorldToScreen(worldPoint);
    return picture.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }

  World world;
};

// The colour of the quarters picture at a point of the sprite's own frame (world units, centred).
Color QuartersAt(Vector2 local, float scale) {
  Vector2 half = kScreenSize * (0.5f * scale);
  if (std::abs(local.x) > half.x || std::abs(local.y) > half.y) return kBackground;
  if (local.y > 0) return local.x < 0 ? kRed : kGreen;
  return local.x < 0 ? kBlue : kYellow;
}

TEST_F(RenderLargeSprite, ScreenSizedPictureKeepsItsQuartersAtAnySizeAndTurn) {
  struct Case {
    const char* name;
    int width, height;
    float scale;     // of the screen-sized picture
    float rotation;  // degrees, anticlockwise
  };
  const Case cases[] = {
      {"quarters_1280", 1280, 720, 1, 0},  // a screen-filling background
      {"quarters_1920", 1920, 1080, 1, 0},
      {"quarters_magnified", 1920, 1080, 3, 0},  // raster at its largest, mostly off screen
      {"quarters_turned_90", 1920, 1080, 1, 90},
      {"quarters_turned_30", 1920, 1080, 2, 30},
  };
  // Near the picture's middle, its corners and the screen's corners, clear of every border.
  const Vector2 probes[] = {{-0.3f, 0.3f}, {0.3f, 0.3f},  {-0.3f, -0.3f}, {0.3f, -0.3f},
                            {-4.5f, 4.5f}, {4.5f, 4.5f},  {-4.5f, -4.5f}, {4.5f, -4.5f},
                            {-8.5f, 4.6f}, {8.5f, 4.6f},  {-8.5f, -4.6f}, {8.5f, -4.6f},
                            {-2.0f, 3.0f}, {6.0f, -1.5f}, {-7.0f, -2.0f}, {1.0f, 2.2f}};
  SpriteRenderer& sprite = AddSprite("sprites/engine_test/quadrants");
  for (const Case& c : cases) {
    sprite.size = kScreenSize * c.scale;
    sprite.GetTransform().localRotation = c.rotation;
    Picture picture = Render(c.name, c.width, c.height);
    float turn = -c.rotation * Deg2Rad;
    for (Vector2 p : probes) {
      Vector2 local{p.x * std::cos(turn) - p.y * std::sin(turn),
                    p.x * std::sin(turn) + p.y * std::cos(turn)};
      EXPECT_TRUE(ColorNear(At(picture, p), QuartersAt(local, c.scale), 0.04f))
          << c.name << " at (" << p.x << ", " << p.y << ")";
    }
  }
}

TEST_F(RenderLargeSprite, TranslucentBigPictureShowsNoSeamsBetweenItsPieces) {
  // Magnified, the red quarter fills the screen's upper left quarter and is drawn in several
  // pieces; a pixel covered twice or missed would show through the half alpha.
  SpriteRenderer& sprite = AddSprite("sprites/engine_test/quadrants");
  sprite.size = kScreenSize * 3.0f;
  sprite.color = Color(1.0f, 1.0f, 1.0f, 0.5f);
  Picture picture = Render("quarters_half_alpha", 960, 540);
  const Color expected = Lerp(kBackground, kRed, 0.5f);
  int wrong = 0;
  for (int y = 2; y < 268; ++y) {
    for (int x = 2; x < 478; ++x)
      wrong += !ColorNear(picture.At(x, y), expected, 0.02f);
  }
  EXPECT_EQ(wrong, 0) << "pixels off the half-faded red";
}

// Mean colours of a grid of blocks, comparable between pictures of different sizes.
std::vector<Color> BlockMeans(const Picture& picture, int columns, int rows) {
  std::vector<Color> means;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      int x0 = picture.width * column / columns, x1 = picture.width * (column + 1) / columns;
      int y0 = picture.height * row / rows, y1 = picture.height * (row + 1) / rows;
      Color sum{0, 0, 0, 0};
      for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
          Color c = picture.At(x, y);
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1};
        }
      }
      float count = float((x1 - x0) * (y1 - y0));
      means.push_back({sum.r / count, sum.g / count, sum.b / count, 1});
    }
  }
  return means;
}

TEST_F(RenderLargeSprite, BattlefieldBackgroundLooksAlikeAtEverySize) {
  // A small screenshot, whose triangles and raster are small, is the reference picture.
  AddSprite("sprites/battle/backgrounds/graveyard");
  std::vector<Color> reference = BlockMeans(Render("graveyard_480", 480, 270), 16, 9);
  struct Case {
    const char* name;
    int width, height;
  };
  for (const Case& c : {Case{"graveyard_1280", 1280, 720}, Case{"graveyard_1920", 1920, 1080}}) {
    Picture picture = Render(c.name, c.width, c.height);
    ASSERT_EQ(picture.width, c.width);
    std::vector<Color> means = BlockMeans(picture, 16, 9);
    for (std::size_t i = 0; i < means.size(); ++i) {
      EXPECT_TRUE(ColorNear(means[i], reference[i], 0.05f))
          << c.name << " block " << i % 16 << ", " << i / 16;
    }
    EXPECT_FALSE(ColorNear(At(picture, {0.0f, 0.0f}), kBackground, 0.01f))
        << "the picture is drawn";
  }
}

}  // namespace
}  // namespace engine

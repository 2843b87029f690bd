// The text cache keeps one font per weight and sizes it for each text: a text must come out the
// same whatever size the font was set to before.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/resources.h"
#include "engine/screenshot.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/text_cache.h"
#include "engine/sdl/texture_format.h"
#include "engine/widgets.h"
#include "engine/world.h"

namespace engine::sdl {
namespace {

class TextCacheTest : public testing::Test {
 public:
  TextCacheTest()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)) {}
  ~TextCacheTest() override {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  std::unique_ptr<TextCache> NewCache() {
    return std::make_unique<TextCache>(renderer_, resources_.FullPath("fonts/DejaVuSans.ttf"),
                                       resources_.FullPath("fonts/DejaVuSans-Bold.ttf"));
  }
  std::unique_ptr<TextCache> MissingFonts() {
    return std::make_unique<TextCache>(renderer_, resources_.FullPath("fonts/absent.ttf"),
                                       resources_.FullPath("fonts/absent.ttf"));
  }

 private:
  Resources resources_{HOLDLINE_TEST_ASSETS};
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

std::pair<int, int> Size(TextCache::Texture texture) {
  return {texture.width, texture.height};
}

TEST_F(TextCacheTest, ATextIsTheSameWhateverSizeTheFontHadBefore) {
  struct Case {
    int pixelSize;
    bool bold;
    int outline;
  };
  // More of them than the cache keeps fonts open for.
  const Case cases[] = {{18, false, 0}, {48, false, 0}, {18, true, 0}, {32, true, 3},
                        {18, false, 2}, {12, true, 1},  {19, true, 2}, {27, true, 3}};
  for (const Case& c : cases) {
    // Each text alone in a fresh cache, then all of them in turn through one cache.
    auto fresh = NewCache();
    const auto alone =
        Size(fresh->Get("WAVE 3", c.pixelSize, c.bold, TextCache::LineAlign::Left, c.outline));
    ASSERT_GT(alone.first, 0);
    auto shared = NewCache();
    for (const Case& before : cases)
      shared->Get("GEMS", before.pixelSize, before.bold, TextCache::LineAlign::Left,
                  before.outline);
    EXPECT_EQ(
        Size(shared->Get("WAVE 3", c.pixelSize, c.bold, TextCache::LineAlign::Left, c.outline)),
        alone)
        << c.pixelSize << (c.bold ? " bold" : " regular") << " outline " << c.outline;
  }
}

// One text shown in the first frame only, another in the first ten: each goes in the frame it
// has gone unused for longer than allowed, however long the other was kept.
TEST_F(TextCacheTest, ATextGoesInTheFrameItHasGoneUnusedTooLong) {
  auto cache = NewCache();
  std::vector<std::size_t> counts;
  for (int frame = 0; frame < 16; ++frame) {
    if (frame == 0) cache->Get("GEMS", 18, false, TextCache::LineAlign::Left);
    if (frame < 10) cache->Get("WAVE 3", 18, false, TextCache::LineAlign::Left);
    cache->EndFrame(3);
    counts.push_back(cache->TextureCount());
  }
  const std::vector<std::size_t> expected = {2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
  EXPECT_EQ(counts, expected);
}

// A Get that remembers what it found takes it again without a look-up while it asks for the same;
// anything else asked for, or once the cache has freed a text, it looks up (and makes) again.
TEST_F(TextCacheTest, ARememberedTextIsTakenAgainUntilAnotherIsAskedForOrOneIsFreed) {
  using Align = TextCache::LineAlign;
  auto cache = NewCache();
  TextCache::Remembered remembered;
  const SDL_Texture* first = cache->Get("WAVE 3", 18, false, Align::Left, 0, remembered).texture;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(cache->Get("WAVE 3", 18, false, Align::Left, 0, remembered).texture, first);
  struct Asked {
    const char* text;
    int pixelSize;
    bool bold;
    Align align;
    int outline;
  };
  const Asked others[] = {{"WAVE 4", 18, false, Align::Left, 0},
                          {"WAVE 3", 20, false, Align::Left, 0},
                          {"WAVE 3", 18, true, Align::Left, 0},
                          {"WAVE 3", 18, false, Align::Center, 0},
                          {"WAVE 3", 18, false, Align::Left, 2}};
  for (const Asked& a : others) {
    const SDL_Texture* found =
        cache->Get(a.text, a.pixelSize, a.bold, a.align, a.outline, remembered).texture;
    EXPECT_NE(found, first) << a.text << " " << a.pixelSize;
    EXPECT_EQ(found, cache->Get(a.text, a.pixelSize, a.bold, a.align, a.outline).texture)
        << a.text << " " << a.pixelSize << ": what a look-up finds";
  }
  cache->EndFrame(0);
  cache->EndFrame(0);  // all unused for a frame: freed
  ASSERT_EQ(cache->TextureCount(), 0u);
  EXPECT_NE(cache->Get("WAVE 3", 18, false, Align::Left, 2, remembered).texture, nullptr);
  EXPECT_EQ(cache->TextureCount(), 1u) << "made again, not taken from what was freed";
}

TEST_F(TextCacheTest, LargerSizesGiveLargerTextsAndBoldIsWider) {
  auto cache = NewCache();
  const auto small = Size(cache->Get("HOLDLINE", 20, false, TextCache::LineAlign::Left));
  const auto large = Size(cache->Get("HOLDLINE", 40, false, TextCache::LineAlign::Left));
  const auto bold = Size(cache->Get("HOLDLINE", 40, true, TextCache::LineAlign::Left));
  EXPECT_GT(large.first, small.first * 3 / 2);
  EXPECT_GT(large.second, small.second * 3 / 2);
  EXPECT_GT(bold.first, large.first);
}

// The GL needs a program for each pixel format it samples; texts share the sprites' one.
TEST_F(TextCacheTest, TextsAreInThePixelFormatOfTheSprites) {
  auto cache = NewCache();
  for (int outline : {0, 2}) {
    const TextCache::Texture text =
        cache->Get("WAVE 3", 24, true, TextCache::LineAlign::Left, outline);
    ASSERT_NE(text.texture, nullptr);
    Uint32 format = 0;
    SDL_QueryTexture(text.texture, &format, nullptr, nullptr, nullptr);
    EXPECT_EQ(format, kTexturePixelFormat) << SDL_GetPixelFormatName(format);
  }
}

TEST_F(TextCacheTest, MissingFontsGiveNoTexture) {
  auto cache = MissingFonts();
  EXPECT_EQ(cache->Get("HOLDLINE", 20, false, TextCache::LineAlign::Left).texture, nullptr);
  EXPECT_EQ(cache->Get("HOLDLINE", 30, true, TextCache::LineAlign::Left).texture, nullptr);
}

// The columns of a picture where anything but its ground was drawn: [first, last].
std::pair<int, int> DrawnColumns(const Picture& picture) {
  const Color ground = picture.At(0, 0);
  int first = picture.width, last = -1;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (picture.At(x, y) != ground) first = std::min(first, x), last = std::max(last, x);
  return {first, last};
}

// An outlined label too wide for its box is drawn smaller, outline and all, so that it stays
// inside the box; in a box wide enough it is drawn at its size.
TEST(TextOfAnItem, ALabelTooWideForItsBoxIsDrawnSmallerToFitIt) {
  struct Case {
    float boxWidth;  // reference pixels; the picture is a sixth of 1920 wide
    bool fits;
  };
  for (const Case c : {Case{480.0f, true}, Case{1800.0f, false}}) {
    World world(WorldOptions{HOLDLINE_TEST_ASSETS, {}, 1});
    SceneObject& canvas = world.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    Text& label = world.CreateObject("label", &canvas).AddComponent<Text>("BUY EVERY GUN", 120.0f);
    label.outlineWidth = 6.0f;
    label.size = {c.boxWidth, 180.0f};
    const std::optional<Picture> picture = RenderPicture(world, 320, 180);
    ASSERT_TRUE(picture.has_value());
    const auto [first, last] = DrawnColumns(*picture);
    const float box = c.boxWidth / 6.0f;  // screen pixels, centred
    ASSERT_LE(first, last) << "nothing drawn";
    if (c.fits) {
      EXPECT_GE(first, int(160.0f - box / 2.0f) - 1) << c.boxWidth;
      EXPECT_LE(last, int(160.0f + box / 2.0f) + 1) << c.boxWidth;
    } else {
      EXPECT_GT(last - first + 1, 480.0f / 6.0f + 2.0f) << "drawn at its size, wider than 480";
    }
  }
}

// Texts remember their textures by their place among the frame's texts. When the texts before a
// label come and go, or two labels trade texts (all of one length), each is still drawn with its
// own text: the renderer paints what a new one paints.
TEST(TextOfAnItem, TextsThatTradePlacesAreDrawnAsANewRendererDrawsThem) {
  World world(WorldOptions{HOLDLINE_TEST_ASSETS, {}, 1});
  SceneObject& canvas = world.CreateObject("canvas");
  canvas.AddComponent<Canvas>();
  auto label = [&](const char* text, float y) -> Text& {
    Text& made = world.CreateObject(text, &canvas).AddComponent<Text>(text, 90.0f);
    made.GetTransform().localPosition = {0.0f, y, 0.0f};
    made.size = {1600.0f, 150.0f};
    return made;
  };
  Text& wave = label("WAVE 12", 300.0f);
  Text& score = label("SCORE 2", 0.0f);
  Text& gems = label("GEMS 35", -300.0f);
  gems.outlineWidth = 6.0f;

  auto pixels = [](const SDL_Surface* surface) {  // rows of a 32-bit surface lie end to end
    const auto* first = static_cast<const std::uint8_t*>(surface->pixels);
    return std::vector<std::uint8_t>(first, first + surface->h * surface->pitch);
  };
  // A renderer kept from frame to frame, against a new one for each picture.
  SDL_Surface* keptSurface =
      SDL_CreateRGBSurfaceWithFormat(0, 480, 270, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* kept = SDL_CreateSoftwareRenderer(keptSurface);
  auto keptRenderer = std::make_unique<SdlRenderer>(kept, world.resources);
  keptRenderer->DrawFrame(world);

  struct Change {
    const char* what;
    void (*make)(Text& wave, Text& score, Text& gems);
  };
  const Change changes[] = {
      {"the first goes", [](Text& w, Text&, Text&) { w.Object().SetActive(false); }},
      {"it comes back", [](Text& w, Text&, Text&) { w.Object().SetActive(true); }},
      {"two trade texts", [](Text&, Text& s, Text& g) { std::swap(s.text, g.text); }},
      {"one grows", [](Text& w, Text&, Text&) { w.fontSize = 120.0f; }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.make(wave, score, gems);
    keptRenderer->DrawFrame(world);
    SDL_RenderFlush(kept);
    const std::optional<Picture> fresh = RenderPicture(world, 480, 270);
    ASSERT_TRUE(fresh.has_value());
    EXPECT_TRUE(pixels(keptSurface) == fresh->rgba);
  }
  keptRenderer.reset();
  SDL_DestroyRenderer(kept);
  SDL_FreeSurface(keptSurface);
}

}  // namespace
}  // namespace engine::sdl

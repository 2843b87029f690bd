// The battle HUD as drawn, at the three shapes of screen a player holds: nothing of it covers the
// soldier anywhere in his walking band, and every button is big enough for a thumb.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "battle/arms/soldier.h"
#include "battle/main_code_gameplay.h"
#include "battle/scene/the_level.h"
#include "engine/draw_list.h"
#include "engine/screenshot.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "game/holdline_game.h"
#include "gameplay_fixture.h"
#include "menus/popups/the_ui_manager.h"
#include "support/harness.h"
#include "support/screenshots.h"

namespace holdline_test {
namespace {

// The feet heights of his walking band, lowest and highest.
constexpr float kBandBottom = -1.2f;
constexpr float kBandTop = 1.1f;
// A thumb's 7 mm on a 6-inch phone held sideways, as a share of the picture's height.
constexpr float kThumbShare = 0.09f;

// A screen size in pixels, with a name that ends up in the test's name.
struct ScreenShape {
  const char* name;
  int width;
  int height;
};

// From a small phone to a 4K screen, and from 4:3 to 21:9.
constexpr ScreenShape kShapes[] = {{"16:9", 1920, 1080},    {"20:9", 2400, 1080},
                                   {"4:3", 1280, 960},      {"21:9", 2560, 1080},
                                   {"small 5:3", 800, 480}, {"4K", 3840, 2160}};

// The upright box around a drawn item in screen pixels, y growing downward. All four corners go
// through ToScreen, since a turned or mirrored item can have any of them outermost: a 2 by 1 item
// turned a quarter comes out 1 by 2. The huge starting values give way to the first corner.
engine::Rect ScreenBox(const engine::DrawItem& item) {
  const engine::Rect& r = item.local;
  float left = 1e30f, right = -1e30f, top = 1e30f, bottom = -1e30f;
  for (const engine::Vector2 corner :
       {engine::Vector2{r.x, r.y}, engine::Vector2{r.x + r.w, r.y}, engine::Vector2{r.x, r.y + r.h},
        engine::Vector2{r.x + r.w, r.y + r.h}}) {
    const engine::Vector2 p = item.ToScreen(corner);
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  return {left, top, right - left, bottom - top};
}

// Climbs the parents from the object itself, so the root counts as within itself. Transforms are
// compared by address, and running out of parents means no.
bool Within(const engine::SceneObject& object, const engine::Transform& root) {
  for (const engine::Transform* t = &object.GetTransform(); t; t = t->Parent())
    if (t == &root) return true;
  return false;
}

class HudLayoutTest : public ::testing::TestWithParam<ScreenShape> {
 protected:
  // The battle events live outside the harness, so they are cleared before one is built and again
  // after it is destroyed; otherwise one test's listeners could reach the next.
  void SetUp() override {
    ClearBattleEvents();
    harness = std::make_unique<Harness>();
    StartTheBattleOfLevel(harness->World(), 1);
    // A fatal failure in SetUp keeps the test body from running, so the tests may use both
    // instances without checking them.
    ASSERT_TRUE(harness->StepUntil([] { return TheLevel::Instance && Soldier::Instance; }, 10.0f));
    harness->StepSeconds(1.0f);  // the gun comes into his hand
    harness->World().camera.SetScreenSize(GetParam().width, GetParam().height);
  }
  void TearDown() override {
    harness.reset();
    ClearBattleEvents();
  }

  // Keeps his x and writes the feet height to both y and z, so that his depth follows his place in
  // the band.
  void StandAt(float feet) {
    engine::Transform& body = *Soldier::Instance->_tranOfSoldier;
    const engine::Vector3 at = body.Position();
    body.SetPosition({at.x, feet, feet});
  }

  std::unique_ptr<Harness> harness;
};

TEST_P(HudLayoutTest, NothingOfTheHudCoversTheSoldierAnywhereInHisBand) {
  engine::World& world = harness->World();
  engine::SpriteSizes sizes(
      [&](const std::string& path) { return world.resources.FullPath(path, ".svg"); });
  for (const float feet : {kBandBottom, kBandTop}) {
    SCOPED_TRACE("feet at " + std::to_string(feet));
    // No frame is stepped between moving him and building the list, so no game code can shift him
    // before he is measured.
    StandAt(feet);
    engine::DrawList list;
    list.Build(world, sizes);
    const auto& items = list.Items();
    std::optional<engine::Rect> soldier;
    // Items before UiBegin belong to the battle scene and those from it on to the HUD. The first
    // loop joins the boxes of everything drawn under the soldier, the second holds each HUD item
    // against the result.
    for (std::size_t i = 0; i < list.UiBegin(); ++i) {
      if (!Within(items[i].source->Object(), Soldier::Instance->GetTransform())) continue;
      const engine::Rect box = ScreenBox(items[i]);
      if (!soldier) {
        soldier = box;
        continue;
      }
      // Right and bottom are worked out before x and y change, because the width still counts from
      // the old x. Joining x 10, width 20 with x 5, width 10 gives right 30, then x 5 and width
      // 25.
      const float right = std::max(soldier->x + soldier->w, box.x + box.w);
      const float bottom = std::max(soldier->y + soldier->h, box.y + box.h);
      soldier->x = std::min(soldier->x, box.x);
      soldier->y = std::min(soldier->y, box.y);
      soldier->w = right - soldier->x;
      soldier->h = bottom - soldier->y;
    }
    ASSERT_TRUE(soldier.has_value()) << "the soldier is not drawn";
    for (std::size_t i = list.UiBegin(); i < items.size(); ++i) {
      if (items[i].color.a <= 0.0f) continue;  // an invisible holder
      EXPECT_FALSE(ScreenBox(items[i]).Overlaps(*soldier)) << items[i].source->Object().Name();
    }
  }
}

TEST_P(HudLayoutTest, EveryHudButtonIsAThumbWide) {
  const engine::World& world = harness->World();
  // The limit is taken from the picture, not the whole screen: a picture 1080 pixels high asks for
  // 97.2 pixels, one 720 high for 64.8.
  const float pictureHeight = world.camera.Viewport().h;
  MainCode_Gameplay& hud = *MainCode_Gameplay::Instance;
  std::vector<const engine::Button*> buttons{hud.buPause, hud.buFastForward, hud.buResetGun,
                                             hud.buCallSupport};
  for (const engine::SceneObject* panel : {hud.PANEL_WEAPON, hud.PANEL_SUPPORT})
    for (const engine::Button* button : panel->GetComponentsInChildren<engine::Button>(true))
      buttons.push_back(button);
  // Four buttons are named above, so the two panels must supply at least eight; without this an
  // empty panel would pass unnoticed.
  ASSERT_GE(buttons.size(), 12u);
  for (const engine::Button* button : buttons) {
    // The box of the button's graphic is in canvas units, and the canvas scale turns it into
    // pixels. The smaller side is judged, so a long flat button does not pass on its width.
    const engine::Rect box = engine::CanvasRectOf(button->targetGraphic->Object());
    const float smaller = std::min(box.w, box.h) * world.camera.CanvasScale();
    EXPECT_GE(smaller, kThumbShare * pictureHeight) << button->Object().Name();
  }
}

// The HUD and a popup over it stay inside the 16:9 picture, and the bars around it (on a screen
// of another shape) are the battle's letterbox colour, not black.
TEST_P(HudLayoutTest, TheHudAndThePopupsStayInThePictureWithinTheBattlesBars) {
  engine::World& world = harness->World();
  TheUiManager::Instance->ShowPopup(TheUiManager::POP_UP::pause);
  harness->StepSeconds(0.5f);
  world.camera.SetScreenSize(GetParam().width, GetParam().height);  // as the window fits it
  engine::SpriteSizes sizes(
      [&](const std::string& path) { return world.resources.FullPath(path, ".svg"); });
  engine::DrawList list;
  list.Build(world, sizes);
  const engine::Rect picture = world.camera.Viewport();
  // Had the popup failed to open, the loop below would check the HUD alone and still pass.
  ASSERT_TRUE(TheUiManager::Instance->isShowing(TheUiManager::POP_UP::pause));
  for (std::size_t i = list.UiBegin(); i < list.Items().size(); ++i) {
    const engine::DrawItem& item = list.Items()[i];
    if (item.color.a <= 0.0f) continue;
    const engine::Rect box = ScreenBox(item);
    // Each side has one pixel of slack.
    EXPECT_TRUE(box.x >= picture.x - 1.0f && box.y >= picture.y - 1.0f &&
                box.x + box.w <= picture.x + picture.w + 1.0f &&
                box.y + box.h <= picture.y + picture.h + 1.0f)
        << item.source->Object().Name() << " leaves the picture";
  }
  // The bars, on a small copy of the screen.
  const int width = GetParam().width / 8, height = GetParam().height / 8;
  const std::optional<engine::Picture> shot = engine::RenderPicture(world, width, height);
  ASSERT_TRUE(shot.has_value());
  // Read again after the render to fit the small copy; the earlier rectangle was taken at full
  // size.
  const engine::Rect small = world.camera.Viewport();
  // Bars under two pixels are skipped, as their edge pixel may mix with the picture. At an eighth,
  // 21:9 is 320 by 135 with a picture 240 wide, so bars of 40; 5:3 is 100 by 60 with bars of under
  // 2, so it is left out, and 16:9 has none.
  if (small.x >= 2.0f) {
    EXPECT_TRUE(ColorNear(shot->At(0, height / 2), world.camera.letterbox)) << "the left bar";
    EXPECT_TRUE(ColorNear(shot->At(width - 1, height / 2), world.camera.letterbox))
        << "the right bar";
  }
  if (small.y >= 2.0f) {
    EXPECT_TRUE(ColorNear(shot->At(width / 2, 0), world.camera.letterbox)) << "the top bar";
  }
  // If the letterbox were black, the comparisons above could not tell the battle's bars from plain
  // unpainted ones.
  EXPECT_FALSE(ColorNear(world.camera.letterbox, engine::Color::Black(), 0.05f)) << "not black";
}

// Googletest accepts only letters, digits and underscores in these names, so "small 5:3" becomes
// "small_5x3".
INSTANTIATE_TEST_SUITE_P(Shapes, HudLayoutTest, ::testing::ValuesIn(kShapes), [](const auto& info) {
  std::string name = info.param.name;
  std::replace(name.begin(), name.end(), ':', 'x');
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
});

}  // namespace
}  // namespace holdline_test

// The battle effects over a battlefield against their reviewed pictures.
#include <gtest/gtest.h>

#include <string>

#include "battle/fx/effects.h"
#include "core/the_event_manager.h"
#include "effects_fixture.h"
#include "engine/screenshot.h"
#include "engine/sprite_renderer.h"
#include "support/screenshots.h"

namespace {

using POOLING_OBJECT = TheEnumManager::POOLING_OBJECT;
using WEAPON = TheEnumManager::WEAPON;
using SUPPORT = TheEnumManager::SUPPORT;

class EffectsScreenshotTest : public EffectsWorld {
 protected:
  void SetUp() override {
    EffectsWorld::SetUp();
    engine::SceneObject& ground = World().CreateObject("Background");
    ground.GetTransform().localPosition = {0.0f, 0.0f, 50.0f};
    ground.AddComponent<engine::SpriteRenderer>(
        engine::Sprite("sprites/battle/backgrounds/graveyard"), -100);
    engine::SceneObject& wall = World().CreateObject("Wall");
    wall.GetTransform().localPosition = {-7.55f, -1.2f, 0.0f};
    wall.AddComponent<engine::SpriteRenderer>(
        engine::Sprite("sprites/battle/defences/wall_home", {108.0f, 405.0f}), 0);
  }

  engine::SceneObject* Show(POOLING_OBJECT kind, engine::Vector2 point) {
    engine::SceneObject* effect = Pool(kind).GetObject();
    effect->GetTransform().SetPosition(point);
    effect->SetActive(true);
    return effect;
  }

  engine::Picture Render(const std::string& name) {
    return holdline_test::RenderAndCompare(World(), "effects", name, 960, 540);
  }

  // The pixel of a 960 × 540 picture at a world point (camera at rest).
  static engine::Color PixelAt(const engine::Picture& picture, engine::Vector2 world) {
    const float pixelsPerUnit = 54.0f;
    return picture.At(static_cast<int>(480.0f + world.x * pixelsPerUnit),
                      static_cast<int>(270.0f - world.y * pixelsPerUnit));
  }
};

TEST_F(EffectsScreenshotTest, ABusyImpactFrame) {
  const engine::Vector2 rocket{3.0f, -0.5f};
  const engine::Picture before = Render("field_without_effects");

  TheEventManager::PostEvent_OnBulletCompleted(WEAPON::bazoka, rocket, 1.0f, 80);
  TheEventManager::PostEvent_OnBulletCompleted(WEAPON::shotgun, {-1.0f, -2.5f}, 1.0f, 20);
  TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::freeze, {-3.5f, 0.5f});
  Show(POOLING_OBJECT::blood_of_zombie, {5.5f, -3.6f});
  Show(POOLING_OBJECT::zombie_blood_exploison, {5.5f, -2.8f});
  Show(POOLING_OBJECT::fire_of_enemies, {1.0f, 1.2f});
  Show(POOLING_OBJECT::effect_freeze, {-3.3f, 0.4f});
  Show(POOLING_OBJECT::remove_item, {6.5f, 0.5f});
  const int damages[] = {25, 120, 0};
  const engine::Vector2 numberPlaces[] = {{5.5f, -2.2f}, {1.0f, 2.0f}, {-1.0f, -1.8f}};
  for (int i = 0; i < 3; ++i)
    Show(POOLING_OBJECT::text_blood, numberPlaces[i])
        ->GetComponent<TextValue>()
        ->SetValue(damages[i]);
  World().Instantiate(TheObjectPoolingManager::Instance->prefabBigBlood, {-5.0f, -3.8f, 0.0f},
                      0.0f);

  harness->StepFrames(6);  // the camera shake of the rocket is over
  const engine::Picture busy = Render("busy_impacts");
  harness->StepFrames(12);
  Render("busy_impacts_later");

  // The explosion covers the field where the rocket landed.
  const engine::Color field = PixelAt(before, rocket);
  const engine::Color blast = PixelAt(busy, rocket);
  EXPECT_GT(std::abs(blast.r - field.r) + std::abs(blast.g - field.g) + std::abs(blast.b - field.b),
            0.3f);
}

// Mean colour difference of two pictures over a box of pixels.
float Difference(const engine::Picture& a, const engine::Picture& b, engine::Rect box) {
  float sum = 0.0f;
  int count = 0;
  for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.h); ++y)
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.w); ++x, ++count) {
      const engine::Color p = a.At(x, y), q = b.At(x, y);
      sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
  return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

// A grenade on the far right shakes the whole field: the walls on the left move in the picture
// while the shake lasts and stand where they stood once it is over.
TEST_F(EffectsScreenshotTest, AnExplosionVisiblyShakesTheField) {
  const engine::Rect walls{20.0f, 150.0f, 120.0f, 300.0f};
  const engine::Picture rest =
      holdline_test::RenderAndKeep(World(), "effects", "shake_rest", 960, 540);
  TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::grenade, {7.0f, -3.0f});
  harness->StepFrames(1);
  const engine::Picture shaking =
      holdline_test::RenderAndKeep(World(), "effects", "shake_during", 960, 540);
  EXPECT_GT(Difference(rest, shaking, walls), 0.05f);
  harness->StepSeconds(0.5f);
  const engine::Picture after =
      holdline_test::RenderAndKeep(World(), "effects", "shake_after", 960, 540);
  EXPECT_LT(Difference(rest, after, walls), 0.005f);
}

// The height, in pixels, of the box of pixels that changed between two pictures.
int ChangedHeight(const engine::Picture& a, const engine::Picture& b) {
  int top = b.height, bottom = -1;
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x) {
      const engine::Color p = a.At(x, y), q = b.At(x, y);
      if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 0.1f) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  return bottom < top ? 0 : bottom - top + 1;
}

// A death bursts over a zombie's whole body (two world units tall): seen on a phone, it is over a
// tenth of the picture's height at its fullest.
TEST_F(EffectsScreenshotTest, ADeathBurstIsBigEnoughToSee) {
  const engine::Picture before =
      holdline_test::RenderAndKeep(World(), "effects", "death_before", 960, 540);
  Show(POOLING_OBJECT::zombie_blood_exploison, {2.0f, 0.0f});
  int tallest = 0;
  for (int frame = 0; frame < 18; frame += 3) {
    harness->StepFrames(3);
    const engine::Picture burst =
        holdline_test::RenderAndKeep(World(), "effects", "death_burst", 960, 540);
    tallest = std::max(tallest, ChangedHeight(before, burst));
  }
  EXPECT_GE(tallest, 540 / 10);
}

TEST_F(EffectsScreenshotTest, TheBigBombFlash) {
  TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::big_bomb, {0.0f, -1.0f});
  harness->StepFrames(24);  // the shake is over, the flash is half faded
  Render("big_bomb_flash");
}

}  // namespace

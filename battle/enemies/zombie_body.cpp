/*
 * Builds the small health bar of a zombie from a frame and a fill under one parent object, and
 * returns the fill's transform. The fill hangs by its left end, so scaling its x from 1 down to 0
 * shortens the bar towards the left.
 */
#include "battle/enemies/zombie_body.h"

#include "engine/sprite_renderer.h"
#include "engine/world.h"

namespace {

constexpr const char* kHpBarFrame = "sprites/battle/start_target/start_target_bar_frame";
constexpr const char* kHpBarFill = "sprites/battle/start_target/start_target_bar_fill";
constexpr engine::Vector2 kHpBarFramePivot{0.0f, 10.0f};  // left end, middle (SVG units)
constexpr engine::Vector2 kHpBarFillPivot{0.0f, 7.0f};
constexpr float kHpBarWidth = 1.074f;
constexpr float kHpBarFillInset = 0.028f;

}  // namespace

engine::Transform& AddZombieHpBar(engine::World& world, engine::SceneObject& root,
                                  engine::Vector2 place, float scale) {
  engine::SceneObject& bar = world.CreateObject("hp_bar", &root);
  bar.GetTransform().localPosition = {place.x, place.y, 0.0f};
  bar.GetTransform().localScale = {scale, scale};
  engine::SceneObject& frame = world.CreateObject("frame", &bar);
  // With the pivot at the left end, starting half a width to the left (-0.537) centres the bar on
  // `place`.
  frame.GetTransform().localPosition = {-kHpBarWidth * 0.5f, 0.0f, 0.0f};
  frame.AddComponent<engine::SpriteRenderer>(engine::Sprite(kHpBarFrame, kHpBarFramePivot),
                                             kZombieHpBarOrder);
  engine::SceneObject& fill = world.CreateObject("fill", &bar);
  // Starts at -0.509, inside the frame's edge. Both sprites share one drawing order, so the
  // slightly smaller z puts the fill in front.
  fill.GetTransform().localPosition = {-kHpBarWidth * 0.5f + kHpBarFillInset, 0.0f, -0.001f};
  fill.AddComponent<engine::SpriteRenderer>(engine::Sprite(kHpBarFill, kHpBarFillPivot),
                                            kZombieHpBarOrder);
  return fill.GetTransform();
}

/*
 * Builds the target that opens a battle and turns a hit on it into the first wave. While enabled,
 * StartLevel listens for finished bullets and supports; one that counts leads to its LoadWave,
 * which passes the request to TheLevel, plays the explosion and deactivates the target.
 * Deactivation also ends the subscriptions through OnDisable, so later shots there release nothing
 * more.
 */
#include "battle/scene/start_level.h"

#include <cmath>

#include "battle/fx/effect_camera.h"
#include "battle/fx/the_object_pooling_manager.h"
#include "battle/scene/the_level.h"
#include "core/the_event_manager.h"
#include "engine/sprite_renderer.h"
#include "engine/world.h"
#include "services/the_sound_manager.h"

namespace {

using SUPPORT = TheEnumManager::SUPPORT;

// Sizes and pivots of the start target's art, in world units and SVG units.
constexpr engine::Vector2 kTargetSize{1.037f, 1.315f};
constexpr engine::Vector2 kTargetPivot{56.0f, 70.0f};  // the bullseye's centre
constexpr engine::Vector2 kBarFrameSize{1.074f, 0.185f};
constexpr engine::Vector2 kBarFramePivot{0.0f, 10.0f};
constexpr engine::Vector2 kBarFillSize{1.019f, 0.13f};
constexpr engine::Vector2 kBarFillPivot{0.0f, 7.0f};
// Half the difference between frame and fill, (1.074 - 1.019) / 2 = 0.0275, which leaves nearly
// the same gap at both ends.
constexpr float kBarFillInset = 0.028f;
// The frame's pivot is at its left edge, so x is minus half its width of 1.074 to centre the bar
// above the target.
constexpr engine::Vector3 kBarPosition{-0.537f, 0.85f, -0.01f};
constexpr engine::Vector3 kHintPosition{0.0f, 1.3f, -0.02f};
constexpr float kHintFontSize = 40.0f;
// Barrel, bar and hint share one order, so their small z offsets are what sets them apart in
// depth.
constexpr int kTargetOrder = 5;
const engine::Color kHintColor{1.0f, 0.88f, 0.35f, 1.0f};

// Drops z, so that reach is measured on the plane of the field and depth offsets do not count.
engine::Vector2 Flat(engine::Vector3 point) {
  return {point.x, point.y};
}

// Lets the "SHOOT!" hint above the target beat gently, so a new player sees where to aim.
class StartHint final : public engine::Behaviour {
 public:
  void Update() override {
    // Swings between 0.92 and 1.08; at a rate of 5 a full beat takes 2π / 5, about 1.26 seconds.
    const float beat = 1.0f + 0.08f * std::sin(GetWorld().time.Now() * 5.0f);
    GetTransform().localScale = {beat, beat};
  }
};

}  // namespace

void StartLevel::OnEnable() {
  TheEventManager::OnBulletCompleted.Subscribe<&StartLevel::BeginLevel>(this);
  TheEventManager::OnSupportCompleted.Subscribe<&StartLevel::TheEventManager_OnSupportCompleted>(
      this);
}

void StartLevel::OnDisable() {
  TheEventManager::OnBulletCompleted.Unsubscribe<&StartLevel::BeginLevel>(this);
  TheEventManager::OnSupportCompleted.Unsubscribe<&StartLevel::TheEventManager_OnSupportCompleted>(
      this);
}

void StartLevel::BeginLevel(TheEnumManager::WEAPON, engine::Vector2 position, float, int damage) {
  _dis = engine::Distance(Flat(GetTransform().Position()), position);
  // A landing at exactly kBulletReach still counts.
  if (_dis > kBulletReach) return;
  // One hit within reach is enough whatever its damage: health only moves the bar, and LoadWave
  // follows in any case.
  iHp -= damage;
  // The casts keep the fraction: 5 damage leaves 15 / 20 = 0.75, where whole-number division would
  // give 0. The fill's pivot is at its left edge, so the bar empties from the right.
  vHpScale.x = static_cast<float>(iHp) / static_cast<float>(kFullHp);
  if (_tranOfHpBar) _tranOfHpBar->localScale = {vHpScale.x, vHpScale.y};
  LoadWave();
}

void StartLevel::TheEventManager_OnSupportCompleted(TheEnumManager::SUPPORT support,
                                                    engine::Vector2 position) {
  const bool grenadeNear =
      support == SUPPORT::grenade &&
      engine::Distance(Flat(GetTransform().Position()), position) <= kGrenadeReach;
  // Other supports leave the target standing.
  if (grenadeNear || support == SUPPORT::big_bomb) LoadWave();
}

void StartLevel::LoadWave() {
  // TheLevel runs the wave as a routine of its own, so deactivating this target below does not cut
  // it short.
  if (TheLevel::Instance) TheLevel::Instance->LoadWave();
  // The barrel goes up as a grenade does, and shakes the field as much.
  if (EffectCamera::Instance) EffectCamera::Instance->ShakingCamera(EffectCamera::LEVEL::level_3);
  if (TheSoundManager::Instance)
    TheSoundManager::Instance->PlaySound(TheSoundManager::SOUND::sfx_explosion_grenade);
  if (TheObjectPoolingManager::Instance) {
    auto* pool = TheObjectPoolingManager::Instance->GetObjectPooling(
        TheEnumManager::POOLING_OBJECT::main_exploison);
    // With no pool or no object to give, the target goes without a burst. The position is set
    // before activation, so the burst does not show at the place of its last use.
    if (engine::SceneObject* burst = pool ? pool->GetObject() : nullptr) {
      burst->GetTransform().SetPosition(GetTransform().Position());
      burst->SetActive(true);
    }
  }
  Object().SetActive(false);
}

engine::SceneObject& BuildStartTarget(engine::World& world, engine::Vector3 position,
                                      engine::SceneObject* parent) {
  engine::SceneObject& target = world.CreateObject("StartLevel", parent);
  target.GetTransform().localPosition = position;
  auto& barrel = target.AddComponent<engine::SpriteRenderer>(
      engine::Sprite("sprites/battle/start_target/start_target", kTargetPivot), kTargetOrder);
  barrel.size = kTargetSize;

  engine::SceneObject& bar = world.CreateObject("HpBar", &target);
  bar.GetTransform().localPosition = kBarPosition;
  auto& frame = bar.AddComponent<engine::SpriteRenderer>(
      engine::Sprite("sprites/battle/start_target/start_target_bar_frame", kBarFramePivot),
      kTargetOrder);
  frame.size = kBarFrameSize;
  // The fill is a child of the bar, apart from the frame's renderer, so it can be scaled while the
  // frame keeps its size.
  engine::SceneObject& fill = world.CreateObject("Fill", &bar);
  fill.GetTransform().localPosition = {kBarFillInset, 0.0f, -0.01f};
  auto& fillRenderer = fill.AddComponent<engine::SpriteRenderer>(
      engine::Sprite("sprites/battle/start_target/start_target_bar_fill", kBarFillPivot),
      kTargetOrder);
  fillRenderer.size = kBarFillSize;

  engine::SceneObject& hint = world.CreateObject("Hint", &target);
  hint.GetTransform().localPosition = kHintPosition;
  auto& text = hint.AddComponent<engine::TextMesh>("SHOOT!", kHintFontSize);
  text.color = kHintColor;
  text.bold = true;
  text.order = kTargetOrder;
  hint.AddComponent<StartHint>();

  auto& start = target.AddComponent<StartLevel>();
  // BeginLevel scales this transform; while it is null, hits still count but the bar does not
  // move.
  start._tranOfHpBar = &fill.GetTransform();
  return target;
}

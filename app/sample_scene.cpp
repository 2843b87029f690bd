/*
 * Builds a small demonstration scene in code: an animated sprite in the world, and a canvas with a
 * title and a labelled button. RegisterSampleScene only hands the builder to the world under
 * kSampleSceneName and creates no objects itself. The builder makes each parent before its
 * children, since a child is given its parent on creation.
 */
#include "app/sample_scene.h"

#include "engine/animator.h"
#include "engine/sprite_renderer.h"
#include "engine/widgets.h"
#include "engine/world.h"

namespace app {

namespace {

constexpr engine::Vector3 kSpritePosition{0.0f, 1.0f, 0.0f};
// Title and button are placed relative to the canvas, on a far larger scale than the sprite's
// position above.
constexpr engine::Vector3 kTitlePosition{0.0f, 420.0f, 0.0f};
constexpr engine::Vector3 kButtonPosition{0.0f, -330.0f, 0.0f};
constexpr engine::Vector2 kButtonSize{420.0f, 140.0f};

void BuildSampleScene(engine::World& world) {
  auto controller = engine::LoadAnimatorController(world.resources, "animations/sample/sample");
  engine::SceneObject& sprite = world.CreateObject("SampleSprite");
  sprite.GetTransform().localPosition = kSpritePosition;
  sprite.GetTransform().localScale = {3.0f, 3.0f};
  sprite.AddComponent<engine::SpriteRenderer>(engine::Sprite("sprites/ui/button_round_play"));
  sprite.AddComponent<engine::Animator>(controller);

  engine::SceneObject& canvas = world.CreateObject("SampleCanvas");
  canvas.AddComponent<engine::Canvas>();

  engine::SceneObject& title = world.CreateObject("Title", &canvas);
  title.GetTransform().localPosition = kTitlePosition;
  auto& titleText = title.AddComponent<engine::Text>("Holdline", 96.0f);
  titleText.size = {1200.0f, 140.0f};
  titleText.bold = true;

  engine::SceneObject& button = world.CreateObject("SampleButton", &canvas);
  button.GetTransform().localPosition = kButtonPosition;
  button.AddComponent<engine::Image>(engine::Sprite("sprites/ui/button_green"), kButtonSize);
  // The listener holds the world by reference, so the world must outlive the button.
  button.AddComponent<engine::Button>().AddListener(
      [&world] { world.log.Info("Sample button clicked"); });
  engine::SceneObject& label = world.CreateObject("Label", &button);
  auto& labelText = label.AddComponent<engine::Text>("Click me", 56.0f);
  // The label's box matches the button's, so the two share one extent.
  labelText.size = kButtonSize;
  labelText.bold = true;
}

}  // namespace

void RegisterSampleScene(engine::World& world) {
  world.RegisterScene(kSampleSceneName, BuildSampleScene);
}

}  // namespace app

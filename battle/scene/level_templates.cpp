/*
 * Registers the numbered level templates, each a factory that assembles a level when it is cloned.
 * The scenery starts with empty sprites, and its renderers are handed to TheLevel, which sets the
 * images from the level's definition when it wakes. The trigger area and the start target complete
 * the level object.
 */
#include "battle/scene/level_templates.h"

#include "battle/scene/start_level.h"
#include "battle/scene/the_level.h"
#include "engine/physics.h"
#include "engine/sprite_renderer.h"
#include "engine/world.h"

namespace {

constexpr float kBackgroundDepth = 50.0f;  // behind everything that stands on the field

engine::SpriteRenderer& Scenery(engine::World& world, engine::SceneObject& level, const char* name,
                                int order) {
  engine::SceneObject& object = world.CreateObject(name, &level);
  object.GetTransform().localPosition = {0.0f, 0.0f, kBackgroundDepth};
  return object.AddComponent<engine::SpriteRenderer>(engine::Sprite(), order);
}

// Zombies that enter this box stop and strike the walls behind it.
void AddDefenseLine(engine::SceneObject& level) {
  // The collider sits on the level object itself, next to TheLevel, whose OnTriggerEnter answers
  // for what comes in.
  auto& area = level.AddComponent<engine::BoxCollider>(kDefenseLineSize);
  area.offset = kDefenseLineCenter;
  area.isTrigger = true;
}

engine::SceneObject& BuildLevel(engine::World& world, engine::SceneObject* parent, int number) {
  engine::SceneObject& level = world.CreateObject("Level_" + std::to_string(number), parent);
  auto& controller = level.AddComponent<TheLevel>();
  controller.BACKGROUND = &Scenery(world, level, "background", kBackgroundOrder);
  controller.BACKGROUND_FRAME = &Scenery(world, level, "background_frame", kBackgroundFrameOrder);
  AddDefenseLine(level);
  BuildStartTarget(world, kStartTargetPosition, &level);
  return level;
}

}  // namespace

std::string LevelTemplateName(int levelNumber) {
  return "Levels/Level_" + std::to_string(levelNumber);
}

void RegisterLevelTemplates(engine::World& world) {
  // Each factory captures its own copy of n: it runs when a level is cloned, after the loop
  // variable is gone, so a reference would dangle.
  for (int n = 1; n <= kLevelCount; ++n)
    world.RegisterTemplate(
        LevelTemplateName(n),
        [n](engine::World& w, engine::SceneObject* parent) -> engine::SceneObject& {
          return BuildLevel(w, parent, n);
        });
}

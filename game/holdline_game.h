#pragma once

// Sets up the game in a world: registers its scenes and templates and starts the first scene.

#include <optional>
#include <string>

#include "core/vocabulary.h"

namespace engine {
class World;
}

struct HoldlineStart {
  // For development: start in this scene (a SCENE name) instead of the Menu, with the player's
  // current level (1-based) and difficulty set first.
  std::string scene;
  std::optional<int> level;
  std::optional<TheEnumManager::DIFFICUFT> difficulty;
  bool debugMode = false;
};

// Registers every scene the game has.
void RegisterHoldlineScenes(engine::World& world);

// Registers the scenes and starts the game. The managers of the Menu scene are always built, so
// a development start in another scene has them too.
void StartHoldline(engine::World& world, const HoldlineStart& start = {});

#pragma once

// The level templates "Levels/Level_<n>", one per level definition: the scenery (background and
// its frame, which TheLevel gives the definition's sprites), the start target with StartLevel,
// and the trigger area at the defence line where zombies begin to strike.
//
//   Levels/Level_<n>      TheLevel, BoxCollider (trigger) over the defence line
//     background          SpriteRenderer: the theme's battlefield
//     background_frame    SpriteRenderer: drawn over it (hidden without a frame sprite)
//     StartLevel          the start target (battle/scene/start_level.h)

#include <string>

#include "engine/math.h"

namespace engine {
class World;
}

inline constexpr int kLevelCount = 45;
// Where the start target stands, and the trigger area in front of the walls (world units).
inline constexpr engine::Vector3 kStartTargetPosition{2.5f, -0.9f, 0.0f};
inline constexpr engine::Vector2 kDefenseLineCenter{-6.1f, -1.2f};
inline constexpr engine::Vector2 kDefenseLineSize{0.9f, 7.5f};
// Drawing orders of the scenery: under everything else of the field.
inline constexpr int kBackgroundOrder = -100;
inline constexpr int kBackgroundFrameOrder = -90;

// "Levels/Level_<n>".
std::string LevelTemplateName(int levelNumber);

// Registers "Levels/Level_1" … "Levels/Level_45".
void RegisterLevelTemplates(engine::World& world);

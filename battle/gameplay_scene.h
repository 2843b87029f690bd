#pragma once

// The battle scene "Gameplay": its controller, HUD, per-battle managers, soldier and defences.

namespace engine {
class World;
}

inline constexpr const char* kGameplayScene = "Gameplay";

// Registers the "Gameplay" scene builder and every battle template (levels, zombies, effects,
// defences). Called once at start-up.
void RegisterGameplayScene(engine::World& world);

// Builds the battle scene into the world (what the "Gameplay" builder runs).
void BuildGameplayScene(engine::World& world);

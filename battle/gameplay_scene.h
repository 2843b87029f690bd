#pragma once

// The battle scene "Gameplay": its controller, HUD, per-battle managers, soldier and defences.

namespace engine {
class World;
}

inline constexpr const char* kGameplayScene = "Gameplay";

// Registers the "Gameplay" scene builder and every battle template (levels, zombies, effects,
// defences). Called once at start-up.
void RegisterGameplayScene(engine::World& world);

#include <cstdint>
#include <optional>

// How a battle starts: the seed of its random numbers (a fresh one drawn when none is given) and
// whether its recording is kept in the data folder (a replay records too, to compare, but keeps
// nothing).
struct BattleStart {
  std::optional<std::uint32_t> seed;
  bool keepRecording = true;
};

// Builds the battle scene into the world (what the "Gameplay" builder runs).
void BuildGameplayScene(engine::World& world, const BattleStart& start = {});

class MainCode_Gameplay;
// The battle's controller first (it takes the battle state before anything of the scene runs),
// its HUD with the gun buttons, and the managers of effects, pools, zombies and sprites: what
// every battle scene has, whatever its soldier, walls and level.
MainCode_Gameplay& BuildBattleControllerAndManagers(engine::World& world);

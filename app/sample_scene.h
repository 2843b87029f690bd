#pragma once

namespace engine {
class World;
}

namespace app {

inline constexpr const char* kSampleSceneName = "Sample";

// A small scene that shows the engine at work until the game's own scenes exist: a swaying
// sprite, a text and a button that logs its clicks.
void RegisterSampleScene(engine::World& world);

}  // namespace app

#pragma once

// The battle screen's layout: the HUD canvas with every widget the controller refers to.

namespace engine {
class World;
class SceneObject;
}  // namespace engine

class MainCode_Gameplay;

// Builds the HUD canvas and sets the controller's widget references.
engine::SceneObject& BuildGameplayHud(engine::World& world, MainCode_Gameplay& gameplay);

#pragma once

namespace engine {
class World;
}

// Creates the UI manager's object with the popup canvas and every popup.
void BuildUiManager(engine::World& world);

#pragma once

// Finding the game's parts in a world, as the bots read the screen.

#include <vector>

#include "engine/widgets.h"
#include "engine/world.h"

// Where a finger taps a button: the middle of its face (canvas pixels).
inline engine::Vector2 FaceCentreOf(const engine::Button& button) {
  const engine::SceneObject& face =
      button.targetGraphic ? button.targetGraphic->Object() : button.Object();
  return engine::CanvasCenterOf(face);
}

template <class T>
T* FindInWorld(engine::World& world) {
  for (engine::Transform* root : world.Roots())
    if (T* found = root->Object().GetComponentInChildren<T>()) return found;
  return nullptr;
}

template <class T>
std::vector<T*> AllInWorld(engine::World& world, bool includeHidden = false) {
  std::vector<T*> all;
  for (engine::Transform* root : world.Roots())
    for (T* found : root->Object().GetComponentsInChildren<T>(includeHidden))
      all.push_back(found);
  return all;
}

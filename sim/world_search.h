#pragma once

// Finding the game's parts in a world, as the bots read the screen.

#include <vector>

#include "engine/world.h"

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

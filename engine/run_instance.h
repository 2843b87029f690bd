#pragma once

#include "engine/world.h"

namespace engine {

// The rule of a manager that lives for the whole run: the first one becomes `instance` and its
// object survives scene changes; a copy brought by a reloaded first scene destroys its own
// object. Call it from Awake; true when `self` is the instance.
template <class Manager>
bool ClaimRunInstance(Manager*& instance, Manager& self) {
  if (instance && instance != &self) {
    self.GetWorld().Destroy(self.Object());
    return false;
  }
  instance = &self;
  self.Object().KeepAcrossScenes();
  return true;
}

}  // namespace engine

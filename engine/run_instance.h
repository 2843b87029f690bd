#pragma once

// How a singleton behaviour holds its static `Instance` pointer. The behaviour owns an
// `InstanceClaim` as a member; the claim lets go when the behaviour is destroyed (its OnDestroy
// calls Release, and the member's own destruction covers a world torn down in any order), so
// no dead behaviour ever stays the instance.
//
//   class TheLevel : public engine::Behaviour {
//     static inline TheLevel* Instance = nullptr;
//     engine::InstanceClaim<TheLevel> instanceClaim_{Instance, *this};
//   };
//   void TheLevel::Awake() { instanceClaim_.Claim(); }
//   void TheLevel::OnDestroy() { instanceClaim_.Release(); }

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

template <class T>
class InstanceClaim {
 public:
  InstanceClaim(T*& instance, T& self) : instance_(instance), self_(self) {}
  InstanceClaim(const InstanceClaim&) = delete;
  InstanceClaim& operator=(const InstanceClaim&) = delete;
  ~InstanceClaim() { Release(); }

  // The rule of a scene's singleton: the first one of the scene becomes the instance.
  void Claim() {
    if (!instance_) instance_ = &self_;
  }
  // The rule of a manager that lives for the whole run (ClaimRunInstance).
  bool ClaimForTheRun() { return ClaimRunInstance(instance_, self_); }
  // Clears the instance when it is this behaviour.
  void Release() {
    if (instance_ == &self_) instance_ = nullptr;
  }

 private:
  T*& instance_;
  T& self_;
};

}  // namespace engine

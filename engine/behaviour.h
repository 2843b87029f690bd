#pragma once

#include <cstdint>
#include <functional>

#include "engine/routine.h"
#include "engine/scene_object.h"

namespace engine {

class Collider;

// A component with a lifecycle, driven by the world:
//   Awake       once, when the object is first active in the hierarchy (even if the behaviour
//               itself is disabled);
//   OnEnable    every time it becomes enabled on an object active in the hierarchy;
//   Start       once, in the Start step of the first frame after it became enabled, before its
//               first Update;
//   Update, LateUpdate   every frame while enabled and active;
//   OnDisable   every time it stops being enabled-and-active (also before OnDestroy);
//   OnDestroy   when its object is destroyed at the end of the frame (only if it had Awake).
// It owns its timed routines and delayed calls: they stop when its object is deactivated or
// destroyed (disabling only the behaviour leaves them running).
class Behaviour : public Component {
 public:
  static constexpr ComponentFamily kFamily = ComponentFamily::Behaviour;
  Behaviour() : Component(kFamily) {}
  ~Behaviour() override;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& other) { (void)other; }

  // Starts a routine and runs it up to its first wait. Refused (with a warning, returning an
  // invalid handle) while the object is not active in the hierarchy.
  RoutineHandle StartRoutine(Routine routine);
  // Stops one of this behaviour's routines; harmless for ended or foreign handles.
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  bool IsRunning(RoutineHandle handle) const;

  // Calls `fn` after `delay` seconds of game time.
  InvokeHandle Invoke(std::function<void()> fn, float delay);
  // Calls `fn` after `first` seconds, then every `interval` seconds (at most once a frame).
  InvokeHandle InvokeRepeating(std::function<void()> fn, float first, float interval);
  // Cancels one of this behaviour's calls; harmless for finished or foreign handles.
  void CancelInvoke(InvokeHandle handle);
  void CancelInvokes();
  bool IsInvoking() const { return pendingInvokes_ > 0; }

  bool HasAwoken() const { return awoken_; }
  bool HasStarted() const { return started_; }

 protected:
  void OnActivityChanged() override;

 private:
  friend class World;
  friend class RoutineScheduler;

  bool awoken_ = false;
  bool enableDelivered_ = false;  // OnEnable called and no OnDisable since
  bool started_ = false;
  bool dying_ = false;  // its object is being destroyed: no more lifecycle calls but OnDestroy
  std::int32_t updateIndex_ = -1;  // place in the world's update list
  std::int32_t runningRoutines_ = 0;
  std::int32_t pendingInvokes_ = 0;
};

}  // namespace engine

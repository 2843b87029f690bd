#pragma once

#include <coroutine>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/routine.h"

namespace engine {

class Behaviour;
class Time;

// Runs the timed routines and delayed calls of a world. Slots are reused, so once the pools have
// grown to the game's needs, starting, waiting and finishing do not allocate. Routines and calls
// may start, stop or cancel others (and themselves) and destroy objects while they run: a slot
// that is running when stopped is only released once control is back here.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  RoutineHandle Start(Behaviour& owner, Routine routine);
  void Stop(RoutineHandle handle, const Behaviour* owner = nullptr);
  void StopAll(const Behaviour& owner);
  bool IsRunning(RoutineHandle handle) const;
  // The routines step: resumes every routine whose wait is over.
  void RunRoutines();
  std::size_t RunningRoutines() const { return liveRoutines_; }

  InvokeHandle Invoke(Behaviour& owner, std::function<void()> fn, float delay, float interval);
  void CancelInvoke(InvokeHandle handle, const Behaviour& owner);
  void CancelInvokes(const Behaviour& owner);
  // The delayed-calls step: calls every call that is due.
  void RunDelayedCalls();
  std::size_t PendingCalls() const { return liveCalls_; }

  // Used by the awaitables of a running routine.
  void WaitGameTime(std::uint32_t slot, float seconds);
  void WaitRealTime(std::uint32_t slot, float seconds);
  void WaitUntil(std::uint32_t slot, const std::function<bool()>* predicate);
  void WaitNextFrame(std::uint32_t slot);
  void SetLeaf(std::uint32_t slot, std::coroutine_handle<> leaf);
  void MarkFinished(std::uint32_t slot);

 private:
  enum class Wait { None, GameTime, RealTime, Predicate, NextFrame };
  struct Task {
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    Behaviour* owner = nullptr;
    std::uint32_t generation = 0;
    Wait wait = Wait::None;
    double until = 0.0;
    const std::function<bool()>* predicate = nullptr;
    std::int64_t suspendedFrame = 0;
    bool live = false;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
  };
  struct Call {
    std::function<void()> fn;
    Behaviour* owner = nullptr;
    std::uint32_t generation = 0;
    double due = 0.0;
    float interval = -1.0f;  // negative: once
    std::int64_t lastFrame = -1;
    bool live = false;
    bool running = false;
    bool cancelled = false;
    bool counted = false;  // counted in the owner's pending calls
  };

  bool Ready(const Task& task) const;
  void Resume(std::uint32_t slot);
  void Release(std::uint32_t slot);
  void ReleaseCall(std::uint32_t slot);
  void Uncount(Call& call);
  void Cancel(std::uint32_t slot);

  const Time& time_;
  std::deque<Task> tasks_;
  std::vector<std::uint32_t> freeTasks_;
  std::size_t liveRoutines_ = 0;
  std::deque<Call> calls_;
  std::vector<std::uint32_t> freeCalls_;
  std::size_t liveCalls_ = 0;
  std::uint32_t nextGeneration_ = 1;
};

}  // namespace engine

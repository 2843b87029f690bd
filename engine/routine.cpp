/*
 * Drives timed coroutines and delayed callbacks from the steps of a frame. Start takes over a
 * coroutine's frame, gives it a slot and runs it to its first wait. Each awaitable records its
 * condition in that slot, where RunRoutines checks it before resuming the innermost coroutine.
 * Delayed calls have slots of their own, which RunDelayedCalls goes through. Because slots are
 * reused, a handle pairs the slot with a generation number. The Behaviour methods at the end are
 * the way in for game objects and forward to their world's scheduler.
 */
#include "engine/routine.h"

#include <array>
#include <cstdio>
#include <exception>
#include <new>

#include "engine/behaviour.h"
#include "engine/routine_scheduler.h"
#include "engine/time.h"
#include "engine/world.h"

namespace engine {
namespace {

// Free lists of coroutine frames by size class, so that routines started again and again reuse
// the frames of finished ones. Everything runs on one thread; the pool is per thread anyway.
class FramePool {
 public:
  static constexpr std::size_t kGranule = 64;
  static constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are pooled

  ~FramePool() {
    for (void*& head : free_) {
      while (head) {
        void* next = *static_cast<void**>(head);
        ::operator delete(head);
        head = next;
      }
    }
  }

  void* Allocate(std::size_t size) {
    std::size_t c = Class(size);
    // Classes 0 to 63 have a list, so the largest pooled block is 63 * 64 = 4032 bytes. Bigger
    // frames go straight to the heap, and Free must make the same choice.
    if (c >= kClasses) return ::operator new(size);
    if (void* frame = free_[c]) {
      // A free block holds the pointer to the next free one in its first bytes, so the lists need
      // no memory of their own.
      free_[c] = *static_cast<void**>(frame);
      return frame;
    }
    // The block gets the full size of its class, not just the size asked for, so that any later
    // frame of the same class fits in it.
    return ::operator new(c* kGranule);
  }

  void Free(void* frame, std::size_t size) {
    std::size_t c = Class(size);
    if (c >= kClasses) {
      ::operator delete(frame);
      return;
    }
    *static_cast<void**>(frame) = free_[c];
    free_[c] = frame;
  }

 private:
  // Rounds up to whole granules: 100 bytes give (100 + 63) / 64 = 2, a block of 128 bytes.
  static std::size_t Class(std::size_t size) { return (size + kGranule - 1) / kGranule; }
  std::array<void*, kClasses> free_{};
};

FramePool& Pool() {
  thread_local FramePool pool;
  return pool;
}

// Tolerance for comparing accumulated frame time with a wait's end.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

// --- Routine ---

void* Routine::promise_type::operator new(std::size_t size) {
  return Pool().Allocate(size);
}

// The size must be the one passed at allocation, since the block has no header and its class is
// worked out from the size again.
void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  Pool().Free(frame, size);
}

// Since the process ends here, an exception in a routine's body never unwinds through Resume,
// which therefore has no clean-up for that case.
void Routine::promise_type::unhandled_exception() const noexcept {
  std::fputs("fatal: an exception escaped a timed routine\n", stderr);
  std::terminate();
}

// Decides who goes on when a coroutine reaches its end. A nested one makes its parent the leaf
// again and hands control straight to it. A root only flags its task and returns the no-op
// coroutine, which brings control back to the resume call in Resume, where the frame is then
// destroyed.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  promise_type& p = finished.promise();
  if (p.parent) {
    p.scheduler->SetLeaf(p.slot, p.parent);
    return p.parent;
  }
  if (p.scheduler) p.scheduler->MarkFinished(p.slot);
  return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// Starts a nested routine in place of the awaiting one. The child takes over the scheduler and
// slot, so its waits are recorded in the same task, and it becomes the leaf that Resume continues.
// Its frame still belongs to this Routine object, so destroying the awaiting frame destroys a
// suspended child held there as well.
std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
  promise_type& child = handle_.promise();
  child.parent = awaiting;
  child.scheduler = awaiting.promise().scheduler;
  child.slot = awaiting.promise().slot;
  child.scheduler->SetLeaf(child.slot, handle_);
  return handle_;
}

void Seconds::await_suspend(Routine::Handle routine) const {
  routine.promise().scheduler->WaitGameTime(routine.promise().slot, seconds);
}

void RealSeconds::await_suspend(Routine::Handle routine) const {
  routine.promise().scheduler->WaitRealTime(routine.promise().slot, seconds);
}

void Until::await_suspend(Routine::Handle routine) const {
  // Only a pointer is stored. The Until object lives in the suspended coroutine's frame, so the
  // pointer is good until that coroutine goes on or is destroyed.
  routine.promise().scheduler->WaitUntil(routine.promise().slot, &predicate);
}

void NextFrame::await_suspend(Routine::Handle routine) const {
  routine.promise().scheduler->WaitNextFrame(routine.promise().slot);
}

// --- RoutineScheduler: routines ---

RoutineScheduler::~RoutineScheduler() {
  // Owners are gone by now; only the frames are left to free.
  for (Task& t : tasks_)
    if (t.live) t.root.destroy();
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
  // From here the scheduler owns the frame; the Routine parameter is left empty and will not
  // destroy it.
  Routine::Handle root = routine.Release();
  if (!root) return {};
  std::uint32_t slot;
  if (!freeTasks_.empty()) {
    slot = freeTasks_.back();
    freeTasks_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(tasks_.size());
    tasks_.emplace_back();
  }
  Task& t = tasks_[slot];
  t = Task{};
  t.root = root;
  t.leaf = root;
  t.owner = &owner;
  t.generation = nextGeneration_++;
  if (nextGeneration_ == 0) nextGeneration_ = 1;
  t.live = true;
  ++liveRoutines_;
  ++owner.runningRoutines_;
  // Must be set before the first Resume, because the first wait reaches the scheduler and its slot
  // through the promise.
  root.promise().scheduler = this;
  root.promise().slot = slot;

  // Copied before Resume: the routine may run to its end in there, and its slot may then already
  // belong to another one. The caller then gets a handle that no longer matches a running routine.
  RoutineHandle handle{slot, t.generation};
  Resume(slot);
  return handle;
}

// Runs one task until its next wait or its end. The leaf is resumed, not the root, because with
// nested routines only the innermost one is waiting. While running is set, Stop merely flags the
// task, so the frame is not destroyed under its own executing code.
void RoutineScheduler::Resume(std::uint32_t slot) {
  Task& t = tasks_[slot];  // deque elements stay put while others are added
  t.running = true;
  t.wait = Wait::None;
  t.leaf.resume();
  t.running = false;
  if (t.finished || t.stopRequested) Release(slot);
}

void RoutineScheduler::Release(std::uint32_t slot) {
  Task& t = tasks_[slot];
  // The handle is kept in a local because the slot is already on the free list when the frame is
  // destroyed, and a destructor that starts a routine may take it.
  Routine::Handle root = t.root;
  --t.owner->runningRoutines_;
  t.live = false;
  t.root = {};
  t.leaf = {};
  t.predicate = nullptr;
  --liveRoutines_;
  freeTasks_.push_back(slot);
  root.destroy();  // last: destructors of the routine's locals may call back in here
}

void RoutineScheduler::Stop(RoutineHandle handle, const Behaviour* owner) {
  if (!handle.Valid() || handle.slot >= tasks_.size()) return;
  Task& t = tasks_[handle.slot];
  // A different generation means that the slot has been reused since the handle was given out, so
  // the old handle must not stop the new routine.
  if (!t.live || t.generation != handle.generation || t.stopRequested) return;
  if (owner && t.owner != owner) return;
  if (t.running) {
    t.stopRequested = true;  // released when control comes back to Resume
  } else {
    Release(handle.slot);
  }
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
  // The owner's count ends the scan early once its last routine has been released. The size is
  // read again each time, as destructors run by Stop may add slots.
  for (std::uint32_t i = 0; i < tasks_.size() && owner.runningRoutines_ > 0; ++i) {
    Task& t = tasks_[i];
    if (t.live && t.owner == &owner) Stop({i, t.generation});
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  if (!handle.Valid() || handle.slot >= tasks_.size()) return false;
  const Task& t = tasks_[handle.slot];
  return t.live && t.generation == handle.generation && !t.stopRequested && !t.finished;
}

bool RoutineScheduler::Ready(const Task& t) const {
  if (!t.live || t.running || t.stopRequested || t.finished) return false;
  // Even a wait of zero seconds lasts until a later frame: one begun in frame 10 is ready in frame
  // 11 at the earliest.
  if (time_.Frame() <= t.suspendedFrame) return false;
  switch (t.wait) {
    case Wait::GameTime:
      // The tolerance absorbs rounding in summed frame times: with an end at 1.5, a clock at
      // 1.4999995 counts as there instead of costing another frame.
      return time_.NowPrecise() >= t.until - kTimeEpsilon;
    case Wait::RealTime:
      return time_.RealNowPrecise() >= t.until - kTimeEpsilon;
    case Wait::Predicate:
      return (*t.predicate)();
    case Wait::NextFrame:
    case Wait::None:
      return true;
  }
  return true;
}

void RoutineScheduler::RunRoutines() {
  // Routines started during this step have waits stamped with this frame and are left alone.
  std::size_t count = tasks_.size();
  // Tasks run in slot order, which is not the order they were started in once slots have been
  // reused.
  for (std::uint32_t i = 0; i < count; ++i) {
    if (!Ready(tasks_[i])) continue;
    if (tasks_[i].live && !tasks_[i].stopRequested) Resume(i);  // a predicate may have stopped it
  }
}

void RoutineScheduler::WaitGameTime(std::uint32_t slot, float seconds) {
  Task& t = tasks_[slot];
  t.wait = Wait::GameTime;
  // Counted from the current frame's time, so waits in a loop each start at the frame that resumed
  // the routine, and any lateness adds up.
  t.until = time_.NowPrecise() + seconds;
  t.suspendedFrame = time_.Frame();
}

void RoutineScheduler::WaitRealTime(std::uint32_t slot, float seconds) {
  Task& t = tasks_[slot];
  t.wait = Wait::RealTime;
  t.until = time_.RealNowPrecise() + seconds;
  t.suspendedFrame = time_.Frame();
}

void RoutineScheduler::WaitUntil(std::uint32_t slot, const std::function<bool()>* predicate) {
  Task& t = tasks_[slot];
  t.wait = Wait::Predicate;
  t.predicate = predicate;
  t.suspendedFrame = time_.Frame();
}

void RoutineScheduler::WaitNextFrame(std::uint32_t slot) {
  Task& t = tasks_[slot];
  t.wait = Wait::NextFrame;
  t.suspendedFrame = time_.Frame();
}

void RoutineScheduler::SetLeaf(std::uint32_t slot, std::coroutine_handle<> leaf) {
  tasks_[slot].leaf = leaf;
}

void RoutineScheduler::MarkFinished(std::uint32_t slot) {
  // Only a flag, because the coroutine is still on its way into its final suspension. Resume frees
  // it afterwards.
  tasks_[slot].finished = true;
}

// --- RoutineScheduler: delayed calls ---

InvokeHandle RoutineScheduler::Invoke(Behaviour& owner, std::function<void()> fn, float delay,
                                      float interval) {
  std::uint32_t slot;
  if (!freeCalls_.empty()) {
    slot = freeCalls_.back();
    freeCalls_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(calls_.size());
    calls_.emplace_back();
  }
  Call& c = calls_[slot];
  c.fn = std::move(fn);
  c.owner = &owner;
  c.generation = nextGeneration_++;
  c.due = time_.NowPrecise() + delay;
  c.interval = interval;
  // No frame has run it yet, so a call without delay can still run in the current frame if the
  // step has not passed its slot.
  c.lastFrame = -1;
  c.live = true;
  c.running = false;
  c.cancelled = false;
  c.counted = true;
  ++owner.pendingInvokes_;
  ++liveCalls_;
  return {slot, c.generation};
}

void RoutineScheduler::Uncount(Call& c) {
  // The flag makes sure the owner's count drops once per call. After that the owner is not touched
  // again, even when a cancelled call is released later.
  if (!c.counted) return;
  c.counted = false;
  --c.owner->pendingInvokes_;
}

void RoutineScheduler::ReleaseCall(std::uint32_t slot) {
  Call& c = calls_[slot];
  Uncount(c);
  c.live = false;
  c.owner = nullptr;
  --liveCalls_;
  freeCalls_.push_back(slot);
  c.fn = nullptr;  // last: the callable's captures may do anything when they die
}

// A call that is running is only marked: it is released once it returns.
void RoutineScheduler::Cancel(std::uint32_t slot) {
  Call& c = calls_[slot];
  if (c.running) {
    c.cancelled = true;
    Uncount(c);
  } else {
    ReleaseCall(slot);
  }
}

void RoutineScheduler::CancelInvoke(InvokeHandle handle, const Behaviour& owner) {
  if (!handle.Valid() || handle.slot >= calls_.size()) return;
  const Call& c = calls_[handle.slot];
  if (!c.live || c.cancelled || c.owner != &owner || c.generation != handle.generation) return;
  Cancel(handle.slot);
}

void RoutineScheduler::CancelInvokes(const Behaviour& owner) {
  // Cancel lowers the owner's count at once, also for a running call, so the scan stops as soon as
  // none is left.
  for (std::uint32_t i = 0; i < calls_.size() && owner.pendingInvokes_ > 0; ++i) {
    const Call& c = calls_[i];
    if (c.live && c.owner == &owner && !c.cancelled) Cancel(i);
  }
}

void RoutineScheduler::RunDelayedCalls() {
  // Slots appended during the pass lie beyond this count and wait for the next one, so calls that
  // keep scheduling new ones cannot stretch the loop through them.
  std::size_t count = calls_.size();
  std::int64_t frame = time_.Frame();
  for (std::uint32_t i = 0; i < count; ++i) {
    Call& c = calls_[i];
    if (!c.live || c.cancelled || c.running || c.lastFrame == frame) continue;
    if (time_.NowPrecise() < c.due - kTimeEpsilon) continue;
    bool once = c.interval < 0.0f;
    if (once) Uncount(c);  // no longer pending while it runs
    c.running = true;
    c.lastFrame = frame;
    c.fn();
    c.running = false;
    if (once || c.cancelled) {
      ReleaseCall(i);
    } else {
      // The next time is counted from the due time, not from now, so lateness does not build up:
      // due at 1.0 with interval 0.5 and run at 1.03, it is next due at 1.5. A call that has
      // fallen behind catches up by one run a frame.
      c.due += c.interval;
    }
  }
}

// --- Behaviour ---

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  // The routine has not begun, since it starts suspended. Returning here destroys its frame
  // without running any of its body.
  if (!Object().ActiveInHierarchy()) {
    GetWorld().log.Warning("StartRoutine: " + Object().Name() + " is inactive");
    return {};
  }
  return GetWorld().Scheduler().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
  GetWorld().Scheduler().Stop(handle, this);
}

void Behaviour::StopAllRoutines() {
  if (runningRoutines_ > 0) GetWorld().Scheduler().StopAll(*this);
}

bool Behaviour::IsRunning(RoutineHandle handle) const {
  return GetWorld().Scheduler().IsRunning(handle);
}

InvokeHandle Behaviour::Invoke(std::function<void()> fn, float delay) {
  if (!Object().ActiveInHierarchy()) {
    GetWorld().log.Warning("Invoke: " + Object().Name() + " is inactive");
    return {};
  }
  // A negative interval tells the scheduler to run the call once.
  return GetWorld().Scheduler().Invoke(*this, std::move(fn), delay, -1.0f);
}

InvokeHandle Behaviour::InvokeRepeating(std::function<void()> fn, float first, float interval) {
  if (!Object().ActiveInHierarchy()) {
    GetWorld().log.Warning("InvokeRepeating: " + Object().Name() + " is inactive");
    return {};
  }
  // A negative interval is raised to 0, since the scheduler would take it for a single call. With
  // 0 the call repeats once a frame.
  return GetWorld().Scheduler().Invoke(*this, std::move(fn), first,
                                       interval < 0.0f ? 0.0f : interval);
}

void Behaviour::CancelInvoke(InvokeHandle handle) {
  GetWorld().Scheduler().CancelInvoke(handle, *this);
}

void Behaviour::CancelInvokes() {
  if (pendingInvokes_ > 0) GetWorld().Scheduler().CancelInvokes(*this);
}

void Behaviour::OnActivityChanged() {
  GetWorld().SyncBehaviour(*this);
}

Behaviour::~Behaviour() {
  GetWorld().ForgetBehaviour(*this);
}

}  // namespace engine

#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

class RoutineScheduler;

// A timed routine: a C++20 coroutine that runs some steps, waits and goes on. It is resumed by
// the world's scheduler in the routines step of a frame. Start one with
// Behaviour::StartRoutine; it runs at once up to its first wait. Inside a routine:
//
//   co_await Seconds(1.5f);          // game time: stands still at time scale 0
//   co_await RealSeconds(0.5f);      // real time
//   co_await Until([&] { return done; });
//   co_await NextFrame();
//   co_await OtherRoutine();         // a nested routine, run to its end
//
// Every wait lasts at least until the next frame. A wait of d seconds resumes on the first
// frame at which at least d seconds of (scaled or real) time have passed since it began; an
// Until predicate is checked once a frame from the next frame on. Coroutine frames come from a
// pooled allocator so that routines started over and over do not reach the heap once warm.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    std::uint32_t slot = 0;
    std::coroutine_handle<promise_type> parent;  // the routine awaiting this one, if nested

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() const noexcept;

    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine runs it as a nested step of the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
  void await_resume() const noexcept {}

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }
  Handle handle_;
};

// Waits `seconds` of scaled game time.
struct Seconds {
  explicit Seconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

// Waits `seconds` of real time, unaffected by the time scale.
struct RealSeconds {
  explicit RealSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

// Waits until `predicate` answers true (checked once a frame).
struct Until {
  explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

// Waits for the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

// Names one started routine; stays harmless after the routine has ended.
struct RoutineHandle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0: no routine
  bool Valid() const { return generation != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// Names one delayed call; stays harmless after the call has run or been cancelled.
struct InvokeHandle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0: no call
  bool Valid() const { return generation != 0; }
  bool operator==(const InvokeHandle&) const = default;
};

}  // namespace engine

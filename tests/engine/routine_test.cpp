/*
 * Checks when routines (coroutines that wait with co_await) and delayed calls run, and what stops
 * them. Both belong to a behaviour on a scene object, and deactivating or destroying that object
 * ends them. The harness advances the world by whole frames of 1/60 second, so times turn into
 * exact frame numbers: half a second is frame 30. The tests start something, step the harness and
 * compare the frames or steps noted by the routine. Routines write to the test's locals by
 * reference, so these must outlive every step in which the routine may still run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/world.h"
#include "support/harness.h"

namespace {

using engine::NextFrame;
using engine::RealSeconds;
using engine::Routine;
using engine::Seconds;
using engine::Until;
using ::testing::ElementsAre;

// A plain behaviour to own routines and delayed calls in tests.
class Host : public engine::Behaviour {};

class RoutineTest : public ::testing::Test {
 protected:
  // The frame number at which the code after the wait ran, -1 if it never did.
  template <class Wait>
  Routine WaitThenNote(Wait wait, std::int64_t& resumedAt) {
    // The wait is taken by value and so lives in the coroutine's own frame while it is suspended.
    // resumedAt is a reference to the caller's variable and must stay valid until the routine has
    // ended or been stopped.
    co_await wait;
    resumedAt = world.time.Frame();
  }

  // Members are initialised in the order they are declared: the harness owns the world, the object
  // is created in that world and the host sits on the object. Changing the order would use one
  // before it exists.
  holdline_test::Harness harness;
  engine::World& world = harness.World();
  engine::SceneObject& object = world.CreateObject("host");
  Host& host = object.AddComponent<Host>();
};

struct WaitCase {
  float seconds;
  float scale;
  std::int64_t expectedFrame;  // 60 frames per second of real time
};

class GameTimeWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(GameTimeWaitTest, ResumesOnTheFirstFrameWithEnoughScaledTime) {
  const WaitCase& c = GetParam();
  world.time.SetScale(c.scale);
  std::int64_t resumedAt = -1;
  host.StartRoutine(WaitThenNote(Seconds(c.seconds), resumedAt));
  // Stops one frame short to show that the wait does not end early; the single step after it must
  // then end it. For an expected frame of 1 this steps no frames at all.
  harness.StepFrames(static_cast<int>(c.expectedFrame) - 1);
  EXPECT_EQ(resumedAt, -1);
  harness.StepFrames(1);
  EXPECT_EQ(resumedAt, c.expectedFrame);
}

INSTANTIATE_TEST_SUITE_P(Waits, GameTimeWaitTest,
                         ::testing::Values(WaitCase{1.0f, 1.0f, 60}, WaitCase{0.5f, 1.0f, 30},
                                           WaitCase{0.01f, 1.0f, 1}, WaitCase{0.0f, 1.0f, 1},
                                           WaitCase{1.0f, 0.5f, 120}, WaitCase{0.1f, 2.0f, 3}));

// The game-time wait sees none of the 100 frozen frames, while the real-time wait ends at frame 30
// as usual. Once the scale is 1 again the full half second is still to come: 100 + 30 = 130.
TEST_F(RoutineTest, TimeScaleZeroFreezesGameTimeButNotRealTime) {
  std::int64_t gameResumed = -1, realResumed = -1;
  world.time.SetScale(0.0f);
  host.StartRoutine(WaitThenNote(Seconds(0.5f), gameResumed));
  host.StartRoutine(WaitThenNote(RealSeconds(0.5f), realResumed));
  harness.StepFrames(100);
  EXPECT_EQ(gameResumed, -1);
  EXPECT_EQ(realResumed, 30);
  EXPECT_EQ(world.time.Delta(), 0.0f);

  world.time.SetScale(1.0f);
  harness.StepFrames(30);
  EXPECT_EQ(gameResumed, 130);
}

TEST_F(RoutineTest, NextFrameAndUntilWaitAtLeastOneFrame) {
  std::int64_t nextResumed = -1, untilResumed = -1;
  bool open = true;
  host.StartRoutine(WaitThenNote(NextFrame(), nextResumed));
  // The condition already holds, yet the routine does not go on within StartRoutine; it is resumed
  // in the next frame.
  host.StartRoutine(WaitThenNote(Until([&] { return open; }), untilResumed));
  EXPECT_EQ(nextResumed, -1);
  EXPECT_EQ(untilResumed, -1);
  harness.StepFrames(1);
  EXPECT_EQ(nextResumed, 1);
  EXPECT_EQ(untilResumed, 1);

  open = false;
  untilResumed = -1;
  // The count stands at frame 1 here. Five steps with the condition false lead to frame 6, so the
  // step after it turns true is frame 7.
  host.StartRoutine(WaitThenNote(Until([&] { return open; }), untilResumed));
  harness.StepFrames(5);
  open = true;
  harness.StepFrames(1);
  EXPECT_EQ(untilResumed, 7);
}

TEST_F(RoutineTest, RoutineRunsAtOnceUpToItsFirstWait) {
  std::vector<std::string> steps;
  // The lambda is kept in a named variable because a coroutine lambda reaches its captures through
  // the closure object. A temporary closure would be gone by the time the routine resumes.
  auto routine = [&]() -> Routine {
    steps.push_back("before");
    co_await NextFrame();
    steps.push_back("after");
  };
  host.StartRoutine(routine());
  EXPECT_THAT(steps, ElementsAre("before"));
  harness.StepFrames(1);
  EXPECT_THAT(steps, ElementsAre("before", "after"));
}

// Awaiting a routine runs it at once up to its own first wait and resumes the outer one in the
// frame in which it ends. No frame is lost in between: the second half second starts at frame 30
// and ends at 60, and the outer routine ends in that same frame.
TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
  std::vector<std::string> steps;
  auto inner = [&](std::string name) -> Routine {
    steps.push_back(name + " begins");
    co_await Seconds(0.5f);
    steps.push_back(name + " ends at " + std::to_string(world.time.Frame()));
  };
  auto outer = [&]() -> Routine {
    co_await inner("first");
    co_await inner("second");
    steps.push_back("outer ends at " + std::to_string(world.time.Frame()));
  };
  auto handle = host.StartRoutine(outer());
  harness.StepFrames(61);
  EXPECT_THAT(steps, ElementsAre("first begins", "first ends at 30", "second begins",
                                 "second ends at 60", "outer ends at 60"));
  EXPECT_FALSE(host.IsRunning(handle));
}

// Counts how many of its kind are alive, to see that stopped routines free their locals.
struct Guard {
  // Holds a reference to the test's counter, which must outlive the coroutine frame that holds the
  // guard.
  explicit Guard(int& alive) : alive_(alive) { ++alive_; }
  ~Guard() { --alive_; }
  int& alive_;
};

TEST_F(RoutineTest, StoppedRoutinesNeverResumeAndReleaseTheirLocals) {
  int alive = 0;
  int resumed = 0;
  auto inner = [&]() -> Routine {
    Guard g(alive);
    co_await Seconds(1.0f);
    ++resumed;
  };
  auto outer = [&]() -> Routine {
    Guard g(alive);
    co_await inner();
    ++resumed;
  };
  auto first = host.StartRoutine(outer());
  auto second = host.StartRoutine(outer());
  // Two outer routines, each with a guard of its own and one in the inner routine it awaits, make
  // four. Stopping one outer routine must destroy its inner one too, which leaves two.
  EXPECT_EQ(alive, 4);
  EXPECT_TRUE(host.IsRunning(first));

  host.StopRoutine(first);
  EXPECT_FALSE(host.IsRunning(first));
  EXPECT_TRUE(host.IsRunning(second));
  EXPECT_EQ(alive, 2);
  host.StopAllRoutines();
  EXPECT_EQ(alive, 0);
  // Twice the length of the wait, so a routine that was still scheduled would have resumed by now.
  harness.StepSeconds(2.0f);
  EXPECT_EQ(resumed, 0);
  host.StopRoutine(first);  // stale handle: harmless
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndDelayedCalls) {
  int resumed = 0, called = 0;
  auto routine = [&]() -> Routine {
    co_await Seconds(0.5f);
    ++resumed;
  };
  host.StartRoutine(routine());
  host.Invoke([&] { ++called; }, 0.5f);
  host.InvokeRepeating([&] { ++called; }, 0.1f, 0.1f);
  // Everything pending is dropped at this moment, not merely held back: activating the object
  // again before any frame has passed brings nothing back.
  object.SetActive(false);
  EXPECT_FALSE(host.IsInvoking());
  object.SetActive(true);
  harness.StepSeconds(1.0f);
  EXPECT_EQ(resumed, 0);
  EXPECT_EQ(called, 0);
}

// A refused routine does not even run its first statement, although it has no wait in it. The
// counter is shared with the delayed call, so 0 at the end covers both refusals.
TEST_F(RoutineTest, RoutineAndCallsRefusedOnInactiveObject) {
  object.SetActive(false);
  int called = 0;
  auto routine = [&]() -> Routine {
    ++called;
    co_return;
  };
  EXPECT_FALSE(host.StartRoutine(routine()).Valid());
  host.Invoke([&] { ++called; }, 0.0f);
  object.SetActive(true);
  harness.StepFrames(2);
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(harness.Logged("StartRoutine: host is inactive"));
}

// Deactivating the object does not cut off the routine that is running. Its statements up to the
// next co_await still run, and it is never resumed from there.
TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectStopsAtItsNextWait) {
  std::vector<std::string> steps;
  auto routine = [&]() -> Routine {
    co_await NextFrame();
    object.SetActive(false);
    steps.push_back("after deactivating");
    co_await NextFrame();
    steps.push_back("never");
  };
  host.StartRoutine(routine());
  harness.StepFrames(3);
  EXPECT_THAT(steps, ElementsAre("after deactivating"));
}

TEST_F(RoutineTest, RoutineMayDestroyItsOwnObjectAndStartOthers) {
  std::vector<std::string> steps;
  auto& other = world.CreateObject("other");
  auto& otherHost = other.AddComponent<Host>();
  auto follower = [&]() -> Routine {
    co_await Seconds(0.1f);
    steps.push_back("follower");
  };
  auto routine = [&]() -> Routine {
    co_await NextFrame();
    // The follower belongs to the other object's host, so it outlives the routine that started it
    // and the destruction of this object.
    otherHost.StartRoutine(follower());
    world.Destroy(object);
    world.Destroy(world.CreateObject("temporary"));
    co_await NextFrame();
    steps.push_back("never");
  };
  host.StartRoutine(routine());
  harness.StepSeconds(0.5f);
  EXPECT_THAT(steps, ElementsAre("follower"));
  EXPECT_EQ(world.Find("host"), nullptr);
  EXPECT_EQ(world.Find("temporary"), nullptr);
  // The follower has finished and the destroyed object's routine has been dropped, so nothing may
  // be left in the scheduler.
  EXPECT_EQ(world.Scheduler().RunningRoutines(), 0u);
}

TEST_F(RoutineTest, RoutineMayStopItselfAndASiblingThatWaitsBehindIt) {
  int siblingResumed = 0;
  engine::RoutineHandle sibling;
  engine::RoutineHandle self;
  auto waiting = [&]() -> Routine {
    co_await NextFrame();
    ++siblingResumed;
  };
  // The handles are captured by reference and are only assigned once StartRoutine has returned.
  // The wait at the top makes sure that both are set before they are read.
  auto stopper = [&]() -> Routine {
    co_await NextFrame();
    host.StopRoutine(sibling);
    host.StopRoutine(self);
    co_await NextFrame();
    ++siblingResumed;  // must not run
  };
  // Started first, so that it is resumed ahead of its sibling in the same frame. It stops a
  // routine that is already due in that frame, which must then not run.
  self = host.StartRoutine(stopper());
  sibling = host.StartRoutine(waiting());
  harness.StepFrames(3);
  EXPECT_EQ(siblingResumed, 0);
}

// --- Delayed calls ---

TEST_F(RoutineTest, InvokeCallsOnceAfterTheDelay) {
  std::vector<std::int64_t> frames;
  host.Invoke([&] { frames.push_back(world.time.Frame()); }, 0.5f);
  EXPECT_TRUE(host.IsInvoking());
  harness.StepSeconds(2.0f);
  EXPECT_THAT(frames, ElementsAre(30));
  EXPECT_FALSE(host.IsInvoking());
}

TEST_F(RoutineTest, InvokeRepeatingCallsAtTheIntervalUntilCancelled) {
  std::vector<std::int64_t> frames;
  host.InvokeRepeating([&] { frames.push_back(world.time.Frame()); }, 0.5f, 0.25f);
  harness.StepFrames(75);
  // The first call comes after the delay of 30 frames, the later ones every 0.25 seconds, which is
  // 15 frames.
  EXPECT_THAT(frames, ElementsAre(30, 45, 60, 75));
  host.CancelInvokes();
  EXPECT_FALSE(host.IsInvoking());
  harness.StepSeconds(1.0f);
  EXPECT_EQ(frames.size(), 4u);
}

TEST_F(RoutineTest, RepeatingCallMayCancelItselfFromInside) {
  int calls = 0;
  host.InvokeRepeating(
      [&] {
        // Cancels the call while it is being made. The two seconds have room for many more calls,
        // so a count of 3 shows that it was not scheduled again.
        if (++calls == 3) host.CancelInvokes();
      },
      0.0f, 0.1f);
  harness.StepSeconds(2.0f);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(host.IsInvoking());
}

TEST_F(RoutineTest, CancellingOneCallLeavesTheOthersAndAStaleHandleIsHarmless) {
  int kept = 0;
  int cancelled = 0;
  host.InvokeRepeating([&] { ++kept; }, 0.1f, 0.1f);
  const engine::InvokeHandle one = host.InvokeRepeating([&] { ++cancelled; }, 0.1f, 0.1f);
  harness.StepSeconds(0.25f);
  host.CancelInvoke(one);
  harness.StepSeconds(0.5f);
  EXPECT_EQ(cancelled, 2);
  // Calls fall on every sixth frame. In the first 15 frames there are two, at 6 and 12; by frame
  // 45 the call that was kept has had seven, the last at 42.
  EXPECT_EQ(kept, 7);

  // The cancelled call's slot is reused; the old handle does not reach the new call.
  int later = 0;
  host.Invoke([&] { ++later; }, 0.1f);
  host.CancelInvoke(one);
  host.CancelInvoke({});
  harness.StepSeconds(0.2f);
  EXPECT_EQ(later, 1);
}

TEST_F(RoutineTest, DelayedCallsStandStillAtTimeScaleZero) {
  int calls = 0;
  host.Invoke([&] { ++calls; }, 0.5f);
  world.time.SetScale(0.0f);
  harness.StepSeconds(2.0f);
  EXPECT_EQ(calls, 0);
  world.time.SetScale(1.0f);
  // Exactly the whole delay is needed, since the two seconds at scale zero took nothing off it.
  harness.StepSeconds(0.5f);
  EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, DelayedCallMayScheduleAnother) {
  std::vector<std::int64_t> frames;
  host.Invoke(
      [&] {
        frames.push_back(world.time.Frame());
        // The new delay counts from the frame of the call that sets it: 30 + 30 = 60.
        host.Invoke([&] { frames.push_back(world.time.Frame()); }, 0.5f);
      },
      0.5f);
  harness.StepSeconds(2.0f);
  EXPECT_THAT(frames, ElementsAre(30, 60));
}

}  // namespace

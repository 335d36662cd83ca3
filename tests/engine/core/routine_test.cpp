/*
 * Runs coroutines on a component and checks when their waits resume and what ends them. A body
 * starts inside StartRoutine, runs to its first wait and is then resumed from RunFrame. The
 * routines write to the test's locals through references, and the fixture's engine is destroyed
 * after those locals, so a routine that touches them must have ended before the test body returns.
 * Tracker lives in a coroutine's frame and turns the freeing of that frame into a number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

struct Owner : Component {};

// Counts how many of its locals were destroyed: a stopped routine must free its frame.
struct Tracker {
  explicit Tracker(int& destroyed) : destroyed_(destroyed) {}
  ~Tracker() { ++destroyed_; }
  int& destroyed_;
};

// The coroutine keeps only a reference to log, so the vector has to outlive the wait.
Routine WaitGame(double seconds, std::vector<std::string>& log) {
  co_await WaitForSeconds(seconds);
  log.push_back("game");
}
Routine WaitUnscaled(double seconds, std::vector<std::string>& log) {
  co_await WaitForSecondsRealtime(seconds);
  log.push_back("unscaled");
}

struct Fixture : ::testing::Test {
  Engine engine;  // steps 1/60 s per frame
  GameObject& object = engine.CreateObject("owner");
  Owner& owner = object.AddComponent<Owner>();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame();
  }
};

TEST_F(Fixture, AtTimeScaleZeroUnscaledWaitsGoOnAndGameWaitsStop) {
  std::vector<std::string> log;
  // Set before the routines start, so the game wait gains nothing during the 120 frames while the
  // unscaled one ends after about 30.
  engine.time().timeScale = 0;
  owner.StartRoutine(WaitGame(0.5, log));
  owner.StartRoutine(WaitUnscaled(0.5, log));
  Frames(120);
  EXPECT_EQ(log, (std::vector<std::string>{"unscaled"}));
  engine.time().timeScale = 1;
  // The game wait still needs its full 0.5 s, which is 30 frames: 29 are too few and the next one
  // resumes it.
  Frames(29);
  EXPECT_EQ(log.size(), 1u);
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"unscaled", "game"}));
}

TEST_F(Fixture, WaitForSecondsResumesOnTheFrameItsTimeIsReached) {
  std::vector<std::string> log;
  owner.StartRoutine(WaitGame(1.0, log));
  Frames(59);
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_EQ(log.size(), 1u);
}

Routine Steps(std::vector<std::string>& log, bool& flag) {
  log.push_back("begin");  // runs at once, inside StartRoutine
  co_await NextFrame{};
  log.push_back("next");
  co_await WaitUntil([&] { return flag; });
  log.push_back("until");
  co_await WaitWhile([&] { return flag; });
  log.push_back("while");
  co_await EndOfFrame{};
  log.push_back("end of frame");
}

TEST_F(Fixture, FrameAndConditionWaits) {
  std::vector<std::string> log;
  bool flag = false;
  owner.StartRoutine(Steps(log, flag));
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
  // The first frame passes NextFrame and logs "next"; the other two find flag still false.
  Frames(3);
  EXPECT_EQ(log.size(), 2u);
  flag = true;
  Frames(2);
  EXPECT_EQ(log.back(), "until");
  flag = false;
  // One frame is enough for both last entries, since EndOfFrame resumes within the frame in which
  // WaitWhile let go.
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "next", "until", "while", "end of frame"}));
}

Routine Child(std::vector<std::string>& log) {
  log.push_back("child start");
  co_await WaitForSeconds(0.1);
  log.push_back("child end");
}
Routine ChildThatEndsAtOnce(std::vector<std::string>& log) {
  log.push_back("instant child");
  co_return;
}
Routine Parent(std::vector<std::string>& log) {
  co_await ChildThatEndsAtOnce(log);
  co_await Child(log);
  log.push_back("parent end");
}

TEST_F(Fixture, AwaitingAnotherRoutineRunsItToItsEnd) {
  std::vector<std::string> log;
  owner.StartRoutine(Parent(log));
  // The instant child ends without costing a frame, so the second child has already started when
  // StartRoutine returns.
  EXPECT_EQ(log, (std::vector<std::string>{"instant child", "child start"}));
  Frames(10);
  EXPECT_EQ(log, (std::vector<std::string>{"instant child", "child start", "child end", "parent end"}));
  EXPECT_EQ(engine.RoutineCount(), 0u);
}

Routine Forever(int& ticks, int& destroyed) {
  // Built when the body begins, not when the coroutine is created, so a routine that is refused at
  // the start leaves the count alone.
  Tracker tracker(destroyed);
  while (true) {
    ++ticks;
    co_await NextFrame{};
  }
}
Routine Nested(int& ticks, int& destroyed) {
  Tracker tracker(destroyed);
  co_await Forever(ticks, destroyed);
}

TEST_F(Fixture, StopDisableAndDestroyEndRoutinesAndFreeTheirFrames) {
  int ticks = 0, destroyed = 0;
  RoutineId id = owner.StartRoutine(Forever(ticks, destroyed));
  Frames(2);
  owner.StopRoutine(id);
  Frames(2);
  // One tick inside StartRoutine and one in each of the two frames before the stop; the two frames
  // after it add none.
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(destroyed, 1);

  // Starting the chain ticks once, making 4. Disabling the owner frees the outer and the inner
  // frame, so destroyed goes from 1 to 3.
  owner.StartRoutine(Nested(ticks, destroyed));
  owner.SetEnabled(false);
  EXPECT_EQ(destroyed, 3);  // both frames of the chain
  owner.SetEnabled(true);
  // Enabling the owner again does not revive what was stopped, so ticks stays at 4.
  Frames(2);
  EXPECT_EQ(ticks, 4);

  owner.StartRoutine(Forever(ticks, destroyed));
  object.SetActive(false);
  EXPECT_EQ(destroyed, 4);
  object.SetActive(true);

  owner.StartRoutine(Forever(ticks, destroyed));
  engine.Destroy(object);
  Frames(1);
  EXPECT_EQ(destroyed, 5);
  EXPECT_EQ(engine.RoutineCount(), 0u);
}

Routine Counts(int& ticks, int frames) {
  for (int i = 0; i < frames; ++i) {
    co_await NextFrame{};
    ++ticks;
  }
}

TEST_F(Fixture, AHeldRoutineStopsWhenItsHandleGoesOrIsReplaced) {
  int ticks = 0, destroyed = 0;
  {
    // The handle owns the run: leaving this scope ends the routine and frees its frame.
    RoutineHandle held = owner.StartHeldRoutine(Forever(ticks, destroyed));
    Frames(1);
  }
  EXPECT_EQ(destroyed, 1);
  RoutineHandle held = owner.StartHeldRoutine(Forever(ticks, destroyed));
  RoutineHandle moved = std::move(held);
  // A move hands over the ownership, so the source handle is empty and its destruction stops
  // nothing.
  EXPECT_FALSE(held.Running());
  EXPECT_TRUE(moved.Running());
  moved = owner.StartHeldRoutine(Forever(ticks, destroyed));  // the one before ends here
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(engine.RoutineCount(), 1u);
  moved.Stop();
  EXPECT_EQ(destroyed, 3);
}

TEST_F(Fixture, AHandleTellsARoutineThatRanToItsEndFromOneThatWasCut) {
  int ticks = 0;
  RoutineHandle finishes = owner.StartHeldRoutine(Counts(ticks, 2));
  RoutineHandle stopped = owner.StartHeldRoutine(Counts(ticks, 5));
  RoutineHandle disabled = owner.StartHeldRoutine(Counts(ticks, 5));
  EXPECT_TRUE(finishes.Running());
  EXPECT_FALSE(finishes.Finished());
  // Two frames complete the first routine but leave the two five-frame ones unfinished, ready to
  // be cut in two different ways.
  Frames(2);
  stopped.Stop();
  owner.SetEnabled(false);
  EXPECT_FALSE(finishes.Running());
  EXPECT_TRUE(finishes.Finished());
  for (const RoutineHandle* cut : {&stopped, &disabled}) {
    EXPECT_FALSE(cut->Running());
    EXPECT_FALSE(cut->Finished());
  }
  // The owner is still disabled here, so the start is refused and the handle comes back not
  // running.
  RoutineHandle refused = owner.StartHeldRoutine(Counts(ticks, 1));
  EXPECT_FALSE(refused.Running());
  EXPECT_FALSE(RoutineHandle().Running());
}

TEST(RoutineHandle, MayOutliveItsOwnerAndTheEngine) {
  int ticks = 0;
  RoutineHandle held;
  {
    Engine engine;
    auto& owner = engine.CreateObject("owner").AddComponent<Owner>();
    held = owner.StartHeldRoutine(Counts(ticks, 100));
    engine.RunFrame();
  }
  // Destroying the engine ended the routine, and the handle has to notice that without reaching
  // into freed objects.
  EXPECT_FALSE(held.Running());
  held.Stop();
}

Routine StopsItsOwner(Component& self, int& after) {
  co_await NextFrame{};
  self.StopAllRoutines();  // stopping itself while running: the frame is freed once it suspends
  ++after;
  co_await NextFrame{};
  ++after;
}

TEST_F(Fixture, ARoutineMayStopItself) {
  int after = 0;
  owner.StartRoutine(StopsItsOwner(owner, after));
  Frames(5);
  // The statement after StopAllRoutines still runs, which makes 1; the second wait is never
  // resumed, so the last increment is not reached.
  EXPECT_EQ(after, 1);
}

TEST_F(Fixture, RoutinesCannotStartOnAnInactiveOwner) {
  int ticks = 0, destroyed = 0;
  object.SetActive(false);
  EXPECT_EQ(owner.StartRoutine(Forever(ticks, destroyed)), 0u);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(destroyed, 0);  // never started, so its locals never existed
}

Routine Throws() {
  co_await NextFrame{};
  throw std::runtime_error("boom");
}

TEST_F(Fixture, AFailingRoutineEndsWithoutStoppingTheOthers) {
  int ticks = 0, destroyed = 0;
  owner.StartRoutine(Throws());
  owner.StartRoutine(Forever(ticks, destroyed));
  Frames(3);
  // The first routine throws in the first frame, yet this one ticks once at its start and once in
  // each of three frames.
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(engine.RoutineCount(), 1u);
  owner.StopAllRoutines();  // before the counters above go out of scope
}

}  // namespace

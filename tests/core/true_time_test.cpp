/*
 * Drives the TrueTime clock and its scheduled tasks frame by frame from a device clock pinned at
 * kStart, so that ticks and due times can be worked out by hand. The fixture clears the static
 * scheduler state, then makes a fresh profile and engine; a test adds the ticking component with
 * StartClock and moves time on with Frames. One task type logs its calls in order, the other keeps
 * its due time in the profile, where a new task object can find it after a restart. The
 * scheduler's lists are static and outlive an engine, so tests that rebuild the engine reset
 * TrueTime too.
 */
#include "core/TrueTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/CurrentUser.h"
#include "core/UserUtils.h"
#include "engine/core/Engine.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace chipmerge {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

const DateTime kStart(2030, 5, 17, 9, 30, 0, DateTimeKind::Utc);

// Logs its name whenever its call is made; may leave the schedule from its own action.
class LogTask : public ScheduledTask {
 public:
  LogTask(std::string id, std::string name, std::vector<std::string>& log, std::optional<DateTime> due,
          bool leaveWhenCalled = false)
      : ScheduledTask(std::move(id)), name_(std::move(name)), log_(log), due_(due), leave_(leaveWhenCalled) {}
  std::optional<NextCall> OnStart(DateTime) override {
    // Without a due time there is no call to make; such a task drops out of the list at the tick
    // after its first.
    if (!due_) return std::nullopt;
    return NextCall(
        [this] {
          log_.push_back(name_);
          // This only asks to leave. The task stays listed until the next tick takes it out.
          if (leave_) TrueTime::Unschedule(this);
        },
        *due_);
  }

 private:
  std::string name_;
  // A reference, so the vector must outlive the task; the fixture resets TrueTime in TearDown,
  // before its log is destroyed.
  std::vector<std::string>& log_;
  std::optional<DateTime> due_;
  bool leave_;
};

// A timer that follows the task contract: its due time lives in the profile under "spinRefilltime".
class RefillTask : public ScheduledTask {
 public:
  explicit RefillTask(int& refills, std::optional<TimeSpan> longestWait = std::nullopt)
      : ScheduledTask("spinRefill"), refills_(refills), longestWait_(longestWait) {}
  std::optional<TimeSpan> LongestWait() const override { return longestWait_; }
  void StartTimer(TimeSpan delay) {
    // Store first, schedule second: OnStart reads the due time back from the profile and would
    // return no call if the entry were still empty. shared_from_this also requires that a
    // shared_ptr already owns the task.
    StoreDueTime(TrueTime::Now() + delay);
    TrueTime::Schedule(shared_from_this());
  }
  std::optional<NextCall> OnStart(DateTime) override {
    auto due = LoadDueTime();
    if (!due) return std::nullopt;
    return NextCall([this] { Check(); }, *due);
  }

 private:
  // Reads the profile again instead of relying on having been called, so a cleared or postponed
  // entry causes no refill. The entry is cleared before the save; otherwise the file would keep
  // the old due time and the next start would refill once more.
  void Check() {
    auto due = LoadDueTime();
    if (!due || *due > TrueTime::Now()) return;
    ++refills_;
    ClearDueTime();
    CurrentUser::main->Save();
    TrueTime::Unschedule(this);
  }
  int& refills_;
  std::optional<TimeSpan> longestWait_;
};

// Ids in list order, which is also call order. Tasks that asked to leave are included until the
// tick that removes them.
std::vector<std::string> Ids() {
  std::vector<std::string> ids;
  for (auto& t : TrueTime::tasks) ids.push_back(t->uniqueID);
  return ids;
}

class Clock : public ::testing::Test {
 protected:
  void SetUp() override {
    // Static state left by an earlier test has to go first, and the device clock must be pinned
    // before StartClock reads it.
    TrueTime::Reset();
    engine::DeviceClock::SetFixedStart(kStart);
    CurrentUser::main = std::make_unique<CurrentUser>();
    NewEngine();
  }
  void TearDown() override {
    // The engine goes first, and with it the TrueTime component, before the static state is
    // cleared.
    engine_.reset();
    TrueTime::Reset();
    engine::DeviceClock::ResetToSystem();
    CurrentUser::main = nullptr;
  }
  // Quarter-second frames add up exactly, so due times land on known frames.
  void NewEngine() { engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::FixedStepClock>(0.25)); }
  // Adding the component is enough to make the time known; no frame has to run.
  void StartClock() { engine_->CreateObject("TrueTime").AddComponent<TrueTime>(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->RunFrame();
  }
  std::shared_ptr<LogTask> Task(std::string id, std::string name, std::optional<DateTime> due, bool leave = false) {
    return std::make_shared<LogTask>(std::move(id), std::move(name), log, due, leave);
  }

  test_support::TempDataFolder folder;
  std::unique_ptr<engine::Engine> engine_;
  std::vector<std::string> log;
};

TEST_F(Clock, ReadsTheDeviceClockOnceAndAdvancesByUnscaledFrameTime) {
  EXPECT_FALSE(TrueTime::IsKnown());
  StartClock();
  ASSERT_TRUE(TrueTime::IsKnown());
  EXPECT_EQ(TrueTime::Now(), kStart);
  EXPECT_EQ(TrueTime::Now().kind, DateTimeKind::Utc);
  EXPECT_EQ(TrueTime::NowLocal() - TrueTime::Now(), TrueTime::Zone());
  // Compared with DateTime's own conversion, so the check holds in whatever time zone the machine
  // is set to.
  EXPECT_EQ(TrueTime::Zone(), kStart.ToLocalTime() - kStart);
  engine_->time().timeScale = 0;  // a paused page: the clock still runs
  // 8 frames of 0.25 s make the 2 s expected below.
  Frames(8);
  EXPECT_EQ(TrueTime::Now(), kStart + TimeSpan(0, 0, 2));
}

TEST_F(Clock, UpdatesInScheduleOrderAndAReplacementTakesTheLastPlace) {
  StartClock();
  TrueTime::Schedule(Task("a", "a", kStart));
  TrueTime::Schedule(Task("b", "b", kStart));
  TrueTime::Schedule(Task("c", "c", kStart));
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
  // The id "a" is already listed, so the old task is dropped at once, not at the next tick, and
  // the new one joins at the end.
  TrueTime::Schedule(Task("a", "a2", kStart));
  EXPECT_EQ(Ids(), (std::vector<std::string>{"b", "c", "a"}));
  log.clear();
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"b", "c", "a2"}));  // a due call repeats every tick
}

TEST_F(Clock, AnUnscheduledTaskIsUpdatedInItsTickButNotAfter) {
  StartClock();
  TrueTime::Schedule(Task("once", "once", kStart, /*leave=*/true));
  TrueTime::Schedule(Task("empty", "empty", std::nullopt));
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"once"}));
  EXPECT_EQ(Ids(), (std::vector<std::string>{"once", "empty"}));  // they leave at the next tick
  // Removal comes before the calls of a tick: "once" is still due here, yet the log does not grow.
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"once"}));
  EXPECT_TRUE(Ids().empty());

  auto again = Task("again", "again", std::nullopt);
  TrueTime::Schedule(again);
  TrueTime::Unschedule(again);
  TrueTime::Schedule(again);  // the later request wins
  // One tick is enough to tell: a removal still pending would take the task out now, while having
  // no call would take it out only a tick later.
  Frames(1);
  EXPECT_EQ(Ids(), (std::vector<std::string>{"again"}));
}

TEST_F(Clock, NextCallFromSecondsFallsDueAfterTheRoundedMilliseconds) {
  StartClock();
  EXPECT_EQ(ScheduledTask::NextCall([] {}, 1.5f).time - TrueTime::Now(), TimeSpan::FromMilliseconds(1500));
  // 2.0004 s is 2000.4 ms, which rounds to 2000.
  EXPECT_EQ(ScheduledTask::NextCall([] {}, 2.0004f).time - TrueTime::Now(), TimeSpan::FromMilliseconds(2000));
  EXPECT_EQ(ScheduledTask::NextCall([] {}, TimeSpan(0, 1, 0)).time, kStart + TimeSpan(0, 1, 0));

  TrueTime::Schedule(Task("later", "later", ScheduledTask::NextCall([] {}, 1.5f).time, true));
  engine_->time().timeScale = 0;
  // 5 frames reach 1.25 s, short of the 1.5 s due time; the sixth lands exactly on it, and a call
  // is due when the two are equal.
  Frames(5);
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"later"}));
}

TEST_F(Clock, ScheduleBeforeTheClockIsKnownWaitsForIt) {
  TrueTime::Schedule(Task("early", "early", kStart - TimeSpan(0, 0, 5), true));
  EXPECT_TRUE(TrueTime::tasks.empty());
  // A try block instead of EXPECT_THROW, because the message is compared as well, spelling
  // included.
  try {
    TrueTime::Now();
    FAIL();
  } catch (const TimeUnknownError& e) {
    EXPECT_STREQ(e.what(), "Current time is unknow. NTP servers are not avaliable.");
  }
  EXPECT_THROW(TrueTime::NowLocal(), TimeUnknownError);

  StartClock();  // its first tick runs inside its creation step
  // The task asked to leave during its call but is still listed, since only one tick has run.
  EXPECT_EQ(Ids(), (std::vector<std::string>{"early"}));
  EXPECT_EQ(log, (std::vector<std::string>{"early"}));
  // No waiting request may stay subscribed once it has been served.
  EXPECT_EQ(TrueTime::onGetTime.Count(), 0u);
}

// Uses no fixture, because SetUp would create an engine. Without a current one, both requests must
// leave the static lists and the event empty.
TEST(TrueTimeOutsideTheGame, ScheduleAndUnscheduleDoNothing) {
  ASSERT_FALSE(engine::Engine::HasCurrent());
  std::vector<std::string> log;
  auto task = std::make_shared<LogTask>("x", "x", log, std::nullopt);
  TrueTime::Schedule(task);
  TrueTime::Unschedule(task);
  EXPECT_TRUE(TrueTime::tasks.empty());
  EXPECT_TRUE(TrueTime::unscheduledTasks.empty());
  EXPECT_EQ(TrueTime::onGetTime.Count(), 0u);
}

TEST_F(Clock, ATaskOfADestroyedOwnerIsNotCalledAndAFailingTaskDoesNotStopTheClock) {
  StartClock();
  test_support::LogCapture errors;
  auto& owner = engine_->CreateObject("owner");
  auto bound = Task("bound", "bound", kStart);
  // Bound while the owner is alive, but scheduled only after the owner is gone, so the scheduler
  // has to notice the dead owner itself.
  bound->BindTo(owner.AddComponent<engine::Component>());
  struct Failing : ScheduledTask {
    Failing() : ScheduledTask("failing") {}
    std::optional<NextCall> OnStart(DateTime now) override {
      return NextCall([] { throw std::runtime_error("boom"); }, now);
    }
  };
  engine_->Destroy(owner);
  Frames(1);  // destruction happens at the end of the frame
  TrueTime::Schedule(std::make_shared<Failing>());
  TrueTime::Schedule(bound);
  Frames(2);
  EXPECT_TRUE(log.empty());
  // The failing task is kept and fails again at each tick, hence at least two errors from two
  // frames.
  EXPECT_EQ(Ids(), (std::vector<std::string>{"failing"}));
  ASSERT_GE(errors.errors().size(), 2u);
  EXPECT_EQ(errors.errors()[0], "TrueTime: the task \"failing\" failed: boom");
  // 1 + 2 frames of 0.25 s: the exceptions cost the clock no time.
  EXPECT_EQ(TrueTime::Now(), kStart + TimeSpan(0, 0, 0, 0, 750));
}

TEST_F(Clock, ATimerSurvivesARestartThroughTheProfile) {
  StartClock();
  int refills = 0;
  auto timer = std::make_shared<RefillTask>(refills);
  timer->StartTimer(TimeSpan(0, 0, 10));
  EXPECT_EQ((*CurrentUser::main)["spinRefilltime"].value(), (kStart + TimeSpan(0, 0, 10)).ToTicksText());
  ASSERT_TRUE(CurrentUser::main->Save());
  Frames(4);
  EXPECT_EQ(refills, 0);

  // The game ends and starts again a minute later: the scheduler starts empty, the profile remembers.
  engine_.reset();
  TrueTime::Reset();
  folder.Reopen();
  CurrentUser::main = UserUtils::ReadProfileFromDevice();
  engine::DeviceClock::SetFixedStart(kStart + TimeSpan(0, 1, 0));
  NewEngine();
  StartClock();
  auto again = std::make_shared<RefillTask>(refills);
  // No StartTimer here: the due time comes from the profile and lies 50 s in the past. Scheduling
  // alone does not call the task; the next tick does.
  TrueTime::Schedule(again);
  EXPECT_EQ(refills, 0);
  Frames(1);
  EXPECT_EQ(refills, 1);
  Frames(1);
  EXPECT_TRUE(TrueTime::tasks.empty());
  folder.Reopen();  // the check saved the cleared entry
  EXPECT_EQ((*UserUtils::ReadProfileFromDevice())["spinRefilltime"].value(), "");
}

// A due time stored under a device clock that was wrong (set a year ahead, a day back, to year
// 9999) is brought back to now plus the task's longest wait; legitimate ones stay as they are.
TEST_F(Clock, ADueTimeBeyondTheLongestWaitComesBackAfterTheClockIsCorrected) {
  const TimeSpan longest = TimeSpan(0, 1, 0);  // a minute: 240 frames
  // A marker, not an offset, so no case may use -1 as its real number of seconds.
  constexpr double kYear9999 = -1;             // the stored time is the calendar's last moment
  struct Case {
    const char* name;
    double storedAheadSeconds;
    double expectedAheadSeconds;
  };
  const Case cases[] = {
      {"a year ahead", 365 * 86400.0, 60},   {"a day ahead", 86400, 60},      {"year 9999", kYear9999, 60},
      {"within the wait", 40, 40},           {"just at the wait", 60, 60},   {"in the past", -86400, -86400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine_.reset();
    TrueTime::Reset();
    NewEngine();
    StartClock();
    Frames(1);
    const DateTime now = TrueTime::Now();
    const DateTime stored = c.storedAheadSeconds == kYear9999
                                ? DateTime::SpecifyKind(DateTime::MaxValue(), engine::DateTimeKind::Utc)
                                : now.AddSeconds(c.storedAheadSeconds);
    (*CurrentUser::main)["spinRefilltime"] = stored.ToTicksText();
    int refills = 0;
    TrueTime::Schedule(std::make_shared<RefillTask>(refills, longest));
    // Checked before any frame runs: scheduling itself pulls the time back and writes it to the
    // profile. A day ahead becomes now + 60 s, while 40 s stays 40 s.
    EXPECT_EQ((*CurrentUser::main)["spinRefilltime"].value(), now.AddSeconds(c.expectedAheadSeconds).ToTicksText());
    // Four frames a second: 60 s gives 240 frames, 40 s gives 160, and the negative offset is
    // raised to 0.
    const int framesUntilDue = std::max(0, static_cast<int>(c.expectedAheadSeconds * 4));
    if (framesUntilDue > 0) {
      Frames(framesUntilDue - 1);
      EXPECT_EQ(refills, 0) << "not before its time";
    }
    // The first frame reaches the due time and the second shows that the refill is not repeated.
    Frames(2);
    EXPECT_EQ(refills, 1);
  }
}

// Near the end of the calendar the clock stops at 9999-12-31 and keeps running its tasks.
TEST_F(Clock, AtTheEndOfTheCalendarTheClockStopsThereAndTasksGoOn) {
  const DateTime last = DateTime::SpecifyKind(DateTime::MaxValue(), engine::DateTimeKind::Utc);
  engine::DeviceClock::SetFixedStart(last.AddSeconds(-1));
  test_support::LogCapture errors;
  StartClock();
  int calls = 0;
  struct Every : ScheduledTask {
    explicit Every(int& n) : ScheduledTask("every"), calls(n) {}
    std::optional<NextCall> OnStart(DateTime) override {
      return NextCall([this] { Again(); }, 0.5f);
    }
    void Again() {
      ++calls;
      // Sets a new due time from within the call; without it the old one would stay due and repeat
      // at every tick.
      SetNextCall([this] { Again(); }, 0.5f);
    }
    int& calls;
  };
  TrueTime::Schedule(std::make_shared<Every>(calls));
  Frames(20);
  EXPECT_EQ(TrueTime::Now(), last);
  // The clock has one second left, room for two half-second calls. Reaching 10 shows that calls
  // still fall due once time stands still.
  EXPECT_GE(calls, 10);
  // The message is built only if the check fails, so an empty list is never indexed.
  EXPECT_TRUE(errors.errors().empty()) << errors.errors()[0];
}

}  // namespace
}  // namespace chipmerge

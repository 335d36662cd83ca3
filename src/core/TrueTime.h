#pragma once
// The game clock and the scheduler. The clock is the device's UTC clock read once, when TrueTime
// wakes, and from then on advanced by unscaled frame time (a paused game still keeps time). Every
// frame it drops the tasks unscheduled since the last tick, then updates the scheduled ones in
// the order they were scheduled.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/ComponentAssistant.h"
#include "core/ScheduledTask.h"
#include "engine/core/Notification.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"

namespace chipmerge {

// Now() before the clock is known.
class TimeUnknownError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class TrueTime : public ComponentAssistant<TrueTime> {
 public:
  static constexpr const char* kUnknownTimeMessage = "Current time is unknow. NTP servers are not avaliable.";

  static std::vector<std::shared_ptr<ScheduledTask>> tasks;  // in order of scheduling
  static std::vector<std::weak_ptr<ScheduledTask>> unscheduledTasks;  // leave tasks at the next tick
  static engine::TimeSpan timeZone;  // local time minus UTC, measured when the clock starts
  static std::optional<engine::DateTime> now;
  // Raised once when the clock becomes known; schedules made before then wait here.
  static engine::Notification<engine::DateTime> onGetTime;
  // Called right after onGetTime, so counters that show remaining times redraw (the board's
  // counter refresh belongs here).
  static std::function<void()> onClockStarted;

  static bool IsKnown() { return now.has_value(); }
  // Throw TimeUnknownError while the clock is unknown.
  static engine::DateTime Now();
  static engine::DateTime NowLocal();
  // The game clock, or the device's UTC clock before the game clock runs.
  static engine::DateTime UtcNow();
  static engine::TimeSpan Zone() { return timeZone; }

  // Replaces any scheduled task of the same uniqueID, appends the task and initializes it with Now()
  // (a pending unschedule of this very task is dropped).
  // Before the clock is known it is deferred until it is; without a running game it does nothing.
  static void Schedule(std::shared_ptr<ScheduledTask> task);
  // The task leaves the schedule at the beginning of the next tick (a task may unschedule itself).
  static void Unschedule(ScheduledTask* task);
  static void Unschedule(const std::shared_ptr<ScheduledTask>& task) { Unschedule(task.get()); }
  // A game is running (an engine exists).
  static bool IsPlaying();

  // Forgets the clock and every task, as a fresh process starts.
  static void Reset();
  // "True Time", "True Time Local" and "Time Zone" with their values, for the developer console.
  static std::vector<std::pair<std::string, std::string>> DebugValues();

 protected:
  void Awake() override;

 private:
  engine::Routine ClockRoutine();
  void Tick();

  double lastUnscaledTime_ = 0;  // engine time of the last tick
  double tickCarry_ = 0;         // fraction of a tick not yet added, so frames add up exactly
};

}  // namespace chipmerge

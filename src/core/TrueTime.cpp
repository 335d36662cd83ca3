/*
 * Keeps a UTC clock running from one device reading and updates the scheduled tasks against it.
 * Awake() starts ClockRoutine(), which sets the clock, releases the Schedule() calls waiting in
 * onGetTime and then runs Tick() once a frame. The clock and the task lists are static, while the
 * frame bookkeeping belongs to the component. Schedule() changes the list at once; Unschedule()
 * only queues a request that the next Tick() carries out.
 */
#include "core/TrueTime.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace chipmerge {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

std::vector<std::shared_ptr<ScheduledTask>> TrueTime::tasks;
std::vector<std::weak_ptr<ScheduledTask>> TrueTime::unscheduledTasks;
TimeSpan TrueTime::timeZone;
std::optional<DateTime> TrueTime::now;
engine::Notification<DateTime> TrueTime::onGetTime;
std::function<void()> TrueTime::onClockStarted;

DateTime TrueTime::Now() {
  if (!now) throw TimeUnknownError(kUnknownTimeMessage);
  return DateTime(now->ticks, DateTimeKind::Utc);
}

DateTime TrueTime::UtcNow() {
  if (IsKnown()) return Now();
  return DateTime::SpecifyKind(engine::DeviceClock::UtcNow(), DateTimeKind::Utc);
}

DateTime TrueTime::NowLocal() { return DateTime((Now() + Zone()).ticks, DateTimeKind::Local); }

bool TrueTime::IsPlaying() { return engine::Engine::HasCurrent(); }

void TrueTime::Schedule(std::shared_ptr<ScheduledTask> task) {
  if (!task || !IsPlaying()) return;
  if (IsKnown()) {
    // Tasks with an empty id do not replace one another.
    if (!task->uniqueID.empty())
      std::erase_if(tasks, [&](const std::shared_ptr<ScheduledTask>& t) { return t->uniqueID == task->uniqueID; });
    // Scheduled again after an unschedule in the same frame: the newer request wins.
    std::erase_if(unscheduledTasks, [&](const std::weak_ptr<ScheduledTask>& t) { return t.lock() == task; });
    tasks.push_back(task);
    // Runs after the pending requests for this task were dropped, so an Unschedule() made while it
    // initializes still takes effect.
    task->Initialize(Now());
    return;
  }
  // Once the clock is known, schedule again.
  onGetTime.SubscribeOnce([task](DateTime) { Schedule(task); });
}

void TrueTime::Unschedule(ScheduledTask* task) {
  if (!task || !IsPlaying()) return;
  std::weak_ptr<ScheduledTask> handle = task->weak_from_this();
  if (handle.expired()) return;  // not shared, so never scheduled
  unscheduledTasks.push_back(std::move(handle));
}

void TrueTime::Reset() {
  tasks.clear();
  unscheduledTasks.clear();
  now.reset();
  timeZone = TimeSpan();
  onGetTime.Clear();
}

std::vector<std::pair<std::string, std::string>> TrueTime::DebugValues() {
  return {{"True Time", IsKnown() ? Now().ToString() : "Is Unknown"},
          {"True Time Local", IsKnown() ? NowLocal().ToString() : "Is Unknown"},
          {"Time Zone", timeZone.ToString()}};
}

void TrueTime::Awake() { StartRoutine(ClockRoutine()); }

engine::Routine TrueTime::ClockRoutine() {
  const DateTime utc = DateTime(engine::DeviceClock::UtcNow().ticks, DateTimeKind::Utc);
  timeZone = utc.ToLocalTime() - utc;
  // Must be set before onGetTime is raised: the waiting callbacks call Schedule() again, which
  // would only subscribe once more while the clock is unknown.
  now = utc;
  // Engine time that passed before this point is already part of the device reading, so counting
  // starts from here.
  lastUnscaledTime_ = gameObject().engine().time().unscaledTime;
  tickCarry_ = 0;
  onGetTime.Invoke(utc);
  if (onClockStarted) onClockStarted();
  while (true) {
    Tick();
    co_await engine::NextFrame{};
  }
}

void TrueTime::Tick() {
  // The clock moves by unscaled frame time, whole ticks at a time with the remainder carried.
  const double unscaled = gameObject().engine().time().unscaledTime;
  // Example: 1234.5 ticks of frame time plus a carry of 0.75 make 1235.25; the clock gets 1235 and
  // 0.25 is carried on.
  const double ticks = (unscaled - lastUnscaledTime_) * static_cast<double>(TimeSpan::TicksPerSecond) + tickCarry_;
  lastUnscaledTime_ = unscaled;
  const double whole = std::floor(ticks);
  tickCarry_ = ticks - whole;
  if (now && whole > 0) now = now->AddTicks(static_cast<int64_t>(whole));

  if (!unscheduledTasks.empty()) {
    for (const auto& handle : unscheduledTasks) {
      if (auto task = handle.lock()) {
        auto it = std::find(tasks.begin(), tasks.end(), task);
        if (it != tasks.end()) tasks.erase(it);
      }
    }
    unscheduledTasks.clear();
  }

  // A copy, so an action that schedules cannot disturb the walk.
  const std::vector<std::shared_ptr<ScheduledTask>> walk = tasks;
  // One reading serves the whole walk. A task newly scheduled during the walk gets its first
  // update in the next tick; one unscheduled during it is still updated now if its turn is yet to
  // come.
  const DateTime current = Now();
  for (const auto& task : walk)
    engine::Guard([&] { return "TrueTime: the task \"" + task->uniqueID + "\""; }, [&] { task->Update(current); });
}

}  // namespace chipmerge

#pragma once
// A persisted timed action: an id, and the next call (a time on the game clock and an action)
// that TrueTime makes once the clock has reached the time.
//
// Contract for task classes: the owner builds the task with a fixed uniqueID; the due time lives
// in the profile under uniqueID + "time" as a decimal tick count (empty: nothing pending). To start
// a timer the owner stores the due time (StoreDueTime) and calls TrueTime::Schedule; OnStart returns
// a NextCall at the stored due time whose action is the task's own check; when the check finds the
// time has come it does the feature's work, clears the entry (ClearDueTime), saves the profile and
// calls TrueTime::Unschedule(this). Owners unschedule their tasks when they are destroyed, or bind
// them (BindTo) so a task never calls into a destroyed owner.
//
// A task declares the longest it can legitimately wait (LongestWait: a booster its longest grant, a
// daily reward a day). A stored due time further ahead than that was written under a wrong device
// clock; LoadDueTime brings it back to now plus that span, so a corrected clock never stalls the task.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "engine/core/Object.h"
#include "engine/platform/DateTime.h"

namespace chipmerge {

class ScheduledTask : public std::enable_shared_from_this<ScheduledTask> {
 public:
  class NextCall {
   public:
    // At the given time.
    NextCall(std::function<void()> action, engine::DateTime time);
    // TrueTime::Now() + span.
    NextCall(std::function<void()> action, engine::TimeSpan span);
    // TrueTime::Now() + the seconds rounded to whole milliseconds (1.5 → 1500 ms).
    NextCall(std::function<void()> action, float seconds);

    engine::DateTime time;  // UTC, on the game clock
    std::function<void()> action;
  };

  explicit ScheduledTask(std::string id = {});
  virtual ~ScheduledTask();
  ScheduledTask(const ScheduledTask&) = delete;
  ScheduledTask& operator=(const ScheduledTask&) = delete;

  std::string uniqueID;
  std::optional<NextCall> nextCall;

  // The first pending call when the task is scheduled, or none.
  virtual std::optional<NextCall> OnStart(engine::DateTime now) = 0;
  // How far ahead of now a due time of this task can legitimately lie; none: no bound.
  virtual std::optional<engine::TimeSpan> LongestWait() const { return std::nullopt; }
  // The task's own state, for the task classes' own use; the scheduler never calls these.
  virtual void Serialize(pugi::xml_node element);
  virtual void Deserialize(pugi::xml_node element);
  virtual std::map<std::string, std::string> Serialize();
  virtual void Deserialize(const std::map<std::string, std::string>& values);

  // nextCall = OnStart(now).
  void Initialize(engine::DateTime now);
  // Calls the action while its time has come (every tick, until the action replaces nextCall or
  // unschedules the task); a task without a next call unschedules itself.
  void Update(engine::DateTime now);
  void SetNextCall(std::function<void()> action, engine::DateTime time);
  void SetNextCall(std::function<void()> action, engine::TimeSpan span);
  void SetNextCall(std::function<void()> action, float seconds);

  // Once the owner is destroyed the task calls nothing more and leaves the schedule.
  void BindTo(const engine::Component& owner);

  // --- the due time in the profile ---
  std::string TimeKey() const { return uniqueID + "time"; }
  // The stored due time; none when the entry is empty or absent (or not a tick count, which is logged).
  // One further ahead than LongestWait() is brought back to TrueTime::Now() + LongestWait() and stored.
  std::optional<engine::DateTime> LoadDueTime() const;
  void StoreDueTime(engine::DateTime due) const;
  void ClearDueTime() const;

  // `due`, or now + longest when it lies further ahead than that (a warning names `what`). Every
  // legitimate time, however far in the past, stays as it is.
  static engine::DateTime WithinLongestWait(engine::DateTime due, engine::DateTime now, engine::TimeSpan longest,
                                            std::string_view what);

 private:
  std::weak_ptr<char> owner_;
  bool bound_ = false;
};

}  // namespace chipmerge

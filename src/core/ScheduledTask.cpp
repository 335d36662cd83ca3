/*
 * Holds the next call of a scheduled task and the handling of due times stored in the profile.
 * Initialize asks OnStart for the first call, and Update runs it once its time has come or
 * unschedules a task that has none or whose bound owner is gone. LoadDueTime, StoreDueTime and
 * ClearDueTime share one profile entry, where empty text means nothing pending.
 */
#include "core/ScheduledTask.h"

#include <cmath>

#include "core/CurrentUser.h"
#include "core/TrueTime.h"
#include "engine/core/Log.h"

namespace chipmerge {

using engine::DateTime;
using engine::TimeSpan;

ScheduledTask::NextCall::NextCall(std::function<void()> callback, DateTime at) : time(at), action(std::move(callback)) {}

// The span counts from the moment this object is built, not from when the task is scheduled.
ScheduledTask::NextCall::NextCall(std::function<void()> callback, TimeSpan span)
    : time(TrueTime::Now() + span), action(std::move(callback)) {}

ScheduledTask::NextCall::NextCall(std::function<void()> callback, float seconds)
    : NextCall(std::move(callback), TimeSpan::FromMilliseconds(
                                        static_cast<double>(std::llround(static_cast<double>(seconds) * 1000.0)))) {}

ScheduledTask::ScheduledTask(std::string id) : uniqueID(std::move(id)) {}
ScheduledTask::~ScheduledTask() = default;

void ScheduledTask::Serialize(pugi::xml_node) {}
void ScheduledTask::Deserialize(pugi::xml_node) {}
std::map<std::string, std::string> ScheduledTask::Serialize() { return {}; }
void ScheduledTask::Deserialize(const std::map<std::string, std::string>&) {}

void ScheduledTask::Initialize(DateTime now) { nextCall = OnStart(now); }

void ScheduledTask::Update(DateTime now) {
  // An unbound task also has an expired owner_, so bound_ is needed to tell it from a task whose
  // owner has died.
  if (bound_ && owner_.expired()) {
    TrueTime::Unschedule(this);
    return;
  }
  if (!nextCall) {
    TrueTime::Unschedule(this);
    return;
  }
  if (nextCall->time <= now) {
    // The action may replace nextCall (and with it the function being run): call a copy.
    std::function<void()> action = nextCall->action;
    // nextCall is not cleared after the run, so the action must replace it or unschedule the task;
    // otherwise it runs again at the next Update.
    if (action) action();
  }
}

void ScheduledTask::SetNextCall(std::function<void()> action, DateTime time) { nextCall.emplace(std::move(action), time); }
void ScheduledTask::SetNextCall(std::function<void()> action, TimeSpan span) { nextCall.emplace(std::move(action), span); }
void ScheduledTask::SetNextCall(std::function<void()> action, float seconds) {
  nextCall.emplace(std::move(action), seconds);
}

void ScheduledTask::BindTo(const engine::Component& owner) {
  owner_ = owner.GetLifetime().Watch();
  bound_ = true;
}

std::optional<DateTime> ScheduledTask::LoadDueTime() const {
  if (!CurrentUser::main) return std::nullopt;
  const std::string& text = CurrentUser::main->GetText(TimeKey());
  if (text.empty()) return std::nullopt;
  if (auto due = DateTime::FromTicksText(text, engine::DateTimeKind::Utc)) {
    const std::optional<TimeSpan> longest = LongestWait();
    // Without a limit or a known clock there is nothing to measure against, so the stored time is
    // returned as it is.
    if (!longest || !TrueTime::IsKnown()) return due;
    const DateTime bounded = WithinLongestWait(*due, TrueTime::Now(), *longest, "the due time of " + uniqueID);
    // The shortened time is written back, so the next load does not shorten and log it again.
    if (bounded != *due) StoreDueTime(bounded);
    return bounded;
  }
  engine::Log::Warning("ScheduledTask: the profile entry \"" + TimeKey() + "\" holds \"" + text +
                       "\", not a tick count; nothing is pending for " + uniqueID);
  return std::nullopt;
}

void ScheduledTask::StoreDueTime(DateTime due) const { CurrentUser::main->SetText(TimeKey(), due.ToTicksText()); }

void ScheduledTask::ClearDueTime() const { CurrentUser::main->SetText(TimeKey(), ""); }

// Only times too far ahead change; past ones pass through. With now at 12:00 and a longest wait of
// 1 h, a due time of 12:30 stays and 15:00 becomes 13:00, keeping the kind of the original due
// time.
DateTime ScheduledTask::WithinLongestWait(DateTime due, DateTime now, TimeSpan longest, std::string_view what) {
  const DateTime latest = now.Add(longest);
  if (due <= latest) return due;
  engine::Log::Warning(std::string(what) + " lay at " + due.ToString() + ", further ahead than it can wait (" +
                       longest.ToString() + "), so the clock it was set by ran ahead of this one; it is now " +
                       latest.ToString());
  return DateTime(latest.ticks, due.kind);
}

}  // namespace chipmerge

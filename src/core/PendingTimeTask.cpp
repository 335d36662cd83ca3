/*
 * Keeps a single due time in step between memory, the profile and the scheduler. Load restores it
 * and Start sets it; OnStart turns it into the scheduler's next call, which runs Check. Check
 * clears the time before running the owner's step, then takes the task off the schedule.
 */
#include "core/PendingTimeTask.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/CurrentUser.h"
#include "core/TrueTime.h"
#include "engine/core/Format.h"

namespace chipmerge {

using engine::DateTime;

PendingTimeTask::PendingTimeTask(std::string id, engine::TimeSpan longestWait, std::function<void()> onDue)
    : ScheduledTask(std::move(id)), longestWait_(longestWait), onDue_(std::move(onDue)) {}

void PendingTimeTask::Load() {
  due = LoadDueTime();
  // No due time means either an empty entry or an unreadable one; the text read below tells them
  // apart.
  if (due || !CurrentUser::main) return;
  // An entry that is not a time (LoadDueTime logged it) is kept aside and reset: nothing pending.
  const std::string text = CurrentUser::main->GetText(TimeKey());
  if (text.empty()) return;
  CurrentUser::main->KeepDamagedText(TimeKey(), text);
  ClearDueTime();
}

// The task must already be owned by a shared_ptr, otherwise shared_from_this throws.
void PendingTimeTask::Start(DateTime time) {
  due = time;
  StoreDueTime(time);
  if (CurrentUser::main) CurrentUser::main->Save();
  TrueTime::Schedule(shared_from_this());
}

std::string PendingTimeTask::GetTimer() const {
  if (!due || !TrueTime::IsKnown()) return "...";
  engine::TimeSpan left = *due - TrueTime::Now();
  if (left < engine::TimeSpan::Zero()) left = engine::TimeSpan::Zero();
  // Hours come from the total ticks, so they do not wrap at a day: 25 h 1 min 1 s left shows as
  // "25:01:01".
  const long long hours = left.ticks / engine::TimeSpan::TicksPerHour;
  return engine::Format("{0:00}:{1:00}:{2:00}", hours, left.Minutes(), left.Seconds());
}

std::optional<ScheduledTask::NextCall> PendingTimeTask::OnStart(DateTime) {
  // Without a next call, the following Update unschedules the task.
  if (!due) return std::nullopt;
  return NextCall([this] { Check(); }, *due);
}

void PendingTimeTask::Check() {
  if (due && *due <= TrueTime::Now()) {
    due.reset();
    ClearDueTime();
    if (onDue_) onDue_();
    // Saved after the owner's step, so its profile changes and the cleared time are written
    // together.
    if (CurrentUser::main) CurrentUser::main->Save();
  }
  TrueTime::Unschedule(this);
}

void PendingTimeTask::Serialize(pugi::xml_node element) {
  // Removed first, since append_attribute would otherwise add a second "time" to a node written
  // before.
  element.remove_attribute("time");
  if (due) element.append_attribute("time") = std::to_string(due->ticks).c_str();
}

void PendingTimeTask::Deserialize(pugi::xml_node element) {
  const pugi::xml_attribute time = element.attribute("time");
  if (!time) {
    due.reset();
    return;
  }
  due = DateTime::FromTicksText(time.value(), engine::DateTimeKind::Utc);
}

std::map<std::string, std::string> PendingTimeTask::Serialize() {
  if (!due) return {};
  return {{"time", std::to_string(due->ticks)}};
}

void PendingTimeTask::Deserialize(const std::map<std::string, std::string>& values) {
  due.reset();
  const auto it = values.find("time");
  if (it == values.end()) return;
  char* end = nullptr;
  const double ticks = std::strtod(it->second.c_str(), &end);
  // Rejects text without a leading number, infinities, NaN and values outside the date range
  // before the cast, which would be undefined for a value int64_t cannot hold. "12.9" gives 12
  // ticks; counts above 2^53 may come back rounded, as a double cannot hold them all exactly.
  if (end == it->second.c_str() || !std::isfinite(ticks) || ticks < 0 ||
      ticks > static_cast<double>(DateTime::MaxValue().ticks))
    return;
  due = DateTime(static_cast<int64_t>(std::trunc(ticks)), engine::DateTimeKind::Utc);
}

}  // namespace chipmerge

/*
 * Keeps the end of a timed run, stores it and calls back once when it is reached. The subclass
 * owns the value and lends it through End(), where an empty optional means that nothing runs. Load
 * or SetNextTime fills it, the scheduler asks OnStart when to call, and Finish clears it again.
 */
#include "boosters/BoosterEndTask.h"

#include <cmath>

#include "core/CurrentUser.h"
#include "core/TrueTime.h"
#include "engine/core/Log.h"

namespace chipmerge {

using engine::DateTime;
using engine::TimeSpan;

BoosterEndTask::BoosterEndTask(std::string id, std::function<void()> onFinishTime, TimeSpan longest)
    : ScheduledTask(std::move(id)), OnFinishTime(std::move(onFinishTime)), longestRun(longest) {}

bool BoosterEndTask::Load() {
  End() = LoadDueTime();
  // A stored end too far ahead, as after the clock was set back, is cut to the longest run. An end
  // already past is kept, so that Finish still makes its callback.
  if (End() && TrueTime::IsKnown() && *End() - TrueTime::Now() > longestRun) {
    engine::Log::Warning("BoosterEndTask: the end stored for " + uniqueID + " lies more than " +
                         std::to_string(static_cast<long long>(longestRun.TotalSeconds())) +
                         " s ahead; it ends that far from now");
    End() = TrueTime::Now() + longestRun;
  }
  return End().has_value();
}

void BoosterEndTask::SetNextTime(DateTime end) {
  const DateTime latest = TrueTime::Now() + longestRun;
  if (end > latest) {
    engine::Log::Warning("BoosterEndTask: " + uniqueID + " runs at most " +
                         std::to_string(static_cast<long long>(longestRun.TotalSeconds())) + " s from now");
    end = latest;
  }
  End() = end;
  StoreDueTime(end);
  // shared_from_this needs the task to be owned by a shared_ptr, so one on the stack cannot be
  // started.
  TrueTime::Schedule(shared_from_this());
}

std::optional<TimeSpan> BoosterEndTask::Remaining() const {
  if (!TrueTime::IsKnown() || !End()) return std::nullopt;
  const TimeSpan left = *End() - TrueTime::Now();
  // A past end gives zero and not a negative span, which keeps it distinct from the empty result
  // for no end or no known clock.
  return left < TimeSpan::Zero() ? TimeSpan::Zero() : left;
}

std::optional<ScheduledTask::NextCall> BoosterEndTask::OnStart(DateTime) {
  if (!End()) return std::nullopt;
  return NextCall([this] { Finish(); }, *End());
}

void BoosterEndTask::Finish() {
  if (!End()) {
    TrueTime::Unschedule(this);
    return;
  }
  if (*End() > TrueTime::Now()) {  // the end moved later since this call was set
    SetNextCall([this] { Finish(); }, *End());
    return;
  }
  // The callback sees the old end still set. The end is cleared after it, so a new run must not be
  // started from inside the callback.
  if (OnFinishTime) OnFinishTime();
  End().reset();
  ClearDueTime();
  // Saved after the due time is cleared, so that a finished run is not loaded again.
  CurrentUser::main->Save();
  TrueTime::Unschedule(this);
}

void BoosterEndTask::Serialize(pugi::xml_node element) {
  if (End()) element.append_attribute("time") = End()->ToTicksText().c_str();
}

void BoosterEndTask::Deserialize(pugi::xml_node element) {
  const pugi::xml_attribute time = element.attribute("time");
  End() = time ? DateTime::FromTicksText(time.value(), engine::DateTimeKind::Utc) : std::nullopt;
}

std::map<std::string, std::string> BoosterEndTask::Serialize() {
  if (!End()) return {};
  return {{"time", End()->ToTicksText()}};
}

void BoosterEndTask::Deserialize(const std::map<std::string, std::string>& values) {
  End().reset();
  auto it = values.find("time");
  if (it == values.end()) return;
  // Written as a number, read back as a floating-point one: whole ticks are what is left of it.
  char* rest = nullptr;
  const double ticks = std::strtod(it->second.c_str(), &rest);
  // Refuses text without a number, infinities, NaN, negatives and values past the last date. The
  // range is tested before the cast because converting a double too large for int64_t is
  // undefined.
  if (rest == it->second.c_str() || !std::isfinite(ticks) || ticks < 0 ||
      ticks >= static_cast<double>(DateTime::MaxValue().ticks))
    return;
  End() = DateTime(static_cast<int64_t>(ticks), engine::DateTimeKind::Utc);
}

// Larger units appear only when the span exceeds one of them, and no part is padded. 25 hours, 3
// minutes and 7 seconds read \"1:1:3:7\" with days and \"25:3:7\" without, where the hours carry
// the whole total.
std::string BoosterTimerText(TimeSpan remaining, bool withDays) {
  std::string text;
  if (withDays && remaining.TotalDays() > 1) text += std::to_string(remaining.Days()) + ":";
  if (remaining.TotalHours() > 1)
    text += std::to_string(withDays ? remaining.Hours() : static_cast<int>(remaining.TotalHours())) + ":";
  if (remaining.TotalMinutes() > 1) text += std::to_string(remaining.Minutes()) + ":";
  text += std::to_string(remaining.Seconds());
  return text;
}

}  // namespace chipmerge

#pragma once
// A scheduled task with one optional due time, kept in the profile under its id + "time" (empty:
// nothing pending). When the clock reaches the time the task clears the time, runs the owner's
// due step, saves the profile and leaves the schedule.
//
// The serialized forms hold the tick count as "time" (an XML attribute, a JSON entry read back as
// a floating-point number and truncated to whole ticks); nothing is written while nothing is pending.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/ScheduledTask.h"
#include "engine/platform/DateTime.h"

namespace chipmerge {

class PendingTimeTask : public ScheduledTask {
 public:
  // `longestWait`: the longest the due time may legitimately lie ahead of now.
  PendingTimeTask(std::string id, engine::TimeSpan longestWait, std::function<void()> onDue);

  std::optional<engine::DateTime> due;

  // The longest a stored due time may legitimately lie ahead (the scheduler's bound on stored times).
  std::optional<engine::TimeSpan> LongestWait() const { return longestWait_; }
  // Reads `due` from the profile; an unreadable entry is logged, kept aside (key + ".damaged") and
  // reset: nothing pending.
  void Load();
  // Sets `due`, stores it, saves the profile and hands the task to the scheduler.
  void Start(engine::DateTime time);
  // "hh:mm:ss" left until the due time (hours may pass 24), or "..." with nothing pending or no clock.
  std::string GetTimer() const;

  std::optional<NextCall> OnStart(engine::DateTime now) override;
  void Serialize(pugi::xml_node element) override;
  void Deserialize(pugi::xml_node element) override;
  std::map<std::string, std::string> Serialize() override;
  void Deserialize(const std::map<std::string, std::string>& values) override;

 private:
  void Check();
  engine::TimeSpan longestWait_;
  std::function<void()> onDue_;
};

}  // namespace chipmerge

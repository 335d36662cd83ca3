#pragma once
// A running booster's end as a persisted task. The end lives in the profile under the task id +
// "time" (a tick count; empty while the booster is idle). When the game clock reaches it the task
// runs the owner's finish callback, clears the entry, saves the profile and leaves the schedule.
//
// Each booster's task names its end field as the booster does (`nextCallTime`,
// `nextMissionTime`) and hands it to this base through End().
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/ScheduledTask.h"
#include "engine/platform/DateTime.h"

namespace chipmerge {

class BoosterEndTask : public ScheduledTask {
 public:
  // `longestRun` is the longest legitimate wait from now to the end: a stored end further ahead
  // than that is not this game's own (it is brought back to that span), and a new end is never set beyond it.
  BoosterEndTask(std::string id, std::function<void()> onFinishTime, engine::TimeSpan longestRun);

  std::function<void()> OnFinishTime;
  const engine::TimeSpan longestRun;

  std::optional<engine::DateTime> GetNextTime() const { return End(); }
  bool IsBusterTime() const { return End().has_value(); }
  // Reads the end from the profile; true when one is set.
  bool Load();
  // Sets the end (at most longestRun ahead of the clock), stores it and hands the task to the scheduler.
  void SetNextTime(engine::DateTime end);
  // The time left, never below zero; none while the clock is unknown or no end is set.
  std::optional<engine::TimeSpan> Remaining() const;

  std::optional<NextCall> OnStart(engine::DateTime now) override;
  // "time": the end's tick count, absent while no end is set.
  void Serialize(pugi::xml_node element) override;
  void Deserialize(pugi::xml_node element) override;
  std::map<std::string, std::string> Serialize() override;
  void Deserialize(const std::map<std::string, std::string>& values) override;

 protected:
  virtual std::optional<engine::DateTime>& End() = 0;
  const std::optional<engine::DateTime>& End() const { return const_cast<BoosterEndTask*>(this)->End(); }

 private:
  void Finish();
};

// "h:m:s" with the parts that matter and none zero-padded: the hours only past one hour, the
// minutes only past one minute (75 s → "1:15", exactly 60 s → "0"); with `withDays`, the days
// first past one day (1 d 2 h 3 min 4 s → "1:2:3:4").
std::string BoosterTimerText(engine::TimeSpan remaining, bool withDays);

}  // namespace chipmerge

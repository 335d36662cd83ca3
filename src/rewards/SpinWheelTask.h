#pragma once
// The refill of the wheel's spin tokens: two hours after the first spin that finds no refill
// pending, the tokens are set back to the full count. The time lives in the profile under
// "SpinWheelTasktime" (empty: no refill pending).
#include <functional>
#include <string>

#include "engine/platform/DateTime.h"
#include "core/PendingTimeTask.h"

namespace chipmerge {

class CurrentUser;

class SpinWheelTask : public PendingTimeTask {
 public:
  static constexpr const char* kUniqueID = "SpinWheelTask";
  // The longest a stored refill may legitimately lie ahead: one refill delay.
  static constexpr engine::TimeSpan kLongestWait{2 * engine::TimeSpan::TicksPerHour};
  static constexpr int kNotifyAfterSeconds = 3600;  // longer delays also send a reminder

  SpinWheelTask(int spineSecond, std::function<void()> onMissionTime);

  engine::TimeSpan delay;
  CurrentUser* user = nullptr;
  std::optional<engine::DateTime>& nextMissionTime = due;
  std::function<void()> OnMissionTime;
  int second = 0;

  void Load(CurrentUser* profile);
  // Starts the refill timer unless one is pending. Throws TimeUnknownError while the clock is not
  // known and no refill is pending.
  void SetNextTime();
};

}  // namespace chipmerge

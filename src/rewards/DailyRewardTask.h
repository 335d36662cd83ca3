#pragma once
// When the next daily reward becomes available: the coming midnight UTC on the game clock after a
// claim, kept in the profile under "DailyRewardtime". Absent while a reward is due.
#include <memory>

#include "engine/platform/DateTime.h"
#include "core/PendingTimeTask.h"

namespace chipmerge {

class CurrentUser;

class DailyRewardTask : public PendingTimeTask {
 public:
  static constexpr const char* kUniqueID = "DailyReward";
  // The longest a stored availability may legitimately lie ahead: a claim just after midnight
  // waits (almost) a day.
  static constexpr engine::TimeSpan kLongestWait{engine::TimeSpan::TicksPerDay};

  explicit DailyRewardTask(CurrentUser* user);

  CurrentUser* user = nullptr;
  std::optional<engine::DateTime>& nextReward = due;

  // Reads nextReward from the profile.
  void Load(CurrentUser* profile);
  // After a claim: the next reward at the coming midnight, stored, saved and scheduled, with the
  // reminder 24 hours from now. Throws TimeUnknownError while the clock is not known.
  void Get();
};

}  // namespace chipmerge

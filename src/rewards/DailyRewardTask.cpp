/*
 * Ties the generic pending-time task to the daily reward: when the wait ends it asks the manager
 * to offer the page, and Get starts the next wait after a claim.
 */
#include "rewards/DailyRewardTask.h"

#include "board/ItemCounter.h"
#include "core/TrueTime.h"
#include "rewards/DailyRewardManager.h"
#include "services/Notifications.h"
#include "services/TamselAnalytics.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {

DailyRewardTask::DailyRewardTask(CurrentUser* profile)
    : PendingTimeTask(kUniqueID, kLongestWait,
                      [] {
                        if (DailyRewardManager::main) DailyRewardManager::main->CanReward();
                        ItemCounter::RefreshAll();
                      }),
      user(profile) {}

void DailyRewardTask::Load(CurrentUser* profile) {
  user = profile;
  PendingTimeTask::Load();
}

void DailyRewardTask::Get() {
  const engine::DateTime now = TrueTime::Now();
  TamselAnalytics::Event("DailyRewardTask Get");
  // A claim at 15:00 on the 3rd becomes 15:00 on the 4th, and Date() cuts that to 00:00 on the
  // 4th.
  Start((now + engine::TimeSpan::FromDays(1)).Date());  // the coming midnight
  Notifications::ScheduleNotification(kUniqueID, engine::TimeSpan::FromDays(1),
                                      Phrase("notifications/DailyReward/title"), Phrase("notifications/DailyReward/msg"));
}

}  // namespace chipmerge

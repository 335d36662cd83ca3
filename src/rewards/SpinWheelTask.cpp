/*
 * Times the refill of the spin tokens on top of PendingTimeTask, which holds the due time.
 * SetNextTime starts the wait, and the callback given at construction runs when the base reports
 * the time.
 */
#include "rewards/SpinWheelTask.h"

#include <utility>

#include "board/ItemCounter.h"
#include "core/TrueTime.h"
#include "services/Notifications.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {

SpinWheelTask::SpinWheelTask(int spineSecond, std::function<void()> onMissionTime)
    : PendingTimeTask(kUniqueID, kLongestWait, [this] {
        // The base is constructed before OnMissionTime, so the lambda captures this and reads the
        // member only when it is called.
        if (OnMissionTime) OnMissionTime();
      }),
      delay(engine::TimeSpan::FromSeconds(spineSecond)),
      OnMissionTime(std::move(onMissionTime)),
      second(spineSecond) {}

void SpinWheelTask::Load(CurrentUser* profile) {
  user = profile;
  PendingTimeTask::Load();
}

void SpinWheelTask::SetNextTime() {
  // A pending refill keeps its time, so further spins do not push it back.
  if (nextMissionTime) return;
  Start(TrueTime::Now() + delay);
  ItemCounter::RefreshAll();
  if (second > kNotifyAfterSeconds)
    Notifications::ScheduleNotification("minigame", delay, Phrase("notifications/Minigame/title"),
                                        Phrase("notifications/Minigame/msg"));
}

}  // namespace chipmerge

#include "rewards/SpinWheelTask.h"

#include <cmath>
#include <utility>

#include "board/ItemCounter.h"
#include "core/TrueTime.h"
#include "engine/core/Format.h"
#include "services/Notifications.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {

SpinWheelTask::SpinWheelTask(int spineSecond, std::function<void()> onMissionTime)
    : PendingTimeTask(kUniqueID, kLongestWait, [this] {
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
  if (nextMissionTime) return;
  Start(TrueTime::Now() + delay);
  ItemCounter::RefreshAll();
  if (second > kNotifyAfterSeconds)
    Notifications::ScheduleNotification("minigame", delay, Phrase("notifications/Minigame/title"),
                                        Phrase("notifications/Minigame/msg"));
}

std::string SpinWheelTask::GetTimer() const {
  if (!nextMissionTime || !TrueTime::IsKnown()) return "...";
  engine::TimeSpan left = *nextMissionTime - TrueTime::Now();
  if (left < engine::TimeSpan::Zero()) left = engine::TimeSpan::Zero();
  const int hours = static_cast<int>(std::floor(left.TotalHours()));
  return engine::Format("{0:00}:{1:00}:{2:00}", hours, left.Minutes(), left.Seconds());
}

}  // namespace chipmerge

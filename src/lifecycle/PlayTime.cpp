#include "lifecycle/PlayTime.h"

#include <algorithm>

#include "core/TrueTime.h"
#include "lifecycle/ProfileAssistant.h"
#include "rewards/AchievementManager.h"

namespace chipmerge {

double PlayedSeconds() {
  double played = 0;
  // Every tier of the play-time group holds the same count; the last one is there to the end.
  if (AchievementManager* achievements = AchievementManager::main; achievements && !achievements->totalPlayTime.empty())
    played += achievements->totalPlayTime.back().GetCurAchieveNumber();
  if (ProfileAssistant* profile = ProfileAssistant::main)
    played += std::max(0.0, (TrueTime::UtcNow() - profile->startTime).TotalSeconds());
  return played;
}

}  // namespace chipmerge

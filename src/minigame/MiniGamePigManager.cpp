/*
 * Keeps the minigame's refill timer running and owns the one spawned level at a time. A started
 * game arms the timer; when it falls due, the callback sets the energy and the counters are
 * redrawn. Making a level first destroys the previous one, then puts the new one in the scenery's
 * place, and returning to the village undoes both.
 */
#include "minigame/MiniGamePigManager.h"


#include "board/ItemCounter.h"
#include "board/LevelRoot.h"
#include "core/CurrentUser.h"
#include "core/TrueTime.h"
#include "engine/core/Log.h"
#include "minigame/MiniGamePigLevel.h"
#include "services/Notifications.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {

using engine::DateTime;
using engine::TimeSpan;

// ---------------------------------------------------------------- the refill timer

MiniGamePigManager::TimeTask::TimeTask(int seconds, std::function<void()> onMissionTime)
    : PendingTimeTask(kID, TimeSpan::FromSeconds(seconds),
                      [this] {
                        // The energy is set before the counters refresh, so they show the new
                        // amount.
                        if (OnMissionTime) OnMissionTime();
                        ItemCounter::RefreshAll();
                      }),
      delay(TimeSpan::FromSeconds(seconds)),
      OnMissionTime(std::move(onMissionTime)),
      second(seconds) {}

void MiniGamePigManager::TimeTask::SetNextTime() {
  // A pending refill is left alone, so further games do not push it back. Without a known true
  // time or a profile, no timer is started.
  if (HasNext() || !TrueTime::IsKnown() || !CurrentUser::main) return;
  Start(TrueTime::Now() + delay);
  ItemCounter::RefreshAll();
  // The comparison is strict: a refill of exactly 3600 seconds gets no reminder, the default 7200
  // does.
  if (second > kNotifyAfterSeconds)
    Notifications::ScheduleNotification(kNotification, TimeSpan::FromSeconds(second),
                                        Phrase("notifications/Minigame/title"), Phrase("notifications/Minigame/msg"));
}

// ---------------------------------------------------------------- the manager

void MiniGamePigManager::Start() {
  task = std::make_shared<TimeTask>(refillSecond, [this] { OnRefillTime(); });
  task->BindTo(*this);
  task->Load();
  TrueTime::Schedule(task);
}

void MiniGamePigManager::OnDestroy() {
  // The task's callback captures this manager, so the task must leave the schedule before the
  // manager is gone.
  if (task) TrueTime::Unschedule(task);
}

void MiniGamePigManager::OnRefillTime() {
  // Sets the count rather than adding to it: with 2 plays left and a reward of 5, the result is 5,
  // not 7.
  if (CurrentUser::main) CurrentUser::main->SetCount(ItemID::MinigamePig, rewardGameCount);
}

void MiniGamePigManager::StartGame() {
  if (task) task->SetNextTime();
}

void MiniGamePigManager::DestroyLevel() {
  if (engine::GameObject* level = SpawnedLevelGo.get()) {
    level->SetActive(false);  // out of the physics and off the screen this frame
    gameObject().engine().Destroy(*level);
  }
  SpawnedLevelGo = {};
}

MiniGamePigLevel* MiniGamePigManager::GetLevelGo() {
  // A bad index returns before anything is touched, so the current level and `curLevelInfo` stay
  // as they were.
  if (curLevelIndex < 0 || curLevelIndex >= static_cast<int>(lLevelInfo.size())) return nullptr;
  DestroyLevel();
  // Points into `lLevelInfo`, so the list must not grow or be replaced while this pointer is in
  // use.
  curLevelInfo = &lLevelInfo[static_cast<size_t>(curLevelIndex)];
  if (!curLevelInfo->levelGoPrefab) return nullptr;
  engine::GameObject& level = gameObject().engine().Instantiate(*curLevelInfo->levelGoPrefab);
  SpawnedLevelGo = &level;
  if (LevelRoot* root = LevelRoot::main) root->SetMinigame(&level.transform());
  auto* mpLevel = level.GetComponent<MiniGamePigLevel>();
  // The spawned object stays in place although null is returned; the next DestroyLevel removes it.
  if (!mpLevel) engine::Log::Error("MiniGamePigManager: the level template '" + curLevelInfo->levelGoPrefab->name +
                                   "' has no MiniGamePigLevel");
  return mpLevel;
}

void MiniGamePigManager::ReturnVillage() {
  DestroyLevel();
  if (LevelRoot* root = LevelRoot::main) root->ReturnLevel();
}

}  // namespace chipmerge

#pragma once
// The minigame's energy, its level list and the place its levels are played in.
//
// The energy is the profile's count of ItemID::MinigamePig. Starting a game starts the refill
// timer (TimeTask, persisted under "MiniGamePigTasktime") unless one is pending; when it is due the
// energy is set to `rewardGameCount`. A level is made from its template in place of the board's
// scenery (LevelRoot::SetMinigame) and the scenery comes back with ReturnVillage.
//
//   MiniGamePigManager::main->curLevelIndex = 2;
//   MiniGamePigLevel* level = MiniGamePigManager::main->GetLevelGo();
//   ...
//   MiniGamePigManager::main->ReturnVillage();
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ComponentAssistant.h"
#include "core/PendingTimeTask.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/platform/DateTime.h"

namespace chipmerge {

class CurrentUser;
class MiniGamePigLevel;

class MiniGamePigManager : public ComponentAssistant<MiniGamePigManager> {
 public:
  static constexpr const char* kPage = "MinigamePig";
  static constexpr const char* kNotification = "minigame";
  static constexpr int kNotifyAfterSeconds = 3600;  // shorter refills are not worth a reminder

  struct LevelInfo {
    std::string name;                  // the phrase key of the level's title
    int rewardTimeWarpSecond = 0;      // seconds of boosted board income per rescued pig
    const engine::Template* levelGoPrefab = nullptr;
  };

  // The refill timer: the due time, its storage, its scheduler step and its timer text are a
  // PendingTimeTask's; this one adds the reminder.
  class TimeTask : public PendingTimeTask {
   public:
    static constexpr const char* kID = "MiniGamePigTask";
    static constexpr int kLongestWaitSeconds = 7200;

    // The longest a stored refill may legitimately lie ahead is one refill delay.
    TimeTask(int seconds, std::function<void()> onMissionTime);

    engine::TimeSpan delay;
    std::optional<engine::DateTime>& nextMissionTime = due;
    std::function<void()> OnMissionTime;
    int second = 0;

    bool HasNext() const { return due.has_value(); }
    // Starts the refill timer unless one is pending (stores it, saves, schedules, may notify).
    void SetNextTime();
  };

  std::vector<LevelInfo> lLevelInfo;
  int curLevelIndex = 0;
  std::shared_ptr<TimeTask> task;
  int refillSecond = TimeTask::kLongestWaitSeconds;
  int rewardGameCount = 5;
  int diamondGameCost = 5;
  const LevelInfo* curLevelInfo = nullptr;
  engine::Ref<engine::GameObject> SpawnedLevelGo;

  // A new level made from the chosen template in place of the scenery; null past the list's end.
  MiniGamePigLevel* GetLevelGo();
  void ReturnVillage();
  void StartGame();
  void OnRefillTime();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void DestroyLevel();
};

}  // namespace chipmerge

#pragma once
// The advertisement boosters: watching a rewarded advertisement starts the money booster (+50 %
// income) or the speed booster (chips drop twice as often) for a run whose length grows with the
// booster's level, 1 to 10. A level grows with up points, one per use. Each running booster's end
// is a persisted task, so a run goes on across a restart and one that ended meanwhile is over.
//
//   AdsBooster::main->SetMoneyBuster();   // after a watched advertisement
//   float rate = AdsBooster::main->moneyBusterRate;
//
// The board's income reads moneyBusterRate; the timed drops read the speed through DropPace.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boosters/BoosterEndTask.h"
#include "core/ComponentAssistant.h"
#include "engine/core/Notification.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace chipmerge {

class StationBusterTask : public BoosterEndTask {
 public:
  // The longest run the boosters' settings can give (level 10 of the money booster is 7200 s);
  // the owner passes the span its own settings reach.
  StationBusterTask(std::string id, std::function<void()> onFinishTime, engine::TimeSpan longestRun)
      : BoosterEndTask(std::move(id), std::move(onFinishTime), longestRun) {}

  std::optional<engine::DateTime> nextMissionTime;  // the running booster's end

  // The end becomes the clock's now plus the span.
  void SetNextTime(engine::TimeSpan span);
  // The time left ("1:2:5", "1:15"), or "Ready" without an end or a known clock.
  std::string GetTimer() const;

 protected:
  std::optional<engine::DateTime>& End() override { return nextMissionTime; }
};

class AdsBooster : public ComponentAssistant<AdsBooster> {
 public:
  static constexpr const char* kSpeedTaskId = "speedbusterTask";
  static constexpr const char* kMoneyTaskId = "moneybusterTask";
  static constexpr float kRate = 0.5f;
  static constexpr int kSpeedAnnouncePercent = 100;
  static constexpr double kFirstNoticeSeconds = 270;

  engine::Ref<engine::GameObject> useNotice;  // invites the player to start a booster
  std::vector<int> upPointPerLevel{3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  std::shared_ptr<StationBusterTask> speedBusterTask;
  int defaultSpeedBusterSec = 300;
  int incSpeedBusterSec = 30;
  std::string speedBusterUpPointSKey = "speedBusterUpPoint";
  float moneyBusterRate = 0;
  std::shared_ptr<StationBusterTask> moneyBusterTask;
  int defaultMoneyBusterSec = 1800;
  int incMoneyBusterSec = 600;
  std::string moneyBusterUpPointSKey = "moneyBusterUpPoint";
  static inline engine::Notification<> OnChangeSpeedBooster;
  static inline engine::Notification<> OnChangeMoneyBooster;
  float speedBoosterRate = 0;
  std::string First = "AdsBooster_First";
  // Counts one use of a booster (the achievements); set by the scene.
  std::function<void()> onSpeedBoosterUsed;
  std::function<void()> onMoneyBoosterUsed;

  int speedBusterUpPoint() const { return speedBusterUpPoint_; }
  int moneyBusterUpPoint() const { return moneyBusterUpPoint_; }
  void speedBusterUpPoint(int value);
  void moneyBusterUpPoint(int value);
  int speedBusterLevel() const { return speedBusterLevel_; }
  int moneyBusterLevel() const { return moneyBusterLevel_; }
  bool isSpeedBooster() const { return isSpeedBooster_; }
  bool isMoneyBooster() const { return isMoneyBooster_; }

  int MaxLevel() const { return static_cast<int>(upPointPerLevel.size()); }
  int CalcLevel(int upPoint) const;
  int RemainUpPoint(int upPoint) const;
  int GetSpeedBusterSecond() const;
  int GetMoneyusterSecond() const;
  void SetSpeedBuster();
  void SetMoneyBuster();
  std::string GetSpeedBusterTime() const;
  std::string GetMoneyBusterTime() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Booster;
  Booster Speed();
  Booster Money();
  void Start(const Booster& booster);
  void SetSpeedState(bool running);
  void SetMoneyState(bool running);
  void OnSpeedBusterFinish();
  void OnMoneyBusterFinish();
  void ShowNotice();
  static int LoadUpPoint(const std::string& key);
  engine::Routine FirstNotice();

  int speedBusterUpPoint_ = 0;
  int moneyBusterUpPoint_ = 0;
  int speedBusterLevel_ = 1;
  int moneyBusterLevel_ = 1;
  bool isSpeedBooster_ = false;
  bool isMoneyBooster_ = false;
};

}  // namespace chipmerge

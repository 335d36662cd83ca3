#pragma once
// The temporary money booster: +50 % income for a span of time that items grant (purchase packs,
// wheel prizes). Grants add up: one while the booster runs extends its end.
//
//   TemporaryMoneyBooster::main->AddBoosterTime(TemporaryMoneyBooster::ItemSeconds(ItemID::PowerBooster_1_Hour));
//
// A grant is committed to the schedule one second later; its end reaches the profile at once, so
// a quit in that second loses nothing, and further grants in that second add to the pending end.
// The board's income reads `boosterRate` (0 while it does not run).
#include <memory>
#include <optional>
#include <string>

#include "boosters/BoosterEndTask.h"
#include "core/ComponentAssistant.h"
#include "core/ItemID.h"
#include "engine/core/Notification.h"
#include "engine/core/Routine.h"

namespace chipmerge {

class BoosterTask : public BoosterEndTask {
 public:
  // Bought and won time adds up; a year of it is far beyond what any player gathers.
  static inline const engine::TimeSpan kLongestRun = engine::TimeSpan(365, 0, 0, 0);

  BoosterTask(std::string id, std::function<void()> onFinishTime)
      : BoosterEndTask(std::move(id), std::move(onFinishTime), kLongestRun) {}

  std::optional<engine::DateTime> nextCallTime;  // the booster's end; none while it does not run

  // The time left ("12:0:30", "1:2:3:4"), or "..." without an end or a known clock.
  std::string GetTimer() const;

 protected:
  std::optional<engine::DateTime>& End() override { return nextCallTime; }
};

class TemporaryMoneyBooster : public ComponentAssistant<TemporaryMoneyBooster> {
 public:
  static constexpr const char* kTaskId = "TemporaryMoneyBooster";
  static constexpr float kRate = 0.5f;
  static constexpr double kCommitSeconds = 1;

  // The seconds an item grants; 0 for an item that is not booster time.
  static int ItemSeconds(ItemID item);

  static inline engine::Notification<> OnChangeBooster;  // raised whenever isBoosterState is set
  std::shared_ptr<BoosterTask> boosterTask;
  float boosterRate = 0;
  bool IsProtect = false;  // a grant is being committed

  bool isBoosterState() const { return isBoosterState_; }

  // Grants addSec seconds of booster time; false (nothing granted) for no time or an unknown clock.
  bool AddBoosterTime(int addSec);
  std::string GetBoosterTime() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetBoosterState(bool running);
  void OnBoosterFinish();
  engine::Routine Commit();

  bool isBoosterState_ = false;
  std::optional<engine::DateTime> pendingEnd_;  // the end being committed
};

}  // namespace chipmerge

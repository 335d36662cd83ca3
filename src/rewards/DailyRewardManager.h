#pragma once
// The daily reward: one claim per calendar day (UTC, on the game clock) of the current day of a
// seven-day cycle. A plain claim pays the day's count, a claim after a watched advertisement twice
// that. Each claim moves the cycle one day on (day 7 wraps to day 1) and makes the next reward
// available at the coming midnight; missed days neither reset nor skip the cycle.
//
// While a reward is due the manager waits for a free screen (no panel clip, no tutorial step, no
// navigation lock, popups allowed; checked at once and then every 10 s) and shows the page
// "DailyReward", again whenever another page took its place, until the reward is taken.
//
//   DailyRewardManager::main->GetReward(&marker, 2);   // the doubled claim, after the advertisement
#include <memory>
#include <vector>

#include "core/ComponentAssistant.h"
#include "core/ItemID.h"
#include "engine/core/Routine.h"
#include "rewards/DailyRewardTask.h"

namespace engine {
class Transform;
}

namespace chipmerge {

struct RewardInfo {
  ItemID item = ItemID::Diamond;
  int count = 0;
};

class DailyRewardManager : public ComponentAssistant<DailyRewardManager> {
 public:
  static constexpr const char* kPage = "DailyReward";
  static constexpr const char* DayIndexSkey = "rewardDayIndex";
  static constexpr const char* kTable = "daily_rewards";  // content/tables/daily_rewards.json
  static constexpr int kDays = 7;
  static constexpr double kStartDelay = 0.5;    // seconds after start
  static constexpr double kRetrySeconds = 10;   // between looks for a free screen
  static constexpr float kFlightSeconds = 1;

  std::vector<RewardInfo> rewards;  // one per day; the table's when the scene gives none
  int rewardDayIndex = 0;           // the day of the cycle offered next, 0..6
  std::shared_ptr<DailyRewardTask> task;
  bool isWaiting = false;

  // Asks for the page as soon as the screen is free; ignored while a wait runs (it runs while the
  // reward is due).
  void CanReward();
  // Pays the current day's reward times `multiply` (the icon flies from `startPos`), moves the
  // cycle on and starts the wait for the next day. Refused (false, nothing paid) while no reward
  // is due, while the clock is not known, or without a full table.
  bool GetReward(engine::Transform* startPos, int multiply);
  // A reward is due now (the page may be shown).
  bool IsDue() const { return task && !task->nextReward; }
  const RewardInfo* Today() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine StartUp();
  engine::Routine WaitForFreeScreen();
  void ReadDayIndex();
};

}  // namespace chipmerge

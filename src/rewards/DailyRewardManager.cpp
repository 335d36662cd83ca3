/*
 * Runs the daily offer from start-up to payment. Awake fills the reward list if it is empty, and
 * StartUp restores the day of the cycle and loads the timer task. That task's nextReward is the
 * shared switch: while it is set the scheduler waits, and once it is empty IsDue is true and
 * WaitForFreeScreen keeps offering the page. GetReward pays, advances the day and sets nextReward
 * again through the task, which ends the offering loop at its next look.
 */
#include "rewards/DailyRewardManager.h"

#include <string>

#include "board/ItemCounter.h"
#include "core/CurrentUser.h"
#include "core/TrueTime.h"
#include "core/UserUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "rewards/AchievementManager.h"
#include "rewards/PrizeTable.h"
#include "shell/HelpManager.h"
#include "shell/MyGameAssistant.h"
#include "ui/CPanel.h"
#include "ui/UIAssistant.h"
#include "core/Ledger.h"

namespace chipmerge {

void DailyRewardManager::Awake() {
  if (!rewards.empty()) return;
  try {
    // Load finishes before the first push_back, so a table that throws there leaves the list empty
    // and Today returns null, which makes GetReward refuse.
    for (const PrizeLine& line : PrizeTable::Load(kTable, kDays)) rewards.push_back({line.item, line.count});
  } catch (const PrizeTableError& e) {
    engine::Log::Error(std::string("DailyRewardManager: ") + e.what() + "; no daily reward is offered");
  }
}

void DailyRewardManager::Start() { StartRoutine(StartUp()); }

void DailyRewardManager::OnDestroy() {
  // The task is null until StartUp has passed its delay, so there may be nothing to unschedule.
  if (task) TrueTime::Unschedule(task);
}

void DailyRewardManager::ReadDayIndex() {
  rewardDayIndex = 0;
  if (!CurrentUser::main) return;
  const std::string text = CurrentUser::main->GetText(DayIndexSkey);
  if (text.empty()) return;
  int value = 0;
  // Accepts 0 to 6 only, so Today can index the seven rewards unchecked; a stored "7" goes to the
  // damaged-text path below.
  if (TryParseDecimalInt(text, value) && value >= 0 && value < kDays) {
    rewardDayIndex = value;
    return;
  }
  const std::string kept = CurrentUser::main->KeepDamagedText(DayIndexSkey, text);
  engine::Log::Warning(std::string("DailyRewardManager: \"") + DayIndexSkey + "\" held \"" + text +
                       "\", not a day of the cycle; the cycle starts at day 1 (the text is kept under \"" + kept + "\")");
  CurrentUser::main->SetText(DayIndexSkey, "0");
}

engine::Routine DailyRewardManager::StartUp() {
  ReadDayIndex();
  co_await engine::WaitForSeconds(kStartDelay);
  task = std::make_shared<DailyRewardTask>(CurrentUser::main.get());
  task->BindTo(*this);
  task->Load(CurrentUser::main.get());
  if (task->nextReward)
    TrueTime::Schedule(task);
  else
    CanReward();
}

void DailyRewardManager::CanReward() {
  if (isWaiting) return;
  isWaiting = true;
  StartRoutine(WaitForFreeScreen());
}

// Shows the page whenever the screen is free and the page is not up, until the reward is taken:
// a page the start sequence (or anything else) shows over it does not make the offer go away.
engine::Routine DailyRewardManager::WaitForFreeScreen() {
  while (IsDue()) {
    const bool free = CPanel::uiAnimation <= 0 && !HelpManager::IsHelping && !UIAssistant::ProtectPreviousPage &&
                      MyGameAssistant::CanPopup;
    if (free && UIAssistant::main && !UIAssistant::main->IsCurPageName(kPage)) UIAssistant::main->ShowPage(kPage);
    co_await engine::WaitForSeconds(kRetrySeconds);
  }
  isWaiting = false;
}

const RewardInfo* DailyRewardManager::Today() const {
  if (rewards.size() != static_cast<size_t>(kDays)) return nullptr;
  return &rewards[static_cast<size_t>(rewardDayIndex)];
}

bool DailyRewardManager::GetReward(engine::Transform* startPos, int multiply) {
  const RewardInfo* today = Today();
  if (!today || !IsDue() || !CurrentUser::main) return false;
  // Must come before any payment: Get() below throws while the time is unknown, which would leave
  // the reward paid but no next day set.
  if (!TrueTime::IsKnown()) {
    engine::Log::Warning(std::string("DailyRewardManager: ") + TrueTime::kUnknownTimeMessage + " The claim waits.");
    return false;
  }
  // A day worth 50 claimed with multiply 2 pays 100. The pointer from Today stays on the claimed
  // day even after the index moves on.
  const int amount = multiply * today->count;
  const Ledger::Account account("daily reward");
  CurrentUser::main->SetCount(today->item, CurrentUser::main->GetCount(today->item) + amount);
  // The new day of the cycle is written before the task saves, so a kill right after a claim
  // can neither offer the same day again nor lose the reward.
  rewardDayIndex = (rewardDayIndex + 1) % kDays;
  CurrentUser::main->SetText(DayIndexSkey, std::to_string(rewardDayIndex));
  task->Get();
  if (AchievementManager* achievements = AchievementManager::main) achievements->AddCustomerGift();
  if (UIAssistant::main && UIAssistant::main->IsCurPageName(kPage)) UIAssistant::main->ShowPreviousPage();

  MyGameAssistant* assistant = MyGameAssistant::main;
  const engine::Vec3 from = startPos ? startPos->position() : engine::Vec3{};
  // Without a diamond label the target equals the start.
  const engine::Vec3 to = assistant && assistant->diamondLbl ? assistant->diamondLbl->position() : from;
  MyGameAssistant::SpawnCollectionItem(ItemID::Diamond, from, to, nullptr, kFlightSeconds, std::to_string(amount),
                                       [] { ItemCounter::RefreshAll(); });
  return true;
}

}  // namespace chipmerge

/*
 * Holds the wheel's prizes, draws one by weight, pays it and keeps the token refill running. Awake
 * fills the prize list and Start creates the refill task, so CanSpin refuses until both are there.
 * EmitReward draws and starts the refill but gives nothing; the caller hands the prize to
 * PayReward once the wheel stands.
 */
#include "rewards/SpinWheelAssistant.h"

#include <string>

#include "board/ItemCounter.h"
#include "core/CurrentUser.h"
#include "core/TrueTime.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "rewards/AchievementManager.h"
#include "rewards/ItemGrant.h"
#include "rewards/PrizeTable.h"
#include "core/Ledger.h"

namespace chipmerge {

void SpinWheelAssistant::Awake() {
  // Prizes already set are kept and the table is not read.
  if (!rewards.empty()) return;
  try {
    for (const PrizeLine& line : PrizeTable::Load(kTable, itemCount))
      rewards.push_back({0, line.item, static_cast<Reward::Type>(line.type), line.count, line.weight});
  } catch (const PrizeTableError& e) {
    // When Load throws, the list stays empty, so CanSpin refuses each spin and the game goes on.
    engine::Log::Error(std::string("SpinWheelAssistant: ") + e.what() + "; the wheel has no prizes");
  }
  for (size_t i = 0; i < rewards.size(); ++i) rewards[i].index = static_cast<int>(i);
}

void SpinWheelAssistant::Start() {
  spinTask = std::make_shared<SpinWheelTask>(spineSecond, [this] { OnSpinTime(); });
  spinTask->BindTo(*this);
  // The stored refill is loaded before the task is scheduled, so a refill left pending by an
  // earlier session is the one being waited for.
  spinTask->Load(CurrentUser::main.get());
  TrueTime::Schedule(spinTask);
  RefreshNotice();
}

void SpinWheelAssistant::OnDestroy() {
  if (spinTask) TrueTime::Unschedule(spinTask);
}

void SpinWheelAssistant::RefreshNotice() {
  if (notice && CurrentUser::main) notice->SetActive(CurrentUser::main->GetCount(ItemID::Spin) > 0);
}

size_t SpinWheelAssistant::DrawSlot(const std::vector<Reward>& table, double r) {
  for (size_t i = 0; i < table.size(); ++i) {
    // With weights 5, 3, 2 and r = 6, slot 0 leaves 1 and slot 1 leaves -2, so slot 1 is drawn. An
    // empty table returns 0, which is no valid slot; EmitReward rules that out through CanSpin.
    r -= table[i].weight;
    if (r <= 0) return i;
  }
  return table.empty() ? 0 : table.size() - 1;
}

bool SpinWheelAssistant::CanSpin() const {
  // A pending refill needs no new start time, so the clock may then be unknown.
  return !rewards.empty() && spinTask && (spinTask->nextMissionTime || TrueTime::IsKnown());
}

std::optional<Reward> SpinWheelAssistant::EmitReward() {
  if (!CanSpin()) return std::nullopt;
  double total = 0;
  for (const Reward& reward : rewards) total += reward.weight;
  const Reward prize = rewards[DrawSlot(rewards, engine::Random::Uniform01() * total)];
  spinTask->SetNextTime();
  return prize;
}

void SpinWheelAssistant::PayReward(const Reward& reward) {
  const Ledger::Account account("lucky wheel");
  GrantItem(reward.item, reward.count, ChipBoxCap::BelowCurrentAdsLevel);
  if (AchievementManager* achievements = AchievementManager::main) achievements->AddTuningPartDrawMachine();
  ItemCounter::RefreshAll();
  RefreshNotice();
}

void SpinWheelAssistant::OnSpinTime() {
  if (CurrentUser::main) CurrentUser::main->SetCount(ItemID::Spin, rewardSpinCount);
  RefreshNotice();
  ItemCounter::RefreshAll();
}

}  // namespace chipmerge

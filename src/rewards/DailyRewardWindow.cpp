/*
 * Draws the seven-day page from the manager's state and turns its two buttons into claims. Both
 * end in Collect, which passes a multiplier to GetReward and plays the effect only if that paid.
 * The window keeps no claim state of its own, so the manager decides whether a press counts.
 */
#include "rewards/DailyRewardWindow.h"

#include <string>

#include "core/MySpawnPool.h"
#include "effects/PlayEffectAt.h"
#include "engine/core/Ref.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "rewards/DailyRewardManager.h"
#include "services/MyAdvertising.h"
#include "ui/CPanel.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

void DailyRewardWindow::OnEnable() {
  UIAssistant::ProtectPreviousPage = false;
  if (GetBtn) Listen(GetBtn->onClick, [this] { TakePlain(); });
  if (adsButton) Listen(adsButton->onClick, [this] { TakeDoubled(); });
  // The marks follow the manager at every showing, so a page shown again on a later day marks that day.
  const int today = DailyRewardManager::main ? DailyRewardManager::main->rewardDayIndex : 0;
  // With day index 2 the third marker lights up, and the loop below ticks the first two days.
  for (size_t day = 0; day < highlight.size(); ++day)
    if (highlight[day]) highlight[day]->SetActive(static_cast<int>(day) == today);
  for (size_t day = 0; day < collected.size(); ++day)
    if (collected[day]) collected[day]->SetActive(static_cast<int>(day) < today);
  if (DailyRewardManager::main)
    for (size_t day = 0; day < amounts.size() && day < DailyRewardManager::main->rewards.size(); ++day)
      if (amounts[day]) amounts[day]->text = std::to_string(DailyRewardManager::main->rewards[day].count);
}

engine::Transform* DailyRewardWindow::Marker() {
  const int today = DailyRewardManager::main ? DailyRewardManager::main->rewardDayIndex : 0;
  // Falls back to the window's own transform when the day has no marker, so callers get a non-null
  // pointer.
  if (today < static_cast<int>(highlight.size()) && highlight[static_cast<size_t>(today)])
    return &highlight[static_cast<size_t>(today)]->transform();
  return &transform();
}

void DailyRewardWindow::Collect(int multiply) {
  engine::Transform* marker = Marker();
  // Read before the claim, because GetReward moves the day index on and may change the page.
  const engine::Vec3 at = marker->position();
  if (DailyRewardManager::main->GetReward(marker, multiply)) PlayEffectAt(MySpawnPool::ItemType::UI2, takenEffect, at);
}

void DailyRewardWindow::TakePlain() {
  if (CPanel::uiAnimation > 0 || !DailyRewardManager::main) return;
  Collect(1);
}

void DailyRewardWindow::TakeDoubled() {
  if (!MyAdvertising::main || !DailyRewardManager::main || !DailyRewardManager::main->IsDue()) return;
  if (MyAdvertising::main->CountOfReadyAds(AdType::Rewarded) <= 0) return;
  // The advertisement ends later, when this window or the manager may be gone, so both are checked
  // again before paying.
  MyAdvertising::main->ShowRewardedAds([ref = engine::Ref<DailyRewardWindow>(this)](bool watched) {
    if (!watched || !ref || !DailyRewardManager::main) return;
    ref->Collect(kAdsMultiply);
  });
}

}  // namespace chipmerge

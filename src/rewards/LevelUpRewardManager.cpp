/*
 * Walks the ordered reward steps, with rewardedIndex as the single record of progress and
 * targetRewardData derived from it. StartUp restores both, waits for the board and a free screen,
 * then listens for level changes. A level that reaches the target opens the popup once panels
 * rest, and the popup calls NextTarget to store the new count and select the next step.
 */
#include "rewards/LevelUpRewardManager.h"

#include <charconv>

#include "board/ChipManager.h"
#include "core/CurrentUser.h"
#include "engine/core/Log.h"
#include "rewards/LevelUpRewardWindow.h"
#include "shell/HelpManager.h"
#include "shell/MyGameAssistant.h"
#include "ui/CPanel.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

void LevelUpRewardManager::Start() { StartRoutine(StartUp()); }

void LevelUpRewardManager::ReadIndex() {
  rewardedIndex = 0;
  if (!CurrentUser::main) return;
  const std::string stored = CurrentUser::main->GetText(saveKey);
  int value = 0;
  const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
  // The whole text must be a number: "3x" parses as 3 but stops before the end, so it is refused
  // and the count restarts at 0.
  if (stored.empty() || error != std::errc() || end != stored.data() + stored.size() || value < 0) {
    if (!stored.empty())
      engine::Log::Error("LevelUpRewardManager: the granted step count \"" + stored + "\" is unreadable; it starts again at 0");
    CurrentUser::main->SetText(saveKey, "0");
    return;
  }
  rewardedIndex = value;
}

void LevelUpRewardManager::UpdateTarget() {
  isMax = rewardedIndex > static_cast<int>(lRewardData.size()) - 1;
  // Points into lRewardData, so the list must not be resized or replaced while this target is in
  // use.
  targetRewardData = isMax ? nullptr : &lRewardData[static_cast<size_t>(rewardedIndex)];
}

engine::Routine LevelUpRewardManager::StartUp() {
  ReadIndex();
  // The list must be filled by now: an empty one sets isMax, and then no subscription is made
  // below.
  UpdateTarget();
  const auto boardStarted = [] { return ChipManager::main && ChipManager::main->isStarted; };
  co_await engine::WaitUntil(boardStarted);
  co_await engine::WaitForSeconds(1);
  while (!(MyGameAssistant::CanPopup && CPanel::uiAnimation <= 0 && !HelpManager::IsHelping))
    co_await engine::WaitForSeconds(1);

  // The steps had before this run switch their objects on (a step granted from here on does so
  // when its popup closes).
  const size_t granted = std::min(static_cast<size_t>(rewardedIndex), lRewardData.size());
  for (size_t i = 0; i < granted; ++i)
    for (const Detail& line : lRewardData[i].lDetails)
      if (line.rewardItem == RewardType::Active && line.activeGo) line.activeGo->SetActive(true);
  if (!isMax) {
    levelChanged_ = engine::Subscription(ChipManager::OnChangeLastChipLevel, [this](int level) { OnChangeChipLevel(level); });
    // The subscription reports later changes only, so a level already reached before this point is
    // checked once by hand.
    OnChangeChipLevel(ChipManager::main->lastLevel);
  }
}

bool LevelUpRewardManager::IsDue() const {
  return !isMax && targetRewardData && ChipManager::main && ChipManager::main->lastLevel >= targetRewardData->requireChipLevel;
}

void LevelUpRewardManager::OnChangeChipLevel(int level) {
  if (isMax || !targetRewardData || level < targetRewardData->requireChipLevel) return;
  // A page change is dropped while a panel clip runs (the new-chip window is closing now), and no
  // popup opens over a help: the popup waits for both rather than be lost.
  if (!opening_) StartRoutine(OpenWhenPanelsRest());
}

engine::Routine LevelUpRewardManager::OpenWhenPanelsRest() {
  // Held during the wait so that further level changes do not start a second routine and show the
  // page twice.
  opening_ = true;
  const auto canOpen = [] { return CPanel::uiAnimation <= 0 && MyGameAssistant::CanPopup && !HelpManager::IsHelping; };
  co_await engine::WaitUntil(canOpen);
  opening_ = false;
  if (UIAssistant* ui = UIAssistant::main)
    ui->ShowPage(LevelUpRewardWindow::kPage);
  else
    engine::Log::Error("LevelUpRewardManager: there is no page manager to show the level-up reward with");
}

void LevelUpRewardManager::NextTarget() {
  // UpdateTarget must follow the increment, since it derives both isMax and the target from the
  // new index.
  ++rewardedIndex;
  if (CurrentUser::main) CurrentUser::main->SetText(saveKey, std::to_string(rewardedIndex));
  UpdateTarget();
}

}  // namespace chipmerge

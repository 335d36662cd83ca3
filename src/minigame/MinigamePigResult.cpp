/*
 * Carries a finished round from count to payout. SetData stores the count in a static before
 * asking for the page, so OnEnable finds it there; OnEnable computes the reward and fills the
 * labels, and Close pays that stored reward instead of working it out again, so income that
 * changes meanwhile does not alter the sum.
 */
#include "minigame/MinigamePigResult.h"

#include "board/ChipManager.h"
#include "board/ItemCounter.h"
#include "core/BInterger.h"
#include "core/CurrentUser.h"
#include "engine/core/Format.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "minigame/MiniGamePigManager.h"
#include "shell/MyGameAssistant.h"
#include "ui/AudioAssistant.h"
#include "ui/CPanel.h"
#include "ui/UIAssistant.h"
#include "core/Ledger.h"

namespace chipmerge {

void MinigamePigResult::SetData(int rescueCount) {
  RescueCount = rescueCount;
  if (UIAssistant* ui = UIAssistant::main) ui->ShowPage(kPage);
}

// The first factor is already a BigInteger, so the product is never formed in int: 3 pigs at 200 a
// second for 600 seconds give 360000.
BigInteger MinigamePigResult::Reward(int rescued, const BigInteger& perSecond, int seconds) {
  return BigInteger(rescued) * perSecond * BigInteger(seconds);
}

void MinigamePigResult::OnEnable() {
  // Must be reset on each showing: Close returns early once paid, so a later result could be
  // neither paid nor closed.
  paid_ = false;
  if (closeBtn) Listen(closeBtn->onClick, [this] { Close(); });
  const MiniGamePigManager* manager = MiniGamePigManager::main;
  const int seconds = manager && manager->curLevelInfo ? manager->curLevelInfo->rewardTimeWarpSecond : 0;
  if (diffLbl) diffLbl->text = std::to_string(seconds);
  timeWarpPerSec = ChipManager::main ? ChipManager::main->timeWarpPowerPerSec : BigInteger();
  if (rescueCountLbl) rescueCountLbl->text = engine::Format("({0})", RescueCount);
  if (totalPowerPerSecLbl) totalPowerPerSecLbl->text = "=" + BInterger::FormattedValue(timeWarpPerSec, 3);
  reward = Reward(RescueCount, timeWarpPerSec, seconds);
  if (resultLbl) resultLbl->text = "=" + BInterger::FormattedValue(reward, 3);
  AudioAssistant::Shot("upgrade");
}

void MinigamePigResult::Close() {
  if (CPanel::uiAnimation > 0 || paid_) return;
  paid_ = true;
  CurrentUser* user = CurrentUser::main.get();
  if (reward > BigInteger(0) && user) {
    const Ledger::Account account("minigame");
    user->power(user->power() + reward);
    user->Save();
    MyGameAssistant* assistant = MyGameAssistant::main;
    const engine::Vec3 from = closeBtn ? closeBtn->transform().position() : engine::Vec3{};
    const engine::Vec3 to = assistant && assistant->powerLbl ? assistant->powerLbl->position() : engine::Vec3{};
    MyGameAssistant::SpawnCollectionItem(ItemID::Power, from, to, collectionEffect, kFlightSeconds,
                                         BInterger::FormattedValue(reward, 3), [] { ItemCounter::RefreshAll(); });
  }
  // Stands outside the payment, so a rescued pig is reported even when the reward came to 0.
  if (RescueCount > 0 && onRoundWon) onRoundWon();
  if (UIAssistant* ui = UIAssistant::main) ui->ShowPreviousPage();
}

}  // namespace chipmerge

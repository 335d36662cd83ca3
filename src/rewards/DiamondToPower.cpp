/*
 * Sells hours of the board's income for diamonds. Refresh works out rewardPower and the button
 * state, and Buy pays that stored amount, so the player receives the figure last shown. Buy then
 * refreshes all counters, which brings the offer up to date again.
 */
#include "rewards/DiamondToPower.h"

#include <string>

#include "board/ChipManager.h"
#include "board/ItemCounter.h"
#include "core/BInterger.h"
#include "core/CurrentUser.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "ui/LocalizationAssistant.h"
#include "core/Ledger.h"

namespace chipmerge {

void DiamondToPower::Start() { ShowTexts(); }

void DiamondToPower::OnEnable() {
  if (buyBtn) Listen(buyBtn->onClick, [this] { Buy(); });
  Listen(ItemCounter::refresh, [this] { Refresh(); });
  // The title and message are phrases: a change of language while the offer shows rewrites them.
  Listen(LocalizationAssistant::OnChangeLanaguge, [this](Language) { ShowTexts(); });
  Refresh();
}

void DiamondToPower::ShowTexts() {
  if (costLbl) costLbl->text = std::to_string(diamondCostCount);
  if (titleLbl) titleLbl->text = Phrase("Store/DiamondToPower/title", hour);
  if (msgLbl) msgLbl->text = Phrase("Store/DiamondToPower/msg", hour);
}

void DiamondToPower::Refresh() {
  const BigInteger perSecond = ChipManager::main ? ChipManager::main->totalPower : BigInteger();
  // Income per second times seconds: 50 per second for 2 hours gives 50 * 2 * 3600 = 360000.
  // Without a board the offer is 0.
  rewardPower = perSecond * hour * 3600;
  if (powerLbl) powerLbl->text = BInterger::FormattedValue(rewardPower, 3);
  CurrentUser* user = CurrentUser::main.get();
  if (buyBtn) buyBtn->interactable = user && user->GetCount(ItemID::Diamond) >= diamondCostCount;
}

void DiamondToPower::Buy() {
  CurrentUser* user = CurrentUser::main.get();
  // Checked again here because the button state only dates from the last Refresh.
  if (!user || user->GetCount(ItemID::Diamond) < diamondCostCount) return;
  const Ledger::Account account("diamond exchange");
  (*user)[ItemID::Diamond] -= diamondCostCount;
  user->power(user->power() + rewardPower);
  user->Save();
  ItemCounter::RefreshAll();
}

}  // namespace chipmerge

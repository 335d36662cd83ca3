/*
 * Sells a lump of power for diamonds. Refresh computes the offer into power, and Buy credits that
 * stored amount, so the player gets the figure on the label even if income has changed since.
 * Counter refreshes only update whether the button can be pressed.
 */
#include "rewards/TimeWrapPower.h"

#include <string>

#include "board/ChipManager.h"
#include "board/ItemCounter.h"
#include "core/BInterger.h"
#include "core/CurrentUser.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "shell/MyGameAssistant.h"
#include "core/Ledger.h"

namespace chipmerge {

void TimeWrapPower::OnEnable() {
  if (buyBtn) Listen(buyBtn->onClick, [this] { Buy(); });
  Listen(ItemCounter::refresh, [this] { ShowAffordable(); });  // the offer itself stays as shown
  Refresh();
}

void TimeWrapPower::ShowAffordable() {
  CurrentUser* user = CurrentUser::main.get();
  // With no user the button is disabled too.
  if (buyBtn) buyBtn->interactable = user && user->GetCount(ItemID::Diamond) >= diamondCost;
}

void TimeWrapPower::Refresh() {
  if (priceLbl) priceLbl->text = std::to_string(diamondCost);
  const BigInteger perSecond = ChipManager::main ? ChipManager::main->timeWarpPowerPerSec : BigInteger();
  // Hours to seconds: 50 per second for 2 hours offers 360000.
  power = perSecond * timeWarpHour * 3600;
  if (rewardCountLbl) rewardCountLbl->text = "+" + BInterger::FormattedValue(power, 3);
  ShowAffordable();
}

void TimeWrapPower::Buy() {
  CurrentUser* user = CurrentUser::main.get();
  // Checked again here, since the button's state is only as fresh as the last counter refresh.
  if (!user || user->GetCount(ItemID::Diamond) < diamondCost) return;
  const Ledger::Account account("time warps");
  (*user)[ItemID::Diamond] -= diamondCost;
  // The power is credited and saved before the icon flies, so the purchase doesn't depend on the
  // animation finishing.
  user->power(user->power() + power);
  user->Save();

  MyGameAssistant* assistant = MyGameAssistant::main;
  const engine::Vec3 from = buyBtn ? buyBtn->transform().position() : engine::Vec3{};
  const engine::Vec3 to = assistant && assistant->powerLbl ? assistant->powerLbl->position() : engine::Vec3{};
  MyGameAssistant::SpawnCollectionItem(ItemID::Power, from, to, nullptr, kFlightSeconds,
                                       rewardCountLbl ? rewardCountLbl->text : std::string(),
                                       [] { ItemCounter::RefreshAll(); });
}

}  // namespace chipmerge

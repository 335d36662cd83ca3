/*
 * Keeps one pending reward in class statics, opens the page that offers it and credits it to the
 * player. SetReward has to store the offer before it shows the page, because the labels and the
 * icon are filled from those statics when the popup is enabled. The base class decides whether the
 * plain or the multiplied amount is due and calls Pay with it; Pay credits the profile, sends the
 * icon flying to its counter and goes back to the previous page.
 */
#include "rewards/RewardMultiplyer.h"

#include <cstdint>

#include "board/ItemCounter.h"
#include "core/BInterger.h"
#include "core/CurrentUser.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "shell/MyGameAssistant.h"
#include "ui/UIAssistant.h"
#include "core/Ledger.h"

namespace chipmerge {

void RewardMultiplyer::SetReward(ItemID rewardItem, const BigInteger& rewardCount, int multiply) {
  RewardItem = rewardItem;
  RewardCount = rewardCount;
  Multiply = multiply;
  // Holds only what comes on top of the plain reward: 20 diamonds with a multiplier of 2 give an
  // extra of 20, so the advertisement pays 20 + 20 = 40. A multiplier of 1 gives 0, and the base
  // then hides the offer.
  AddRewardCount = rewardCount * (multiply - 1);
  if (UIAssistant::main)
    UIAssistant::main->ShowPage(kPage);
  else
    engine::Log::Error("RewardMultiplyer: there is no page manager to show the reward with");
}

void RewardMultiplyer::OnEnable() {
  RewardPopup::OnEnable();
  if (rewardIcon && MyGameAssistant::main) rewardIcon->sprite = MyGameAssistant::main->GetItemSprite(RewardItem);
}

void RewardMultiplyer::AfterAdvertisement() {
  RewardPopup::AfterAdvertisement();
  if (closeBtn) closeBtn->gameObject().SetActive(true);
}

void RewardMultiplyer::Pay(const BigInteger& amount) {
  const Ledger::Account account("missions, doubled");  // the popup pays the missions' doubled rewards
  MyGameAssistant* assistant = MyGameAssistant::main;
  engine::Transform* to = nullptr;
  // Only diamonds, spins and power are paid: the callers pass diamonds.
  switch (RewardItem) {
    case ItemID::Diamond:
    case ItemID::Spin:
      // These two counts are added as ints, so an amount that does not fit one is replaced by
      // INT32_MAX; power below stays a BigInteger.
      if (CurrentUser::main) (*CurrentUser::main)[RewardItem] += amount.FitsInt() ? amount.ToInt() : INT32_MAX;
      if (assistant) to = assistant->diamondLbl;
      break;
    case ItemID::Power:
      if (CurrentUser::main) CurrentUser::main->power(CurrentUser::main->power() + amount);
      if (assistant) to = assistant->powerLbl;
      break;
    default:
      engine::Log::Warning("RewardMultiplyer: this popup pays diamonds, spins or power only");
      break;
  }
  const engine::Vec3 from = rewardIcon ? rewardIcon->transform().position() : transform().position();
  // The profile is already credited here, so the flight is only for show. The counters are
  // refreshed from its callback, or at once when there is no label to fly to.
  if (to)
    MyGameAssistant::SpawnCollectionItem(RewardItem, from, to->position(), nullptr, kFlightSeconds,
                                         BInterger::FormattedValue(amount, 3), [] { ItemCounter::RefreshAll(); });
  else
    ItemCounter::RefreshAll();
  if (UIAssistant::main) UIAssistant::main->ShowPreviousPage();
}

}  // namespace chipmerge

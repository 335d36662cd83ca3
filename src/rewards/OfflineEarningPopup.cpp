/*
 * Takes one pending offer from SetReward to payment through static fields, so whoever makes the
 * offer needs no popup instance. SetReward fills the fields and asks for the page, OnEnable puts
 * the optional message on its label, and Pay credits the chosen amount and returns to the field
 * page.
 */
#include "rewards/OfflineEarningPopup.h"

#include <utility>

#include "board/ItemCounter.h"
#include "core/BInterger.h"
#include "core/CurrentUser.h"
#include "engine/core/Log.h"
#include "engine/render/Label.h"
#include "shell/MyGameAssistant.h"
#include "ui/UIAssistant.h"
#include "core/Ledger.h"

namespace chipmerge {

void OfflineEarningPopup::SetReward(const BigInteger& rewardCount, int multiply, std::optional<std::string> msg) {
  RewardCount = rewardCount;
  Multiply = multiply;
  // The extra is what the multiplier adds on top of the plain amount: 500 with multiply 3 gives
  // 1000, together 1500.
  AddRewardCount = rewardCount * (multiply - 1);
  Msg = std::move(msg);
  // Shown only after the fields are filled, because OnEnable reads Msg. Without a page manager the
  // offer stays stored and unpaid.
  if (UIAssistant::main)
    UIAssistant::main->ShowPage(kPage);
  else
    engine::Log::Error("OfflineEarningPopup: there is no page manager to show the offer with");
}

void OfflineEarningPopup::OnEnable() {
  RewardPopup::OnEnable();
  if (messageLbl) {
    messageLbl->gameObject().SetActive(Msg.has_value());
    if (Msg) messageLbl->text = *Msg;
  }
}

// Only the message is cleared; the amounts stay until the next SetReward.
void OfflineEarningPopup::OnDisable() { Msg.reset(); }

void OfflineEarningPopup::Pay(const BigInteger& amount) {
  if (MyGameAssistant* assistant = MyGameAssistant::main; assistant && assistant->powerLbl) {
    const engine::Vec3 from = effectParent ? effectParent->position() : transform().position();
    MyGameAssistant::SpawnCollectionItem(ItemID::Power, from, assistant->powerLbl->position(), nullptr, kFlightSeconds,
                                         BInterger::FormattedValue(amount, 3), [] {});
  }
  if (CurrentUser::main) {
    const Ledger::Account account("offline earnings");
    CurrentUser::main->power(CurrentUser::main->power() + amount);
    OnCollect.Invoke();
    CurrentUser::main->Save();
  }
  ItemCounter::RefreshAll();
  if (UIAssistant::main) UIAssistant::main->ShowPage(UIAssistant::kFieldPage);
}

}  // namespace chipmerge

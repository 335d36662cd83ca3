#include "rewards/RewardMultiplyer.h"

#include <cstdint>

#include "board/ItemCounter.h"
#include "core/BInterger.h"
#include "core/CurrentUser.h"
#include "core/MyGameAssistant.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "services/MyAdvertising.h"
#include "services/RewardedAdBtn.h"
#include "ui/CPanel.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

void RewardMultiplyer::SetReward(ItemID rewardItem, const BigInteger& rewardCount, int multiply) {
  RewardItem = rewardItem;
  RewardCount = rewardCount;
  Multiply = multiply;
  AddRewardCount = rewardCount * (multiply - 1);
  if (UIAssistant::main)
    UIAssistant::main->ShowPage(kPage);
  else
    engine::Log::Error("RewardMultiplyer: there is no page manager to show the reward with");
}

void RewardMultiplyer::Start() {
  if (closeBtn) closeBtn->onClick.Subscribe([this] { CloseWindow(); });
  if (justOkBtn) justOkBtn->onClick.Subscribe([this] { CloseWindow(); });
  if (showAdsButton) showAdsButton->onClick.Subscribe([this] { ShowAds(); });
}

void RewardMultiplyer::OnEnable() {
  paid_ = false;
  if (multiplyLbl) multiplyLbl->text = "X " + std::to_string(Multiply);
  if (rewardCount) rewardCount->text = BInterger::FormattedValue(RewardCount, 3);
  if (addRewardCountLbl) addRewardCountLbl->text = "+" + BInterger::FormattedValue(AddRewardCount, 3);
  if (rewardIcon && MyGameAssistant::main) rewardIcon->sprite = MyGameAssistant::main->GetItemSprite(RewardItem);
  if (showAdsBtn) showAdsBtn->gameObject().SetActive(Multiply != 1);
}

void RewardMultiplyer::ShowAds() {
  if (CPanel::uiAnimation > 0 || paid_ || !MyAdvertising::main) return;
  if (MyAdvertising::main->CountOfReadyAds(AdType::Rewarded) <= 0) return;
  MyAdvertising::main->ShowRewardedAds([ref = engine::Ref<RewardMultiplyer>(this)](bool watched) {
    if (!watched || !ref) return;
    RewardMultiplyer& popup = *ref;
    popup.Pay(RewardCount + AddRewardCount);
    if (popup.showAdsBtn) popup.showAdsBtn->gameObject().SetActive(false);
    if (popup.justOkBtn) popup.justOkBtn->gameObject().SetActive(true);
    if (popup.closeBtn) popup.closeBtn->gameObject().SetActive(true);
  });
}

void RewardMultiplyer::CloseWindow() {
  if (CPanel::uiAnimation > 0 || paid_) return;
  Pay(RewardCount);
}

void RewardMultiplyer::Pay(const BigInteger& amount) {
  paid_ = true;
  MyGameAssistant* assistant = MyGameAssistant::main;
  engine::Transform* to = nullptr;
  // Only diamonds, spins and power are paid: the callers pass diamonds.
  switch (RewardItem) {
    case ItemID::Diamond:
    case ItemID::Spin:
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
  if (to)
    MyGameAssistant::SpawnCollectionItem(RewardItem, from, to->position(), nullptr, kFlightSeconds,
                                         BInterger::FormattedValue(amount, 3), [] { ItemCounter::RefreshAll(); });
  else
    ItemCounter::RefreshAll();
  if (UIAssistant::main) UIAssistant::main->ShowPreviousPage();
}

}  // namespace chipmerge

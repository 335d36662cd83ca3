#include "rewards/OfflineEarningPopup.h"

#include <utility>

#include "board/ItemCounter.h"
#include "core/BInterger.h"
#include "core/CurrentUser.h"
#include "core/MyGameAssistant.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "services/MyAdvertising.h"
#include "services/RewardedAdBtn.h"
#include "ui/CPanel.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

void OfflineEarningPopup::SetReward(const BigInteger& rewardCount, int multiply, std::optional<std::string> msg) {
  RewardCount = rewardCount;
  Multiply = multiply;
  AddRewardCount = rewardCount * (multiply - 1);
  Msg = std::move(msg);
  if (UIAssistant::main)
    UIAssistant::main->ShowPage(kPage);
  else
    engine::Log::Error("OfflineEarningPopup: there is no page manager to show the offer with");
}

void OfflineEarningPopup::Start() {
  if (closeBtn) closeBtn->onClick.Subscribe([this] { CloseWindow(); });
  if (justOkBtn) justOkBtn->onClick.Subscribe([this] { CloseWindow(); });
  if (showAdsButton) showAdsButton->onClick.Subscribe([this] { ShowAds(); });
}

void OfflineEarningPopup::OnEnable() {
  paid_ = false;
  if (multiplyLbl) multiplyLbl->text = "X " + std::to_string(Multiply);
  if (rewardCount) rewardCount->text = BInterger::FormattedValue(RewardCount, 3);
  if (addRewardCountLbl) addRewardCountLbl->text = "+" + BInterger::FormattedValue(AddRewardCount, 3);
  if (messageLbl) {
    messageLbl->gameObject().SetActive(Msg.has_value());
    if (Msg) messageLbl->text = *Msg;
  }
  if (showAdsBtn) showAdsBtn->gameObject().SetActive(Multiply != 1);
}

void OfflineEarningPopup::OnDisable() { Msg.reset(); }

void OfflineEarningPopup::ShowAds() {
  if (CPanel::uiAnimation > 0 || paid_ || !MyAdvertising::main) return;
  if (MyAdvertising::main->CountOfReadyAds(AdType::Rewarded) <= 0) return;
  MyAdvertising::main->ShowRewardedAds([ref = engine::Ref<OfflineEarningPopup>(this)](bool watched) {
    if (!watched || !ref) return;  // the offer stays; the plain reward can still be taken
    OfflineEarningPopup& popup = *ref;
    popup.Pay(RewardCount + AddRewardCount);
    if (popup.showAdsBtn) popup.showAdsBtn->gameObject().SetActive(false);
    if (popup.justOkBtn) popup.justOkBtn->gameObject().SetActive(true);
  });
}

void OfflineEarningPopup::CloseWindow() {
  if (CPanel::uiAnimation > 0 || paid_) return;
  Pay(RewardCount);
}

void OfflineEarningPopup::Pay(const BigInteger& amount) {
  paid_ = true;
  if (MyGameAssistant* assistant = MyGameAssistant::main; assistant && assistant->powerLbl) {
    const engine::Vec3 from = effectParent ? effectParent->position() : transform().position();
    MyGameAssistant::SpawnCollectionItem(ItemID::Power, from, assistant->powerLbl->position(), nullptr, kFlightSeconds,
                                         BInterger::FormattedValue(amount, 3), [] {});
  }
  if (CurrentUser::main) {
    CurrentUser::main->power(CurrentUser::main->power() + amount);
    CurrentUser::main->Save();
  }
  ItemCounter::RefreshAll();
  if (UIAssistant::main) UIAssistant::main->ShowPage(UIAssistant::kFieldPage);
}

}  // namespace chipmerge

/*
 * Runs a reward offer from showing to payment. OnEnable wires the buttons and fills the labels
 * through the virtual Reward, Extra and Multiplier. The plain collect and the watched
 * advertisement both end in PayOnce, which lets the first of them through to the derived class's
 * Pay.
 */
#include "rewards/RewardPopup.h"

#include <string>

#include "core/BInterger.h"
#include "engine/core/Ref.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "services/MyAdvertising.h"
#include "services/RewardedAdBtn.h"
#include "ui/CPanel.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {

void RewardPopup::OnEnable() {
  if (closeBtn) Listen(closeBtn->onClick, [this] { CloseWindow(); });
  if (justOkBtn) Listen(justOkBtn->onClick, [this] { CloseWindow(); });
  if (showAdsButton) Listen(showAdsButton->onClick, [this] { ShowAds(); });
  // Each showing starts unpaid; without this reset a popup shown a second time would pay nothing.
  paid_ = false;
  if (multiplyLbl) multiplyLbl->text = Phrase("Text/Multiplier", Multiplier());
  if (rewardCount) rewardCount->text = BInterger::FormattedValue(Reward(), 3);
  if (addRewardCountLbl) addRewardCountLbl->text = "+" + BInterger::FormattedValue(Extra(), 3);
  if (showAdsBtn) showAdsBtn->gameObject().SetActive(Multiplier() != 1);
}

void RewardPopup::ShowAds() {
  if (CPanel::uiAnimation > 0 || paid_ || !MyAdvertising::main) return;
  if (MyAdvertising::main->CountOfReadyAds(AdType::Rewarded) <= 0) return;
  // The result arrives later, when the popup may be gone, so it is held through a Ref that is
  // tested before use.
  MyAdvertising::main->ShowRewardedAds([ref = engine::Ref<RewardPopup>(this)](bool watched) {
    if (!watched || !ref) return;  // the offer stays; the plain reward can still be taken
    ref->PayOnce(ref->Reward() + ref->Extra());
    ref->AfterAdvertisement();
  });
}

void RewardPopup::CloseWindow() {
  if (CPanel::uiAnimation > 0) return;
  PayOnce(Reward());
}

void RewardPopup::AfterAdvertisement() {
  if (showAdsBtn) showAdsBtn->gameObject().SetActive(false);
  if (justOkBtn) justOkBtn->gameObject().SetActive(true);
}

void RewardPopup::PayOnce(const BigInteger& amount) {
  if (paid_) return;
  // Set before Pay, so that anything Pay sets off that leads back here finds the reward already
  // paid.
  paid_ = true;
  Pay(amount);
}

}  // namespace chipmerge

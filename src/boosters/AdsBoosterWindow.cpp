/*
 * Shows one booster's level as a gauge and starts the booster after a watched advertisement. The
 * base class holds the whole flow and asks its subclass for the running state, the points, the
 * level and the change notification. Opening the window subscribes to that notification, and each
 * change redraws the button and the gauge until the window is disabled.
 */
#include "boosters/AdsBoosterWindow.h"

#include "boosters/AdsBooster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "services/MyAdvertising.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

void AdsBoosterWindow::Start() {
  if (showAdBtn) click_ = engine::Subscription(showAdBtn->onClick, [this] { ShowAd(); });
}

void AdsBoosterWindow::OnEnable() {
  sBuster = AdsBooster::main;
  // Changed and the other overrides belong to a booster, so without one the window neither
  // subscribes nor draws.
  if (!sBuster) return;
  change_ = engine::Subscription(Changed(), [this] { UpdateButton(); });
  if (slider) slider->SetValueWithoutNotify(0);
  UpdateButton();
  SetGasMachine();
}

void AdsBoosterWindow::OnDisable() {
  change_.Reset();
  // Ends the gauge's tween with the window, so that it does not go on moving a hidden slider.
  gauge_.Kill();
}

void AdsBoosterWindow::UpdateButton() {
  if (showAdBtn && sBuster) showAdBtn->interactable = !Running();
  SetGasMachine();
}

void AdsBoosterWindow::SetGasMachine() {
  if (!sBuster) return;
  level = Level();
  maxLevel = level >= sBuster->MaxLevel();
  if (!maxLevel) {
    // Levels count from 1 and the list from 0, so the cost of leaving level 2 is at index 1. With
    // 5 points in all, 2 of its 4 are held and the gauge fills to 0.5.
    const int needed = sBuster->upPointPerLevel[static_cast<size_t>(level - 1)];
    const int have = sBuster->RemainUpPoint(UpPoint());
    upPoints = have;
    upPointsNeeded = needed;
    if (slider) {
      // A cost of zero shows a full gauge and avoids a division by zero.
      const float target = needed > 0 ? static_cast<float>(have) / static_cast<float>(needed) : 1.f;
      gauge_.Kill();
      engine::Slider* gauge = slider;
      gauge_ = engine::Tweens::Float(0, target, kGaugeSeconds, [gauge](float v) { gauge->SetValueWithoutNotify(v); });
      gauge_.SetTarget(slider->gameObject());
    }
  } else {
    gauge_.Kill();
    if (slider) slider->SetValueWithoutNotify(1);
  }
  refreshed.Invoke();
}

void AdsBoosterWindow::ShowAd() {
  MyAdvertising* ads = MyAdvertising::main;
  // Running reads sBuster, so the null test has to stand before it.
  if (!ads || !sBuster || Running() || ads->CountOfReadyAds(AdType::Rewarded) <= 0) return;
  // The advertisement ends at some later time, when the window may be gone; the reference is
  // tested before use.
  engine::Ref<AdsBoosterWindow> self(this);
  ads->ShowRewardedAds([self](bool watched) {
    if (!watched || !self) return;
    self->StartBooster();
    if (UIAssistant::main) UIAssistant::main->ShowPage(UIAssistant::kFieldPage);
  });
}

bool SpeedBoosterWindow::Running() const { return sBuster->isSpeedBooster(); }
int SpeedBoosterWindow::UpPoint() const { return sBuster->speedBusterUpPoint(); }
int SpeedBoosterWindow::Level() const { return sBuster->speedBusterLevel(); }
void SpeedBoosterWindow::StartBooster() { sBuster->SetSpeedBuster(); }
engine::Notification<>& SpeedBoosterWindow::Changed() const { return AdsBooster::OnChangeSpeedBooster; }

bool MoneyBoosterWindow::Running() const { return sBuster->isMoneyBooster(); }
int MoneyBoosterWindow::UpPoint() const { return sBuster->moneyBusterUpPoint(); }
int MoneyBoosterWindow::Level() const { return sBuster->moneyBusterLevel(); }
void MoneyBoosterWindow::StartBooster() { sBuster->SetMoneyBuster(); }
engine::Notification<>& MoneyBoosterWindow::Changed() const { return AdsBooster::OnChangeMoneyBooster; }

}  // namespace chipmerge

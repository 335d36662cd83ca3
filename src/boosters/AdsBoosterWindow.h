#pragma once
// The window of one advertisement booster: its level as a gauge of up points and the button that
// starts it after a watched advertisement (usable while it does not run). The level and the up
// points, and what a run gives (the phrase BusterEffectLocalization), are the page's live labels.
// SpeedBoosterWindow and MoneyBoosterWindow differ only in their booster.
#include <string>

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"

namespace engine {
class Button;
class Label;
class Slider;
}  // namespace engine

namespace chipmerge {

class AdsBooster;

class AdsBoosterWindow : public engine::Component {
 public:
  static constexpr float kGaugeSeconds = 2;

  engine::Label* curUpPointLbl = nullptr;
  engine::Label* curLevelLbl = nullptr;
  engine::Button* showAdBtn = nullptr;
  AdsBooster* sBuster = nullptr;
  engine::Slider* slider = nullptr;
  std::string BusterEffectLocalization;
  // What the gauge shows: the level, and the up points towards the next (none at the last level).
  int level = 1;
  int upPoints = 0;
  int upPointsNeeded = 0;
  bool maxLevel = false;
  engine::Notification<> refreshed;  // the gauge's values changed: the page's live labels follow

  void SetGasMachine();
  // The button: an advertisement, and the booster when it was watched.
  void ShowAd();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual bool Running() const = 0;
  virtual int UpPoint() const = 0;
  virtual int Level() const = 0;
  virtual void StartBooster() = 0;
  virtual engine::Notification<>& Changed() const = 0;

 private:
  void UpdateButton();
  engine::Subscription change_;
  engine::Subscription click_;
  engine::TweenHandle gauge_;
};

class SpeedBoosterWindow : public AdsBoosterWindow {
 public:
  SpeedBoosterWindow() { BusterEffectLocalization = "Free Booster/Speed/effect"; }

 protected:
  bool Running() const override;
  int UpPoint() const override;
  int Level() const override;
  void StartBooster() override;
  engine::Notification<>& Changed() const override;
};

class MoneyBoosterWindow : public AdsBoosterWindow {
 public:
  MoneyBoosterWindow() { BusterEffectLocalization = "Free Booster/Power/effect"; }

 protected:
  bool Running() const override;
  int UpPoint() const override;
  int Level() const override;
  void StartBooster() override;
  engine::Notification<>& Changed() const override;
};

}  // namespace chipmerge

#pragma once
// What the reward popups share: an offer of RewardCount (shown with "+" the extra and "X" the
// multiplier), a rewarded advertisement that pays RewardCount + AddRewardCount, and the plain
// collect (close or OK) that pays RewardCount. A reward is paid once per showing, and no button acts
// while a page clip runs. Each popup says where its offer lives and how it pays.
#include "core/BigInteger.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace chipmerge {

class RewardedAdBtn;

class RewardPopup : public engine::Component {
 public:
  static constexpr float kFlightSeconds = 0.5f;

  RewardedAdBtn* showAdsBtn = nullptr;
  engine::Button* showAdsButton = nullptr;  // the advertisement offer's own button
  engine::Button* justOkBtn = nullptr;
  engine::Button* closeBtn = nullptr;
  engine::Label* rewardCount = nullptr;
  engine::Label* addRewardCountLbl = nullptr;
  engine::Label* multiplyLbl = nullptr;

  // Takes the plain reward and closes (the close and OK buttons).
  void CloseWindow();
  // Shows an advertisement and, once watched, pays the multiplied reward.
  void ShowAds();

 protected:
  // The pending offer, kept by each popup in its own statics.
  virtual const BigInteger& Reward() const = 0;
  virtual const BigInteger& Extra() const = 0;
  virtual int Multiplier() const = 0;
  // Pays `amount` and leaves the page.
  virtual void Pay(const BigInteger& amount) = 0;
  // The buttons left once the advertisement paid.
  virtual void AfterAdvertisement();

  void OnEnable() override;

 private:
  void PayOnce(const BigInteger& amount);
  bool paid_ = false;
};

}  // namespace chipmerge

#pragma once
// The popup that pays what the board earned while the player was away. A rewarded advertisement
// multiplies the payment; closing or OK takes the plain amount.
//
//   OfflineEarningPopup::SetReward(amount, 2, Phrase("OfflineEarn/Msg", timeText, hours));
#include <optional>
#include <string>

#include "core/BigInteger.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Label;
class Transform;
}  // namespace engine

namespace chipmerge {

class RewardedAdBtn;

class OfflineEarningPopup : public engine::Component {
 public:
  static constexpr const char* kPage = "OfflineEarningPopup";
  static constexpr float kFlightSeconds = 0.5f;

  // The pending offer, from SetReward to the page.
  static inline BigInteger RewardCount;
  static inline BigInteger AddRewardCount;
  static inline int Multiply = 1;
  static inline std::optional<std::string> Msg;

  engine::Transform* effectParent = nullptr;  // where the paid power's flying icon starts
  RewardedAdBtn* showAdsBtn = nullptr;
  engine::Button* showAdsButton = nullptr;    // the advertisement offer's own button
  engine::Button* justOkBtn = nullptr;
  engine::Button* closeBtn = nullptr;
  engine::Label* rewardCount = nullptr;
  engine::Label* addRewardCountLbl = nullptr;
  engine::Label* multiplyLbl = nullptr;
  engine::Label* messageLbl = nullptr;

  // Stores the offer and shows the page.
  static void SetReward(const BigInteger& rewardCount, int multiply, std::optional<std::string> msg);

  // Takes the plain reward and closes (the close and OK buttons).
  void CloseWindow();
  // Shows an advertisement and, once watched, pays the multiplied reward.
  void ShowAds();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Pay(const BigInteger& amount);
  bool paid_ = false;  // this showing's reward was paid: a second press pays nothing
};

}  // namespace chipmerge

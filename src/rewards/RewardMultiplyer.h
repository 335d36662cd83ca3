#pragma once
// A reward popup for any item: the plain reward, or a multiple of it after a rewarded
// advertisement. Missions use it to offer doubled diamonds.
//
//   RewardMultiplyer::SetReward(ItemID::Diamond, BigInteger(20), 2);
#include "core/BigInteger.h"
#include "core/ItemID.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace chipmerge {

class RewardedAdBtn;

class RewardMultiplyer : public engine::Component {
 public:
  static constexpr const char* kPage = "RewardMultiplyer";
  static constexpr float kFlightSeconds = 0.5f;

  static inline ItemID RewardItem = ItemID::Diamond;
  static inline BigInteger RewardCount;
  static inline BigInteger AddRewardCount;
  static inline int Multiply = 1;

  RewardedAdBtn* showAdsBtn = nullptr;
  engine::Button* showAdsButton = nullptr;  // the advertisement offer's own button
  engine::Image* rewardIcon = nullptr;
  engine::Button* justOkBtn = nullptr;
  engine::Button* closeBtn = nullptr;
  engine::Label* rewardCount = nullptr;
  engine::Label* addRewardCountLbl = nullptr;
  engine::Label* multiplyLbl = nullptr;

  static void SetReward(ItemID rewardItem, const BigInteger& rewardCount, int multiply);

  void CloseWindow();
  void ShowAds();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void Pay(const BigInteger& amount);
  bool paid_ = false;
};

}  // namespace chipmerge

#pragma once
// A reward popup for any item: the plain reward, or a multiple of it after a rewarded
// advertisement. Missions use it to offer doubled diamonds.
//
//   RewardMultiplyer::SetReward(ItemID::Diamond, BigInteger(20), 2);
#include "core/ItemID.h"
#include "rewards/RewardPopup.h"

namespace engine {
class Image;
}

namespace chipmerge {

class RewardMultiplyer : public RewardPopup {
 public:
  static constexpr const char* kPage = "RewardMultiplyer";

  static inline ItemID RewardItem = ItemID::Diamond;
  static inline BigInteger RewardCount;
  static inline BigInteger AddRewardCount;
  static inline int Multiply = 1;

  engine::Image* rewardIcon = nullptr;

  static void SetReward(ItemID rewardItem, const BigInteger& rewardCount, int multiply);

 protected:
  const BigInteger& Reward() const override { return RewardCount; }
  const BigInteger& Extra() const override { return AddRewardCount; }
  int Multiplier() const override { return Multiply; }
  void Pay(const BigInteger& amount) override;
  void AfterAdvertisement() override;
  void OnEnable() override;
};

}  // namespace chipmerge

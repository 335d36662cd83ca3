#pragma once
// The popup that pays what the board earned while the player was away. A rewarded advertisement
// multiplies the payment; closing or OK takes the plain amount.
//
//   OfflineEarningPopup::SetReward(amount, 2, Phrase("OfflineEarn/Msg", timeText, hours));
#include <optional>
#include <string>

#include "engine/core/Notification.h"
#include "rewards/RewardPopup.h"

namespace engine {
class Transform;
}

namespace chipmerge {

class OfflineEarningPopup : public RewardPopup {
 public:
  static constexpr const char* kPage = "OfflineEarningPopup";

  // The pending offer, from SetReward to the page.
  static inline BigInteger RewardCount;
  static inline BigInteger AddRewardCount;
  static inline int Multiply = 1;
  static inline std::optional<std::string> Msg;
  // Raised when the offer is paid, before the profile is saved: whoever keeps the offer for a
  // later start (the profile's lifecycle, above the rewards) forgets it here.
  static inline engine::Notification<> OnCollect;

  engine::Transform* effectParent = nullptr;  // where the paid power's flying icon starts
  engine::Label* messageLbl = nullptr;

  // Stores the offer and shows the page.
  static void SetReward(const BigInteger& rewardCount, int multiply, std::optional<std::string> msg);

 protected:
  const BigInteger& Reward() const override { return RewardCount; }
  const BigInteger& Extra() const override { return AddRewardCount; }
  int Multiplier() const override { return Multiply; }
  void Pay(const BigInteger& amount) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace chipmerge

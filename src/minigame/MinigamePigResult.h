#pragma once
// The result page of a minigame: the pigs rescued times the board's boosted income per second
// times the level's seconds. Set up each time the page shows; its close button pays the reward
// once (the power flies to the balance) and goes back to the minigame.
#include <functional>

#include "core/BigInteger.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace chipmerge {

class MinigamePigResult : public engine::Component {
 public:
  static constexpr const char* kPage = "MiniPigResult";
  static constexpr float kFlightSeconds = 2;

  static inline int RescueCount = 0;

  const engine::Template* collectionEffect = nullptr;
  engine::Label* rescueCountLbl = nullptr;
  engine::Label* totalPowerPerSecLbl = nullptr;
  engine::Label* diffLbl = nullptr;
  engine::Label* resultLbl = nullptr;
  engine::Button* closeBtn = nullptr;
  std::function<void()> onRoundWon;  // a round that rescued a pig is paid (the achievements count it)
  BigInteger timeWarpPerSec;
  BigInteger reward;

  // Keeps the count and opens the page.
  static void SetData(int rescueCount);
  // The payout of `rescued` pigs: rescued x perSecond x seconds.
  static BigInteger Reward(int rescued, const BigInteger& perSecond, int seconds);

  void Close();
  bool IsPaid() const { return paid_; }

 protected:
  void OnEnable() override;

 private:
  bool paid_ = false;
};

}  // namespace chipmerge

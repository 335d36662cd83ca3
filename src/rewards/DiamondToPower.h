#pragma once
// The diamonds-to-power offer: diamonds for a number of hours of base income (no booster counted).
// While it shows, every counter refresh works the amount out again and enables the buy button only
// when the diamonds cover the cost.
#include "core/BigInteger.h"
#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace chipmerge {

class DiamondToPower : public engine::Component {
 public:
  // --- scene ---
  int diamondCostCount = 20;
  int hour = 2;
  engine::Label* titleLbl = nullptr;
  engine::Label* msgLbl = nullptr;
  engine::Label* powerLbl = nullptr;
  engine::Label* costLbl = nullptr;
  engine::Button* buyBtn = nullptr;

  BigInteger rewardPower;  // the offered power

  // The amount from the board's base income, and whether the diamonds cover the cost.
  void Refresh();
  // Pays the offer when the diamonds cover it; otherwise nothing happens.
  void Buy();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void ShowTexts();
};

}  // namespace chipmerge

#pragma once
// The time warp offer: diamonds for a number of hours of boosted income (every money booster
// counted) at once. The amount is worked out when the offer shows and stays fixed while it is open.
#include "core/BigInteger.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace chipmerge {

class TimeWrapPower : public engine::Component {
 public:
  static constexpr float kFlightSeconds = 0.5f;

  // --- scene ---
  engine::Label* priceLbl = nullptr;
  engine::Button* buyBtn = nullptr;
  int diamondCost = 30;
  int timeWarpHour = 1;
  engine::Label* rewardCountLbl = nullptr;

  BigInteger power;  // the offered power

  // Works the offer out from the board's boosted income and shows it.
  void Refresh();
  // Pays the offer when the diamonds cover it; otherwise nothing happens.
  void Buy();

 protected:
  void OnEnable() override;

 private:
  // The button takes taps only while the diamonds cover the price, on every counter refresh.
  void ShowAffordable();
};

}  // namespace chipmerge

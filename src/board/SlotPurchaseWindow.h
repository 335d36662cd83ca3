#pragma once
// The page "SlotPurchaseWindow": shows the price of the lock that was tapped (SlotActiveBtn::curBtn)
// and buys it with the buy button. A purchase goes back to the page before; without enough
// diamonds nothing happens and the window stays.
#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace chipmerge {

class SlotPurchaseWindow : public engine::Component {
 public:
  engine::Button* buyBtn = nullptr;
  engine::Label* costLbl = nullptr;

  // The buy button's click.
  void OnBuy();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription buy_;
};

}  // namespace chipmerge

#pragma once
// The quick-buy button of the board's page: the chip one level below the advertisement's level,
// bought for power and placed at once (unboxed) on a random free slot. The button shows the chip
// and its price, and is clickable while the power covers the price (looked at every second, on
// every counter refresh and whenever a purchase level rises).
#include "board/ChipInfo.h"
#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Image;
class Label;
struct Template;
}  // namespace engine

namespace chipmerge {

class CurChipBuyBtn : public engine::Component {
 public:
  static constexpr double kPollSeconds = 1;
  // The burst on the button of a chip bought, here and in the chip store; set by the scene.
  static inline const engine::Template* purchaseEffect = nullptr;
  // Keeps a purchase: saves, refreshes every counter, sounds it and bursts on `button`.
  static void Purchased(const engine::Button* button);

  engine::Label* costLbl = nullptr;  // the price: a live label of the page, rebuilt on `refreshed`
  engine::Notification<> refreshed;  // the button shows the chip `ci`
  engine::Image* chipIcon = nullptr;
  engine::Button* buyBtn = nullptr;
  ChipInfo* ci = nullptr;  // the chip it sells; resolved by Refresh once the board has started

  void Refresh();
  void OnClick();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void UpdateInteractable();
  engine::Routine Poll();
};

}  // namespace chipmerge

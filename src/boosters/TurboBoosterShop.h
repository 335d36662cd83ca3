#pragma once
// The turbo's item panel. Normally it offers the next item: its level ("Lv." + index + 2), icon, the
// rates before and after ("50.0% → 75.0% ") and its price in diamonds, with a button that buys it
// (interactable while the diamonds cover the price); at the last item it shows the current one with
// "Max" for level and price and a disabled button. With isCurOnly it shows the current item
// ("Lv." + index + 1, its rate and price). It refreshes on every counter refresh while shown; its
// level, rates and price are the page's live labels, rebuilt on `refreshed`.
#include "engine/core/Engine.h"
#include "engine/core/Notification.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace chipmerge {

struct TurboItem;

class TurboBoosterShop : public engine::Component {
 public:
  bool isCurOnly = false;
  engine::Image* icon = nullptr;
  engine::Label* levelLbl = nullptr;
  engine::Label* costLbl = nullptr;
  engine::Label* effectLbl = nullptr;
  engine::Button* diamondPurchaseBtn = nullptr;
  const engine::Template* effect = nullptr;  // played on the button after a purchase (pool group UI2)
  engine::Notification<> refreshed;          // the panel has recomputed itself

  // The item the panel offers (the current one with isCurOnly) and its level; none after the last.
  const TurboItem* Offered() const;
  int OfferedLevel() const;
  void Refresh();
  void Buy();

 protected:
  void OnEnable() override;
};

}  // namespace chipmerge

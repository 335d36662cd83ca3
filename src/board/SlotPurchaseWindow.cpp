/*
 * Reads the current lock afresh on each showing and each click, and holds the button subscription
 * only while enabled.
 */
#include "board/SlotPurchaseWindow.h"

#include <string>

#include "board/SlotActiveBtn.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

// Every time the window shows: each lock may have its own price.
void SlotPurchaseWindow::OnEnable() {
  if (costLbl) {
    SlotActiveBtn* lock = SlotActiveBtn::curBtn.get();
    costLbl->text = lock ? std::to_string(lock->diamondCount) : std::string();
  }
  if (buyBtn) buy_ = engine::Subscription(buyBtn->onClick, [this] { OnBuy(); });
}

void SlotPurchaseWindow::OnDisable() { buy_.Reset(); }

void SlotPurchaseWindow::OnBuy() {
  SlotActiveBtn* lock = SlotActiveBtn::curBtn.get();
  // A refused purchase returns here, which keeps the page open; only a completed one leaves it.
  if (!lock || !lock->Purchase()) return;
  if (UIAssistant::main) UIAssistant::main->ShowPreviousPage();
}

}  // namespace chipmerge

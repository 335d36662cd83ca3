/*
 * Shows one building of the manager's list as a row and sells it. SetIndex binds the row to a
 * building; from then on Refresh redraws it whenever the counters refresh, and a change of the
 * power balance updates the button alone. Buy leaves the purchase itself to the building and the
 * effects to the window.
 */
#include "boosters/BuildBoostItem.h"

#include "board/ItemCounter.h"
#include "boosters/BuildingBoosterManager.h"
#include "boosters/BuildingBoosterWindow.h"
#include "core/CurrentUser.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "ui/CPanel.h"

namespace chipmerge {

// The look set up in the scene is kept here before Refresh overwrites it, since bought rows go
// back to this colour and unbought ones to this position.
void BuildBoostItem::Awake() {
  if (bg) initalBgColor = bg->color;
  if (infoTrans) initalinfoLocalTransPos = infoTrans->localPosition();
}

void BuildBoostItem::OnEnable() {
  if (buyBtn) Listen(buyBtn->onClick, [this] { Buy(); });
  Listen(ItemCounter::refresh, [this] { Refresh(); });
  // Income arrives without a refresh: the button follows the balance itself.
  Listen(CurrentUser::OnChangePower, [this](const BigInteger&) { UpdateInteractable(); });
  Refresh();
}

void BuildBoostItem::SetIndex(int value, BuildingBoosterWindow* owner) {
  index = value;
  window = owner;
  // A row is bound again to other buildings as the list scrolls; a blink left running would make
  // Refresh skip the background.
  blinkTween.Kill();
  BuildingBoosterManager* manager = BuildingBoosterManager::main;
  // bInfo points into the manager's vector, so that vector must not grow or shrink while rows are
  // bound. An index outside it leaves the row without a building.
  bInfo = manager && value >= 0 && value < static_cast<int>(manager->lBoostInfo.size())
              ? &manager->lBoostInfo[static_cast<size_t>(value)]
              : nullptr;
  if (bInfo && icon) icon->sprite = bInfo->icon;
  Refresh();
}

void BuildBoostItem::UpdateInteractable() {
  if (!buyBtn || !bInfo) return;
  CurrentUser* user = CurrentUser::main.get();
  buyBtn->interactable = !bInfo->isActive() && user && bInfo->cost <= user->power();
}

void BuildBoostItem::Refresh() {
  if (!bInfo) return;
  const bool bought = bInfo->isActive();
  if (icon) icon->color = bought ? engine::Color::White() : deActiveColor;
  // While a blink runs, the tween owns the background colour.
  if (bg && !blinkTween.IsActive()) bg->color = bought ? initalBgColor : deActiveColor;
  if (buyBtn) buyBtn->gameObject().SetActive(!bought);
  if (infoTrans) infoTrans->SetLocalPosition(bought ? engine::Vec3() : initalinfoLocalTransPos);
  UpdateInteractable();
  refreshed.Invoke();
}

void BuildBoostItem::Buy() {
  if (CPanel::uiAnimation > 0 || !bInfo) return;
  if (!bInfo->BuyItem()) return;
  // The blink has to end before Refresh, or the bought row would not get its full background
  // colour.
  blinkTween.Kill();
  Refresh();
  if (window) window->Upgrade(*this);
}

void BuildBoostItem::OnFocus(bool entered) {
  blinkTween.Kill();
  if (entered) {
    if (window) window->TriggeredItem(index);
    if (bg && bInfo && !bInfo->isActive()) {
      bg->color = initalBgColor;
      // Runs back and forth without end, one second each way, until the row leaves focus, is
      // bought or is bound to another building.
      blinkTween = engine::Tweens::Color(*bg, deActiveColor, kBlinkSeconds).SetLoops(-1, engine::LoopType::Yoyo);
    }
    return;
  }
  if (bg && bInfo) bg->color = bInfo->isActive() ? initalBgColor : deActiveColor;
}

}  // namespace chipmerge

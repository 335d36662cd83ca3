/*
 * Turns a catalogue index into a shop row and sells what the row shows. Binding, enabling and
 * counter refreshes all go through Recompute, which hides the buying controls, points `ci` at the
 * entry, caches `cost` and shows what fits the level. Buy then works from that cached state, so it
 * does nothing until a valid entry has been bound. Between refreshes a timer changes only whether
 * the price buttons are clickable.
 */
#include "board/ChipStoreItem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "board/CheckItemCount.h"
#include "board/ChipManager.h"
#include "board/ChipStore.h"
#include "board/ItemCounter.h"
#include "core/CurrentUser.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "services/MyAdvertising.h"
#include "services/RewardedAdBtn.h"
#include "ui/AudioAssistant.h"
#include "core/Ledger.h"

namespace chipmerge {

namespace {

template <class Part>
void Show(Part* part, bool visible) {
  if (part) part->gameObject().SetActive(visible);
}
void Show(engine::GameObject* object, bool visible) {
  if (object) object->SetActive(visible);
}


}  // namespace

void ChipStoreItem::Awake() {
  // Resolved here because OnEnable reads `btn` to attach the advertisement click; a null there is
  // skipped.
  if (adsBtn && !adsBtn->btn) adsBtn->btn = adsBtn->gameObject().GetComponent<engine::Button>();
}

void ChipStoreItem::OnEnable() {
  const std::pair<engine::Button*, BuyType> buttons[] = {
      {moneyPurchaseBtn, BuyType::Money},
      {diamondPurchaseBtn, BuyType::Diamond},
      {adsBtn ? adsBtn->btn.get() : nullptr, BuyType::Ads},
  };
  for (const auto& [button, buyType] : buttons) {
    const BuyType type = buyType;  // a structured binding cannot be captured everywhere yet
    if (button) Listen(button->onClick, [this, type] { Buy(type); });
  }
  Listen(ItemCounter::refresh, [this] { Refresh(); });
  Refresh();
  StartRoutine(FollowBalance());
}

engine::Routine ChipStoreItem::FollowBalance() {
  while (true) {
    co_await engine::WaitForSeconds(kPollSeconds);
    UpdateInteractable();
  }
}

void ChipStoreItem::UpdateInteractable() {
  // A row without a valid entry has no price to compare, so its buttons stay as they are.
  if (!ci) return;
  CurrentUser* user = CurrentUser::main.get();
  if (moneyPurchaseBtn) moneyPurchaseBtn->interactable = user && user->power() >= cost;
  if (diamondPurchaseBtn) diamondPurchaseBtn->interactable = user && user->GetCount(ItemID::Diamond) >= ci->diamondCost;
}

void ChipStoreItem::SetIndex(int value) {
  index = value;
  Refresh();
}

void ChipStoreItem::Refresh() {
  // The fields must be up to date before listeners of `refreshed` read them.
  Recompute();
  refreshed.Invoke();
}

// The first matching case wins, so the order of the tests matters. With highest 10, adsLevel 8 and
// enough entries, indices 0 to 5 sell for power, 6 for diamonds, 7 for an advertisement (though it
// would also match diamonds), 8 and 9 are locked with a level number, and 10 upwards show "?".
void ChipStoreItem::Recompute() {
  ChipManager* manager = ChipManager::main;
  const int n = manager ? static_cast<int>(manager->lChipInfos.size()) : 0;
  Show(lockedGo, false);
  Show(moneyPurchaseBtn, false);
  Show(diamondPurchaseBtn, false);
  Show(adsBtn, false);
  candAdsPurchase = false;
  if (index < 0 || index >= n) {
    ci = nullptr;
    if (manager) engine::Log::Error("ChipStoreItem: the catalogue has no entry " + std::to_string(index));
    return;
  }
  // Points into the manager's vector, so it holds only while that vector keeps its elements in
  // place; each Recompute takes it again.
  ci = &manager->lChipInfos[static_cast<size_t>(index)];
  const int i = index;
  const int highest = manager->lastLevel;
  const int adsLevel = manager->curLevelInfo.adsPurchaseLevel;

  if (icon) {
    icon->sprite = ci->icon;
    // Undoes the black tint a locked state may have left on the same row.
    icon->color = engine::Color::White();
  }
  cost = ci->GetCurLevelCost();
  UpdateInteractable();

  if (i == adsLevel - 1) {
    candAdsPurchase = true;
    Show(adsBtn, true);
    return;
  }
  if (i == 0 || (0 < i && i < highest - 4)) {
    Show(moneyPurchaseBtn, true);
    return;
  }
  // The lower bounds keep the diamond rows at indices 2 and 1 early on: with highest 3 the plain
  // differences would be 0 and -1.
  if (i == std::max(2, highest - 3) || i == std::max(1, highest - 4)) {
    Show(diamondPurchaseBtn, true);
    return;
  }
  if (i < 3) return;

  // Locked: the chip whose level opens the row for power, or the last one.
  if (unlockLevelIcon) unlockLevelIcon->sprite = manager->lChipInfos[static_cast<size_t>(std::min(i + 4, n - 1))].icon;
  Show(lockedGo, true);
  if ((i == highest - 2 || i == highest - 1) && i + 4 <= n - 1) {
    // Levels count from 1, so entry i + 4 is level i + 5: index 8 shows 13, the highest level at
    // which it starts selling for power.
    if (unLockLevel) unLockLevel->text = std::to_string(i + 5);
  } else if (i >= highest) {
    if (icon) icon->color = engine::Color::Black();
    if (unLockLevel) unLockLevel->text = "?";
  }
}

void ChipStoreItem::Buy(BuyType btype) {
  ChipManager* manager = ChipManager::main;
  CurrentUser* user = CurrentUser::main.get();
  if (!manager || !user || !ci) return;
  const Ledger::Account account("chip shop");
  const int i = index;
  switch (btype) {
    case BuyType::Ads: {
      MyAdvertising* ads = MyAdvertising::main;
      if (!ads || ads->CountOfReadyAds(AdType::Rewarded) <= 0) return;
      // The row may show another chip (or be gone) by the time the viewing ends: hold the index.
      ads->ShowRewardedAds([i](bool watched) {
        // Looked up again because the board may have gone during the viewing.
        ChipManager* board = ChipManager::main;
        if (!watched || !board || i >= static_cast<int>(board->lChipInfos.size())) return;
        board->PurchaseItem({i + 1});
        board->lChipInfos[static_cast<size_t>(i)].IncreseLevel();
        CurChipBuyBtn::Purchased(nullptr);  // the row may be gone by now
      });
      return;
    }
    case BuyType::Diamond:
      if (!manager->CheckEmptySlot(1) || !CheckItemCount::Check(ItemID::Diamond, ci->diamondCost, true)) return;
      manager->PurchaseItem({i + 1});
      CurChipBuyBtn::Purchased(diamondPurchaseBtn);
      return;
    case BuyType::Money:
      if (!manager->CheckEmptySlot(1) || !CheckItemCount::Check(ItemID::Power, cost, false)) return;
      // A true answer ends the purchase before any power is taken.
      if (ChipStore* store = ChipStore::main; store && store->CheckSuggestion(*ci)) return;
      user->power(user->power() - cost);
      manager->PurchaseItem({i + 1});
      ci->IncreseLevel();
      // Comes last because it saves: the balance and the level must already have changed.
      CurChipBuyBtn::Purchased(moneyPurchaseBtn);
      return;
  }
}

}  // namespace chipmerge

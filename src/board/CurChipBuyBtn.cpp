/*
 * Keeps `ci` on the chip to sell and charges for it only once it is on the board. Refresh resolves
 * the chip and announces it, while Poll retries until that succeeds and then tracks the balance.
 * Purchased is the shared ending for shop rows too, so callers must finish their changes before
 * calling it.
 */
#include "board/CurChipBuyBtn.h"

#include <algorithm>

#include "board/CheckItemCount.h"
#include "board/ChipManager.h"
#include "board/ItemCounter.h"
#include "core/CurrentUser.h"
#include "effects/PlayEffectAt.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "ui/AudioAssistant.h"
#include "core/Ledger.h"

namespace chipmerge {

void CurChipBuyBtn::Awake() {
  if (!buyBtn) buyBtn = GetComponent<engine::Button>();
}

void CurChipBuyBtn::OnEnable() {
  if (buyBtn) Listen(buyBtn->onClick, [this] { OnClick(); });
  Listen(ChipManager::OnIncreaseChipLevel, [this] { Refresh(); });
  Listen(ItemCounter::refresh, [this] { Refresh(); });
  Refresh();
  StartRoutine(Poll());
}

engine::Routine CurChipBuyBtn::Poll() {
  while (true) {
    co_await engine::WaitForSeconds(kPollSeconds);
    // Enabled before the board had started: pick the chip up as soon as it has.
    if (!ci) Refresh();
    UpdateInteractable();
  }
}

void CurChipBuyBtn::UpdateInteractable() {
  CurrentUser* user = CurrentUser::main.get();
  if (buyBtn && ci) buyBtn->interactable = user && user->power() >= ci->GetCurLevelCost();
}

void CurChipBuyBtn::Refresh() {
  ChipManager* manager = ChipManager::main;
  // Until the board has started `ci` stays unset and nothing is announced, which is why Poll tries
  // again.
  if (!manager || !manager->isStarted || manager->lChipInfos.empty()) return;
  const int last = static_cast<int>(manager->lChipInfos.size()) - 1;
  // Two less than the level, because the chip is one level lower and indices start at 0: level 8
  // gives index 6, and level 1 gives -1, clamped to 0.
  ci = &manager->lChipInfos[static_cast<size_t>(std::clamp(manager->curLevelInfo.adsPurchaseLevel - 2, 0, last))];
  const BigInteger price = ci->GetCurLevelCost();
  CurrentUser* user = CurrentUser::main.get();
  if (buyBtn) buyBtn->interactable = user && user->power() >= price;
  if (chipIcon) {
    const auto at = static_cast<size_t>(ci->index);
    chipIcon->sprite = at < manager->chipUISprite.size() ? manager->chipUISprite[at] : ci->icon;
  }
  refreshed.Invoke();
}

void CurChipBuyBtn::OnClick() {
  ChipManager* manager = ChipManager::main;
  CurrentUser* user = CurrentUser::main.get();
  if (!manager || !user || !ci) return;
  const BigInteger price = ci->GetCurLevelCost();
  if (!manager->CheckEmptySlot(1) || !CheckItemCount::Check(ItemID::Power, price, false)) return;
  // Placing can still fail after the checks, so payment waits for success.
  if (!manager->PurchaseItemNow(ci->index + 1)) return;
  const Ledger::Account account("quick buy");
  user->power(user->power() - price);  // the price of this purchase, before it rises
  ci->IncreseLevel();
  Purchased(buyBtn);
}

void CurChipBuyBtn::Purchased(const engine::Button* button) {
  if (CurrentUser* user = CurrentUser::main.get()) user->Save();
  ItemCounter::RefreshAll();
  AudioAssistant::Shot("Buy");
  // A null button skips only the burst; saving, refreshing and sound still happen.
  if (button) PlayEffectAt(MySpawnPool::ItemType::UI2, purchaseEffect, button->transform().position());
}

}  // namespace chipmerge

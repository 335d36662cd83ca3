/*
 * Turns one booster's state into what its panel shows and passes the buy click on to the purchase.
 * Refresh copies the rows, counts the chips and raises `refreshed` last, so the labels rebuilt on
 * it read finished values. The click is subscribed in Start, while the two refresh subscriptions
 * are made in OnEnable and dropped in OnDisable, so a hidden panel does not recompute with every
 * board change.
 */
#include "boosters/PermanentBoosterLevelUp.h"

#include "board/ChipManager.h"
#include "board/ItemCounter.h"
#include "board/Slot.h"
#include "core/CurrentUser.h"
#include "core/MySpawnPool.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "ui/AudioAssistant.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {

void PermanentBoosterLevelUp::Start() {
  if (buyBtn) click_ = engine::Subscription(buyBtn->onClick, [this] { Purchase(); });
}

void PermanentBoosterLevelUp::OnEnable() {
  refresh_ = engine::Subscription(ItemCounter::refresh, [this] { Refresh(); });
  // Chips drop and merge while the panel is open: its count follows the board.
  boardChange_ = engine::Subscription(Slot::Refresh, [this] { Refresh(); });
  Refresh();
}

void PermanentBoosterLevelUp::OnDisable() {
  refresh_.Reset();
  boardChange_.Reset();
}

void PermanentBoosterLevelUp::Refresh() {
  PermanentBooster* booster = PermanentBooster::main;
  if (!booster) return;
  const BoostLevelInfo* cur = booster->CurBoostLevelInfo(bType);
  const BoostLevelInfo* next = booster->NextBoostLevelInfo(bType);
  // Held as copies, so the panel keeps no pointer into the booster's tables between refreshes.
  curBoostLevelInfo = cur ? std::optional(*cur) : std::nullopt;
  nextbi = next ? std::optional(*next) : std::nullopt;

  const int costLevel = cur ? cur->costChipLevel : 0;
  const int price = cur ? cur->costChipCount : 0;
  if (costChipIcon) {
    const ChipManager* board = ChipManager::main;
    // Chip levels count from 1 and the list from 0, so level 4 takes the icon at index 3. Level 0,
    // which stands for no current row, and a level past the list clear the icon.
    const bool known = board && costLevel >= 1 && costLevel <= static_cast<int>(board->lChipInfos.size());
    costChipIcon->sprite = known ? board->lChipInfos[static_cast<size_t>(costLevel - 1)].icon : nullptr;
  }
  chipsOnBoard = PermanentBooster::CountOnBoard(costLevel);
  chipPrice = price;
  // This speaks of the chips alone and can be true at the last row, so the button and Purchase
  // also ask for a next row.
  canBuy = cur && chipsOnBoard >= price;
  if (buyBtn) buyBtn->interactable = canBuy && nextbi.has_value();
  if (levelUpLbl) levelUpLbl->text = Phrase(nextbi ? "Boost/LevelUp" : kMaxPhrase);
  refreshed.Invoke();
}

void PermanentBoosterLevelUp::Purchase() {
  // Recomputed first, so the decision rests on the board as it is at the click and not at the last
  // redraw.
  Refresh();
  if (!nextbi || !canBuy) return;
  PermanentBooster* booster = PermanentBooster::main;
  if (!booster || !booster->BuyLevelUp(bType)) return;
  if (effect && MySpawnPool::main && buyBtn) {
    engine::Transform& burst = MySpawnPool::main->GetItem(MySpawnPool::ItemType::UI2, *effect);
    burst.SetPosition(buyBtn->transform().position());
  }
  AudioAssistant::Shot(kUpgradeSound);
  if (CurrentUser::main) CurrentUser::main->Save();
  ItemCounter::RefreshAll();
}

}  // namespace chipmerge

/*
 * Turns an item and a count into a change to the profile, the board or the money booster, and
 * returns false when the owner of that change is absent. Chip boxes get their level from
 * ChipBoxLevel.
 */
#include "rewards/ItemGrant.h"

#include <algorithm>
#include <vector>

#include "board/ChipManager.h"
#include "boosters/TemporaryMoneyBooster.h"
#include "core/CurrentUser.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace chipmerge {

int ChipBoxLevel(ChipBoxCap cap) {
  ChipManager* board = ChipManager::main;
  const int drawn = (board ? board->curLevelInfo.spawnChipLevel : 1) + engine::Random::Range(0, 4);
  int highest = 1;
  if (board) {
    if (cap == ChipBoxCap::BelowCurrentAdsLevel)
      highest = board->curLevelInfo.adsPurchaseLevel - 1;
    else if (!board->lLevelInfo.empty())
      highest = board->lLevelInfo.back().adsPurchaseLevel;
  }
  // With spawn level 5 the draw is 5 to 8; if the cap is 6, a draw of 8 becomes 6. Without a board
  // highest stays 1, so the result is 1.
  return std::max(1, std::min(drawn, highest));
}

bool GrantItem(ItemID item, int count, ChipBoxCap cap) {
  switch (item) {
    case ItemID::Diamond:
      if (!CurrentUser::main) return false;
      CurrentUser::main->SetCount(ItemID::Diamond, CurrentUser::main->GetCount(ItemID::Diamond) + count);
      return true;
    case ItemID::randomChipBox: {
      if (!ChipManager::main || count <= 0) return false;
      // The level is drawn once and copied, so all chips of one box match.
      ChipManager::main->PurchaseItem(std::vector<int>(static_cast<size_t>(count), ChipBoxLevel(cap)));
      return true;
    }
    case ItemID::PowerBooster_5_Min:
    case ItemID::PowerBooster_1_Hour:
    case ItemID::PowerBooster_12_Hour:
      if (!TemporaryMoneyBooster::main) {
        engine::Log::Error("GrantItem: there is no temporary money booster to take the time");
        return false;
      }
      return TemporaryMoneyBooster::main->AddBoosterTime(TemporaryMoneyBooster::ItemSeconds(item));
    default:
      return false;
  }
}

}  // namespace chipmerge

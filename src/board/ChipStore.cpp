/*
 * Feeds the chip list of the store page and decides whether a power purchase becomes a multiplied
 * offer. The list view pulls its rows from this class once Awake has registered it, and each
 * opening scrolls to the advertisement's level. The offer state is static, so the pause between
 * offers outlasts any single page object.
 */
#include "board/ChipStore.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/ChipInfo.h"
#include "board/ChipManager.h"
#include "board/ChipStoreItem.h"
#include "board/SuggestionChipBigSale.h"
#include "core/CurrentUser.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "services/MyAdvertising.h"
#include "ui/CPanel.h"
#include "ui/RecycledRow.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

void ChipStore::Awake() {
  if (scroller)
    scroller->SetDataSource(this);
  else
    engine::Log::Error("ChipStore: the page has no list to fill");
}

// The page is built once and shown again and again: every opening is a new visit.
void ChipStore::OnEnable() {
  ++MyAdvertising::CallNonRewardAds;
  StartRoutine(JumpToAdsRow());
}

engine::Routine ChipStore::JumpToAdsRow() {
  co_await engine::WaitForSeconds(kJumpDelaySeconds);
  // The manager is looked up after the wait, not before, so it is the one present when the scroll
  // happens.
  const ChipManager* manager = ChipManager::main;
  if (!scroller || !manager) co_return;
  // Levels count from 1 and rows from 0: advertisement level 8 jumps to row 7.
  scroller->JumpTo(std::max(0, manager->curLevelInfo.adsPurchaseLevel - 1));
}

// ------------------------------------------------------------------ the list

int ChipStore::RowCount(engine::ListView&) {
  const ChipManager* manager = ChipManager::main;
  if (!manager) return 0;
  // A catalogue of 40 lists 38 rows; one of two or fewer lists none instead of a negative count.
  return std::max(0, static_cast<int>(manager->lChipInfos.size()) - kUnlistedTopLevels);
}

float ChipStore::RowHeight(engine::ListView&, int) { return height; }

engine::GameObject& ChipStore::RowView(engine::ListView& list, int row, engine::GameObject* reused) {
  engine::GameObject& view = RecycledRow(list, row, reused, ChipStoreItem, "ChipStore");
  // The type needs its namespace here, because the member ChipStoreItem, the row template, hides
  // it. The index is set on reused rows too, as they served another row before.
  if (auto* item = view.GetComponent<chipmerge::ChipStoreItem>())
    item->SetIndex(row);
  else
    engine::Log::Error("ChipStore: the row template makes no ChipStoreItem");
  return view;
}

// ------------------------------------------------------------------ the two-for-one offer

std::optional<int> ChipStore::MultiplierFor(int d) {
  if (d < 1) return 2;
  if (d >= 31) return std::nullopt;  // 2^d is far beyond any multiplier offered
  // d = 3 gives 8 and d = 4 gives 16, the highest allowed; d = 5 gives 32 and is refused.
  const int m = std::max(2, static_cast<int>(std::ceil(std::ldexp(1.0, d))));
  if (m > kMaxMultiplier) return std::nullopt;
  return m;
}

bool ChipStore::CheckSuggestion(ChipInfo& ci) {
  const engine::DateTime now = engine::DeviceClock::UtcNow();
  if (isShowSuggestion) {
    // The call that finds the pause over only clears the flag and still returns false, so the next
    // purchase is the first that can bring an offer.
    if (nextTime < now) isShowSuggestion = false;
    return false;
  }
  const ChipManager* manager = ChipManager::main;
  CurrentUser* user = CurrentUser::main.get();
  if (!manager || !user) return false;
  const int ads = manager->curLevelInfo.adsPurchaseLevel;
  // Every refusal from here on leaves the flag and nextTime alone, so a failed attempt starts no
  // pause and the normal purchase goes ahead.
  if (!(engine::Random::Value() <= suggestionProbability)) return false;
  MyAdvertising* advertising = MyAdvertising::main;
  if (!advertising || advertising->CountOfReadyAds(AdType::Rewarded) <= 0) return false;
  if (ci.index > ads) return false;
  // The player must be able to pay the normal price before an offer replaces the purchase.
  if (user->power() < ci.GetCurLevelCost()) return false;
  // An offer that cannot open would swallow the purchase: the page must exist and no panel clip
  // may be running (a page change is dropped then).
  UIAssistant* ui = UIAssistant::main;
  if (!ui || !ui->FindPage(SuggestionChipBigSale::kPage) || CPanel::uiAnimation > 0) return false;

  // With advertisement level 8 and chip index 3, d is min(1, 7) - 3 = -2, which gives a multiplier
  // of 2.
  const std::optional<int> multiplier = MultiplierFor(std::min(1, ads - 1) - ci.index);
  if (!multiplier) return false;
  // The pause starts when the offer is made, whatever the player then does with it.
  isShowSuggestion = true;
  nextTime = now.AddMinutes(kSuggestionPauseMinutes);
  SuggestionChipBigSale::SetInfo(ci, *multiplier);
  return true;
}

}  // namespace chipmerge

#pragma once
// The chip store page: a scrolling list of the catalogue (every level but the two highest), one row
// per level with its price in power, in diamonds or for an advertisement (ChipStoreItem decides).
// Each opening counts one interstitial opportunity and, a tenth of a second later, scrolls the list
// to the row of the advertisement's level.
//
// A power purchase may turn into the two-for-one offer instead (CheckSuggestion): at most one offer
// per 5 minutes of device time, made with a chance of `suggestionProbability` while a rewarded
// advertisement is ready.
//
//   if (ChipStore::main->CheckSuggestion(ci)) return;   // the offer page took over the purchase
#include <optional>

#include "core/ComponentAssistant.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/ListView.h"

namespace chipmerge {

class ChipInfo;

class ChipStore : public ComponentAssistant<ChipStore>, public engine::ListViewDataSource {
 public:
  static constexpr const char* kPage = "ChipStore";
  static constexpr int kUnlistedTopLevels = 2;            // the two highest levels are never sold
  static constexpr double kJumpDelaySeconds = 0.1;
  static constexpr double kSuggestionPauseMinutes = 5;    // device time between two offers
  static constexpr int kMaxMultiplier = 16;

  engine::ListView* scroller = nullptr;
  const engine::Template* ChipStoreItem = nullptr;  // the row template; its root carries a ChipStoreItem
  float height = 150;                 // of every row
  float canAdTimeDelay = 60;          // kept with the page's settings; nothing reads it
  float suggestionProbability = 0.3f;

  // An offer was made; none is made again before nextTime (device clock, UTC).
  static inline bool isShowSuggestion = false;
  static inline engine::DateTime nextTime;

  // May open the two-for-one offer instead of a power purchase of `ci`; true when it did (the offer
  // page then finishes the purchase, one way or the other).
  bool CheckSuggestion(ChipInfo& ci);

  // The offer's multiplier for d = min(1, adsPurchaseLevel - 1) - chip index: 2 for d < 1, else
  // ceil(2^d) but at least 2; above kMaxMultiplier the offer is refused (none).
  static std::optional<int> MultiplierFor(int d);

  // --- the list's data source ---
  int RowCount(engine::ListView& list) override;
  float RowHeight(engine::ListView& list, int row) override;
  engine::GameObject& RowView(engine::ListView& list, int row, engine::GameObject* reused) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine JumpToAdsRow();
};

}  // namespace chipmerge

#pragma once
// The one routine that turns an item line into what it is worth, for every prize and purchase:
//
//   Diamond               diamonds + count
//   randomChipBox         count chips of one level for the board's drop queue; the level is the
//                         current spawn level plus 0..3 at random, held to the cap and at least 1
//   PowerBooster_5_Min, PowerBooster_1_Hour, PowerBooster_12_Hour
//                         300, 3600 or 43200 s of the temporary money booster, once whatever the count
//   anything else         nothing
//
// It changes the profile in memory only; the caller saves and refreshes the counters.
#include "core/ItemID.h"

namespace chipmerge {

// Which highest level a chip box may hold.
enum class ChipBoxCap {
  BelowCurrentAdsLevel,  // the current step's advertisement level - 1 (the wheel's prizes)
  LastAdsLevel,          // the last step's advertisement level (shop contents)
};

// True when the line granted something.
bool GrantItem(ItemID item, int count, ChipBoxCap cap);

// The level of a chip box drawn now (uses the shared random generator).
int ChipBoxLevel(ChipBoxCap cap);

}  // namespace chipmerge

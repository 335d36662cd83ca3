#pragma once
// One level step: for the highest chip level the player has reached (the step at lastLevel - 1),
// which chip level drops onto the board by itself and which level the store offers for an
// advertisement.
namespace chipmerge {

struct LevelInfo {
  int spawnChipLevel = 1;    // chip level of the timed drops at this step
  int adsPurchaseLevel = 1;  // chip level the store offers for a rewarded advertisement
};

}  // namespace chipmerge

#pragma once
// Inventory item kinds. The numbers are what the profile stores; never renumber them.
#include <string>

namespace chipmerge {

enum class ItemID : int {
  coin = 0,
  Diamond = 1,
  noads = 2,
  Spin = 3,
  Power = 4,
  Chip = 5,
  randomChipBox = 100,
  PowerBooster_5_Min = 201,
  PowerBooster_1_Hour = 202,
  PowerBooster_12_Hour = 203,
  MinigamePig = 500,
};

// The count an item kind has the first time the profile reads it.
struct InitialItem {
  ItemID type = ItemID::coin;
  int initialCount = 0;
};

}  // namespace chipmerge

#pragma once
// What one slot of the board stores in the profile under "Slot_" + its identity.
#include <tuple>

#include "core/DataField.h"

namespace chipmerge {

struct SlotData {
  bool isChip = false;  // the slot holds a chip
  int level = 1;        // that chip's level; 0 once the slot was emptied

  static constexpr auto Fields() {
    return std::make_tuple(DataField("isChip", &SlotData::isChip), DataField("level", &SlotData::level));
  }
};

}  // namespace chipmerge

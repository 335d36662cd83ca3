#pragma once
// The board in the main scene: the catalogue from content/tables/chips.json, a backplate, a 5 x 6
// grid of slots between the top bar and the bottom button row, the trash slot in the bottom-right
// cell, the chip template, the new-chip window page and the board's tutorial steps.
//
// Slot identities run row by row from the top left, starting at 0, so the guided first merge
// (identities 5 and 6) uses the first two cells of the second row. The bottom row's first four
// cells are hidden at the start: 25 and 26 under locks bought for diamonds (the lock's identifier is
// the slot's identity), 27 and 28 under covers that open at chip levels 6 and 8. A tap on a lock
// opens the page "SlotPurchaseWindow".
//
// Call it from the main scene's builder after the cameras and the interface exist:
//
//   scenes::BoardLayout board = scenes::BuildBoard(engine);
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace chipmerge {
class AutoActiveSlot;
class ChipManager;
class LastChipChange;
class Slot;
class SlotActiveBtn;
class SlotActiveManager;
class SlotPurchaseWindow;
class TrashSlot;
}  // namespace chipmerge

namespace scenes {

struct BoardLayout {
  struct HiddenSlot {
    engine::GameObject* slot = nullptr;   // inactive until unlocked; its Slot joins the board then
    engine::GameObject* cover = nullptr;  // the plate over it, switched off when the slot opens
    int identity = 0;
    int requireLevel = 0;  // the highest chip level that unlocks it; 0 for a lock bought with diamonds
    int price = 0;         // diamonds, for a lock
    chipmerge::AutoActiveSlot* byLevel = nullptr;  // on the cover of a slot opened by level
    chipmerge::SlotActiveBtn* lock = nullptr;      // on the cover of a slot bought with diamonds
  };
  chipmerge::ChipManager* manager = nullptr;
  engine::GameObject* root = nullptr;               // "Board": every board object is below it
  std::vector<chipmerge::Slot*> slots;              // every slot, by identity (hidden ones included)
  std::vector<HiddenSlot> hiddenSlots;
  chipmerge::TrashSlot* trash = nullptr;
  chipmerge::LastChipChange* newChipWindow = nullptr;
  chipmerge::SlotPurchaseWindow* purchaseWindow = nullptr;  // the page "SlotPurchaseWindow"
  chipmerge::SlotActiveManager* slotActiveManager = nullptr;
};

inline constexpr int kBoardColumns = 5;
inline constexpr int kBoardRows = 6;
// The board sits between the scenery band under the top bar and the button row at the bottom.
inline constexpr float kSlotPitch = 1.26f;  // world units between slot centres
inline constexpr float kBoardCentreY = -1.0f;

// Every slot identity the layout builds, locked ones included, in increasing order.
std::vector<int> BoardSlotIndexes();
// The identities hidden at the start (by lock or by level).
std::vector<int> HiddenSlotIndexes();
// World position of a grid cell (row 0 at the top, column 0 at the left).
engine::Vec3 CellPosition(int row, int column);

BoardLayout BuildBoard(engine::Engine& engine);

}  // namespace scenes

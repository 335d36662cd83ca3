#pragma once
// What a sensible player does next on the board, decided on a plain picture of it, so the choice
// can be tried on any board without building a scene.
//
//   BoardPicture board = ...;                 // the autoplayer fills it from the live board
//   BoardMove move = ChooseBoardMove(board);  // then taps or drags the objects it names
#include <optional>
#include <utility>
#include <vector>

namespace chipmerge {

struct SlotPicture {
  int index = 0;        // the slot's identity
  int level = 0;        // the chip's level; 0 for an empty slot
  bool packed = false;  // the chip is still in its box
  bool ready = true;    // the slot takes input (no move, drop or merge under way)
};

struct LockPicture {
  int identifier = 0;
  long long price = 0;  // diamonds
};

struct BoardPicture {
  std::vector<SlotPicture> slots;
  std::vector<int> onlySlots;  // while the guided first merge runs, the slots it allows; empty: all
  int maxLevel = 0;            // the highest chip level, which never merges
  int freeSlots = 0;           // ready and empty, as the drops and purchases count them
  bool quickBuyAffordable = false;  // the quick-buy button shows and the power covers its price
  bool hasTrash = false;
  long long diamonds = 0;
  std::vector<LockPicture> locks;  // locks still on the board
  int awakeBonus = -1;             // an awake, reachable bonus cell (the caller's number), or -1
  int affordableBuilding = -1;     // the cheapest unbought building the power covers, or -1
  bool turboDue = false;           // time for another burst of taps on the turbo
  std::vector<int> keepLevels;     // levels saved up to pay a booster with: never merged
};

struct BoardMove {
  enum class Kind { Wait, OpenBox, TapBonus, Merge, BuyLock, BuyBuilding, TurboBurst, QuickBuy, Trash };
  Kind kind = Kind::Wait;
  int from = -1;  // OpenBox, Merge, Trash: the slot; TapBonus: the bonus cell; BuyLock: the lock;
                  // BuyBuilding: the building
  int to = -1;    // Merge: the slot dragged onto
};

// Two ready, unpacked chips of the same level below maxLevel and not kept, the lowest level first:
// (from, to) slot identities, dragged from the later slot onto the earlier one.
std::optional<std::pair<int, int>> ChooseMerge(const std::vector<SlotPicture>& slots, const std::vector<int>& onlySlots,
                                               int maxLevel, const std::vector<int>& keepLevels = {});

// The chip levels worth saving up for the boosters' next levels: each price's level once it lies
// at least two levels under the highest level reached, so saving never holds the climb back.
std::vector<int> LevelsToKeep(const std::vector<int>& priceLevels, int highestLevel);

// One thing to do, in this order: open a box; tap an awake bonus cell; merge; buy a lock the
// diamonds cover (the cheapest); buy a building the power covers; tap a burst on the turbo when
// one is due; quick-buy a chip when a slot is free; on a full board where nothing merges, drop the
// lowest chip into the trash. Wait when none of these applies.
BoardMove ChooseBoardMove(const BoardPicture& board);

const char* MoveName(BoardMove::Kind kind);

}  // namespace chipmerge

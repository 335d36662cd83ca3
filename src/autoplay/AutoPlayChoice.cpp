/*
 * Reduces a picture of the board to a single next move. ChooseBoardMove orders the slots by
 * identity, then runs through its checks and returns at the first that applies, so the order of
 * the checks is the priority. Merges, guided or free, come from ChooseMerge. Nothing is remembered
 * between calls: the same picture gives the same move.
 */
#include "autoplay/AutoPlayChoice.h"

#include <algorithm>
#include <map>

namespace chipmerge {

namespace {

bool Allowed(const std::vector<int>& onlySlots, int index) {
  return onlySlots.empty() || std::find(onlySlots.begin(), onlySlots.end(), index) != onlySlots.end();
}

// A chip the finger can pick up: there, out of its box, its slot idle.
bool Movable(const SlotPicture& slot) { return slot.level > 0 && !slot.packed && slot.ready; }

// Sorts its own copy, so the caller's order stays as it was and choices between equals depend on
// slot identity alone.
std::vector<SlotPicture> ByIndex(std::vector<SlotPicture> slots) {
  std::sort(slots.begin(), slots.end(), [](const SlotPicture& a, const SlotPicture& b) { return a.index < b.index; });
  return slots;
}

}  // namespace

std::optional<std::pair<int, int>> ChooseMerge(const std::vector<SlotPicture>& slots, const std::vector<int>& onlySlots,
                                               int maxLevel, const std::vector<int>& keepLevels) {
  // The map iterates in ascending level order, which is what puts the lowest pair first.
  std::map<int, std::vector<int>> byLevel;  // level -> slot identities, in order
  for (const SlotPicture& slot : ByIndex(slots))
    if (Movable(slot) && slot.level < maxLevel && Allowed(onlySlots, slot.index) &&
        std::find(keepLevels.begin(), keepLevels.end(), slot.level) == keepLevels.end())
      byLevel[slot.level].push_back(slot.index);
  // With level 2 in slots 1, 4 and 7 this gives {4, 1}; slot 7 is left for a later call.
  for (const auto& [level, indexes] : byLevel)
    if (indexes.size() >= 2) return std::pair{indexes[1], indexes[0]};
  return std::nullopt;
}

std::vector<int> LevelsToKeep(const std::vector<int>& priceLevels, int highestLevel) {
  std::vector<int> keep;
  // With a highest level of 10, level 8 is kept and 9 is not; below 3 nothing is kept. Repeated
  // levels are added once.
  for (int level : priceLevels)
    if (level >= 1 && level <= highestLevel - 2 && std::find(keep.begin(), keep.end(), level) == keep.end())
      keep.push_back(level);
  return keep;
}

BoardMove ChooseBoardMove(const BoardPicture& board) {
  using Kind = BoardMove::Kind;
  const std::vector<SlotPicture> slots = ByIndex(board.slots);
  const bool guided = !board.onlySlots.empty();

  // Comes before the guided branch, so an allowed box is opened even during the guide.
  for (const SlotPicture& slot : slots)
    if (slot.level > 0 && slot.packed && slot.ready && Allowed(board.onlySlots, slot.index))
      return {Kind::OpenBox, slot.index};
  if (guided) {
    // The guided merge takes no other input: its pair, or nothing.
    if (auto pair = ChooseMerge(slots, board.onlySlots, board.maxLevel)) return {Kind::Merge, pair->first, pair->second};
    return {};
  }
  if (board.awakeBonus >= 0) return {Kind::TapBonus, board.awakeBonus};
  if (auto pair = ChooseMerge(slots, {}, board.maxLevel, board.keepLevels)) return {Kind::Merge, pair->first, pair->second};

  // The strict comparison keeps the first lock listed when prices tie.
  const LockPicture* cheapest = nullptr;
  for (const LockPicture& lock : board.locks)
    if (lock.price <= board.diamonds && (!cheapest || lock.price < cheapest->price)) cheapest = &lock;
  if (cheapest) return {Kind::BuyLock, cheapest->identifier};
  if (board.affordableBuilding >= 0) return {Kind::BuyBuilding, board.affordableBuilding};
  if (board.turboDue) return {Kind::TurboBurst};

  if (board.quickBuyAffordable && board.freeSlots > 0) return {Kind::QuickBuy};

  // No free slot doesn't prove a full board: an empty slot that isn't ready goes uncounted, so
  // emptiness and boxes are checked separately.
  if (board.hasTrash && board.freeSlots == 0) {
    const bool anyPacked = std::any_of(slots.begin(), slots.end(), [](const SlotPicture& s) { return s.level > 0 && s.packed; });
    const bool anyEmpty = std::any_of(slots.begin(), slots.end(), [](const SlotPicture& s) { return s.level == 0; });
    if (!anyPacked && !anyEmpty) {
      // Stays null when every chip is busy, and the move is then Wait.
      const SlotPicture* lowest = nullptr;
      for (const SlotPicture& slot : slots)
        if (Movable(slot) && (!lowest || slot.level < lowest->level)) lowest = &slot;
      if (lowest) return {Kind::Trash, lowest->index};
    }
  }
  return {};
}

const char* MoveName(BoardMove::Kind kind) {
  switch (kind) {
    case BoardMove::Kind::Wait: return "wait";
    case BoardMove::Kind::OpenBox: return "open box";
    case BoardMove::Kind::TapBonus: return "tap bonus";
    case BoardMove::Kind::Merge: return "merge";
    case BoardMove::Kind::BuyLock: return "buy lock";
    case BoardMove::Kind::BuyBuilding: return "buy building";
    case BoardMove::Kind::TurboBurst: return "turbo burst";
    case BoardMove::Kind::QuickBuy: return "quick buy";
    case BoardMove::Kind::Trash: return "trash";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

}  // namespace chipmerge

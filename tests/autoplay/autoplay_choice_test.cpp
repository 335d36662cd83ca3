/*
 * Checks how autoplay decides and what it records, using hand-made pictures of a board instead of
 * a running game. ChooseMerge picks a pair of chips, LevelsToKeep the levels worth holding back,
 * and ChooseBoardMove a single move for the board it is given. Their tests are mostly tables of
 * small boards with the expected answer, built by the slot helpers below. Only the record test
 * creates an engine, and it feeds in levels and times directly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/AutoPlayChoice.h"
#include "autoplay/AutoPlayer.h"
#include "engine/core/Engine.h"

namespace chipmerge {
namespace {

using Kind = BoardMove::Kind;

// The four helpers differ in the two flags: the first is set only for a boxed chip, the second is
// cleared only for a busy one. An empty slot has level 0.
SlotPicture Chip(int index, int level) { return {index, level, false, true}; }
SlotPicture Packed(int index, int level) { return {index, level, true, true}; }
SlotPicture Busy(int index, int level) { return {index, level, false, false}; }
SlotPicture Empty(int index) { return {index, 0, false, true}; }

// An empty onlySlots sets no limit, and the wanted pair reads as from, then to. keepLevels comes
// last with a default, so rows without held-back levels can leave it out.
struct MergeCase {
  const char* name;
  std::vector<SlotPicture> slots;
  std::vector<int> onlySlots;
  std::optional<std::pair<int, int>> want;
  std::vector<int> keepLevels = {};
};

TEST(AutoPlayChoice, MergesTheLowestPairOfIdleChipsBelowTheTopLevel) {
  const int top = 5;
  // In the second row level 1 has three chips, but one is boxed and one busy. The idle one finds
  // no partner, so the level 2 pair in slots 4 and 7 is taken. In the expected pairs the higher
  // slot moves onto the lower.
  const std::vector<MergeCase> cases = {
      {"lowest level first", {Chip(1, 3), Chip(2, 1), Chip(3, 3), Chip(4, 1)}, {}, std::pair{4, 2}},
      {"boxed and busy chips wait", {Packed(1, 1), Chip(2, 1), Busy(3, 1), Chip(4, 2), Chip(7, 2)}, {}, std::pair{7, 4}},
      {"the top level never merges", {Chip(1, top), Chip(2, top)}, {}, std::nullopt},
      {"no pair", {Chip(1, 1), Chip(2, 2), Empty(3)}, {}, std::nullopt},
      {"the guided merge keeps to its slots", {Chip(1, 1), Chip(2, 1), Chip(5, 1), Chip(6, 1)}, {5, 6}, std::pair{6, 5}},
      {"the guided merge without its pair", {Chip(1, 1), Chip(2, 1), Chip(5, 1)}, {5, 6}, std::nullopt},
      {"a level saved for a booster stays", {Chip(1, 2), Chip(2, 2), Chip(3, 3), Chip(4, 3)}, {}, std::pair{4, 3}, {2}},
      {"only kept levels", {Chip(1, 2), Chip(2, 2)}, {}, std::nullopt, {2, 4}},
  };
  for (const MergeCase& c : cases) EXPECT_EQ(ChooseMerge(c.slots, c.onlySlots, top, c.keepLevels), c.want) << c.name;
}

TEST(AutoPlayChoice, SavesUpOnlyForPricesWellUnderTheHighestLevel) {
  // A level is kept when it lies at least two under the highest: with 8, both 4 and 6 stay. With 5
  // nothing is left, since 4 is too close and 6 lies above. A repeated level comes back once.
  EXPECT_EQ(LevelsToKeep({4, 6}, 8), (std::vector<int>{4, 6}));
  EXPECT_EQ(LevelsToKeep({4, 7}, 8), (std::vector<int>{4}));  // one under the top: the climb comes first
  EXPECT_EQ(LevelsToKeep({6, 6}, 9), (std::vector<int>{6}));
  EXPECT_TRUE(LevelsToKeep({4, 6}, 5).empty());
}

// A board where everything is possible: a box, a bonus cell, a pair, a lock the diamonds cover
// and an affordable quick-buy; each case takes one thing away.
BoardPicture Everything() {
  BoardPicture board;
  board.slots = {Chip(1, 2), Packed(2, 1), Chip(3, 2), Empty(4)};
  board.maxLevel = 10;
  board.freeSlots = 1;
  board.quickBuyAffordable = true;
  board.hasTrash = true;
  board.diamonds = 60;
  // Each lock is its number and its price. The 60 diamonds cover 50 and 55 but not 80, so lock 25
  // is the one to buy; 49 diamonds cover none, which is how later cases rule the locks out.
  board.locks = {{26, 80}, {25, 50}, {27, 55}};
  board.awakeBonus = 0;
  return board;
}

TEST(AutoPlayChoice, DoesOneThingInOrderOfWorth) {
  struct Case {
    const char* name;
    void (*change)(BoardPicture&);
    BoardMove want;
  };
  // A move higher in the order hides the lower ones, so a case must also remove whatever ranks
  // above its own move: the merge case clears both the box and the bonus cell.
  const std::vector<Case> cases = {
      {"a box opens first", [](BoardPicture&) {}, {Kind::OpenBox, 2}},
      {"then an awake bonus cell", [](BoardPicture& b) { b.slots[1] = Empty(2); }, {Kind::TapBonus, 0}},
      {"then a merge", [](BoardPicture& b) { b.slots[1] = Empty(2); b.awakeBonus = -1; }, {Kind::Merge, 3, 1}},
      {"then the cheapest lock the diamonds cover",
       [](BoardPicture& b) { b.slots = {Chip(1, 2), Empty(4)}; b.awakeBonus = -1; }, {Kind::BuyLock, 25}},
      {"then a building the power covers",
       [](BoardPicture& b) { b.slots = {Chip(1, 2), Empty(4)}; b.awakeBonus = -1; b.diamonds = 49; b.affordableBuilding = 3; },
       {Kind::BuyBuilding, 3}},
      {"then a burst on the turbo when one is due",
       [](BoardPicture& b) { b.slots = {Chip(1, 2), Empty(4)}; b.awakeBonus = -1; b.diamonds = 49; b.turboDue = true; },
       {Kind::TurboBurst}},
      {"then a quick-buy",
       [](BoardPicture& b) { b.slots = {Chip(1, 2), Empty(4)}; b.awakeBonus = -1; b.diamonds = 49; }, {Kind::QuickBuy}},
      {"no quick-buy without a free slot",
       [](BoardPicture& b) { b.slots = {Chip(1, 2), Busy(4, 0)}; b.awakeBonus = -1; b.diamonds = 0; b.freeSlots = 0; },
       {Kind::Wait}},
      {"no quick-buy the power does not cover",
       [](BoardPicture& b) { b.slots = {Chip(1, 2), Empty(4)}; b.awakeBonus = -1; b.diamonds = 0; b.quickBuyAffordable = false; },
       {Kind::Wait}},
      {"a full board where nothing merges sheds its lowest chip",
       [](BoardPicture& b) { b.slots = {Chip(1, 4), Chip(2, 3), Chip(3, 5)}; b.awakeBonus = -1; b.diamonds = 0; b.freeSlots = 0; },
       {Kind::Trash, 2}},
      {"not while a chip still moves in",
       [](BoardPicture& b) { b.slots = {Chip(1, 4), Busy(2, 0), Chip(3, 5)}; b.awakeBonus = -1; b.diamonds = 0; b.freeSlots = 0; },
       {Kind::Wait}},
      {"nor without a trash slot",
       [](BoardPicture& b) {
         b.slots = {Chip(1, 4), Chip(2, 3)}; b.awakeBonus = -1; b.diamonds = 0; b.freeSlots = 0; b.hasTrash = false;
       },
       {Kind::Wait}},
      {"the guided merge takes no other input",
       [](BoardPicture& b) { b.slots = {Chip(1, 1), Chip(2, 1), Packed(3, 1), Chip(5, 1)}; b.onlySlots = {5, 6}; },
       {Kind::Wait}},
      {"the guided merge itself",
       [](BoardPicture& b) { b.slots = {Chip(5, 1), Chip(6, 1)}; b.onlySlots = {5, 6}; }, {Kind::Merge, 6, 5}},
  };
  for (const Case& c : cases) {
    BoardPicture board = Everything();
    c.change(board);
    const BoardMove got = ChooseBoardMove(board);
    EXPECT_EQ(got.kind, c.want.kind) << c.name << ": " << MoveName(got.kind);
    // Where the expected move names no slot, this compares against the defaults of BoardMove.
    EXPECT_EQ(got.from, c.want.from) << c.name;
    EXPECT_EQ(got.to, c.want.to) << c.name;
  }
}

// The flag passed to OnLevel separates a loaded level from one reached in play, and only a level
// above the highest so far is added: of the five calls, those with 4 and 5 count.
TEST(AutoPlayRecord, CountsLevelsReachedInPlayNotThoseTheProfileStartsWith) {
  engine::Engine engine;
  AutoPlayRecord record(engine);
  record.OnLevel(3, false, 0);   // the board loads a profile at level 3
  record.OnLevel(3, true, 4);    // raised again to the same level: nothing new
  record.OnLevel(4, true, 7.4);
  record.OnLevel(2, true, 20);   // never lower
  // 90061 seconds are 25 hours, 1 minute and 1 second: the hours run on past 24 rather than
  // turning into days.
  record.OnLevel(5, true, 90061);
  ASSERT_EQ(record.reached().size(), 2u);
  const std::string report = record.Report();
  EXPECT_NE(report.find("level  3 at the start\n"), std::string::npos) << report;
  EXPECT_NE(report.find("level  4 reached at   0:00:07 game time\n"), std::string::npos) << report;
  EXPECT_NE(report.find("level  5 reached at  25:01:01 game time\n"), std::string::npos) << report;
  EXPECT_NE(report.find("autoplay: highest level 5 "), std::string::npos) << report;
}

}  // namespace
}  // namespace chipmerge

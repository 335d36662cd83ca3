// Releasing a dragged chip: move, swap, merge, the highest level, over nothing, over its own slot,
// over a busy target, into the trash; and the merge's two halves.
#include <gtest/gtest.h>

#include <string>

#include "board/ControlAssistant.h"
#include "board/TrashSlot.h"
#include "board/board_scene.h"
#include "core/CurrentUser.h"
#include "rewards/MissionManager.h"
#include "services/TamselAnalytics.h"
#include "ui/ContentAnimator.h"
#include "ui/UIAssistant.h"

namespace chipmerge {
namespace {

using engine::Vec3;
using testing::BoardScene;

// Records are compared as exact text, so the order of the keys and the absence of spaces matter.
// An emptied slot is saved with level 0.
constexpr const char* kEmpty = R"({"isChip":false,"level":0})";
std::string Holding(int level) { return R"({"isChip":true,"level":)" + std::to_string(level) + "}"; }

// Chips of these levels in slots 5, 6 and 7 (0: none), on a board whose highest level is `last`.
class Release : public ::testing::Test {
 protected:
  // The records must be written before scene.Start(), which builds the board from them; a level of
  // 0 leaves its slot without one.
  void Start(int five, int six, int seven = 0, int last = 10) {
    scene.StoredBoard(last);
    if (five) scene.StoredChip(5, five);
    if (six) scene.StoredChip(6, six);
    if (seven) scene.StoredChip(7, seven);
    scene.Start();
  }
  BoardScene scene;
};

TEST_F(Release, OntoAnEmptySlotMovesTheChipThereAtOnce) {
  Start(3, 0);
  Chip* chip = scene.chip(5);
  scene.DragFrom(5, scene.At(6));
  EXPECT_TRUE(scene.slot(5).isDrag);
  EXPECT_EQ(chip->transform().localPosition().z, Slot::zDepth);  // in front of the board while dragged
  scene.slot(5).Release(&scene.slot(6));

  EXPECT_EQ(scene.chip(6), chip);
  EXPECT_EQ(chip->slot, &scene.slot(6));
  EXPECT_EQ(scene.chip(5), nullptr);
  EXPECT_EQ(chip->transform().localPosition(), Vec3::Zero());
  EXPECT_TRUE(scene.slot(5).isReady && scene.slot(6).isReady);
  EXPECT_FALSE(scene.slot(5).isDrag);
  EXPECT_EQ(scene.Record(5), kEmpty);
  EXPECT_EQ(scene.Record(6), Holding(3));
}

TEST_F(Release, OntoADifferentLevelSwapsBothChipsAndSavesThemWhenTheSlideEnds) {
  Start(3, 4);
  Chip* three = scene.chip(5);
  Chip* four = scene.chip(6);
  scene.DragFrom(5, scene.At(6));
  scene.slot(5).Release(&scene.slot(6));
  // Both slots stay unready until the slide is over, which the quarter second below outlasts.
  EXPECT_FALSE(scene.slot(5).isReady);
  EXPECT_FALSE(scene.slot(6).isReady);
  EXPECT_EQ(scene.Record(5), Holding(3));  // nothing is saved before the slide ends

  scene.Seconds(0.25);
  EXPECT_EQ(scene.chip(5), four);
  EXPECT_EQ(scene.chip(6), three);
  EXPECT_EQ(three->transform().localPosition(), Vec3::Zero());
  EXPECT_EQ(three->transform().localScale(), Vec3::One());
  EXPECT_TRUE(scene.slot(5).isReady && scene.slot(6).isReady);
  EXPECT_EQ(scene.Record(5), Holding(4));
  EXPECT_EQ(scene.Record(6), Holding(3));
}

TEST_F(Release, OntoTheSameLevelMergesIntoTheTargetWithinTwoTransitions) {
  // With the highest level at 5, the level 4 made here is no new best, so no new-chip window
  // opens; the last checks confirm that the field page is still up.
  Start(3, 3, 0, /*last=*/5);
  Chip* resident = scene.chip(6);
  // Entry 2 belongs to level 3: the missions count the level that was merged, not the one that
  // comes out.
  const int missionsBefore = MissionManager::main->lMissionData[2].count;
  scene.DragFrom(5, scene.At(6));
  scene.slot(5).Release(&scene.slot(6));

  // The source is empty (and saved so) from the release on; the target keeps level 3 until the end.
  EXPECT_EQ(scene.chip(5), nullptr);
  EXPECT_EQ(scene.Record(5), kEmpty);
  EXPECT_TRUE(scene.slot(5).isReady);
  EXPECT_FALSE(scene.slot(6).isReady);
  // The checks fall at 0.1, 0.3 and 0.45 s: the halves apart, the level not yet raised, then the
  // merge finished. The target's record follows its level, so in between the save holds one level
  // 3 chip and an empty source.
  scene.Seconds(0.1);
  EXPECT_LT(resident->transform().localPosition().x, -0.5f);  // the halves slide apart first
  scene.Seconds(0.2);
  EXPECT_EQ(resident->level(), 3);
  EXPECT_EQ(scene.Record(6), Holding(3));

  scene.Seconds(0.15);  // 0.45 s after the release
  EXPECT_EQ(scene.chip(6), resident);
  EXPECT_EQ(resident->level(), 4);
  EXPECT_EQ(resident->transform().localPosition(), Vec3::Zero());
  EXPECT_TRUE(scene.slot(6).isReady);
  EXPECT_EQ(scene.Record(6), Holding(4));
  EXPECT_EQ(scene.ChipCount(), 1);
  // Counted for the missions of level 3; below the highest level nothing else happens.
  EXPECT_EQ(MissionManager::main->lMissionData[2].count, missionsBefore + 1);
  EXPECT_EQ(scene.manager->lastLevel, 5);
  EXPECT_FALSE(scene.manager->cCombineChip.Running());
  EXPECT_TRUE(scene.ui->IsFieldPage());
}

// 40 is the last level of the table, so there is no higher chip to merge into and the pair is
// handled like two different levels. As the levels are equal, only the chip pointers can show that
// the swap took place.
TEST_F(Release, TwoChipsOfTheHighestLevelSwapInsteadOfMerging) {
  Start(40, 40);
  Chip* first = scene.chip(5);
  Chip* second = scene.chip(6);
  scene.DragFrom(5, scene.At(6));
  scene.slot(5).Release(&scene.slot(6));
  scene.Seconds(0.5);
  EXPECT_EQ(scene.chip(5), second);
  EXPECT_EQ(scene.chip(6), first);
  EXPECT_EQ(first->level(), 40);
  EXPECT_EQ(second->level(), 40);
  EXPECT_EQ(scene.ChipCount(), 2);
  // A merge of the highest level asked for directly is refused.
  EXPECT_FALSE(scene.slot(5).CombineChip(scene.chip(6)));
}

TEST_F(Release, OverNothingTheChipSlidesBackInAFifthOfASecond) {
  Start(3, 0);
  Chip* chip = scene.chip(5);
  scene.DragFrom(5, {0, -5.5f});
  scene.slot(5).Release(nullptr);
  EXPECT_FALSE(scene.slot(5).isReady);
  EXPECT_FALSE(scene.slot(5).isDrag);
  // 0.1 s lies inside the slide and 0.25 s after its end, so the two checks show that the chip
  // travels and then arrives.
  scene.Seconds(0.1);
  EXPECT_NE(chip->transform().localPosition(), Vec3::Zero());
  scene.Seconds(0.15);
  EXPECT_EQ(chip->transform().localPosition(), Vec3::Zero());
  EXPECT_TRUE(scene.slot(5).isReady);
  EXPECT_EQ(scene.chip(5), chip);
  EXPECT_EQ(scene.Record(5), Holding(3));
}

TEST_F(Release, OverItsOwnSlotTheChipSnapsBackAtOnce) {
  Start(3, 0);
  // The chip is let go well off the centre, so the zero position below can only come from the
  // snap. No time passes in between.
  scene.DragFrom(5, scene.At(5) + engine::Vec2{0.9f, 0.2f});
  scene.slot(5).Release(&scene.slot(5));
  EXPECT_EQ(scene.chip(5)->transform().localPosition(), Vec3::Zero());
  EXPECT_TRUE(scene.slot(5).isReady);
}

// Both targets hold level 3 like the dragged chip, so the level alone would allow a merge. The
// boxed target's slot is already ready and still only swaps, so a ready slot is not enough: the
// chip must be out of its box too.
TEST(ReleaseOntoABusyTarget, ABoxedOrStillFallingChipOfTheSameLevelSwapsRatherThanMerges) {
  for (const bool boxed : {true, false}) {
    SCOPED_TRACE(boxed ? "boxed target" : "falling target");
    BoardScene scene;
    scene.StoredBoard(10);
    scene.StoredChip(5, 3);
    scene.Start();
    Slot& target = scene.slot(6);
    if (boxed) {
      target.SpawnChip(3, true, true, false);
      scene.Seconds(0.4);  // grown in, still in its box
      ASSERT_TRUE(target.isReady);
      ASSERT_TRUE(target.chip->isPacking());
    } else {
      target.SpawnChip(3, false, false, true);  // falls in for 0.6 s
      ASSERT_FALSE(target.isReady);
    }
    Chip* mine = scene.chip(5);
    Chip* theirs = target.chip;
    scene.DragFrom(5, scene.At(6));
    scene.slot(5).Release(&target);
    // Long enough to outlast the 0.6 s fall as well as the swap.
    scene.Seconds(0.7);
    EXPECT_EQ(scene.chip(5), theirs);
    EXPECT_EQ(target.chip, mine);
    EXPECT_EQ(mine->level(), 3);
    EXPECT_EQ(theirs->level(), 3);
    EXPECT_TRUE(scene.slot(5).isReady && target.isReady);
    EXPECT_EQ(theirs->transform().localPosition(), Vec3::Zero());
    EXPECT_EQ(scene.Record(5), Holding(3));
    EXPECT_EQ(scene.Record(6), Holding(3));
    EXPECT_EQ(scene.ChipCount(), 2);
  }
}

TEST_F(Release, IntoTheTrashDiscardsTheChipAndLowersThePowerAtOnce) {
  Start(3, 4);
  // Brings the total up to date first, so that the difference below is the discarded chip alone.
  scene.manager->RefreshTotalPower();
  const BigInteger before = scene.manager->totalPower;
  TrashSlot& trash = *scene.board.trash;
  ASSERT_EQ(trash.SlotIndex(), -1);
  scene.DragFrom(5, trash.transform().position().xy());
  scene.slot(5).Release(&trash);

  EXPECT_EQ(scene.chip(5), nullptr);
  EXPECT_TRUE(scene.slot(5).isReady);
  EXPECT_FALSE(scene.slot(5).isDrag);
  EXPECT_EQ(scene.Record(5), kEmpty);
  // Level 3 is entry 2. The total has already dropped when Release returns, with no refresh asked
  // for here.
  EXPECT_EQ(scene.manager->totalPower, before - scene.manager->lChipInfos[2].power);
  EXPECT_TRUE(trash.GetComponent<ContentAnimator>()->IsPlaying("Trash"));
  scene.Seconds(0.1);
  EXPECT_EQ(scene.ChipCount(), 1);
}

TEST_F(Release, HoverMarksTheSlotUnderTheFingerButNeverTheOneTheDragStartedFrom) {
  Start(3, 0, 4);
  ControlAssistant& input = *ControlAssistant::main;
  // The hover events are raised by hand here, without a drag, so the start slot has to be set by
  // hand too; the first check relies on it.
  input.startSlot = &scene.slot(5);
  Slot& empty = scene.slot(6);
  Slot& full = scene.slot(7);
  TrashSlot& trash = *scene.board.trash;
  // A marked slot shows the highlight in place of its outline, and a plain one shows the outline
  // only while it holds no chip. Both lambdas test the flag together with the visible objects, so
  // the two cannot drift apart unnoticed.
  auto marked = [](Slot& s) { return s.isHover && s.horverGo->activeSelf() && !s.slotOutline->activeSelf(); };
  auto plain = [](Slot& s) { return !s.isHover && !s.horverGo->activeSelf() && s.slotOutline->activeSelf() == !s.chip; };

  input.OnHoverSlot.Invoke(&scene.slot(5));  // the start slot is never marked
  EXPECT_TRUE(plain(scene.slot(5)));
  input.OnHoverSlot.Invoke(&empty);
  EXPECT_TRUE(marked(empty));
  input.OnHoverSlot.Invoke(&empty);  // stays marked while under the finger
  EXPECT_TRUE(marked(empty));
  input.OnHoverSlot.Invoke(&full);
  EXPECT_TRUE(plain(empty));  // its empty-slot outline is back
  EXPECT_TRUE(marked(full));
  input.OnHoverSlot.Invoke(&trash);
  EXPECT_TRUE(plain(full));
  EXPECT_TRUE(trash.isHover && trash.horverGo->activeSelf());
  // A null slot stands for a finger over nothing and must clear the last mark, here the one on the
  // trash.
  input.OnHoverSlot.Invoke(nullptr);
  EXPECT_FALSE(trash.isHover || trash.horverGo->activeSelf());
  for (Slot* s : {&scene.slot(5), &empty, &full}) EXPECT_TRUE(plain(*s));
}

}  // namespace
}  // namespace chipmerge

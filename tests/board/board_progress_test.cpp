// A new profile's guided first merge and the new-chip window; boxes that open by themselves or
// when tapped; the board across a restart; the drop queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/LastChipChange.h"
#include "board/board_scene.h"
#include "core/CurrentUser.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "services/TamselAnalytics.h"
#include "shell/HelpManager.h"
#include "support/LogCapture.h"
#include "ui/UIAssistant.h"

namespace chipmerge {
namespace {

using testing::BoardScene;

TEST(NewProfile, TheGuidedMergeOpensTheNewChipWindowAndRaisesTheLevelWhenItCloses) {
  BoardScene scene;
  scene.Start();
  auto& analytics = scene.engine().CreateObject("Analytics").AddComponent<TamselAnalytics>();
  ChipManager& manager = *scene.manager;
  EXPECT_TRUE(manager.isFirst);
  const auto record = scene.BoardRecord();
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->purchasedItem.empty());
  EXPECT_EQ(record->lastChipLevel, 1);
  // The next drop lies 10..20 s ahead on the game clock, stored in binary form with the UTC kind.
  EXPECT_EQ(static_cast<uint64_t>(record->spawnTime) >> 62, 1u);
  const int64_t ahead = (record->spawnTime & ((int64_t{1} << 62) - 1)) - testing::kBoardStart.ticks;
  EXPECT_GE(ahead, 10 * engine::TimeSpan::TicksPerSecond);
  EXPECT_LE(ahead, 21 * engine::TimeSpan::TicksPerSecond);

  manager.Initalize();
  scene.Seconds(0.5);
  ASSERT_NE(scene.chip(5), nullptr);
  ASSERT_NE(scene.chip(6), nullptr);
  EXPECT_EQ(scene.chip(5)->level(), 1);
  EXPECT_FALSE(scene.chip(5)->isPacking());
  EXPECT_EQ(scene.ChipCount(), 2);
  EXPECT_TRUE(manager.isTurboHelp);
  EXPECT_TRUE(HelpManager::IsHelping);
  EXPECT_EQ(HelpManager::main->curHelp->key, "ChipSwap");

  std::vector<int> heard;
  engine::Subscription listening(ChipManager::OnChangeLastChipLevel, [&](int level) { heard.push_back(level); });
  scene.DragFrom(5, scene.At(6));
  scene.slot(5).Release(&scene.slot(6));
  scene.Seconds(0.5);

  // The merge reached a new highest level: the window is up, the record already counts level 2.
  EXPECT_EQ(scene.chip(6)->level(), 2);
  EXPECT_EQ(scene.ui->GetCurrentPage()->name, LastChipChange::kPage);
  EXPECT_EQ(scene.BoardRecord()->lastChipLevel, 2);
  EXPECT_EQ(manager.lastLevel, 1);
  EXPECT_FALSE(manager.isFirst);
  EXPECT_FALSE(manager.isTurboHelp);
  EXPECT_TRUE(manager.turboHelpSlotIndexs.empty());
  std::vector<TamselAnalytics::SentEvent> levelUps;
  for (const auto& event : analytics.sent)
    if (event.name == TamselAnalytics::kLevelUpEvent) levelUps.push_back(event);
  ASSERT_EQ(levelUps.size(), 1u);
  EXPECT_EQ(levelUps[0].parameters,
            (std::vector<std::pair<std::string, std::string>>{{"level", "1"}, {"touch_count", "0"}}));
  LastChipChange& window = *scene.board.newChipWindow;
  EXPECT_EQ(window.curChip1->sprite, manager.chipUISprite[0]);
  EXPECT_EQ(window.nextChip->sprite, manager.chipUISprite[1]);
  EXPECT_TRUE(heard.empty());

  scene.Seconds(1);  // the window has opened
  EXPECT_FALSE(UIAssistant::ProtectPreviousPage);
  window.closeBtn->Click();
  window.closeBtn->Click();  // only the first press counts
  scene.Seconds(1.7);
  EXPECT_EQ(manager.lastLevel, 2);
  EXPECT_EQ(heard, std::vector<int>{2});
  EXPECT_EQ(scene.BoardRecord()->lastChipLevel, 2);
  EXPECT_TRUE(scene.ui->IsFieldPage());
  scene.Seconds(1.5);
  EXPECT_FALSE(manager.cCombineChip.Running());
  EXPECT_EQ(HelpManager::main->curHelp ? HelpManager::main->curHelp->key : "", "Turbo");
}

// A board record that is damaged, or gone while the slots still hold chips, is no first start:
// the level comes back from the chips, the damaged text is kept, no guided step locks the input
// and the timed drops go on.
TEST(LostBoardRecord, TheLevelComesBackFromTheChipsAndTheBoardPlaysOn) {
  const char* damaged = R"({"purchasedItem":[3,)";
  for (const char* record : {damaged, static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(record ? "damaged record" : "no record");
    BoardScene scene;
    if (record) scene.StoredText(ChipManager::kSaveKey, record);
    scene.StoredChip(5, 4);
    scene.StoredChip(6, 7);
    scene.StoredChip(2, 9);
    scene.Stored("Slot_4", SlotData{false, 12});  // an emptied slot's level is no chip
    scene.Start();
    ChipManager& manager = *scene.manager;
    EXPECT_EQ(manager.lastLevel, 9);
    EXPECT_FALSE(manager.isFirst);
    ASSERT_TRUE(scene.BoardRecord());
    EXPECT_EQ(scene.BoardRecord()->lastChipLevel, 9);
    if (record) {
      EXPECT_EQ(CurrentUser::main->GetText(std::string(ChipManager::kSaveKey) + ".damaged"), record);
    }

    manager.Initalize();
    scene.Seconds(1.5);
    EXPECT_FALSE(manager.isTurboHelp);
    ASSERT_NE(scene.chip(5), nullptr);
    EXPECT_EQ(scene.chip(5)->level(), 4);
    EXPECT_EQ(scene.chip(6)->level(), 7);
    const int before = scene.ChipCount();
    scene.Seconds(21);
    EXPECT_GT(scene.ChipCount(), before);  // a timed drop came
  }
}

// Levels a stored board cannot hold: the record's text is kept aside, the board goes on without
// them (the highest level from the chips), and what was in range stays.
TEST(DamagedBoardRecord, LevelsOutsideTheCatalogueAreSetAside) {
  struct Case {
    int lastChipLevel;
    std::vector<int> queue;
    int slotLevel;
    int expectedLevel;
    std::vector<int> expectedQueue;
    bool slotKept;
  };
  const Case cases[] = {
      {9999, {2}, 4, 4, {2}, true},
      {0, {}, 3, 3, {}, true},
      {5, {-1, 3, 2147483647, 41}, 4, 5, {3}, true},
      {5, {}, 9999, 5, {}, false},
      {5, {}, -3, 5, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.lastChipLevel) + ", slot " + std::to_string(c.slotLevel));
    BoardScene scene;
    scene.StoredBoard(c.lastChipLevel, c.queue);
    scene.StoredChip(5, c.slotLevel);
    test_support::LogCapture log;
    scene.Start();
    ChipManager& manager = *scene.manager;
    ASSERT_EQ(manager.lChipInfos.size(), 40u);
    EXPECT_EQ(manager.lastLevel, c.expectedLevel);
    EXPECT_EQ(manager.sData.purchasedItem, c.expectedQueue);
    EXPECT_EQ(scene.BoardRecord()->lastChipLevel, c.expectedLevel);
    const bool recordDamaged = c.expectedLevel != c.lastChipLevel || c.expectedQueue != c.queue;
    EXPECT_EQ(CurrentUser::main->myInventory.Contains(std::string(ChipManager::kSaveKey) + ".damaged"), recordDamaged);
    EXPECT_EQ(scene.chip(5) != nullptr, c.slotKept);
    if (c.slotKept) {
      EXPECT_EQ(scene.chip(5)->level(), c.slotLevel);
    }
    EXPECT_EQ(CurrentUser::main->myInventory.Contains("Slot_5.damaged"), !c.slotKept);
    EXPECT_EQ(log.errors().size(), (recordDamaged ? 1u : 0u) + (c.slotKept ? 0u : 1u));
  }
}

TEST(Packing, ABoxOpensByItselfAfterEightSecondsOrAtOnceWhenTapped) {
  BoardScene scene;
  scene.StoredBoard(3);
  scene.Start();
  Slot& waiting = scene.slot(10);
  Slot& tapped = scene.slot(11);
  waiting.SpawnChip(2, false, true, false);
  tapped.SpawnChip(2, true, true, false);
  EXPECT_EQ(waiting.chip->packingImage->sprite, scene.manager->spawnPackingSprite);
  EXPECT_EQ(tapped.chip->packingImage->sprite, scene.manager->purchasedPackingSprite);
  EXPECT_TRUE(waiting.chip->packingGo->activeSelf());
  scene.Seconds(0.4);
  EXPECT_TRUE(waiting.isReady);  // landed: the slot counts as taken, the box stays closed

  tapped.chip->UnPacking();
  tapped.chip->UnPacking();  // a second tap while it opens changes nothing
  scene.Seconds(1.1);
  EXPECT_FALSE(tapped.chip->packingGo->activeSelf());  // shaken for a second, then open
  EXPECT_TRUE(tapped.chip->isPacking());
  scene.Seconds(1);
  EXPECT_FALSE(tapped.chip->isPacking());
  EXPECT_FALSE(tapped.chip->cUnPacking.Running());

  scene.Seconds(7.5 - 2.5);  // 7.5 s after the drop
  EXPECT_TRUE(waiting.chip->isPacking());
  EXPECT_TRUE(waiting.chip->packingGo->activeSelf());
  scene.Seconds(0.6 + 1);  // the timer ran out; shaking
  EXPECT_TRUE(waiting.chip->cUnPacking.Running());
  scene.Seconds(1.1);
  EXPECT_FALSE(waiting.chip->isPacking());
  EXPECT_FALSE(waiting.chip->openEffectGo->activeSelf());
  EXPECT_TRUE(waiting.isReady);
}

TEST(Restart, TheBoardComesBackAsItWasLeftWithEveryBoxOpened) {
  {
    BoardScene scene;
    scene.StoredBoard(6, {2, 4});
    scene.StoredChip(0, 5);
    scene.StoredChip(1, 5);
    scene.Start();
    scene.manager->lChipInfos[0].IncreseLevel();
    scene.slot(3).SpawnChip(4, true, true, true);  // still boxed when the game closes
    scene.DragFrom(0, scene.At(1));
    scene.slot(0).Release(&scene.slot(1));
    scene.Seconds(0.7);
    scene.slot(1).RemoveChip();
    scene.slot(2).SpawnChip(7, false, false, false);
    scene.Seconds(0.5);
    scene.Quit();

    scene.Start();
    ChipManager& manager = *scene.manager;
    EXPECT_EQ(manager.lastLevel, 6);
    EXPECT_EQ(manager.sData.purchasedItem, (std::vector<int>{2, 4}));
    EXPECT_EQ(manager.chipitemLevel[0], 2);
    EXPECT_EQ(scene.chip(0), nullptr);
    EXPECT_EQ(scene.chip(1), nullptr);
    ASSERT_NE(scene.chip(2), nullptr);
    EXPECT_EQ(scene.chip(2)->level(), 7);
    ASSERT_NE(scene.chip(3), nullptr);
    EXPECT_EQ(scene.chip(3)->level(), 4);
    EXPECT_FALSE(scene.chip(3)->isPacking());
    EXPECT_EQ(scene.ChipCount(), 2);
    EXPECT_FALSE(manager.isFirst);
    // Restoring saves nothing of its own: the records are the ones left behind.
    EXPECT_EQ(scene.Record(3), R"({"isChip":true,"level":4})");
    EXPECT_EQ(scene.Record(1), R"({"isChip":false,"level":0})");
    EXPECT_EQ(scene.Record(4), R"({"isChip":false,"level":1})");
    manager.RefreshTotalPower();
    EXPECT_EQ(manager.totalPower, manager.lChipInfos[6].power + manager.lChipInfos[3].power);
  }
}

TEST(DropQueue, QueuedChipsArePlacedLastInFirstOutATenthOfASecondApart) {
  BoardScene scene;
  scene.StoredBoard(3);
  scene.Start();
  scene.manager->PurchaseItem({5});
  scene.manager->PurchaseItem({3});
  EXPECT_EQ(scene.BoardRecord()->purchasedItem, (std::vector<int>{5, 3}));
  scene.manager->Initalize();
  scene.Seconds(1.05);
  std::vector<int> levels;
  for (Slot* slot : Slot::all)
    if (slot->chip) levels.push_back(slot->chip->level());
  EXPECT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels, std::vector<int>{3});
  scene.Seconds(0.1);
  EXPECT_EQ(scene.ChipCount(), 2);
  EXPECT_TRUE(scene.BoardRecord()->purchasedItem.empty());
  for (Slot* slot : Slot::all) {
    if (slot->chip) {
      EXPECT_TRUE(slot->chip->isPacking());
    }
  }
}

TEST(DropQueue, AFullBoardRefusesAChipBoughtForNowAndShowsItsMessage) {
  BoardScene scene;
  scene.StoredBoard(3);
  scene.Start();
  int placed = 0;
  while (scene.manager->PurchaseItemNow(1)) ++placed;
  EXPECT_EQ(placed, 25);  // every open slot; the locked ones and the trash take none
  EXPECT_EQ(scene.ChipCount(), 25);
  EXPECT_EQ(scene.manager->totalPower, scene.manager->lChipInfos[0].power * 25);
  EXPECT_FALSE(scene.manager->CheckEmptySlot(1));
  bool shown = false;
  for (SpawnPoolItem* item : scene.engine().FindObjectsOfType<SpawnPoolItem>())
    shown = shown || (item->poolKey == scene.manager->noEmptySlotLblEffect && item->isSpawned);
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace chipmerge

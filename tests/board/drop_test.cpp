// Timed drops: their rhythm, free slots only, the catch-up after an absence, and the chance of a
// chip one level higher.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "board/Chip.h"
#include "board/ChipManager.h"
#include "board/Slot.h"
#include "board/board_scene.h"
#include "core/TrueTime.h"
#include "engine/platform/DateTime.h"
#include "support/LogCapture.h"

namespace chipmerge {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using testing::BoardScene;

// Open slots that a drop may use, in board order.
std::vector<Slot*> OpenSlots(BoardScene& scene) {
  std::vector<Slot*> open;
  for (Slot* slot : scene.board.slots)
    if (slot->gameObject().activeInHierarchy() && slot->slotIndex >= 0) open.push_back(slot);
  return open;
}

// A returning profile whose next drop was due at `spawnTime`, started with level-1 chips in every
// open slot but the last `freeSlots`.
void StartReturningBoard(BoardScene& scene, DateTime spawnTime, int freeSlots) {
  ChipManager::SaveData record;
  record.spawnTime = DateTime(spawnTime.ticks, DateTimeKind::Utc).ToBinary();
  record.lastChipLevel = 3;
  scene.Stored(ChipManager::kSaveKey, record);
  scene.Start();
  const std::vector<Slot*> open = OpenSlots(scene);
  for (size_t i = 0; i + freeSlots < open.size(); ++i) open[i]->SpawnChip(1, false, false, false);
  scene.Seconds(0.5);  // the chips settle in
}

double SecondsAheadOfClock(const ChipManager::SaveData& record) {
  return (DateTime::FromBinary(record.spawnTime) - TrueTime::Now()).TotalSeconds();
}

TEST(TimedDrops, FallEveryTenToTwentySecondsIntoFreeSlotsOnlyAndStopWhenTheBoardIsFull) {
  BoardScene scene;
  StartReturningBoard(scene, testing::kBoardStart, 3);
  std::map<Slot*, Chip*> before;
  for (Slot* slot : OpenSlots(scene))
    if (slot->chip) before[slot] = slot->chip;
  const int stored = scene.ChipCount();
  scene.manager->Initalize();

  std::vector<double> dropTimes;
  int count = stored;
  for (int frame = 1; frame <= 60 * 60; ++frame) {
    scene.Seconds(1.0 / 60);
    if (scene.ChipCount() > count) {
      count = scene.ChipCount();
      dropTimes.push_back(frame / 60.0);
    }
  }
  // The drop that was due falls at the first tick, then one per interval until the board is full.
  ASSERT_EQ(dropTimes.size(), 3u);
  EXPECT_NEAR(dropTimes[0], 1.0, 0.05);
  for (size_t i = 1; i < dropTimes.size(); ++i) {
    EXPECT_GE(dropTimes[i] - dropTimes[i - 1], 10.0 - 0.05);
    EXPECT_LE(dropTimes[i] - dropTimes[i - 1], 21.0 + 0.05);  // the next whole-second tick
  }
  for (auto [slot, chip] : before) EXPECT_EQ(slot->chip, chip) << "a drop replaced a chip";
  for (Slot* slot : OpenSlots(scene)) {
    ASSERT_NE(slot->chip, nullptr);
    if (!before.count(slot)) {
      const int level = slot->chip->level();
      EXPECT_TRUE(level == scene.manager->spawnChipLevel || level == scene.manager->spawnChipLevel + 1) << level;
    }
  }
}

struct CatchUpCase {
  int freeSlots;
};

class CatchUp : public ::testing::TestWithParam<CatchUpCase> {};

TEST_P(CatchUp, AfterFiveMinutesAwayTheFirstTickFillsEveryFreeSlotAndTheNextDropIsTenToTwentySecondsAhead) {
  const int freeSlots = GetParam().freeSlots;
  BoardScene scene;
  StartReturningBoard(scene, testing::kBoardStart.AddMinutes(-5), freeSlots);
  const int stored = scene.ChipCount();
  scene.manager->Initalize();
  scene.Seconds(0.9);
  EXPECT_EQ(scene.ChipCount(), stored);
  scene.Seconds(0.2);  // the first tick
  EXPECT_EQ(scene.ChipCount(), stored + freeSlots);
  for (Slot* slot : OpenSlots(scene)) {
    ASSERT_NE(slot->chip, nullptr);
  }
  const auto record = scene.BoardRecord();
  ASSERT_TRUE(record.has_value());
  EXPECT_GE(SecondsAheadOfClock(*record), 10.0 - 0.2);
  EXPECT_LE(SecondsAheadOfClock(*record), 20.0);
}

INSTANTIATE_TEST_SUITE_P(FreeSlots, CatchUp, ::testing::Values(CatchUpCase{6}, CatchUpCase{2}));

// The device clock was wrong when the drop time was stored and is right again: a time further
// ahead than the longest interval (20 s) comes back to now + 20 s; a legitimate one stays.
TEST(TimedDrops, AfterTheClockIsCorrectedTheDropsComeAgainWithinTheLongestInterval) {
  struct Case {
    const char* name;
    DateTime stored;
    double firstDropAfterMin, firstDropAfterMax;  // seconds after the drops start
  };
  const DateTime start = testing::kBoardStart;
  const Case cases[] = {
      {"a year ahead", start.AddDays(365), 20, 22},
      {"a day ahead", start.AddDays(1), 20, 22},
      {"year 9999", DateTime::MaxValue(), 20, 22},
      {"within the interval", start.AddSeconds(12), 12, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardScene scene;
    StartReturningBoard(scene, c.stored, 3);
    const int stored = scene.ChipCount();
    scene.manager->Initalize();
    double firstDrop = -1;
    for (int frame = 1; frame <= 60 * 30 && firstDrop < 0; ++frame) {
      scene.Seconds(1.0 / 60);
      if (scene.ChipCount() > stored) firstDrop = frame / 60.0;
    }
    EXPECT_GE(firstDrop, c.firstDropAfterMin);
    EXPECT_LE(firstDrop, c.firstDropAfterMax);
  }
}

// A device clock at the very end of the calendar: the clock stops there and the board plays on.
TEST(TimedDrops, AClockAtTheEndOfTheCalendarStopsThereAndNothingFails) {
  engine::DeviceClock::SetFixedStart(DateTime::MaxValue().AddSeconds(-3));
  BoardScene scene;
  engine::DeviceClock::SetFixedStart(DateTime::MaxValue().AddSeconds(-3));
  test_support::LogCapture log;
  StartReturningBoard(scene, DateTime::MaxValue().AddSeconds(-2), 3);
  const int stored = scene.ChipCount();
  scene.manager->Initalize();
  scene.Seconds(8);
  EXPECT_EQ(TrueTime::Now(), DateTime::MaxValue());
  EXPECT_GT(scene.ChipCount(), stored) << "the drop due before the end fell";
  EXPECT_TRUE(log.errors().empty()) << log.errors()[0];
}

TEST(TimedDrops, TheChanceOfAChipOneLevelHigherIsTheGapToTheAdvertisementLevelAtLeastFivePercent) {
  struct Case {
    int spawnChipLevel, adsPurchaseLevel, percent;
  };
  for (const Case c : {Case{3, 10, 8}, Case{3, 4, 5}, Case{1, 1, 5}, Case{2, 20, 19}})
    EXPECT_EQ(ChipManager::HigherDropChance(c.spawnChipLevel, c.adsPurchaseLevel), c.percent)
        << c.spawnChipLevel << " " << c.adsPurchaseLevel;
}

}  // namespace
}  // namespace chipmerge

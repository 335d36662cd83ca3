// The chip catalogue: the price chain, the purchase levels in the profile, the resolved entries of
// the current level step, and the shipped table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/ChipCatalogue.h"
#include "board/ChipInfo.h"
#include "board/ChipManager.h"
#include "board/board_scene.h"
#include "core/BigInteger.h"
#include "core/CurrentUser.h"
#include "core/DataObject.h"

namespace chipmerge {
namespace {

using testing::BoardScene;

// A catalogue chain of `n` entries, as the manager builds it at creation.
std::vector<ChipInfo> Chain(int n) {
  std::vector<ChipInfo> chips(static_cast<size_t>(n));
  // The starting value takes the place of a price before the first level. Inital makes each price
  // from the one handed in, so the chain runs 800, 4000, 20000.
  BigInteger before = ChipManager::kFirstChipBasePrice;
  for (int i = 0; i < n; ++i) {
    // The text must be in place before Inital, which parses it into the number.
    chips[static_cast<size_t>(i)]._power = std::to_string(i + 1);
    chips[static_cast<size_t>(i)].Inital(i, before);
    before = chips[static_cast<size_t>(i)].defaultCost;
  }
  return chips;
}

TEST(ChipPrices, EachLevelStartsAtFiveTimesThePreviousAndRisesThirtyPercentTruncatedPerPurchase) {
  const std::vector<ChipInfo> chips = Chain(3);
  EXPECT_EQ(chips[0].defaultCost, BigInteger(800));
  EXPECT_EQ(chips[1].defaultCost, BigInteger(4000));
  EXPECT_EQ(chips[2].defaultCost, BigInteger(20000));
  EXPECT_EQ(chips[0]._defaultCost, "800");
  EXPECT_EQ(chips[2].power, BigInteger(3));

  struct Case {
    int chip, purchaseLevel;
    long long price;
  };
  // 1757, not 1757.6 or 1758: every step drops its remainder.
  const Case cases[] = {{0, 1, 800},  {0, 2, 1040}, {0, 3, 1352}, {0, 4, 1757}, {0, 5, 2284}, {0, 6, 2969},
                        {0, 7, 3859}, {1, 1, 4000}, {1, 2, 5200}, {1, 3, 6760}, {1, 4, 8788}, {1, 5, 11424},
                        {0, 0, 800},  {0, -3, 800}};
  // Truncating at each step shows from purchase level 6 on: 1757 gives 2284 and then 2969, while
  // 800 raised five times and cut only at the end would give 2970. Purchase levels of 0 and below
  // cost the same as level 1.
  for (const Case& c : cases)
    EXPECT_EQ(chips[static_cast<size_t>(c.chip)].GetCost(c.purchaseLevel), BigInteger(c.price))
        << "level " << c.chip + 1 << " at purchase level " << c.purchaseLevel;

  ChipInfo bad;
  bad._power = "12x";
  EXPECT_THROW(bad.Inital(0, 160), std::invalid_argument);
}

// Two profiles are covered: one without stored purchase levels, which gets a 1 for each chip, and
// one whose list is shorter than the catalogue, which keeps its five values and is filled up with
// ones.
TEST(ChipPurchaseLevels, AreCreatedExtendedAndRaisedOneEntryAtATime) {
  {
    BoardScene scene;
    scene.Start();
    const std::vector<int> ones(scene.manager->lChipInfos.size(), 1);
    EXPECT_EQ(scene.manager->chipitemLevel, ones);
    EXPECT_EQ(CurrentUser::GetDataObject<std::vector<int>>("ChipStoreItemLevel"), ones);
  }
  BoardScene scene;
  // This has to come before Start, which reads the stored list and saves the extended one.
  scene.Stored("ChipStoreItemLevel", std::vector<int>{3, 1, 2, 1, 4});
  scene.Start();
  std::vector<int> expected(scene.manager->lChipInfos.size(), 1);
  for (size_t i = 0; i < 5; ++i) expected[i] = std::vector<int>{3, 1, 2, 1, 4}[i];
  EXPECT_EQ(CurrentUser::GetDataObject<std::vector<int>>("ChipStoreItemLevel"), expected);

  int raised = 0;
  engine::Subscription counting(ChipManager::OnIncreaseChipLevel, [&] { ++raised; });
  // The price is taken before the raise, at purchase level 2. On the third chip's 20000 that is
  // 26000, and the raise to level 3 makes it 33800.
  const BigInteger before = scene.manager->lChipInfos[2].GetCurLevelCost();
  scene.manager->lChipInfos[2].IncreseLevel();
  expected[2] = 3;
  EXPECT_EQ(CurrentUser::GetDataObject<std::vector<int>>("ChipStoreItemLevel"), expected);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(scene.manager->lChipInfos[2].GetCurLevelCost(), before * 1300 / 1000);
}

TEST(ChipTable, ShipsFortyLevelsWhereMergingAlwaysPaysAndReachesTheTwoLetterUnitsLate) {
  const ChipCatalogue table = ChipCatalogue::Load(ChipCatalogue::DefaultFile());
  ASSERT_EQ(table.chips.size(), 40u);
  ASSERT_EQ(table.levelSteps.size(), 40u);
  EXPECT_FALSE(table.comment.empty());
  const BigInteger aa = BigInteger::Pow10(12);
  for (size_t i = 1; i < table.chips.size(); ++i) {
    const BigInteger lower = BigInteger::Parse(table.chips[i - 1].power);
    const BigInteger higher = BigInteger::Parse(table.chips[i].power);
    // The factor 2.3 is written as 23 against 10 to stay in whole numbers: a power of 10 needs at
    // least 23 on the next level. One merged chip therefore earns more than the two it was made
    // from.
    EXPECT_GE(higher * 10, lower * 23) << "level " << i + 1 << " earns less than 2.3 times level " << i;
    EXPECT_GE(table.chips[i].diamondCost, table.chips[i - 1].diamondCost);
  }
  EXPECT_LT(BigInteger::Parse(table.chips[20].power), aa);  // level 21
  EXPECT_GE(BigInteger::Parse(table.chips[21].power), aa);  // level 22
  for (const LevelInfo& step : table.levelSteps) {
    EXPECT_LT(step.spawnChipLevel, 40);  // a drop may come one level higher
    EXPECT_LE(step.adsPurchaseLevel, 38);  // the store lists all but the two highest levels
  }
}

TEST(ChipTable, RefusesTablesThatDoNotFitWithTheReason) {
  struct Case {
    const char* json;
    const char* reason;
  };
  // Some rows break more than one rule, so they also fix the order of the checks: a chip out of
  // order or with a bad power is reported although the step list is empty too.
  const Case cases[] = {
      {"[1]", "must be a JSON object"},
      {R"({"chips": [], "levelSteps": [{"spawnChipLevel":1,"adsPurchaseLevel":1}]})", "at least one chip"},
      {R"({"chips": [{"level":2,"icon":"a","power":"1","diamondCost":1}], "levelSteps": []})", "in order"},
      {R"({"chips": [{"level":1,"icon":"a","power":"1e5","diamondCost":1}], "levelSteps": []})", "decimal digits"},
      {R"({"chips": [{"level":1,"icon":"a","power":"5","diamondCost":1}], "levelSteps": []})", "at least one step"},
      {R"({"chips": [{"level":1,"icon":"a","power":"5","diamondCost":1}],
           "levelSteps": [{"spawnChipLevel":2,"adsPurchaseLevel":1}]})", "outside 1..1"},
      {R"({"chips": [{"level":1,"icon":"a","power":"5"}], "levelSteps": []})", "no \"diamondCost\""},
      {"{not json", "not JSON"},
  };
  for (const Case& c : cases) {
    try {
      ChipCatalogue::Parse(c.json, "chips.json");
      // ADD_FAILURE records the failure without throwing, so the handler below sees only a real
      // refusal. An exception of an unrelated type would pass it by and fail the test.
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const ChipCatalogueError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
      // rfind from position 0 can match only at the very start, so this asks whether the message
      // begins with the file name.
      EXPECT_EQ(std::string(e.what()).rfind("chips.json: ", 0), 0u) << e.what();
    }
  }
}

TEST(LastLevel, AssigningSavesTheRecordResolvesTheStepAndTellsTheListenersOnce) {
  BoardScene scene;
  scene.StoredBoard(1);
  scene.Start();
  ChipManager& manager = *scene.manager;
  std::vector<int> heard;
  // Listening begins after Start, so the list holds only what the changes below announce.
  engine::Subscription listening(ChipManager::OnChangeLastChipLevel, [&](int level) { heard.push_back(level); });

  manager.lastLevel = 12;
  EXPECT_EQ(manager.lastLevel, 12);
  EXPECT_EQ(heard, std::vector<int>{12});
  EXPECT_EQ(scene.BoardRecord()->lastChipLevel, 12);
  // Levels count from 1 and the tables from 0, so level 12 is entry 11. The chip entries below are
  // compared by address, because the manager points into its own catalogue instead of holding
  // copies.
  const LevelInfo& step = manager.lLevelInfo[11];
  EXPECT_EQ(manager.spawnChipLevel, step.spawnChipLevel);
  EXPECT_EQ(manager.curLevelInfo.adsPurchaseLevel, step.adsPurchaseLevel);
  EXPECT_EQ(manager.spawnChipInfo, &manager.lChipInfos[static_cast<size_t>(step.spawnChipLevel - 1)]);
  EXPECT_EQ(manager.lastChipInfo, &manager.lChipInfos[11]);
  EXPECT_EQ(manager.lastChipUISprite, manager.chipUISprite[11]);
  EXPECT_EQ(manager.spawnChipUISprite, manager.chipUISprite[static_cast<size_t>(step.spawnChipLevel - 1)]);

  manager.TestMaxLevel();  // the console's "MaxLevel"
  EXPECT_EQ(manager.lastLevel, static_cast<int>(manager.lLevelInfo.size()));
  EXPECT_EQ(heard.back(), 40);
}

}  // namespace
}  // namespace chipmerge

// The permanent boosters: a level bought with chips from the board, its rate in the income, the
// panel that shows and sells it, the badge, and levels read back from the profile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/ItemCounter.h"
#include "board/board_scene.h"
#include "boosters/PermanentBooster.h"
#include "boosters/PermanentBoosterLevelUp.h"
#include "boosters/PermanentBoosterTables.h"
#include "core/CurrentUser.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "scenes/BoostPages.h"
#include "support/LogCapture.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {
namespace {

using testing::BoardScene;

// Three rows: +0 % for three level-2 chips, +25 % for two level-3 chips, +60 % at the top.
const std::vector<BoostLevelInfo> kTable{{0.f, 2, 3}, {0.25f, 3, 2}, {0.6f, 5, 3}};

// The extend callback captures this and later fills badge and panel, so both stay null until the
// scene starts, and a BoosterBoard must not be copied or moved: the callback would go on writing
// into the old object.
struct BoosterBoard : BoardScene {
  explicit BoosterBoard(std::vector<BoostLevelInfo> table = kTable) {
    // The table is captured by value because the callback runs during Start, when the
    // constructor's parameter is long gone.
    extend = [this, table](engine::Engine& e, engine::GameObject&) {
      e.CreateObject("LocalizationAssistant").AddComponent<LocalizationAssistant>();
      auto& booster = e.CreateObject("PermanentBooster").AddComponent<PermanentBooster>();
      booster.lMoneyBoostLevelInfo = table;
      // Both boosters get the same rows, so a test can tell them apart by their levels and records
      // but not by their prices.
      booster.lOfflineEarningsLevelInfo = table;
      badge = &e.CreateObject("Badge");
      booster.noticeBoost = badge;
      engine::GameObject& panelObject = e.CreateObject("Panel");
      panel = &panelObject.AddComponent<PermanentBoosterLevelUp>();
      // The loop walks the addresses of the panel's label fields, so each field is pointed at a
      // label of its own under the panel object. A label field added to the panel needs its place
      // in this list, or it stays unset here.
      for (engine::Label** label : {&panel->levelLbl, &panel->costLbl, &panel->curEffect, &panel->nextEffect, &panel->levelUpLbl})
        *label = &e.CreateObject("Label", &panelObject.transform()).AddComponent<engine::Label>();
      panel->costChipIcon = &e.CreateObject("Icon", &panelObject.transform()).AddComponent<engine::Image>();
      panel->buyBtn = &e.CreateObject("Buy", &panelObject.transform()).AddComponent<engine::Button>();
      scenes::AddPermanentLabels(*panel);
    };
    StoredBoard(6);
  }
  // Takes pairs of slot and level, so {0, 5} is a level-5 chip in slot 0. The chips go into the
  // stored board, so this has to come before Begin, which loads it.
  void Chips(std::vector<std::pair<int, int>> slotLevels) {
    for (auto [slot, level] : slotLevels) StoredChip(slot, level);
  }
  void Begin() {
    Start();
    manager->Initalize();
  }
  PermanentBooster& booster() { return *PermanentBooster::main; }
  engine::GameObject* badge = nullptr;
  PermanentBoosterLevelUp* panel = nullptr;
};

TEST(PermanentBooster, ALevelTakesItsPriceFromTheBoardAndRaisesTheIncomeAtOnce) {
  struct Case {
    int chipsOfCostLevel;
    bool levelsUp;
    int left;
  };
  // The first row costs three level-2 chips. Two are one short and stay, three are spent to the
  // last, and five leave 5 - 3 = 2.
  for (const Case& c : {Case{2, false, 2}, Case{3, true, 0}, Case{5, true, 2}}) {
    SCOPED_TRACE(c.chipsOfCostLevel);
    BoosterBoard scene;
    for (int i = 0; i < c.chipsOfCostLevel; ++i) scene.StoredChip(i, 2);
    // A bystander of another level: it must survive the purchase, and it keeps a chip on the board
    // when all the level-2 ones are spent.
    scene.StoredChip(10, 4);
    scene.Begin();
    scene.panel->Refresh();
    EXPECT_EQ(scene.panel->levelLbl->text, "Lv.0");
    // The label shows chips held against chips wanted and doesn't cap the first number: five chips
    // read "5/3".
    EXPECT_EQ(scene.panel->costLbl->text, std::to_string(c.chipsOfCostLevel) + "/3");
    EXPECT_EQ(scene.panel->curEffect->text, "0.0%");
    EXPECT_EQ(scene.panel->nextEffect->text, "25.0%");
    // Chip levels count from 1 and the list from 0, so the icon of a level-2 chip is entry 1.
    EXPECT_EQ(scene.panel->costChipIcon->sprite, scene.manager->lChipInfos[1].icon);
    EXPECT_EQ(scene.panel->buyBtn->interactable, c.levelsUp);
    EXPECT_EQ(scene.badge->activeSelf(), c.levelsUp);

    // Called directly, so the case with two chips also shows that the purchase itself refuses when
    // the price is not met, whatever the button's state.
    scene.panel->Purchase();
    EXPECT_EQ(PermanentBooster::CountOnBoard(2), c.left);
    EXPECT_EQ(PermanentBooster::CountOnBoard(4), 1);
    EXPECT_EQ(scene.booster().LevelIndex(BoostType::PermanantPowerBoost), c.levelsUp ? 1 : 0);
    EXPECT_EQ(scene.booster().LevelIndex(BoostType::PermanantOfflineEarnings), 0);
    // The record exists at level 0 too, so a refused purchase leaves a written zero and not an
    // empty text.
    EXPECT_EQ(CurrentUser::main->GetText(PermanentBooster::kPowerSaveKey),
              c.levelsUp ? "{\"levelIndex\":1}" : "{\"levelIndex\":0}");
    // Read after the purchase, so the expected income is worked out from the chips that remain and
    // not from those just spent.
    const BigInteger base = scene.manager->totalPower;
    EXPECT_EQ(scene.manager->timeWarpPowerPerSec, ChipManager::Boosted(base, c.levelsUp ? 0.25f : 0.f));
    if (c.levelsUp) {
      EXPECT_EQ(scene.panel->levelLbl->text, "Lv.1");
      // The second row wants two level-3 chips and the board has none, hence "0/2".
      EXPECT_EQ(scene.panel->costLbl->text, "0/2");
      EXPECT_FALSE(scene.badge->activeSelf());  // the next price is not met
    }
  }
}

TEST(PermanentBooster, TheLastRowShowsMaxAndSellsNothing) {
  BoosterBoard scene;
  // Index 2 is the last of the three rows. Its price is three level-5 chips and four are stored,
  // so being short of chips can't be the reason for a refusal.
  scene.Stored(PermanentBooster::kPowerSaveKey, BoostData{2});
  scene.Chips({{0, 5}, {1, 5}, {2, 5}, {3, 5}});
  scene.Begin();
  scene.panel->Refresh();
  EXPECT_EQ(scene.panel->levelLbl->text, "Lv.2");
  EXPECT_EQ(scene.panel->levelUpLbl->text, "Max");
  EXPECT_EQ(scene.panel->nextEffect->text, "...");
  EXPECT_EQ(scene.panel->curEffect->text, "60.0%");
  EXPECT_TRUE(scene.panel->canBuy);  // the price is on the board, but there is no next level
  EXPECT_FALSE(scene.panel->buyBtn->interactable);
  EXPECT_FALSE(scene.badge->activeSelf());
  scene.panel->Purchase();
  // The same refusal is checked below the panel, on the booster itself. The four chips counted
  // next prove that neither attempt took a payment.
  EXPECT_FALSE(scene.booster().BuyLevelUp(BoostType::PermanantPowerBoost));
  EXPECT_EQ(PermanentBooster::CountOnBoard(5), 4);
  EXPECT_EQ(scene.booster().LevelIndex(BoostType::PermanantPowerBoost), 2);
  EXPECT_FLOAT_EQ(scene.manager->totalPowerRate, 0.6f);
}

TEST(PermanentBooster, TheBadgeFollowsTheBoardOfflineBoosterIncluded) {
  BoosterBoard scene;
  scene.Stored(PermanentBooster::kPowerSaveKey, BoostData{1});  // wants two level-3 chips
  // The offline booster has no record and so starts on the first row, which costs three level-2
  // chips. The badge is lit by that booster alone, as there are no level-3 chips yet.
  scene.Chips({{0, 2}, {1, 2}, {2, 2}});                         // the offline booster's price
  scene.Begin();
  EXPECT_TRUE(scene.badge->activeSelf());
  ASSERT_TRUE(scene.booster().BuyLevelUp(BoostType::PermanantOfflineEarnings));
  // The three chips are spent and both boosters now stand on the second row, each wanting two
  // level-3 chips from an empty board.
  EXPECT_FALSE(scene.badge->activeSelf());
  EXPECT_FLOAT_EQ(scene.booster().CurRate(BoostType::PermanantOfflineEarnings), 0.25f);
  // One level-3 chip is still short of two. No refresh is called here or after the second spawn,
  // so the badge has to react to the board's change by itself.
  scene.slot(4).SpawnChip(3, false, false, false);
  EXPECT_FALSE(scene.badge->activeSelf());
  scene.slot(5).SpawnChip(3, false, false, false);  // the power booster's price now
  EXPECT_TRUE(scene.badge->activeSelf());
}

TEST(PermanentBooster, StoredLevelsAreReadBackDamagedOnesResetAndOnesBeyondTheTableCountAsItsLastRow) {
  struct Case {
    const char* stored;  // "" for a new profile
    int level;
    const char* kept;    // the record afterwards
    bool logged;
  };
  // An index past the table counts as the last row but its record is kept: 7 reads as 2 and stays
  // 7. A negative index or one that isn't a number is overwritten with 0. A new profile also gets
  // a zero record, but without a log entry.
  for (const Case& c : {Case{"", 0, "{\"levelIndex\":0}", false}, Case{"{\"levelIndex\":1}", 1, "{\"levelIndex\":1}", false},
                        Case{"{\"levelIndex\":7}", 2, "{\"levelIndex\":7}", true},
                        Case{"{\"levelIndex\":-4}", 0, "{\"levelIndex\":0}", true},
                        Case{"{\"levelIndex\":\"x\"}", 0, "{\"levelIndex\":0}", true}}) {
    SCOPED_TRACE(c.stored);
    BoosterBoard scene;
    // An empty text stores nothing at all, so that case meets a missing record and not an empty
    // one.
    if (*c.stored) scene.StoredText(PermanentBooster::kPowerSaveKey, c.stored);
    // The capture must exist before Begin, since the records are read and any complaint is logged
    // during the start.
    test_support::LogCapture log;
    scene.Begin();
    EXPECT_EQ(scene.booster().LevelIndex(BoostType::PermanantPowerBoost), c.level);
    EXPECT_FLOAT_EQ(scene.booster().CurRate(BoostType::PermanantPowerBoost), kTable[static_cast<size_t>(c.level)].boostRate);
    EXPECT_EQ(CurrentUser::main->GetText(PermanentBooster::kPowerSaveKey), c.kept);
    EXPECT_EQ(CurrentUser::main->GetText(PermanentBooster::kOfflineEarnSaveKey), "{\"levelIndex\":0}");
    // One damaged record gives exactly one entry. The offline record is missing in all the cases
    // and must add none.
    EXPECT_EQ(log.Count("PermanentBooster"), c.logged ? 1 : 0);
  }
}

TEST(PermanentBoosterTables, TheGameTablesLoadAndFaultsNameTheirRow) {
  const PermanentBoosterTables tables = PermanentBoosterTables::Load(PermanentBoosterTables::DefaultFile());
  ASSERT_GE(tables.power.size(), 2u);
  ASSERT_GE(tables.offlineEarnings.size(), 2u);
  for (const auto* table : {&tables.power, &tables.offlineEarnings}) {
    EXPECT_EQ(table->front().boostRate, 0.f);
    // Rates must rise strictly, so no level is sold without a gain, while the chip level of the
    // price may repeat from row to row but not drop.
    for (size_t i = 1; i < table->size(); ++i) {
      EXPECT_GT((*table)[i].boostRate, (*table)[i - 1].boostRate) << i;
      EXPECT_GE((*table)[i].costChipLevel, (*table)[i - 1].costChipLevel) << i;
      EXPECT_LE((*table)[i].costChipLevel, 40) << i;
    }
  }

  struct Case {
    const char* json;
    const char* fault;
  };
  const char* good = R"({"rate": 0, "costChipLevel": 1, "costChipCount": 3})";
  for (const Case& c : {Case{"[]", "must be a JSON object"},
                        Case{R"({"power": []})", "\"power\" must be a list of at least one row"},
                        Case{R"({"power": [{"rate": -1, "costChipLevel": 1, "costChipCount": 3}]})", "power row 0: \"rate\""},
                        Case{R"({"power": [{"rate": 0, "costChipLevel": 0, "costChipCount": 3}]})", "power row 0: \"costChipLevel\""},
                        Case{R"({"power": [{"rate": 0, "costChipLevel": 1}]})", "power row 0 has no \"costChipCount\""}}) {
    std::string json = c.json;
    // Inserts a valid offline list before the closing brace, so the fault in the power list is the
    // only one: {"power": []} becomes {"power": [], "offlineEarnings": [...]}. The bare "[]" has
    // no such key and goes in unchanged.
    if (json.find("\"power\"") != std::string::npos) json.insert(json.size() - 1, std::string(", \"offlineEarnings\": [") + good + "]");
    try {
      PermanentBoosterTables::Parse(json, "t.json");
      ADD_FAILURE() << "accepted " << json;
    } catch (const PermanentBoosterTablesError& e) {
      // The fault may stand anywhere in the message, but the file name has to open it: rfind from
      // position 0 can match at the very start and nowhere else.
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
      EXPECT_EQ(std::string(e.what()).rfind("t.json: ", 0), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace chipmerge

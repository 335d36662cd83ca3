// The advertisement boosters: levels from up points, the money booster's income and the speed
// booster's drops while they run, and their ends across restarts.
#include <gtest/gtest.h>

#include <string>

#include "board/DropPace.h"
#include "board/board_scene.h"
#include "boosters/AdsBooster.h"
#include "boosters/AdsBoosterWindow.h"
#include "core/CurrentUser.h"
#include "core/Reference.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "scenes/BoostPages.h"
#include "support/LogCapture.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using testing::BoardScene;
using testing::kBoardStart;

// Fixture for the tests below. The constructor only stores saved state and sets the extend hook,
// so a test can still add stored texts or wrap the hook before Begin() brings the scene up.
struct AdsBoard : BoardScene {
  AdsBoard() {
    extend = [](engine::Engine& e, engine::GameObject&) { e.CreateObject("AdsBooster").AddComponent<AdsBooster>(); };
    StoredBoard(3);
    StoredChip(0, 3);
  }
  void Begin() {
    Start();
    manager->Initalize();
  }
  // Usable only after the hook has added the component, since that is what sets main; before
  // Begin() there is nothing to dereference.
  AdsBooster& ads() { return *AdsBooster::main; }
};

TEST(AdsBooster, UpPointsMakeLevelsOneToTen) {
  AdsBoard scene;
  scene.Begin();
  struct Case {
    int upPoint, level, remain;
  };
  // Going from level n to n + 1 costs n + 2 points, so level 2 starts at 3, level 3 at 3 + 4 = 7,
  // and level 10 at 3 + 4 + ... + 11 = 63. The cases sit on both sides of these thresholds: 6 is
  // still level 2 with 3 over, 7 is level 3 with none. Level stops at 10, and there the remainder
  // is not simply the points above 63: 500 gives 500 - 75 = 425.
  for (const Case& c : {Case{0, 1, 0}, Case{2, 1, 2}, Case{3, 2, 0}, Case{5, 2, 2}, Case{6, 2, 3}, Case{7, 3, 0},
                        Case{52, 9, 0}, Case{62, 9, 10}, Case{63, 10, 0}, Case{500, 10, 425}}) {
    EXPECT_EQ(scene.ads().CalcLevel(c.upPoint), c.level) << c.upPoint;
    EXPECT_EQ(scene.ads().RemainUpPoint(c.upPoint), c.remain) << c.upPoint;
  }
}

TEST(AdsBooster, EachUseRestartsTheRunWhichGrowsWithTheLevel) {
  AdsBoard scene;
  scene.Begin();
  AdsBooster& ads = scene.ads();
  for (int use = 0; use < 4; ++use) {
    SCOPED_TRACE(use);
    // The length is read before the use adds its point. The third use therefore still runs 1800 s
    // although it brings the total to 3, and only the next one gets level 2's 1800 + 600 = 2400 s.
    const int run = use < 3 ? 1800 : 2400;  // the fourth use comes at 3 points, level 2
    EXPECT_EQ(ads.GetMoneyusterSecond(), run);
    ads.SetMoneyBuster();
    EXPECT_EQ(CurrentUser::main->GetText("moneyBusterUpPoint"), std::to_string(use + 1));
    // The end is counted from now, not from the previous end. With the one-second step below, the
    // second use must end 1800 s after its own start; adding to the running time would give almost
    // twice that.
    EXPECT_EQ(DateTime::FromTicksText(CurrentUser::main->GetText("moneybusterTasktime")),
              TrueTime::Now() + TimeSpan::FromSeconds(run));
    scene.Seconds(1);
  }
  EXPECT_FALSE(ads.isSpeedBooster());
  EXPECT_EQ(CurrentUser::main->GetText("speedBusterUpPoint"), "0");
}

TEST(AdsBooster, TheMoneyBoosterPaysHalfMoreUntilItsRunEnds) {
  AdsBoard scene;
  // The init-capture keeps a copy of the fixture's hook, because the assignment replaces the hook
  // it calls. The booster has to exist before its default length can be shortened.
  scene.extend = [extend = scene.extend](engine::Engine& e, engine::GameObject& canvas) {
    extend(e, canvas);
    AdsBooster::main->defaultMoneyBusterSec = 75;
  };
  scene.Begin();
  AdsBooster& ads = scene.ads();
  // Taken while no booster runs, so the boosted and the restored income can both be checked
  // against it.
  const BigInteger base = scene.manager->totalPower;
  ASSERT_GT(base, BigInteger(0));
  EXPECT_EQ(Reference::Get("AdsPowerBoostActive"), 0);
  EXPECT_EQ(ads.GetMoneyBusterTime(), "Ready");
  ads.SetMoneyBuster();
  EXPECT_TRUE(ads.isMoneyBooster());
  EXPECT_EQ(Reference::Get("AdsPowerBoostActive"), 1);
  EXPECT_EQ(scene.manager->timeWarpPowerPerSec, ChipManager::Boosted(base, 0.5f));
  EXPECT_EQ(ads.GetMoneyBusterTime(), "1:15");
  // One second of the 75 remains, and under a minute the text has no minutes part. The next step
  // of 1.1 s passes the end.
  scene.Seconds(74);
  EXPECT_TRUE(ads.isMoneyBooster());
  EXPECT_EQ(ads.GetMoneyBusterTime(), "1");
  scene.Seconds(1.1);
  EXPECT_FALSE(ads.isMoneyBooster());
  EXPECT_EQ(Reference::Get("AdsPowerBoostActive"), 0);
  EXPECT_EQ(scene.manager->timeWarpPowerPerSec, base);
  EXPECT_EQ(CurrentUser::main->GetText("moneybusterTasktime"), "");
  EXPECT_EQ(ads.GetMoneyBusterTime(), "Ready");
}

TEST(AdsBooster, AtTheTopLevelAUseAddsNoPoint) {
  AdsBoard scene;
  scene.StoredText("speedBusterUpPoint", "63");
  scene.Begin();
  EXPECT_EQ(scene.ads().speedBusterLevel(), 10);
  // Level 10 adds nine steps of 30 s to the 300 s of level 1.
  EXPECT_EQ(scene.ads().GetSpeedBusterSecond(), 570);
  scene.ads().SetSpeedBuster();
  EXPECT_EQ(scene.ads().speedBusterUpPoint(), 63);
}

TEST(AdsBooster, DamagedEntriesAreLoggedAndReadAsTheirDefaults) {
  struct Case {
    const char* upPoint;
    int points;
    bool logged;
  };
  // An empty entry counts as absent and gives 0 silently. "-3" does parse as a number but is
  // rejected like plain text, with one log line.
  for (const Case& c : {Case{"", 0, false}, Case{"7", 7, false}, Case{"seven", 0, true}, Case{"-3", 0, true}}) {
    SCOPED_TRACE(c.upPoint);
    AdsBoard scene;
    scene.StoredText("moneyBusterUpPoint", c.upPoint);
    // An end ten years ahead is not one this game set: it is brought back to the longest run.
    scene.StoredText("moneybusterTasktime", (kBoardStart + TimeSpan(3650, 0, 0, 0)).ToTicksText());
    // Must exist before Begin(), since the stored entries are read while the scene comes up.
    test_support::LogCapture log;
    scene.Begin();
    EXPECT_EQ(scene.ads().moneyBusterUpPoint(), c.points);
    EXPECT_EQ(log.Count("moneyBusterUpPoint"), c.logged ? 1 : 0);
    // The cap is the level 10 run of 7200 s whatever the stored points are, so even the level 1
    // cases keep a run longer than their own.
    EXPECT_EQ(scene.ads().moneyBusterTask->GetNextTime(), kBoardStart + TimeSpan::FromSeconds(1800 + 600 * 9));
    EXPECT_TRUE(scene.ads().isMoneyBooster());
  }
}

TEST(MoneyBoosterWindow, ShowsTheLevelAsAGaugeAndItsButtonOnlyWhileTheBoosterIsIdle) {
  struct Case {
    const char* upPoint;
    const char* level;
    const char* points;
    float gauge;
  };
  // With 5 points, level 2 began at 3, which leaves 2 of the 4 needed for level 3 and a gauge of 2
  // / 4 = 0.5.
  for (const Case& c : {Case{"0", "Lv.1", "0/3", 0.f}, Case{"5", "Lv.2", "2/4", 0.5f}, Case{"63", "Max", "Max", 1.f}}) {
    SCOPED_TRACE(c.upPoint);
    AdsBoard scene;
    scene.StoredText("moneyBusterUpPoint", c.upPoint);
    MoneyBoosterWindow* window = nullptr;
    scene.extend = [extend = scene.extend, &window](engine::Engine& e, engine::GameObject& canvas) {
      extend(e, canvas);
      e.CreateObject("LocalizationAssistant").AddComponent<LocalizationAssistant>();
      engine::GameObject& object = e.CreateObject("MoneyBoosterWindow");
      // Inactive until its labels, button and slider are assigned; the test activates it once the
      // scene is up.
      object.SetActive(false);
      window = &object.AddComponent<MoneyBoosterWindow>();
      for (engine::Label** label : {&window->curLevelLbl, &window->curUpPointLbl})
        *label = &e.CreateObject("Label", &object.transform()).AddComponent<engine::Label>();
      window->showAdBtn = &e.CreateObject("Watch", &object.transform()).AddComponent<engine::Button>();
      window->slider = &e.CreateObject("Gauge", &object.transform()).AddComponent<engine::Slider>();
      scenes::AddAdsBoosterLabels(*window);
    };
    scene.Begin();
    window->gameObject().SetActive(true);
    scene.Seconds(2.1);  // the gauge fills over two seconds
    EXPECT_EQ(window->curLevelLbl->text, c.level);
    EXPECT_EQ(window->curUpPointLbl->text, c.points);
    EXPECT_FLOAT_EQ(window->slider->value(), c.gauge);
    EXPECT_TRUE(window->showAdBtn->interactable);
    scene.ads().SetMoneyBuster();
    // No time passes between the use and this check, so the window has to react to the start
    // itself rather than on a later frame.
    EXPECT_FALSE(window->showAdBtn->interactable);
  }
}

TEST(AdsBooster, TheSpeedBoosterMakesChipsDropTwiceAsOften) {
  AdsBoard scene;
  ChipManager::SaveData record;
  record.spawnTime = DateTime(kBoardStart.ticks, engine::DateTimeKind::Utc).ToBinary();
  record.lastChipLevel = 3;
  scene.Stored(ChipManager::kSaveKey, record);
  scene.Begin();
  scene.manager->addChipIntervalSecMax = 20;  // the board's own pace, not the far-ahead one of StoredBoard
  EXPECT_EQ(DropPace::Current(), 1.f);
  const int before = scene.ChipCount();
  scene.Seconds(120);
  const int plain = scene.ChipCount() - before;
  scene.ads().SetSpeedBuster();
  EXPECT_EQ(DropPace::Current(), 2.f);
  // 20 s is the longest plain interval, so a drop scheduled before the booster started has landed
  // by the end of this wait.
  scene.Seconds(20);  // the drop already due comes at its old time
  const int sped0 = scene.ChipCount();
  scene.Seconds(120);
  const int sped = scene.ChipCount() - sped0;
  // Drops come every 10 to 20 s, and every 5 to 10 s while the booster runs.
  EXPECT_LE(plain, 12);
  // In 120 s, gaps of at least 10 s allow at most 12 plain drops, and gaps of at most 10 s give at
  // least 12 boosted ones. The bounds meet at 12, so the strict comparison follows separately.
  EXPECT_GE(sped, 12);
  EXPECT_GT(sped, plain);
  // 20 + 120 + 161 = 301 s, just past the level 1 run.
  scene.Seconds(161);  // 300 s from its start
  EXPECT_FALSE(scene.ads().isSpeedBooster());
  EXPECT_EQ(DropPace::Current(), 1.f);
}

TEST(AdsBooster, ARunOutlivesARestartAndOneThatEndedMeanwhileIsOver) {
  struct Case {
    const char* what;
    TimeSpan later;
    bool running;
  };
  for (const Case& c : {Case{"inside its time", TimeSpan(0, 20, 0), true}, Case{"past its time", TimeSpan(0, 31, 0), false}}) {
    SCOPED_TRACE(c.what);
    AdsBoard scene;
    scene.Begin();
    scene.ads().SetMoneyBuster();
    // Read while the booster runs, yet still the unboosted figure: the boost shows in
    // timeWarpPowerPerSec, not in totalPower.
    const BigInteger base = scene.manager->totalPower;
    scene.Quit();
    TrueTime::Reset();
    // The clock is moved between Quit() and the second Begin(), so the stored end is judged
    // against the later time as the scene loads.
    engine::DeviceClock::SetFixedStart(kBoardStart + c.later);
    scene.Begin();
    scene.Seconds(0.1);
    EXPECT_EQ(scene.ads().isMoneyBooster(), c.running);
    EXPECT_EQ(scene.manager->timeWarpPowerPerSec, ChipManager::Boosted(base, c.running ? 0.5f : 0.f));
    // After 20 minutes 600 s of the 1800 remain; the 0.1 s step leaves 599.9, shown rounded down
    // as 9:59. After 31 minutes the run is over, but the point it earned stays.
    EXPECT_EQ(scene.ads().GetMoneyBusterTime(), c.running ? "9:59" : "Ready");
    EXPECT_EQ(scene.ads().moneyBusterUpPoint(), 1);
  }
}

}  // namespace
}  // namespace chipmerge

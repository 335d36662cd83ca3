// The temporary money booster: grants that add up, its end across restarts, the income it adds.
#include <gtest/gtest.h>

#include <string>

#include "board/board_scene.h"
#include "boosters/AdsBooster.h"
#include "boosters/BoosterEndTask.h"
#include "boosters/TemporaryMoneyBooster.h"
#include "core/CurrentUser.h"
#include "core/Reference.h"

namespace chipmerge {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using testing::BoardScene;
using testing::kBoardStart;

// The profile entry holding the boost's end as ticks text; it is empty when no boost is running.
constexpr const char* kEndKey = "TemporaryMoneyBoostertime";

// A board earning from one chip, with the booster in the scene.
struct BoostedBoard : BoardScene {
  BoostedBoard() {
    extend = [](engine::Engine& e, engine::GameObject&) {
      e.CreateObject("TemporaryMoneyBooster").AddComponent<TemporaryMoneyBooster>();
    };
    StoredBoard(3);
    StoredChip(0, 3);
  }
  void Begin() {
    Start();
    manager->Initalize();
  }
  TemporaryMoneyBooster& booster() { return *TemporaryMoneyBooster::main; }
  // Reads the end from the profile and not from the booster's task, so a test can compare what is
  // saved with what the task has taken over.
  std::optional<DateTime> StoredEnd() { return DateTime::FromTicksText(CurrentUser::main->GetText(kEndKey)); }
};

TEST(TemporaryMoneyBooster, AGrantRaisesTheIncomeAtOnceCountsDownAndEnds) {
  BoostedBoard scene;
  scene.Begin();
  const BigInteger base = scene.manager->totalPower;
  ASSERT_GT(base, BigInteger(0));
  EXPECT_EQ(scene.manager->timeWarpPowerPerSec, base);
  EXPECT_EQ(Reference::Get("TempMoneyBooster"), 0);

  // The five-minute item is worth 300 s. The income is checked with no time passed in between, so
  // the grant itself has to refresh it.
  ASSERT_TRUE(scene.booster().AddBoosterTime(TemporaryMoneyBooster::ItemSeconds(ItemID::PowerBooster_5_Min)));
  EXPECT_EQ(scene.manager->timeWarpPowerPerSec, ChipManager::Boosted(base, 0.5f));
  EXPECT_EQ(Reference::Get("TempMoneyBooster"), 1);
  EXPECT_EQ(scene.booster().GetBoosterTime(), "...");  // being committed
  // This carries the booster past its commit second. Of 300 s about 298.95 are left, and the text
  // drops the fraction: 4:58.
  scene.Seconds(1.05);
  EXPECT_FALSE(scene.booster().IsProtect);
  EXPECT_EQ(scene.booster().GetBoosterTime(), "4:58");
  EXPECT_EQ(scene.StoredEnd(), scene.booster().boosterTask->GetNextTime());

  // With the 1.05 s already run this makes 300.05 s, just past the end. The rate, the income and
  // the stored end must all have gone back by then.
  scene.Seconds(299);
  EXPECT_FALSE(scene.booster().isBoosterState());
  EXPECT_EQ(scene.booster().boosterRate, 0.f);
  EXPECT_EQ(scene.manager->timeWarpPowerPerSec, base);
  EXPECT_EQ(scene.booster().GetBoosterTime(), "...");
  EXPECT_EQ(CurrentUser::main->GetText(kEndKey), "");
}

TEST(TemporaryMoneyBooster, GrantsAddUpToTheEndTheyFind) {
  struct Case {
    const char* what;
    std::optional<TimeSpan> storedEndFromStart;  // an earlier run's end, relative to the start
    int firstGrant;
    int secondGrant;      // right after the first, inside its commit second; 0 for none
    double waitBetween;   // seconds between the grants
    TimeSpan expectedEndFromStart;
  };
  // A grant extends an end that still lies ahead and otherwise counts from now. Ten minutes left
  // plus 3600 s give 1:10:00, while an end 30 s in the past adds nothing and gives 1:00:00. In one
  // go, 3600 + 43200 = 46800 s, which is 13 hours. The 10 s wait costs nothing, because the second
  // grant is added to the first one's end: 300 + 3600 s give 1:05:00.
  const Case cases[] = {
      {"idle", std::nullopt, 300, 0, 0, TimeSpan(0, 5, 0)},
      {"ten minutes left", TimeSpan(0, 10, 0), 3600, 0, 0, TimeSpan(1, 10, 0)},
      {"an end already past", TimeSpan(0, 0, -30), 3600, 0, 0, TimeSpan(1, 0, 0)},
      {"two in one go", std::nullopt, 3600, 43200, 0, TimeSpan(13, 0, 0)},
      {"two a while apart", std::nullopt, 300, 3600, 10, TimeSpan(1, 5, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoostedBoard scene;
    if (c.storedEndFromStart) scene.StoredText(kEndKey, (kBoardStart + *c.storedEndFromStart).ToTicksText());
    scene.Begin();
    // A grant lands on the clock of its own frame; the expectation counts from the scene's start.
    const TimeSpan late = TrueTime::Now() - kBoardStart;
    ASSERT_TRUE(scene.booster().AddBoosterTime(c.firstGrant));
    if (c.secondGrant) {
      // With a wait of 0 the second grant arrives while the first is still being committed, and
      // must build on it all the same.
      scene.Seconds(c.waitBetween);
      ASSERT_TRUE(scene.booster().AddBoosterTime(c.secondGrant));
    }
    const bool fromPast = c.storedEndFromStart && *c.storedEndFromStart < TimeSpan::Zero();
    // A live stored end is a fixed moment, so the start-up delay doesn't shift the result. In the
    // other cases the grant counts from its own frame and the delay is added: a delay of 0.1 s
    // puts the idle case at 5 min 0.1 s after the start.
    const TimeSpan expected = c.expectedEndFromStart + (c.storedEndFromStart && !fromPast ? TimeSpan::Zero() : late);
    EXPECT_EQ(scene.StoredEnd(), kBoardStart + expected);  // in the profile before the commit
    scene.Seconds(1.1);
    EXPECT_EQ(scene.booster().boosterTask->GetNextTime(), kBoardStart + expected);
    EXPECT_TRUE(scene.booster().isBoosterState());
  }
}

TEST(TemporaryMoneyBooster, TheEndOutlivesARestartAndOneThatPassedMeanwhileEnds) {
  BoostedBoard scene;
  scene.Begin();
  ASSERT_TRUE(scene.booster().AddBoosterTime(3600));
  const auto end = scene.StoredEnd();
  scene.Kill();  // inside the commit second: the grant is on the disk already

  struct Case {
    const char* what;
    TimeSpan later;
    bool running;
  };
  // Both cases run on the same profile, so their order matters: the run inside the time must leave
  // the end in place for the next one, and the run past it finishes the boost.
  for (const Case& c : {Case{"inside its time", TimeSpan(0, 20, 0), true}, Case{"past its time", TimeSpan(2, 0, 0), false}}) {
    SCOPED_TRACE(c.what);
    // The clocks are set before Start, because the booster judges the stored end against the
    // current time while it loads.
    TrueTime::Reset();
    engine::DeviceClock::SetFixedStart(kBoardStart + c.later);
    scene.Start();
    scene.Seconds(0.1);
    EXPECT_EQ(scene.booster().isBoosterState(), c.running);
    EXPECT_EQ(scene.booster().boosterRate, c.running ? 0.5f : 0.f);
    EXPECT_EQ(scene.booster().boosterTask->GetNextTime(), c.running ? end : std::nullopt);
    if (c.running) {
      // One hour less 20 minutes is 40:00, and the moment already run takes it just under, to
      // 39:59.
      EXPECT_EQ(scene.booster().GetBoosterTime(), "39:59");
    }
    // Closes this run so that the next case can start the scene again from the same profile.
    scene.Kill();
  }
}

TEST(TemporaryMoneyBooster, ItsRateAddsToTheAdvertisementMoneyBoosters) {
  BoostedBoard scene;
  // The earlier callback is copied into the capture before the assignment replaces it, and is
  // called first, so the scene ends up with both boosters.
  scene.extend = [extend = scene.extend](engine::Engine& e, engine::GameObject& canvas) {
    extend(e, canvas);
    e.CreateObject("AdsBooster").AddComponent<AdsBooster>();
  };
  scene.Begin();
  const BigInteger base = scene.manager->totalPower;
  scene.booster().AddBoosterTime(300);
  AdsBooster::main->SetMoneyBuster();
  // The rates are summed, 0.5 + 0.5 = 1, which doubles the base. Multiplying the two boosts would
  // give 1.5 x 1.5 = 2.25 times.
  EXPECT_FLOAT_EQ(scene.manager->totalPowerRate, 1.f);
  EXPECT_EQ(scene.manager->timeWarpPowerPerSec, base * 2);
}

TEST(TemporaryMoneyBooster, NothingIsGrantedForNoTime) {
  BoostedBoard scene;
  scene.Begin();
  // Zero and negative times are refused before anything changes: no commit begins and the profile
  // entry stays empty.
  for (int seconds : {0, -300}) EXPECT_FALSE(scene.booster().AddBoosterTime(seconds));
  EXPECT_FALSE(scene.booster().isBoosterState());
  EXPECT_FALSE(scene.booster().IsProtect);
  EXPECT_EQ(CurrentUser::main->GetText(kEndKey), "");
  EXPECT_EQ(TemporaryMoneyBooster::ItemSeconds(ItemID::PowerBooster_1_Hour), 3600);
  EXPECT_EQ(TemporaryMoneyBooster::ItemSeconds(ItemID::PowerBooster_12_Hour), 43200);
  // An item that is not a power booster is worth 0 s, a time that AddBoosterTime refuses.
  EXPECT_EQ(TemporaryMoneyBooster::ItemSeconds(ItemID::Diamond), 0);
}

TEST(BoosterTimerText, ShowsOnlyThePartsThatMatter) {
  struct Case {
    TimeSpan left;
    bool withDays;
    const char* text;
  };
  // Parts are not padded with zeros, so 61 s read "1:1". Without days, whole days go into the
  // hours: 1 day and 3 hours become 24 + 3 = 27, "27:0:0".
  for (const Case& c : {Case{TimeSpan(12, 0, 30), true, "12:0:30"}, Case{TimeSpan(1, 2, 3, 4), true, "1:2:3:4"},
                        Case{TimeSpan(0, 4, 59), true, "4:59"}, Case{TimeSpan(0, 1, 15), false, "1:15"},
                        Case{TimeSpan(0, 1, 0), false, "0"}, Case{TimeSpan(0, 0, 61), false, "1:1"},
                        Case{TimeSpan(1, 2, 5), false, "1:2:5"}, Case{TimeSpan(1, 3, 0, 0), false, "27:0:0"}})
    EXPECT_EQ(BoosterTimerText(c.left, c.withDays), c.text) << c.text;
}

}  // namespace
}  // namespace chipmerge

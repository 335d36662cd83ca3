// The daily reward: the seven-day cycle, availability at the coming midnight UTC of the game clock,
// the plain and the doubled claim, and what a stored state offers at the next start.
#include <gtest/gtest.h>

#include <string>

#include "board/board_scene.h"
#include "core/CurrentUser.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/Button.h"
#include "rewards/DailyRewardManager.h"
#include "effects/AnimationEffect.h"
#include "rewards/DailyRewardWindow.h"
#include "scenes/AdsLayout.h"
#include "scenes/PrizePages.h"
#include "services/MyAdvertising.h"
#include "services/SandboxAdProvider.h"
#include "support/LogCapture.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge::testing {
namespace {

using engine::DateTime;

const DateTime kMidnightAfterStart = *DateTime::ParseIso8601("2026-12-24T00:00:00Z");
const int kDays[] = {10, 15, 20, 25, 30, 40, 80};  // content/tables/daily_rewards.json

class DailyReward : public ::testing::Test {
 protected:
  DailyReward() {
    SandboxAdProvider::SetFill(AdFill::Fill);
    scene.extend = [this](engine::Engine& e, engine::GameObject& canvas) {
      e.CreateObject("LocalizationAssistant").AddComponent<LocalizationAssistant>();
      ads = scenes::BuildAdsLayout(e);
      ads.advertising->connectionCheckUrl = MyAdvertising::kNoCheck;
      pages = scenes::BuildDailyRewardPage(e, canvas, *scene.ui);
    };
    scene.StoredBoard(3);
  }

  // Starts the game at `now` (the device clock) and lets the manager look at the screen.
  void StartAt(DateTime now) {
    engine::DeviceClock::SetFixedStart(now);
    scene.Start();
    scene.Seconds(1.5);
  }
  void Restart(DateTime now) {
    scene.Quit();
    StartAt(now);
  }
  std::string Page() { return scene.ui->GetCurrentPage()->name; }
  int Diamonds() { return CurrentUser::main->GetCount(ItemID::Diamond); }
  std::string Stored(const char* key) { return CurrentUser::main->GetText(key); }
  void Collect() {
    ASSERT_EQ(Page(), DailyRewardManager::kPage);
    ASSERT_TRUE(pages.dailyWindow->GetBtn->Click());
    scene.Seconds(1.5);  // the closing clip and the flight
  }

  BoardScene scene;
  scenes::AdsLayout ads;
  scenes::PrizePages pages;
};

TEST_F(DailyReward, AFirstStartOffersDayOneAndTheNextDayComesAtMidnightUtc) {
  StartAt(kBoardStart);  // 08:00 UTC
  EXPECT_EQ(Page(), DailyRewardManager::kPage);
  EXPECT_EQ(pages.daily->rewardDayIndex, 0);
  const int before = Diamonds();
  Collect();
  EXPECT_EQ(Diamonds(), before + kDays[0]);
  EXPECT_EQ(Page(), UIAssistant::kFieldPage);
  EXPECT_EQ(Stored(DailyRewardManager::DayIndexSkey), "1");
  EXPECT_EQ(Stored("DailyRewardtime"), kMidnightAfterStart.ToTicksText());
  EXPECT_FALSE(pages.daily->GetReward(nullptr, 1)) << "one claim a day";
  EXPECT_EQ(Diamonds(), before + kDays[0]);

  // A minute before midnight nothing is offered; a minute later day 2 is.
  Restart(kMidnightAfterStart.AddMinutes(-1));
  EXPECT_FALSE(pages.daily->IsDue());
  EXPECT_EQ(Page(), UIAssistant::kFieldPage);
  scene.Seconds(61);
  EXPECT_TRUE(pages.daily->IsDue());
  EXPECT_EQ(Page(), DailyRewardManager::kPage);
  Collect();
  EXPECT_EQ(Diamonds(), before + kDays[0] + kDays[1]);
}

TEST_F(DailyReward, TheNextRewardComesAtTheComingMidnightWhateverTheTimeOfTheClaim) {
  const struct {
    const char* claim;
    const char* next;
  } cases[] = {
      {"2026-12-23T23:59:00Z", "2026-12-24T00:00:00Z"},
      {"2026-12-24T00:01:00Z", "2026-12-25T00:00:00Z"},
      {"2026-12-31T12:00:00Z", "2027-01-01T00:00:00Z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.claim);
    scene.StoredBoard(3);
    StartAt(*DateTime::ParseIso8601(c.claim));
    Collect();
    EXPECT_EQ(Stored("DailyRewardtime"), DateTime::ParseIso8601(c.next)->ToTicksText());
    scene.Quit();
  }
}

// What the stored cycle and availability offer at a start.
TEST_F(DailyReward, AStoredStateOffersTheNextDayInOrder) {
  const struct {
    const char* what;
    std::string index;
    std::string time;  // "DailyRewardtime"
    bool due;
    int day;           // the day offered (0-based), and paid by a claim when due
    const char* kept;  // where a damaged entry is kept, or ""
  } cases[] = {
      {"day 7 wraps to day 1 after its claim", "6", kBoardStart.AddHours(-1).ToTicksText(), true, 6, ""},
      {"three missed days offer the next day, not day 1", "2", kBoardStart.AddDays(-3).ToTicksText(), true, 2, ""},
      {"the clock set back a day offers nothing again", "3", kBoardStart.AddDays(1).ToTicksText(), false, 3, ""},
      {"an index outside the cycle starts it again at day 1", "9", "", true, 0, "rewardDayIndex.damaged"},
      {"an unreadable index starts it again at day 1", "x2", "", true, 0, "rewardDayIndex.damaged"},
      {"an unreadable time counts as due", "4", "soon", true, 4, "DailyRewardtime.damaged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::LogCapture log;
    scene.StoredBoard(3);
    scene.StoredText(DailyRewardManager::DayIndexSkey, c.index);
    scene.StoredText("DailyRewardtime", c.time);
    StartAt(kBoardStart);
    EXPECT_EQ(pages.daily->IsDue(), c.due);
    EXPECT_EQ(pages.daily->rewardDayIndex, c.day);
    if (*c.kept) {
      EXPECT_FALSE(Stored(c.kept).empty()) << "the damaged text is kept under " << c.kept;
    }
    if (c.due) {
      const int before = Diamonds();
      Collect();
      EXPECT_EQ(Diamonds(), before + kDays[c.day]);
      EXPECT_EQ(Stored(DailyRewardManager::DayIndexSkey), std::to_string((c.day + 1) % 7));
      EXPECT_EQ(Stored("DailyRewardtime"), kMidnightAfterStart.ToTicksText());
    } else {
      EXPECT_EQ(Page(), UIAssistant::kFieldPage);
    }
    scene.Quit();
  }
}

TEST_F(DailyReward, AWatchedAdvertisementPaysTwiceAndASkippedOnePaysNothing) {
  StartAt(kBoardStart);
  scene.Seconds(6);  // the network starts and loads a rewarded advertisement
  const int before = Diamonds();

  SandboxAdProvider::SetFill(AdFill::Skip);
  ASSERT_TRUE(pages.dailyWindow->adsButton->Click());
  scene.Seconds(4);  // the viewer leaves early
  EXPECT_FALSE(ads.page->IsShowing());
  EXPECT_EQ(Diamonds(), before);
  EXPECT_EQ(Page(), DailyRewardManager::kPage);
  // The day's glow plays only for a reward paid.
  const auto glows = [&] { return scene.engine().FindObjectsOfType<AnimationEffectPool>(true).size(); };
  EXPECT_EQ(glows(), 0u);

  SandboxAdProvider::SetFill(AdFill::Fill);
  scene.Seconds(3);  // the next advertisement loads
  ASSERT_TRUE(pages.dailyWindow->adsButton->Click());
  scene.Seconds(6);
  ASSERT_TRUE(ads.page->CanClose());
  ads.page->Close();
  scene.Seconds(1.5);
  EXPECT_EQ(Diamonds(), before + 2 * kDays[0]);
  EXPECT_EQ(Page(), UIAssistant::kFieldPage);
  EXPECT_EQ(glows(), 1u);
}

TEST_F(DailyReward, AKillRightAfterAClaimKeepsTheClaimAndTheCycle) {
  StartAt(kBoardStart);
  const int before = Diamonds();
  Collect();
  scene.Kill();
  StartAt(kBoardStart.AddMinutes(1));
  EXPECT_FALSE(pages.daily->IsDue());
  EXPECT_EQ(pages.daily->rewardDayIndex, 1);
  EXPECT_EQ(Diamonds(), before + kDays[0]);
}

}  // namespace
}  // namespace chipmerge::testing

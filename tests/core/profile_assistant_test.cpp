#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "core/CurrentUser.h"
#include "core/TrueTime.h"
#include "core/UserUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Preferences.h"
#include "lifecycle/ProfileAssistant.h"
#include "lifecycle/SaveNotice.h"
#include "rewards/AchievementManager.h"
#include "services/Notifications.h"
#include "support/TempFolder.h"
#include "support/WithoutFileOverride.h"
#include "ui/UIAssistant.h"

namespace chipmerge {
namespace {

using engine::DateTime;
using engine::Preferences;

const DateTime kStart = *DateTime::ParseIso8601("2026-12-23T08:00:00Z");

// Frames of 1/60 s, unless the next one is asked to last longer (the application away, say).
class JumpClock final : public engine::FrameClock {
 public:
  double next = 1.0 / 60;
  double NextFrameDelta() override { return std::exchange(next, 1.0 / 60); }
  bool RealTime() const override { return false; }
};

// The profile assistant with the game clock and three pages, on a fixed device clock.
class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    TrueTime::Reset();
    engine::DeviceClock::SetFixedStart(kStart);
  }
  void TearDown() override {
    engine_.reset();
    TrueTime::Reset();
    engine::DeviceClock::ResetToSystem();
    CurrentUser::main = nullptr;
  }
  void Start(std::vector<InitialItem> firstStart = {}) {
    auto clock = std::make_unique<JumpClock>();
    clock_ = clock.get();
    engine_ = std::make_unique<engine::Engine>(std::move(clock));
    engine_->BeginBuild();
    auto& ui = engine_->CreateObject("UI").AddComponent<UIAssistant>();
    for (const char* name : {"Field", "Shop", "Settings"}) {
      UIAssistant::Page page;
      page.name = name;
      page.default_page = page.name == "Field";
      if (page.name == "Settings") page.tags = {"SAVE"};
      ui.AddPage(std::move(page));
    }
    engine_->CreateObject("Profile").AddComponent<ProfileAssistant>().firstStartInventory = std::move(firstStart);
    engine_->CreateObject("TrueTime").AddComponent<TrueTime>();
    engine_->CreateObject("Notifications").AddComponent<Notifications>();
    achievements = &engine_->CreateObject("Achievements").AddComponent<AchievementManager>();
    achievements->totalPlayTime = AchievementManager::Tiers("play", "t", {60, 600}, {5, 10});
    engine_->EndBuild();
    engine_->RunFrame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->RunFrame();
  }
  // The profile as the next start of the game would read it from the disk.
  std::unique_ptr<CurrentUser> Stored() {
    folder.Reopen();
    std::string error;
    auto user = UserUtils::ParseProfile(Preferences::Instance().GetString("currentUser"), error);
    EXPECT_TRUE(user) << error;
    return user;
  }

  test_support::TempDataFolder folder;
  JumpClock* clock_ = nullptr;
  std::unique_ptr<engine::Engine> engine_;
  AchievementManager* achievements = nullptr;
};

TEST_F(Lifecycle, CreationLoadsTheStoredProfileAndNewProfilesTakeTheFirstStartCounts) {
  Start({{ItemID::Spin, 3}});
  EXPECT_EQ(CurrentUser::main->GetCount(ItemID::Spin), 3);
  EXPECT_EQ(ProfileAssistant::main->startTime, kStart);
  (*CurrentUser::main)[ItemID::Diamond] = 42;
  CurrentUser::main->Save();

  engine_.reset();
  CurrentUser::main = nullptr;
  Start();
  EXPECT_EQ(CurrentUser::main->GetCount(ItemID::Diamond), 42);
  EXPECT_EQ(CurrentUser::main->GetCount(ItemID::Spin), 3);
}

TEST_F(Lifecycle, PausingSavesTheProfileWithTheMomentOfLeaving) {
  Start();
  Frames(120);  // two seconds of the game clock
  (*CurrentUser::main)[ItemID::Diamond] = 7;
  const std::string leftAt = TrueTime::Now().ToTicksText();
  engine_->SetPaused(true);

  auto stored = Stored();
  EXPECT_EQ(stored->GetText("PausedTime"), leftAt);
  // The game clock's moment: two seconds of frames after the start.
  EXPECT_GE((*DateTime::FromTicksText(leftAt) - kStart).ticks, 2 * engine::TimeSpan::TicksPerSecond);
  EXPECT_EQ(stored->GetCount(ItemID::Diamond), 7);
}

TEST_F(Lifecycle, QuittingSavesTheProfileWithTheMomentOfLeaving) {
  Start();
  (*CurrentUser::main)[ItemID::Diamond] = 9;
  engine_->QuitNow();

  auto stored = Stored();
  EXPECT_EQ(stored->GetText("PausedTime"), TrueTime::Now().ToTicksText());
  EXPECT_EQ(stored->GetCount(ItemID::Diamond), 9);
}

TEST_F(Lifecycle, WhilePlayingTheProfileReachesTheDiskEveryThirtySeconds) {
  Start();
  (*CurrentUser::main)[ItemID::Diamond] = 13;
  Frames(60 * 29);
  folder.Reopen();
  EXPECT_FALSE(Preferences::Instance().HasKey("currentUser"));  // a kill now loses these seconds only
  Frames(60 * 2);
  EXPECT_EQ(Stored()->GetCount(ItemID::Diamond), 13);
}

// A data folder that cannot be written: the game plays on, the notice tells the player, the save
// is tried again every few seconds, and the first one that works writes the progress and hides it.
TEST_F(Lifecycle, AFailingSaveShowsTheNoticeAndIsRetriedUntilItWorks) {
  Start();
  engine::GameObject& body = engine_->CreateObject("SaveNoticeBody");
  auto& notice = engine_->CreateObject("SaveNotice").AddComponent<SaveNotice>();
  notice.body = &body;
  Frames(1);
  EXPECT_FALSE(notice.Showing());

  (*CurrentUser::main)[ItemID::Diamond] = 21;
  ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
  {
    test_support::WithoutFileOverride unprivileged;
    ASSERT_TRUE(test_support::WithoutFileOverride::Holds());
    Frames(60 * 31);  // the auto-save fails
    EXPECT_TRUE(notice.Showing());
    Frames(60 * 6);  // and is tried again, failing again
    EXPECT_TRUE(notice.Showing());
  }
  ::chmod(folder.path().c_str(), 0700);
  (*CurrentUser::main)[ItemID::Diamond] = 22;  // the game went on meanwhile
  Frames(60 * 6);  // the next try, within the retry span, works
  EXPECT_FALSE(notice.Showing());
  EXPECT_EQ(Stored()->GetCount(ItemID::Diamond), 22);
}

// A data folder that cannot even be made: the game keeps everything in memory and says so at once.
TEST_F(Lifecycle, WithoutADataFolderTheNoticeShowsFromTheStart) {
  test_support::TempFolder parent;
  const std::filesystem::path blocked = parent / "file";
  { std::ofstream(blocked) << "a file where the folder's parent must be"; }
  engine::DataFolder::Override(blocked / "chipmerge");
  Preferences::Close();  // reopens on first use, in the folder that cannot be made
  Start();
  engine::GameObject& body = engine_->CreateObject("SaveNoticeBody");
  auto& notice = engine_->CreateObject("SaveNotice").AddComponent<SaveNotice>();
  notice.body = &body;
  Frames(1);
  EXPECT_TRUE(Preferences::Instance().folder().empty());
  EXPECT_TRUE(notice.Showing());
  (*CurrentUser::main)[ItemID::Diamond] = 5;
  EXPECT_FALSE(CurrentUser::main->Save());
  EXPECT_EQ(CurrentUser::main->GetCount(ItemID::Diamond), 5) << "the game plays on in memory";
  EXPECT_TRUE(notice.Showing());
  Preferences::Close();
  engine::DataFolder::Override(folder.path());
  folder.Reopen();
}

TEST_F(Lifecycle, OnlyAPageTaggedSaveWritesTheProfile) {
  Start();
  (*CurrentUser::main)[ItemID::Diamond] = 11;
  UIAssistant::main->ShowPage("Shop", true);
  folder.Reopen();
  EXPECT_FALSE(Preferences::Instance().HasKey("currentUser"));

  (*CurrentUser::main)[ItemID::Diamond] = 12;
  UIAssistant::main->ShowPage("Settings", true);
  EXPECT_EQ(Stored()->GetCount(ItemID::Diamond), 12);
}

TEST_F(Lifecycle, EachSaveReportsThePlayTimeSinceTheLastOneAndAsksForTheThreeReminders) {
  Notifications::requests.clear();
  Start();
  Frames(60 * 45);  // 45 s of play
  engine_->SetPaused(true);
  // The first report covers only the time since the scene was created: 45 s, under the first tier.
  EXPECT_EQ(CurrentUser::main->GetIntValue("play0num"), 45);
  EXPECT_EQ(CurrentUser::main->GetIntValue("play0complete"), 0);
  engine_->SetPaused(false);
  Frames(60 * 30);
  engine_->SetPaused(true);
  // 45 + 30 s: the first tier (60) is complete and capped, the second counts on.
  EXPECT_EQ(CurrentUser::main->GetIntValue("play0num"), 60);
  EXPECT_EQ(CurrentUser::main->GetIntValue("play0complete"), 1);
  EXPECT_EQ(CurrentUser::main->GetIntValue("play1num"), 75);
  EXPECT_EQ(achievements->waitRewardAchieve, &achievements->totalPlayTime[0]);

  ASSERT_EQ(Notifications::requests.size(), 3u);  // one per name, the newest request kept
  const DateTime now = TrueTime::Now();
  const struct {
    const char* name;
    int hours;
  } reminders[] = {{"AutoCollectMoney", 24}, {"AutoCollectMoney1", 48}, {"AutoCollectMoney2", 72}};
  for (const auto& reminder : reminders) {
    auto it = std::find_if(Notifications::requests.begin(), Notifications::requests.end(),
                           [&](const Notifications::Request& r) { return r.name == reminder.name; });
    ASSERT_NE(it, Notifications::requests.end()) << reminder.name;
    EXPECT_EQ(it->when - now, engine::TimeSpan::FromHours(reminder.hours)) << reminder.name;
    EXPECT_EQ(it->title, "notifications/Auto Collect Money Title");  // no phrase tables loaded here
  }
}

TEST_F(Lifecycle, TimeSpentPausedIsNoPlayTimeAndEveryResumeStartsANewStretch) {
  Start();
  Frames(60 * 10);
  engine_->SetPaused(true);
  clock_->next = 1000;  // 1000 s away
  Frames(1);
  engine_->SetPaused(false);
  Frames(60 * 20);
  engine_->SetPaused(true);
  // 10 s before leaving and 20 s after coming back; the second tier counts every second of it.
  EXPECT_EQ(CurrentUser::main->GetIntValue("play1num"), 30);
}

TEST(OfflineEarnings, PayTheTimeAwayCappedAndBoostedTruncatedToWholeSeconds) {
  using engine::TimeSpan;
  const struct {
    double awaySeconds;
    float offlineRate;
    long long paidSeconds;
    const char* timeText;
  } cases[] = {
      {49.9, 0, 0, ""},                  // back within 50 s: nothing
      {50, 0, 50, "00:00:50"},           // from 50 s on, the whole time away
      {3 * 3600, 0, 7200, "02:00:00"},   // three hours pay exactly the two-hour cap
      {100.5, 0.25f, 125, "00:01:40"},   // 1.25 s of income per second away, truncated
  };
  for (const auto& c : cases) {
    std::string timeText;
    const BigInteger amount =
        ProfileAssistant::OfflineEarnings(TimeSpan::FromSeconds(c.awaySeconds), BigInteger(12), c.offlineRate, 2, &timeText);
    EXPECT_EQ(amount, BigInteger(12) * c.paidSeconds) << c.awaySeconds;
    EXPECT_EQ(timeText, c.timeText) << c.awaySeconds;
  }
}

}  // namespace
}  // namespace chipmerge

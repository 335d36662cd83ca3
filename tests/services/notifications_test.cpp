// The call-back reminders: kept across a restart, delivered once while the game is away, dropped
// while it is in front, and held back while the player has switched them off.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "core/TrueTime.h"
#include "engine/core/Engine.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "services/Notifications.h"
#include "services/SetNotificationBtn.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace chipmerge {
namespace {

using engine::TimeSpan;

// Runs Notifications against a clock that starts at a fixed moment and moves on with the frames a
// test runs. Requests, deliveries and the switch are static, so Start clears them before it builds
// a new engine, and what is found afterwards has come back from the data folder. SetPaused(true)
// stands for the game being away; Seconds lets time pass, and Delivered and Pending show what
// became of a reminder.
const engine::DateTime kStart = *engine::DateTime::ParseIso8601("2026-12-23T08:00:00Z");

class Reminders : public ::testing::Test {
 protected:
  Reminders() {
    Forget();
    engine::DeviceClock::SetFixedStart(kStart);
    Start();
  }
  ~Reminders() override {
    engine_.reset();
    Forget();
    engine::DeviceClock::ResetToSystem();
  }
  // A new start of the game on the same data folder, as a fresh process has it.
  void Start() {
    // The old engine is destroyed before the clearing, so nothing it does on the way out can
    // refill the static lists; Reopen then makes the new engine read the folder afresh.
    engine_.reset();
    Forget();
    folder.Reopen();
    engine_ = std::make_unique<engine::Engine>();
    engine_->BeginBuild();
    engine_->CreateObject("Notifications").AddComponent<Notifications>();
    engine_->EndBuild();
    engine_->RunFrame();
  }
  static void Forget() {
    Notifications::requests.clear();
    Notifications::delivered.clear();
    Notifications::ProtectNotification = false;
    TrueTime::Reset();
  }
  // Time passes by frames, 60 to the second: Seconds(9) runs 540 of them. A fraction of a frame is
  // cut off.
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine_->RunFrame();
  }
  int Delivered(const std::string& name) const {
    int n = 0;
    for (const auto& r : Notifications::delivered) n += r.name == name;
    return n;
  }

  test_support::TempDataFolder folder;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(Reminders, AReminderDueWhileTheGameIsAwayIsDeliveredOnceWithItsTexts) {
  Notifications::ScheduleNotification("DailyReward", TimeSpan::FromSeconds(10), "Ready!", "Claim it.");
  engine_->SetPaused(true);
  // 540 frames bring the clock to about 9 s, short of the 10 s; the next 180 pass it, and 300 more
  // must not deliver it again.
  Seconds(9);
  EXPECT_EQ(Delivered("DailyReward"), 0);
  Seconds(3);
  ASSERT_EQ(Delivered("DailyReward"), 1);
  EXPECT_EQ(Notifications::delivered.back().title, "Ready!");
  EXPECT_EQ(Notifications::delivered.back().message, "Claim it.");
  Seconds(5);
  EXPECT_EQ(Delivered("DailyReward"), 1);
  EXPECT_EQ(Notifications::Pending("DailyReward"), nullptr);
}

TEST_F(Reminders, OneDueWhileTheGameIsInFrontOrClosedIsDropped) {
  Notifications::ScheduleNotification("missyou1", TimeSpan::FromSeconds(5), "t", "m");
  Notifications::ScheduleNotification("missyou2", TimeSpan::FromHours(1), "t", "m");
  Seconds(7);  // in front
  EXPECT_EQ(Delivered("missyou1"), 0);
  EXPECT_EQ(Notifications::Pending("missyou1"), nullptr);

  // Closed for two hours: the second fell due meanwhile and is not shown at the next start.
  engine::DeviceClock::SetFixedStart(kStart + TimeSpan::FromHours(2));
  Start();
  // Away again, so being in front cannot be the reason nothing is delivered: the request was due
  // at one hour and this start is at two.
  engine_->SetPaused(true);
  Seconds(2);
  EXPECT_EQ(Delivered("missyou2"), 0);
  EXPECT_EQ(Notifications::Pending("missyou2"), nullptr);
}

TEST_F(Reminders, PendingRemindersOutliveARestartAndADamagedFileStartsEmpty) {
  Notifications::ScheduleNotification("AutoCollectMoney", TimeSpan::FromHours(24), "Waiting", "Collect");
  Start();
  const Notifications::Request* kept = Notifications::Pending("AutoCollectMoney");
  ASSERT_NE(kept, nullptr);
  EXPECT_LT((kept->when - (kStart + TimeSpan::FromHours(24))).TotalSeconds(), 1);  // asked a frame in
  EXPECT_EQ(kept->title, "Waiting");

  for (const char* damaged : {"{\"requests\": 3}", "not json", "{\"requests\":[{\"name\":1}]}",
                              "{\"requests\":[{\"name\":\"x\",\"when\":-5,\"title\":\"\",\"message\":\"\"}]}"}) {
    SCOPED_TRACE(damaged);
    // The engine must be gone before the file is damaged, or its shutdown could write over it; the
    // log is captured before Start because the file is read there.
    engine_.reset();
    std::ofstream(folder.path() / Notifications::kFileName) << damaged;
    test_support::LogCapture log;
    Start();
    EXPECT_TRUE(Notifications::requests.empty());
    EXPECT_EQ(log.Count("notifications:"), 1);
  }
}

TEST_F(Reminders, TheSwitchHoldsThemBackAndBringsBackEveryOneStillAhead) {
  engine_->BeginBuild();
  auto& object = engine_->CreateObject("switch");
  object.AddComponent<engine::Button>();
  auto& button = object.AddComponent<SetNotificationBtn>();
  engine_->EndBuild();
  Notifications::ScheduleNotification("missyou1", TimeSpan::FromSeconds(5), "t", "m");
  Notifications::ScheduleNotification("missyou2", TimeSpan::FromSeconds(60), "t", "m");
  EXPECT_TRUE(button.IsOn());

  ASSERT_TRUE(button.btn->Click());  // off
  EXPECT_FALSE(button.IsOn());
  // The stored value is the reverse of the button: 1 means held back.
  EXPECT_EQ(engine::Preferences::Instance().GetInt(Notifications::kProtectKey, 0), 1);
  // Pending answers null while the switch is off, although the request is kept and comes back
  // further down.
  EXPECT_EQ(Notifications::Pending("missyou2"), nullptr);
  engine_->SetPaused(true);
  Seconds(7);
  EXPECT_EQ(Delivered("missyou1"), 0);
  engine_->SetPaused(false);

  Start();  // the setting survives a restart, and so do the requests
  EXPECT_TRUE(Notifications::ProtectNotification);
  Notifications::SetNotification(false);
  EXPECT_EQ(Notifications::Pending("missyou1"), nullptr);  // its time passed while they were off
  EXPECT_NE(Notifications::Pending("missyou2"), nullptr);
  engine_->SetPaused(true);
  // 7 s passed before the restart, so 55 more make about 62 and take missyou2 past its 60 s.
  Seconds(55);
  EXPECT_EQ(Delivered("missyou1"), 0);
  EXPECT_EQ(Delivered("missyou2"), 1);
}

}  // namespace
}  // namespace chipmerge

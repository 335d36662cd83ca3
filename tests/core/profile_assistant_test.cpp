#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CurrentUser.h"
#include "core/ProfileAssistant.h"
#include "core/TrueTime.h"
#include "core/UserUtils.h"
#include "core/core_test_support.h"
#include "engine/core/Engine.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Preferences.h"
#include "ui/UIAssistant.h"

namespace chipmerge {
namespace {

using engine::DateTime;
using engine::Preferences;

const DateTime kStart = *DateTime::ParseIso8601("2026-12-23T08:00:00Z");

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
    engine_ = std::make_unique<engine::Engine>();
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

  testing::TempDataFolder folder;
  std::unique_ptr<engine::Engine> engine_;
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

}  // namespace
}  // namespace chipmerge

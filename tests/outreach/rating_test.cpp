// The rating question on the real main scene: from chip level 10, on the board; "later" waits
// until midnight five days on, across restarts; "yes" opens the store page and ends the asking.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/ChipManager.h"
#include "core/CurrentUser.h"
#include "core/DataObject.h"
#include "core/StudioConfig.h"
#include "core/TrueTime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "outreach/InhouseAdManager.h"
#include "rewards/DailyRewardManager.h"
#include "rewards/LevelUpRewardManager.h"
#include "outreach/ReviewWindow.h"
#include "outreach/ServiceAssistant.h"
#include "scenes/Scenes.h"
#include "scenes/SettingsPage.h"
#include "services/MyAdvertising.h"
#include "support/TempFolder.h"
#include "ui/CPanel.h"
#include "ui/LocalizationAssistant.h"
#include "ui/UIAssistant.h"

namespace chipmerge {
namespace {

using engine::DateTime;
using engine::TimeSpan;

const DateTime kStart = *DateTime::ParseIso8601("2026-12-23T08:00:00Z");

class Rating : public ::testing::Test {
 protected:
  Rating() {
    InhouseAdManager::AutoShowAllowed = true;
    engine::Application::SetUrlOpenerForTests([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    MyAdvertising::SetConnectionCheckUrl("");
  }
  ~Rating() override {
    Stop();
    InhouseAdManager::AutoShowAllowed = false;
    engine::Application::SetUrlOpenerForTests({});
    engine::DeviceClock::ResetToSystem();
  }
  void Stop() {
    engine_.reset();
    CurrentUser::main = nullptr;
    TrueTime::Reset();
    engine::Input::Reset();
  }
  // A start of the game at `at` with a profile at chip level `level` (first start only).
  void Start(DateTime at, int level = 0, float inhouseChance = 0) {
    Stop();
    folder.Reopen();
    engine::DeviceClock::SetFixedStart(at);
    if (level) {
      CurrentUser seed;
      ChipManager::SaveData record;
      record.lastChipLevel = level;
      record.spawnTime = DateTime(at.AddDays(30).ticks, engine::DateTimeKind::Utc).ToBinary();
      seed.SetText(ChipManager::kSaveKey, ToDataJson(record));
      // Its level-up rewards were taken on the way (one step a level from level 2).
      seed.SetText(LevelUpRewardManager::kSaveKey, std::to_string(level - 1));
      seed.Save();
    }
    engine_ = std::make_unique<engine::Engine>();
    engine_->AddSystem<engine::AudioSystem>(engine::AudioOutput::Dummy);
    scenes::RegisterScenes(*engine_);
    engine_->LoadScene(scenes::kMainScene);
    engine_->RunFrame();
    InhouseAdManager::main->showP = inhouseChance;  // the studio's other games stay away unless asked
    DailyRewardManager::main->gameObject().SetActive(false);  // and so does the day's reward
    Seconds(3);  // the board is shown
    // The day's reward offers itself first; taken, it leaves the board to the question.
  }
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine_->RunFrame();
  }
  std::string Page() { return UIAssistant::main->GetCurrentPage()->name; }
  // The player opens the settings and comes back to the board; the question may follow.
  void BackToTheBoard() {
    UIAssistant::main->ShowPage(scenes::kSettingsPage);
    Seconds(1);
    UIAssistant::main->ShowPreviousPage();
    Seconds(3);
  }
  ReviewWindow& Dialog() { return *engine_->FindObjectOfType<ReviewWindow>(); }

  test_support::TempDataFolder folder;
  std::unique_ptr<engine::Engine> engine_;
  std::vector<std::string> opened;
};

TEST_F(Rating, BelowLevelTenTheBoardNeverAsks) {
  Start(kStart, 9);
  BackToTheBoard();
  BackToTheBoard();
  EXPECT_EQ(Page(), UIAssistant::kFieldPage);
}

TEST_F(Rating, LaterWaitsUntilMidnightFiveDaysOnAcrossRestarts) {
  Start(kStart, 10);
  BackToTheBoard();
  ASSERT_EQ(Page(), ServiceAssistant::kReviewPage);
  ASSERT_TRUE(Dialog().laterbtn->Click());
  Seconds(1);
  EXPECT_EQ(Page(), UIAssistant::kFieldPage);
  const DateTime midnight = kStart.ToLocalTime().Date().AddDays(ServiceAssistant::kLaterDays);
  EXPECT_EQ(engine::Preferences::Instance().GetString(ServiceAssistant::kNextTimeKey),
            std::to_string(midnight.ticks));
  BackToTheBoard();  // at most once a run
  EXPECT_EQ(Page(), UIAssistant::kFieldPage);

  Start(kStart + TimeSpan::FromDays(4));
  BackToTheBoard();
  EXPECT_EQ(Page(), UIAssistant::kFieldPage);

  Start(kStart + TimeSpan::FromDays(5) + TimeSpan::FromHours(16));  // past midnight of the fifth day
  BackToTheBoard();
  EXPECT_EQ(Page(), ServiceAssistant::kReviewPage);
}

TEST_F(Rating, AQuestionDroppedByARunningPanelClipIsAskedOnceTheBoardIsFree) {
  Start(kStart, 10);
  UIAssistant::main->ShowPage(scenes::kSettingsPage);
  Seconds(1);
  UIAssistant::main->ShowPreviousPage();
  Seconds(0.5);  // the question waits its second on the board
  // Another popup's clip starts just then (as when two popups come in one frame): the page asked
  // for meanwhile is dropped.
  CPanel* clip = engine_->FindObjectOfType<CPanel>();
  ASSERT_NE(clip, nullptr);
  clip->SetIsPlaying(true);
  Seconds(1);
  EXPECT_EQ(Page(), UIAssistant::kFieldPage);
  clip->SetIsPlaying(false);
  for (int frame = 0; frame < 600 && Page() != ServiceAssistant::kReviewPage; ++frame) engine_->RunFrame();
  EXPECT_EQ(Page(), ServiceAssistant::kReviewPage);
}

TEST_F(Rating, YesOpensTheStorePageOnceTheDialogIsReadyAndNeverAsksAgain) {
  Start(kStart, 12);
  UIAssistant::main->ShowPage(scenes::kSettingsPage);
  Seconds(1);
  UIAssistant::main->ShowPreviousPage();
  for (int frame = 0; frame < 600 && Page() != ServiceAssistant::kReviewPage; ++frame) engine_->RunFrame();
  ASSERT_EQ(Page(), ServiceAssistant::kReviewPage);
  Seconds(0.5);  // its opening clip, within the dialog's first second
  ASSERT_TRUE(Dialog().okbtn->Click());
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(Page(), ServiceAssistant::kReviewPage);
  Seconds(1);
  ASSERT_TRUE(Dialog().okbtn->Click());
  Seconds(1);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0].find(engine::Application::identifier()), std::string::npos);
  EXPECT_EQ(engine::Preferences::Instance().GetInt(ServiceAssistant::kRatedKey), 1);
  EXPECT_EQ(Page(), UIAssistant::kFieldPage);

  Start(kStart + TimeSpan::FromDays(30));
  BackToTheBoard();
  EXPECT_EQ(Page(), UIAssistant::kFieldPage);
}

TEST_F(Rating, TheStudiosOtherGamesOpenByThemselvesOnlyFromLevelFive) {
  const struct {
    int level;
    float chance;
    bool opens;
  } cases[] = {{4, 1, false}, {5, 1, true}, {12, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    engine_.reset();
    std::filesystem::remove_all(folder.path() / "prefs.json");
    Start(kStart, c.level, c.chance);
    EXPECT_EQ(Page() == InhouseAdManager::kPage, c.opens);
  }
}

// The settings' policy row opens the studio's policy page of the language shown.
TEST_F(Rating, TheSettingsOpenThePrivacyPolicyInTheLanguageShown) {
  Start(kStart);
  UIAssistant::main->ShowPage(scenes::kSettingsPage);
  Seconds(1);
  engine::GameObject* open = engine_->Find("UI/SettingsPanel/Card/PolicyRow/Open");
  ASSERT_NE(open, nullptr);
  const std::string site = StudioConfig::Current().policySiteUrl;
  ASSERT_FALSE(site.empty());
  const std::string base = site.back() == '/' ? site : site + "/";
  for (const auto& [language, page] : {std::pair{Language::English, "policy/index.html"},
                                       std::pair{Language::Korean, "policy/privacy-korea.html"}}) {
    LocalizationAssistant::main->LearnLanguage(language);
    opened.clear();
    ASSERT_TRUE(open->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(opened, std::vector<std::string>{base + page}) << LanguageName(language);
  }
}

TEST(RatingClock, AStoredNextTimeBeyondFiveDaysIsBroughtBackAndADamagedOneAsksAgain) {
  test_support::TempDataFolder folder;
  const DateTime now = *DateTime::ParseIso8601("2026-12-23T08:00:00");
  const DateTime latest = now.Date().AddDays(ServiceAssistant::kLaterDays);
  const struct {
    std::string stored;
    std::optional<int64_t> expected;
  } cases[] = {{"", std::nullopt},
               {std::to_string(now.AddDays(2).ticks), now.AddDays(2).ticks},
               {std::to_string(DateTime::MaxTicks), latest.ticks},
               {"12abc", std::nullopt},
               {"-3", std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    engine::Preferences::Instance().SetString(ServiceAssistant::kNextTimeKey, c.stored);
    auto next = ServiceAssistant::NextQuestionTime(now);
    ASSERT_EQ(next.has_value(), c.expected.has_value());
    if (next) {
      EXPECT_EQ(next->ticks, *c.expected);
    }
  }
}

}  // namespace
}  // namespace chipmerge

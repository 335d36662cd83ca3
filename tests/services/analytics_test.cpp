// Analytics: the events the game sends reach our provider's file as JSON lines, the file stays
// within its cap, and the player's switch turns everything off.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/DateTime.h"
#include "services/LocalAnalyticsProvider.h"
#include "services/TamselAnalytics.h"
#include "support/TempFolder.h"

namespace chipmerge {
namespace {

// Sends events through the static calls of TamselAnalytics and checks them in two places: the sent
// list of the live component and the provider's file, read back by Lines. The fixture gives those
// calls a component to work with, in an engine over a temporary data folder. The AnalyticsFile
// tests skip the engine and drive LocalAnalyticsProvider directly with a fixed clock. A missing
// file reads as no lines, while a line that is not valid JSON throws and fails the test.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

class Analytics : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.BeginBuild();
    analytics = &engine.CreateObject("TamselAnalytics").AddComponent<TamselAnalytics>();
    engine.EndBuild();
    engine.RunFrame();
  }
  std::filesystem::path File() const { return folder.path() / LocalAnalyticsProvider::kFileName; }

  // Declared before the engine, so the folder is in place when the engine is constructed and goes
  // away after it is destroyed.
  test_support::TempDataFolder folder;
  engine::Engine engine;
  TamselAnalytics* analytics = nullptr;
};

TEST_F(Analytics, EveryKindOfEventIsOneJsonLineInTheDataFolder) {
  TamselAnalytics::Event("Rate It", std::vector<std::string>{"Result:Yes"});
  TamselAnalytics::Event("DailyRewardTask Get");
  TamselAnalytics::Event("Purchase", std::map<std::string, std::string>{{"offer", "gems_small"}, {"price", "$0.99"}});
  TamselAnalytics::LevelUp(7, 31);
  TamselAnalytics::Event("Sum", 2.5f);  // sums are not reported

  const auto lines = Lines(File());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["event"], "Rate It");
  // A plain list has no names of its own, so a value's position becomes its key: the first one is
  // under "0".
  EXPECT_EQ(lines[0]["parameters"], (nlohmann::json{{"0", "Result:Yes"}}));
  EXPECT_EQ(lines[1]["parameters"], nlohmann::json::object());
  EXPECT_EQ(lines[2]["parameters"], (nlohmann::json{{"offer", "gems_small"}, {"price", "$0.99"}}));
  EXPECT_EQ(lines[3]["event"], TamselAnalytics::kLevelUpEvent);
  EXPECT_EQ(lines[3]["parameters"], (nlohmann::json{{"level", "7"}, {"touch_count", "31"}}));
  EXPECT_FALSE(lines[0]["time"].get<std::string>().empty());
  EXPECT_EQ(analytics->sent.size(), 4u);
}

TEST_F(Analytics, SwitchedOffNothingIsSentKeptOrWrittenAndTheSettingIsStored) {
  TamselAnalytics::SetEnabled(false);
  folder.Reopen();  // as the next start reads it
  EXPECT_FALSE(TamselAnalytics::IsEnabled());
  TamselAnalytics::Event("Show Page", std::vector<std::string>{"Page Name:Field"});
  // The file must not even be created, so this also relies on SetUp having sent nothing.
  EXPECT_FALSE(std::filesystem::exists(File()));
  EXPECT_TRUE(analytics->sent.empty());

  TamselAnalytics::SetEnabled(true);
  TamselAnalytics::Event("Show Page", std::vector<std::string>{"Page Name:Field"});
  // One line, not two: the event sent while off was discarded, not saved up for the switch coming
  // back on.
  EXPECT_EQ(Lines(File()).size(), 1u);
}

TEST_F(Analytics, OnlyErrorsAndExceptionsOfTheLogBecomeEvents) {
  const struct {
    TamselAnalytics::LogType type;
    const char* event;  // none: ignored
  } cases[] = {{TamselAnalytics::LogType::Log, nullptr},
               {TamselAnalytics::LogType::Warning, nullptr},
               {TamselAnalytics::LogType::Error, "Error"},
               {TamselAnalytics::LogType::Exception, "Exception"}};
  for (const auto& c : cases) {
    // The list grows from event to event; without this the Error case would leave its entry and
    // Exception would count two.
    analytics->sent.clear();
    TamselAnalytics::Log("it broke", "at frame 3", c.type);
    if (!c.event) {
      EXPECT_TRUE(analytics->sent.empty());
      continue;
    }
    ASSERT_EQ(analytics->sent.size(), 1u) << c.event;
    EXPECT_EQ(analytics->sent[0].name, c.event);
    ASSERT_EQ(analytics->sent[0].parameters.size(), 3u);
    EXPECT_EQ(analytics->sent[0].parameters[1].second, "Condition:it broke");
    EXPECT_EQ(analytics->sent[0].parameters[2].second, "Stack Trace:at frame 3");
  }
}

TEST(AnalyticsFile, MovesAsideAtItsCapSoTheEventsNeverTakeMoreThanTwoFiles) {
  test_support::TempFolder folder;
  LocalAnalyticsProvider provider(folder / "events.jsonl", [] { return engine::DateTime(2026, 12, 23); });
  const std::string padding(1000, 'x');
  // 1000 events with 1000 bytes of padding push more than 1,000,000 bytes through the provider,
  // which has to be enough to move the file aside at least once.
  for (int i = 0; i < 1000; ++i) provider.LogEvent("Tick", {{"pad", padding}, {"i", std::to_string(i)}});

  ASSERT_TRUE(std::filesystem::exists(provider.rotatedFile()));
  EXPECT_LE(std::filesystem::file_size(provider.file()), LocalAnalyticsProvider::kMaxFileBytes);
  EXPECT_LE(std::filesystem::file_size(provider.rotatedFile()), LocalAnalyticsProvider::kMaxFileBytes);
  const auto newest = Lines(provider.file());
  ASSERT_FALSE(newest.empty());
  // The last event must be in the current file, not in the one moved aside; i was sent as text.
  EXPECT_EQ(newest.back()["parameters"]["i"], "999");
}

TEST(AnalyticsFile, NeverWritesThroughALink) {
  test_support::TempFolder folder;
  const auto target = folder / "elsewhere";
  { std::ofstream(target) << "keep"; }
  // The link carries the provider's own file name, so an append that followed it would land in the
  // target and make its text longer than "keep".
  std::filesystem::create_symlink(target, folder / "events.jsonl");
  LocalAnalyticsProvider provider(folder / "events.jsonl", [] { return engine::DateTime(2026, 12, 23); });
  provider.LogEvent("Tick", {});
  std::ifstream in(target);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "keep");
}

}  // namespace
}  // namespace chipmerge

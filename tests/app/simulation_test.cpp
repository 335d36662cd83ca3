/*
 * Checks the player simulator from its planning steps up to a whole run. The first two tests call
 * the planners directly, for the session start times and for the command line of one session. The
 * last two call RunSimulation: one must be turned away with its files intact, the other plays two
 * short sessions and reads the report back. ReadCsv and Number do that reading and record their
 * own failures, so a malformed file fails the test even where its values go unchecked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "app/PlayerPattern.h"
#include "app/Simulation.h"
#include "support/TempFolder.h"

namespace {

using Table = std::vector<std::map<std::string, std::string>>;

// A CSV file of the report as rows of column -> text; fails the test when a row has the wrong width.
Table ReadCsv(const std::filesystem::path& file) {
  std::ifstream in(file);
  EXPECT_TRUE(in) << file;
  std::string line;
  std::getline(in, line);
  std::vector<std::string> columns;
  for (std::stringstream header(line); std::getline(header, line, ',');) columns.push_back(line);
  Table rows;
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    // Commas split without regard to quotes, and an empty last cell yields no token: "a,b," gives
    // two cells, which the check below reports against a header of three columns.
    for (std::stringstream row(line); std::getline(row, line, ',');) cells.push_back(line);
    EXPECT_EQ(cells.size(), columns.size()) << file << ": " << line;
    std::map<std::string, std::string> row;
    // A wrong width is recorded but does not stop the test, so the smaller count keeps both
    // indexes in range.
    for (size_t i = 0; i < std::min(cells.size(), columns.size()); ++i) row[columns[i]] = cells[i];
    rows.push_back(row);
  }
  return rows;
}

// stod stops at the first character it cannot use, so the used count must cover the whole text:
// "12x" uses two of three and fails. Empty text, or text that starts with no number, throws
// instead and ends the test.
double Number(const std::string& text) {
  size_t used = 0;
  const double value = std::stod(text, &used);
  EXPECT_EQ(used, text.size()) << "'" << text << "' is no number";
  return value;
}

}  // namespace

TEST(SessionStarts, SpreadOverTheWakingHoursInOrder) {
  for (const app::PlayerPattern& pattern : app::PlayerPatterns()) {
    for (int day : {0, 1, 30}) {
      const std::vector<double> starts = app::SessionStarts(pattern, 7, day);
      ASSERT_EQ(starts.size(), static_cast<size_t>(pattern.sessionsPerDay)) << pattern.name;
      double free = 7 * 3600;  // a quarter hour of leeway before eight o'clock
      for (double start : starts) {
        EXPECT_GE(start, free) << pattern.name << " day " << day;
        // The next session may begin only once this one is over: with ten-minute sessions a start
        // at 30000 moves the bound to 30600, so an overlap or a wrong order fails.
        free = start + pattern.sessionMinutes * 60;
      }
      // After the loop the bound is the end of the last session, which must fall by 23:00, 82800
      // seconds into the day.
      EXPECT_LE(free, 23 * 3600) << pattern.name << " day " << day;
    }
  }
  const app::PlayerPattern regular = *app::FindPlayerPattern("regular");
  EXPECT_EQ(app::SessionStarts(regular, 7, 3), app::SessionStarts(regular, 7, 3));
  EXPECT_NE(app::SessionStarts(regular, 7, 3), app::SessionStarts(regular, 8, 3));
}

TEST(SessionArguments, FollowThePattern) {
  struct Case {
    const char* pattern;
    int day;
    bool firstOfDay;
    const char* ads;
    bool buys;
  };
  // The payer rows fix when the purchase option appears: in the first session of days 0 and 3, but
  // neither in a later session of day 0 nor on day 1.
  const Case cases[] = {
      {"regular", 0, true, "fill", false}, {"no-ads", 0, true, "none", false}, {"payer", 0, true, "fill", true},
      {"payer", 0, false, "fill", false},  {"payer", 1, true, "fill", false},  {"payer", 3, true, "fill", true},
  };
  for (const Case& c : cases) {
    app::SimulationSettings settings;
    settings.binary = "/bin/chipmerge";
    settings.report = "/tmp/report";
    settings.pattern = *app::FindPlayerPattern(c.pattern);
    const engine::DateTime at = *engine::DateTime::ParseIso8601("2026-12-24T10:00:00Z");
    const std::vector<std::string> args =
        app::SessionArguments(settings, {7, c.day, c.firstOfDay, at}, "/tmp/report/sessions/session0008.json");
    // An option that is missing, or has no value after it, reads as "(none)", so the checks below
    // can compare absence like any other value.
    auto after = [&](const std::string& option) {
      auto it = std::find(args.begin(), args.end(), option);
      return it == args.end() || it + 1 == args.end() ? std::string("(none)") : *(it + 1);
    };
    const std::string what = std::string(c.pattern) + " day " + std::to_string(c.day);
    EXPECT_EQ(args.front(), "/bin/chipmerge");
    EXPECT_EQ(after("--now"), "2026-12-24T10:00:00Z") << what;
    EXPECT_EQ(after("--data-dir"), "/tmp/report/player") << what;
    EXPECT_EQ(after("--record"), "/tmp/report/sessions/session0008.json") << what;
    EXPECT_EQ(after("--seconds"), "600") << what;
    EXPECT_EQ(after("--ads"), c.ads) << what;
    EXPECT_EQ(after("--autoplay-buy"), c.buys ? "power_pack" : "(none)") << what;
  }
}

TEST(Simulation, RefusesAFolderThatHoldsMoreThanAReport) {
  test_support::TempFolder folder("chipmerge-simulation");
  std::filesystem::create_directories(folder / "report" / "player");
  std::ofstream(folder / "report" / "notes.md") << "mine";
  app::SimulationSettings settings;
  settings.binary = "/nonexistent/chipmerge";
  settings.report = folder / "report";
  std::string printed;
  EXPECT_EQ(app::RunSimulation(settings, [&](const std::string& line) { printed += line; }), 1);
  // The binary does not exist either, so the code 1 alone would not show what stopped the run; the
  // message does.
  EXPECT_NE(printed.find("holds more than a simulator report"), std::string::npos) << printed;
  EXPECT_TRUE(std::filesystem::exists(folder / "report" / "notes.md"));
  EXPECT_TRUE(std::filesystem::exists(folder / "report" / "player"));
}

// Two days of one short session each, through the real binary: the second session starts a day
// later on the same data, so it is paid offline earnings, and the report holds together.
TEST(Simulation, ShortRunWritesAConsistentReport) {
  test_support::TempFolder folder("chipmerge-simulation");
  app::SimulationSettings settings;
  settings.binary = CHIPMERGE_BINARY;
  settings.report = folder / "report";
  settings.pattern = *app::FindPlayerPattern("regular");
  settings.pattern.sessionsPerDay = 1;
  settings.pattern.sessionMinutes = 1;
  settings.days = 2;
  settings.start = *engine::DateTime::ParseIso8601("2026-12-23T00:00:00Z");
  std::string printed;
  ASSERT_EQ(app::RunSimulation(settings, [&](const std::string& line) { printed += line; }), 0) << printed;
  EXPECT_TRUE(std::filesystem::exists(settings.report / "sessions" / "session0002.json"));

  const Table levels = ReadCsv(settings.report / "levels.csv");
  ASSERT_FALSE(levels.empty());
  // Neighbouring rows are compared: each level must be higher than the one before, while two
  // levels may share the same time.
  for (size_t i = 1; i < levels.size(); ++i) {
    EXPECT_GT(Number(levels[i].at("level")), Number(levels[i - 1].at("level")));
    EXPECT_GE(Number(levels[i].at("days")), Number(levels[i - 1].at("days")));
  }
  const Table balance = ReadCsv(settings.report / "balance.csv");
  ASSERT_GE(balance.size(), 4u);
  for (size_t i = 0; i < balance.size(); ++i) {
    EXPECT_GE(Number(balance[i].at("power")), 0);
    EXPECT_GE(Number(balance[i].at("quick_buy_price")), 0);
    if (i > 0) {
      EXPECT_GT(Number(balance[i].at("days")), Number(balance[i - 1].at("days")));
      EXPECT_GE(Number(balance[i].at("level")), Number(balance[i - 1].at("level")));
    }
  }
  EXPECT_GE(Number(balance.back().at("days")), 1.0);  // the second session plays on day 2

  const Table days = ReadCsv(settings.report / "days.csv");
  ASSERT_EQ(days.size(), 2u);
  EXPECT_GE(Number(days[1].at("highest_level")), Number(days[0].at("highest_level")));

  std::map<std::string, double> earned;
  for (const auto& row : ReadCsv(settings.report / "power.csv")) {
    EXPECT_GE(Number(row.at("spent")), 0) << row.at("account");
    earned[row.at("account")] = Number(row.at("earned"));
  }
  // Indexing the map gives 0 for an account without a row, so a missing line fails here just as a
  // zero does.
  EXPECT_GT(earned["income"], 0);
  EXPECT_GT(earned["offline earnings"], 0);
  EXPECT_EQ(earned.count("other"), 0u) << "every change of the balance belongs to an account";
  // The rows are not needed: reading them already checks that the files open and that each row
  // fits its header.
  for (const char* file : {"diamonds.csv", "boosters.csv"}) ReadCsv(settings.report / file);
  std::map<std::string, double> used;
  for (const auto& row : ReadCsv(settings.report / "features.csv")) used[row.at("feature")] = Number(row.at("times_used"));
  EXPECT_GT(used["merge"], 0);
  EXPECT_EQ(used.count("shop purchase"), 1u) << "a feature never used has its line too";

  std::ifstream summary(settings.report / "summary.txt");
  std::stringstream text;
  text << summary.rdbuf();
  EXPECT_NE(text.str().find("level 10 (target: day 1)"), std::string::npos) << text.str();
  // The regular player never pays: the summary names the shop among the features never used.
  const size_t unused = text.str().find("features never used:");
  ASSERT_NE(unused, std::string::npos) << text.str();
  // Searching from the heading on keeps an earlier mention of the shop from satisfying the check.
  EXPECT_NE(text.str().find("shop purchase", unused), std::string::npos) << text.str();
}

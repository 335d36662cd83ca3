/*
 * Gathers the JSON records of play sessions into totals and time series, then turns them into CSV
 * tables and a text summary. AddSession shifts a session's own times by its start and folds its
 * figures into the members; Write and Summary only read them. Sessions have to be added in order
 * of time, because the highest level and each day's closing figures carry over from one call to
 * the next. Account totals stay exact in BigInteger, while samples are doubles, close enough for
 * ratios and charts.
 */
#include "app/SimulationReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace app {

namespace {

constexpr double kDaySeconds = 24 * 3600.0;

using chipmerge::BigInteger;

// Throws the JSON library's own exception for bad text, so a caller catching
// nlohmann::json::exception meets a bad amount like any other malformed record.
BigInteger Amount(const nlohmann::json& text) {
  std::optional<BigInteger> amount = BigInteger::TryParse(text.get<std::string>());
  if (!amount) throw nlohmann::json::type_error::create(302, "an amount is no whole number", &text);
  return *amount;
}

double Approximately(const nlohmann::json& text) { return std::strtod(text.get<std::string>().c_str(), nullptr); }

void AddFlows(std::map<std::string, SimulationReport::Flow>& into, const nlohmann::json& flows) {
  for (const auto& [account, flow] : flows.items()) {
    SimulationReport::Flow& total = into[account];
    total.earned += Amount(flow.at("earned"));
    total.spent += Amount(flow.at("spent"));
  }
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

// "day 3 14:05" for a moment of the simulation.
std::string When(double seconds) {
  // Days count from 1: 223500 s is 2 whole days and 50700 s, so day 3, and the 845 minutes left
  // give 14:05.
  const int day = static_cast<int>(seconds / kDaySeconds) + 1;
  const long long inDay = std::llround(std::fmod(seconds, kDaySeconds)) / 60;
  char text[32];
  std::snprintf(text, sizeof text, "day %d %02lld:%02lld", day, inDay / 60 % 24, inDay % 60);
  return text;
}

std::string WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::trunc);
  out << text;
  // Closing flushes the buffer, so a failed last write shows in the stream state tested next, as
  // does a file that never opened.
  out.close();
  return out ? "" : "cannot write " + file.string();
}

std::string FlowsCsv(const std::map<std::string, SimulationReport::Flow>& flows) {
  std::string csv = "account,earned,spent\n";
  for (const auto& [account, flow] : flows) csv += account + "," + flow.earned.ToString() + "," + flow.spent.ToString() + "\n";
  return csv;
}

}  // namespace

// Finds the day a moment falls in, with negative times put on day 1. The reference may go stale
// once a later call adds days, since the vector can move.
SimulationReport::Day& SimulationReport::DayAt(double seconds) {
  const auto index = static_cast<size_t>(std::max(0.0, seconds) / kDaySeconds);
  // Days without a session get rows too: with one day stored, a session at 260000 s (index 3) adds
  // three. Each takes over the diamonds and locks of the day before.
  while (days_.size() <= index) days_.push_back({highest_, 0, 0, days_.empty() ? 0 : days_.back().diamonds,
                                                 days_.empty() ? -1 : days_.back().locks});
  return days_[index];
}

void SimulationReport::AddSession(double startSeconds, const nlohmann::json& record) {
  Day& day = DayAt(startSeconds);
  // Raised before the loop, so levels the player already had at the start don't count as new. The
  // loop then keeps reached_ strictly rising.
  highest_ = std::max(highest_, record.at("startLevel").get<int>());
  for (const nlohmann::json& reached : record.at("reached")) {
    const int level = reached.at(0).get<int>();
    if (level <= highest_) continue;
    highest_ = level;
    reached_.push_back({level, startSeconds + reached.at(1).get<double>()});
    ++day.newLevels;
  }
  for (const nlohmann::json& s : record.at("samples"))
    samples_.push_back({startSeconds + s.at(0).get<double>(), s.at(1).get<int>(), Approximately(s.at(2)),
                        Approximately(s.at(3)), Approximately(s.at(4)), s.at(5).get<int>()});
  AddFlows(power_, record.at("power"));
  AddFlows(diamonds_, record.at("diamonds"));
  for (const auto& [booster, times] : record.at("boosters").items()) boosters_[booster] += times.get<int>();
  for (const auto& [feature, times] : record.at("features").items()) features_[feature] += times.get<long long>();
  const nlohmann::json& end = record.at("end");
  highest_ = std::max(highest_, end.at("level").get<int>());
  // Closing figures replace those of the day's earlier sessions, while playing time adds up. A
  // session belongs wholly to the day it starts in, even when it runs past midnight.
  day.highest = highest_;
  day.secondsPlayed += record.at("seconds").get<double>();
  day.diamonds = end.at("diamonds").get<int>();
  day.locks = end.at("locks").get<int>();
}

std::string SimulationReport::Summary(const std::string& heading) const {
  std::ostringstream out;
  out << heading << "\n";
  out << "simulated " << days_.size() << " days from " << start_.ToIso8601() << ", highest level " << highest_ << "\n\n";
  auto levelLine = [&](int level, const std::string& target) {
    // Accepts a higher level too, so a skipped one still gets a time: after 9 and then 11, level
    // 10 shows the moment of 11.
    auto it = std::find_if(reached_.begin(), reached_.end(), [&](const Reached& r) { return r.level >= level; });
    out << "level " << level << " (target: " << target << "): "
        << (it == reached_.end() ? std::string("not reached") : When(it->seconds)) << "\n";
  };
  levelLine(10, "day 1");
  levelLine(20, "within day 7");
  levelLine(40, "days 21 to 42");

  std::string idle;
  // A day without any session counts as idle as well, unless level 40 was already reached.
  for (size_t d = 0; d < std::min<size_t>(14, days_.size()); ++d)
    if (days_[d].newLevels == 0 && days_[d].highest < 40) idle += " " + std::to_string(d + 1);
  out << "days of the first two weeks without a new level (target: none):" << (idle.empty() ? " none" : idle) << "\n";

  // Once the last level is reached nothing but the quick buy is left to spend on, so the looks of
  // the climb are counted on their own too.
  auto priceLine = [&](const std::string& which, auto&& counted) {
    std::vector<double> minutes;
    // Looks without a price or an income are left out, which also avoids dividing by zero. A price
    // of 1200 at an income of 4 a second is 300 s, or 5 minutes.
    for (const Sample& s : samples_)
      if (s.price > 0 && s.income > 0 && counted(s)) minutes.push_back(s.price / s.income / 60);
    // The percentiles and extremes below need at least one value.
    if (minutes.empty()) return;
    const auto within = std::count_if(minutes.begin(), minutes.end(), [](double m) { return m >= 1 && m <= 10; });
    std::sort(minutes.begin(), minutes.end());
    // Picks by rank, rounded down, without interpolation: of 20 sorted values, 0.9 gives 17.1 and
    // so index 17.
    auto at = [&](double q) { return minutes[static_cast<size_t>(q * static_cast<double>(minutes.size() - 1))]; };
    char line[240];
    std::snprintf(line, sizeof line,
                  "quick-buy price in minutes of boosted income, %s (target: 1 to 10): %.0f%% of %zu looks within; "
                  "10th/50th/90th percentile %.2f / %.2f / %.2f, lowest %.2f, highest %.2f\n",
                  which.c_str(), 100.0 * static_cast<double>(within) / static_cast<double>(minutes.size()),
                  minutes.size(), at(0.1), at(0.5), at(0.9), minutes.front(), minutes.back());
    out << line;
  };
  priceLine("every look", [](const Sample&) { return true; });
  priceLine("below level " + std::to_string(highest_), [&](const Sample& s) { return s.level < highest_; });
  auto open = std::find_if(days_.begin(), days_.end(), [](const Day& d) { return d.locks == 0; });
  out << "every diamond slot bought (target: within day 7): "
      << (open == days_.end() ? std::string("not yet") : "day " + std::to_string(open - days_.begin() + 1)) << "\n";
  long long diamondsEarned = 0;
  for (const auto& [account, flow] : diamonds_) diamondsEarned += flow.earned.FitsInt() ? flow.earned.ToInt() : 0;
  out << "diamonds earned: " << diamondsEarned << "\n";
  std::string unused;
  // Lists features the records name with a count of 0; one that no record names can't appear.
  for (const auto& [feature, times] : features_)
    if (times == 0) unused += (unused.empty() ? " " : ", ") + feature;
  out << "features never used:" << (unused.empty() ? " none" : unused) << "\n";
  return out.str();
}

std::string SimulationReport::Write(const std::filesystem::path& folder, const std::string& heading) const {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return "cannot make " + folder.string() + ": " + error.message();

  std::string levels = "level,day,clock,days\n";
  for (const Reached& r : reached_) {
    const std::string when = When(r.seconds);
    // Searching from index 4 skips the space after "day": in "day 3 14:05" it finds the one at 5,
    // which leaves "14:05".
    levels += std::to_string(r.level) + "," + std::to_string(static_cast<int>(r.seconds / kDaySeconds) + 1) + "," +
              when.substr(when.find(' ', 4) + 1) + "," + Number(r.seconds / kDaySeconds) + "\n";
  }
  std::string balance = "days,level,power,quick_buy_price,boosted_income,price_minutes,diamonds\n";
  // A look without income keeps its row, with 0 as price_minutes, though Summary leaves it out.
  for (const Sample& s : samples_)
    balance += Number(s.seconds / kDaySeconds) + "," + std::to_string(s.level) + "," + Number(s.power) + "," +
               Number(s.price) + "," + Number(s.income) + "," + Number(s.income > 0 ? s.price / s.income / 60 : 0) + "," +
               std::to_string(s.diamonds) + "\n";
  std::string boosters = "booster,started\n";
  for (const auto& [booster, times] : boosters_) boosters += booster + "," + std::to_string(times) + "\n";
  std::string features = "feature,times_used\n";
  for (const auto& [feature, times] : features_) features += feature + "," + std::to_string(times) + "\n";
  std::string days = "day,highest_level,new_levels,minutes_played,diamonds,locked_slots\n";
  for (size_t d = 0; d < days_.size(); ++d)
    days += std::to_string(d + 1) + "," + std::to_string(days_[d].highest) + "," + std::to_string(days_[d].newLevels) + "," +
            Number(days_[d].secondsPlayed / 60) + "," + std::to_string(days_[d].diamonds) + "," +
            std::to_string(days_[d].locks) + "\n";

  // Every text is built before the first file is opened. Writing stops at the first failure, and
  // the files already written stay.
  for (const auto& [name, text] : std::initializer_list<std::pair<const char*, std::string>>{
           {"levels.csv", levels},
           {"balance.csv", balance},
           {"power.csv", FlowsCsv(power_)},
           {"diamonds.csv", FlowsCsv(diamonds_)},
           {"boosters.csv", boosters},
           {"features.csv", features},
           {"days.csv", days},
           {"summary.txt", Summary(heading)}})
    if (std::string failure = WriteFile(folder / name, text); !failure.empty()) return failure;
  return "";
}

}  // namespace app

#pragma once
// The player simulator's report: the records of its sessions (autoplay/SessionRecord) put on one
// clock from the simulation's start, written to a folder as CSV files a chart script reads, and a
// summary of the balance targets with the figures reached.
//
//   levels.csv    level, day, clock, days (since the start): when each chip level was first reached
//   balance.csv   days, level, power, quick-buy price, boosted income, price in minutes of income, diamonds
//   power.csv     account, earned, spent (every source and sink of power)
//   diamonds.csv  account, earned, spent
//   boosters.csv  booster, times started
//   features.csv  feature, times used (every feature the autoplay knows, 0 for one never used)
//   days.csv      day, highest level, new levels, minutes played, diamonds, diamond slots still locked
//   summary.txt   the targets and the figures beside them
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/BigInteger.h"
#include "engine/platform/DateTime.h"

namespace app {

class SimulationReport {
 public:
  struct Reached {
    int level = 0;
    double seconds = 0;  // since the simulation's start
  };
  struct Sample {
    double seconds = 0;
    int level = 0;
    double power = 0;
    double price = 0;
    double income = 0;
    int diamonds = 0;
  };
  struct Day {
    int highest = 0;
    int newLevels = 0;
    double secondsPlayed = 0;
    int diamonds = 0;
    int locks = -1;  // the diamond slots still locked; -1 before any sample
  };
  struct Flow {
    chipmerge::BigInteger earned;  // power amounts outgrow every float's precision
    chipmerge::BigInteger spent;
  };

  explicit SimulationReport(engine::DateTime start) : start_(start) {}

  // One session's record; `startSeconds` is when it began, counted from the simulation's start.
  // Throws nlohmann::json::exception when the record is malformed.
  void AddSession(double startSeconds, const nlohmann::json& record);

  const std::vector<Reached>& reached() const { return reached_; }
  const std::vector<Sample>& samples() const { return samples_; }
  const std::vector<Day>& days() const { return days_; }

  // The summary's text: the pattern line given, then each target with its figure.
  std::string Summary(const std::string& heading) const;
  // Writes the CSV files and summary.txt; an empty string, else what failed.
  std::string Write(const std::filesystem::path& folder, const std::string& heading) const;

 private:
  Day& DayAt(double seconds);

  engine::DateTime start_;
  std::vector<Reached> reached_;
  std::vector<Sample> samples_;
  std::vector<Day> days_;
  std::map<std::string, Flow> power_;
  std::map<std::string, Flow> diamonds_;
  std::map<std::string, int> boosters_;
  std::map<std::string, long long> features_;
  int highest_ = 0;
};

}  // namespace app

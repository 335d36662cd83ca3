#pragma once
// How a simulated player plays: sessions a day, minutes a session, whether advertisements are watched
// and whether real money is spent; and when in the day the sessions start.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The waking hours a pattern's sessions fit into.
inline constexpr double kWakingMinutes = 14 * 60;

struct PlayerPattern {
  std::string name;
  int sessionsPerDay = 3;
  double sessionMinutes = 10;
  bool watchesAds = true;
  bool pays = false;  // buys the shop's real-money offer below now and then
  std::string offer = "power_pack";  // what a paying player buys, in the first session of its day
  int buyEveryDays = 3;              // day 1, then every so many days
};

// regular, no-ads, payer, casual, hooked.
const std::vector<PlayerPattern>& PlayerPatterns();
std::optional<PlayerPattern> FindPlayerPattern(const std::string& name);
// "regular, no-ads, payer, casual, hooked": for the help text.
std::string PlayerPatternNames();

// Seconds after the day's midnight (UTC) at which each session of a day starts: spread over the
// waking hours 08:00 to 22:00, each moved up to a quarter hour either way by the seeded random
// source, in order and never overlapping (a pattern fits its sessions in the waking hours).
std::vector<double> SessionStarts(const PlayerPattern& pattern, uint64_t seed, int day);

}  // namespace app

#include "app/PlayerPattern.h"

#include <algorithm>
#include <random>

namespace app {

namespace {
constexpr double kWakeSeconds = 8 * 3600.0;
constexpr double kSleepSeconds = 22 * 3600.0;
constexpr double kJitterSeconds = 15 * 60.0;
}  // namespace

const std::vector<PlayerPattern>& PlayerPatterns() {
  static const std::vector<PlayerPattern> patterns = {
      {"regular", 3, 10, true, false},  // three looks of ten minutes, advertisements watched
      {"no-ads", 3, 10, false, false},  // the same player, who never watches an advertisement
      {"payer", 3, 10, true, true},     // the regular player who also buys with real money
      {"casual", 2, 5, true, false},    // two short looks a day
      {"hooked", 6, 15, true, false},   // plays whenever there is a moment
  };
  return patterns;
}

std::optional<PlayerPattern> FindPlayerPattern(const std::string& name) {
  for (const PlayerPattern& pattern : PlayerPatterns())
    if (pattern.name == name) return pattern;
  return std::nullopt;
}

std::string PlayerPatternNames() {
  std::string names;
  for (const PlayerPattern& pattern : PlayerPatterns()) names += (names.empty() ? "" : ", ") + pattern.name;
  return names;
}

std::vector<double> SessionStarts(const PlayerPattern& pattern, uint64_t seed, int day) {
  const int sessions = std::max(1, pattern.sessionsPerDay);
  const double span = (kSleepSeconds - kWakeSeconds) / sessions;
  const double length = pattern.sessionMinutes * 60;
  std::mt19937_64 random(seed * 1000003 + static_cast<uint64_t>(day));
  std::uniform_real_distribution<double> jitter(-kJitterSeconds, kJitterSeconds);
  std::vector<double> starts;
  double earliest = 0;
  for (int i = 0; i < sessions; ++i) {
    double start = kWakeSeconds + (i + 0.5) * span - length / 2 + jitter(random);
    start = std::max(start, earliest);
    starts.push_back(start);
    earliest = start + length;
  }
  return starts;
}

}  // namespace app

#pragma once
// The names of the boosters' pages: the Boosts place that leads to all of them, and each
// booster's own page. The scene builds them; whoever opens one (a button, the autoplay) names it.
namespace chipmerge {

inline constexpr const char* kBoostsPage = "Boosts";
inline constexpr const char* kPowerBoosterPage = "PowerBooster";
inline constexpr const char* kOfflineBoosterPage = "OfflineBooster";
inline constexpr const char* kMoneyBoosterPage = "MoneyBooster";
inline constexpr const char* kSpeedBoosterPage = "SpeedBooster";

}  // namespace chipmerge

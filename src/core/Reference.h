#pragma once
// Named facts about the game state, read by show/hide masks and comparers:
//
//   Reference::Get("CurLevel")   // the highest chip level reached; 0 for a key nobody knows
//
// The registry is built on first use, ordered by key, and kept for the life of the process.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace chipmerge {

class Reference {
 public:
  using Fact = std::function<int()>;

  // The fact's current value; 0 for an unknown key.
  static int Get(std::string_view key);
  // Every key, in order.
  static std::vector<std::string> Keys();

  // Each fact is answered by its owner, which sits above this registry and sets its hook; until it
  // does, the fact answers 0.
  struct Hooks {
    static inline Fact curLevel;             // ChipManager::lastLevel, the highest chip level reached
    static inline Fact adsPowerBoostActive;  // 1 while the advertisement money booster runs
    static inline Fact buildingBoost;        // 1 while BuildingBoosterManager::BoostRate > 0
    static inline Fact readyRewardedAds;     // MyAdvertising::CountOfReadyAds(Rewarded)
    static inline Fact tempMoneyBooster;     // 1 while the temporary money booster runs
  };

 private:
  static const std::map<std::string, Fact, std::less<>>& Registry();
};

}  // namespace chipmerge

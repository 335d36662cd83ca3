#pragma once
// The achievement tiers as data: content/tables/achievements.json.
//
//   {
//     "comment": "why the numbers are what they are",
//     "groups": [
//       {"group": "totalPlayTime", "saveKey": "ach_playtime", "lKeyTitle": "ach_playtime_title",
//        "tiers": [{"target": 600, "reward": 10}, {"target": 3600, "reward": 20}]},
//       ...
//     ]
//   }
//
// Every one of the 13 groups (AchievementManager::GroupNames) is listed once, with at least one
// tier; targets rise strictly from tier to tier (1 or more), rewards are 0 or more diamonds.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace chipmerge {

class AchievementManager;

struct AchievementTable {
  struct Tier {
    int target = 0;
    int reward = 0;
  };
  struct Group {
    std::string group;
    std::string saveKey;
    std::string titleKey;
    std::vector<Tier> tiers;
  };
  std::vector<Group> groups;

  static AchievementTable Parse(std::string_view json, const std::string& source);
  static AchievementTable Load(const std::filesystem::path& file);
  static std::filesystem::path DefaultFile();

  // Fills the manager's groups (before it starts).
  void ApplyTo(AchievementManager& manager) const;
};

}  // namespace chipmerge

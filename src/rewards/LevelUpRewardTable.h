#pragma once
// The level-up reward steps as data: content/tables/levelup_rewards.json.
//
//   {
//     "comment": "why the numbers are what they are",
//     "steps": [
//       {"level": 2, "lines": [{"type": "Diamond", "count": 5}, {"type": "Power", "power": "600"}]},
//       {"level": 3, "lines": [{"type": "Active", "msgKey": "LevelUpReward/Missions", "icon": "icons/mission",
//                               "object": "MissionsButton", "event": "StartHelp", "argument": "Missions"}]},
//       {"level": 6, "lines": [{"type": "Slot", "msgKey": "LevelUpReward/Slot"}]}
//     ]
//   }
//
// Steps in strictly ascending "level" (2 or more); each has at least one line. "type" is Active,
// Slot, Diamond or Power; Diamond needs "count" (1 or more), Power "power" (decimal digits), Active
// and Slot "msgKey" (a phrase key). "icon" defaults to the currency's or the slot's picture. "object"
// names the scene object switched on when the popup closes, "event" the scene event raised then
// with "argument": the scene binds both by name (Bind).
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "rewards/LevelUpRewardManager.h"

namespace chipmerge {

struct LevelUpRewardTable {
  struct Line {
    RewardType type = RewardType::Diamond;
    int count = 0;
    std::string power;
    std::string text;
    std::string icon;
    std::string object;
    std::string event;
    std::string argument;
  };
  struct Step {
    int level = 0;
    std::vector<Line> lines;
  };
  std::vector<Step> steps;

  static LevelUpRewardTable Parse(std::string_view json, const std::string& source);
  static LevelUpRewardTable Load(const std::filesystem::path& file);
  static std::filesystem::path DefaultFile();

  // The manager's steps, with the scene's objects and events found by their names (null when the
  // scene has none of that name: the line then pays or says what it says, and switches nothing on).
  std::vector<RewardData> Bind(const std::function<engine::GameObject*(const std::string&)>& object,
                               const std::function<MyEvent*(const std::string&)>& event) const;
};

}  // namespace chipmerge

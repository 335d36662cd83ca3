/*
 * Adds two checks to the script verbs, one for missions and one for achievements. Each outer
 * function validates and converts the arguments, then returns a step whose inner function looks up
 * the manager and compares its state when it runs. An empty string from the inner function means
 * the expectation holds; other text tells what was found instead.
 */
#include "rewards/ProgressScriptChecks.h"

#include <string>

#include "rewards/AchievementManager.h"
#include "rewards/MissionManager.h"

namespace chipmerge {

using engine::ScriptArgs;
using engine::ScriptError;

void RegisterProgressScriptChecks(engine::ScriptVerbs& verbs) {
  verbs.RegisterCheck("mission", [](const ScriptArgs& a) {
    a.ExpectCount(5, 5, "LEVEL stage STAGE count COUNT");
    // The count of five is already assured, so the two fixed words can be tested at positions 1
    // and 3, leaving the numbers at 0, 2 and 4.
    if (a[1] != "stage" || a[3] != "count") throw ScriptError("expect mission takes LEVEL stage STAGE count COUNT");
    const long long level = a.WholeNumber(0, "the chip level");
    const long long stage = a.WholeNumber(2, "the stage");
    const long long count = a.WholeNumber(4, "the count");
    // The numbers are captured by value, so the step does not depend on the argument object still
    // existing.
    return engine::script_steps::Check([level, stage, count] {
      MissionManager* manager = MissionManager::main;
      if (!manager) return std::string("there are no missions in this scene");
      // Levels count from 1 while the list counts from 0: level 1 reads element 0, and level 0 is
      // refused. The test is made before the cast, where a negative level would turn into a huge
      // index.
      if (level < 1 || level > static_cast<long long>(manager->lMissionData.size()))
        return "there is no mission for chip level " + std::to_string(level);
      const MissionData& mission = manager->lMissionData[static_cast<size_t>(level - 1)];
      if (mission.levelIndex == stage && mission.count == count) return std::string();
      return "the mission of level " + std::to_string(level) + " is at stage " + std::to_string(mission.levelIndex) +
             " with " + std::to_string(mission.count) + " merges, expected stage " + std::to_string(stage) + " with " +
             std::to_string(count);
    });
  });
  verbs.RegisterCheck("achievement", [](const ScriptArgs& a) {
    a.ExpectCount(3, 3, "GROUP TIER open|complete|collected");
    const std::string group = a[0], state = a[2];
    const long long tier = a.WholeNumber(1, "the tier");
    if (state != "open" && state != "complete" && state != "collected")
      throw ScriptError("expect achievement takes open, complete or collected, not '" + state + "'");
    // The manager is fetched inside the step, not captured, so the check sees the one present when
    // it runs.
    return engine::script_steps::Check([group, tier, state] {
      AchievementManager* manager = AchievementManager::main;
      if (!manager) return std::string("there are no achievements in this scene");
      const std::vector<AchievementManager::DefaultAchievement>* tiers = manager->Group(group);
      if (!tiers) return "there is no achievement group '" + group + "'";
      // Tiers count from 0, unlike mission levels: in a group of 3 the last is 2, and 3 is
      // refused.
      if (tier >= static_cast<long long>(tiers->size()))
        return "the group " + group + " has " + std::to_string(tiers->size()) + " tiers";
      const AchieveData& data = (*tiers)[static_cast<size_t>(tier)].GetAchieveData();
      // Collected is tested first, so a tier with both flags set reads as collected and does not
      // satisfy an expectation of complete.
      const std::string have = data.isRewardComplete ? "collected" : data.isAchieveComplete ? "complete" : "open";
      if (have == state) return std::string();
      return "tier " + std::to_string(tier) + " of " + group + " is " + have + " (" + std::to_string(data.curAchieveNum) +
             "), expected " + state;
    });
  });
}

}  // namespace chipmerge

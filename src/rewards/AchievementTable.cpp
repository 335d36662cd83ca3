/*
 * Reads the achievement tiers from JSON, checks them and copies them into the manager's groups.
 * Load feeds a file's text to Parse, which reports each broken rule through the table's Fail with
 * the group and tier it concerns, and ApplyTo then replaces the tiers group by group.
 */
#include "rewards/AchievementTable.h"

#include <algorithm>
#include <set>

#include "engine/platform/AssetFolders.h"
#include "rewards/AchievementManager.h"
#include "rewards/RewardTable.h"

namespace chipmerge {

AchievementTable AchievementTable::Parse(std::string_view json, const std::string& source) {
  const RewardTable table(json, source);
  AchievementTable out;
  const std::vector<const char*>& names = AchievementManager::GroupNames();
  std::set<std::string> seen;
  const auto& groups = table.List(table.root(), "groups", "the table");
  for (size_t i = 0; i < groups.size(); ++i) {
    const std::string where = "group " + std::to_string(i + 1);
    Group group;
    group.group = table.Text(groups[i], "group", where);
    if (std::none_of(names.begin(), names.end(), [&](const char* name) { return group.group == name; }))
      table.Fail(where + ": there is no achievement group \"" + group.group + "\"");
    // `insert` reports false for a name already there; the same set later shows which groups are
    // absent.
    if (!seen.insert(group.group).second) table.Fail(where + ": \"" + group.group + "\" is listed twice");
    group.saveKey = table.Text(groups[i], "saveKey", where);
    group.titleKey = table.Text(groups[i], "lKeyTitle", where);
    const auto& tiers = table.List(groups[i], "tiers", where);
    if (tiers.empty()) table.Fail(where + " (" + group.group + ") has no tiers");
    int previous = 0;
    for (size_t j = 0; j < tiers.size(); ++j) {
      const std::string at = where + ", tier " + std::to_string(j + 1);
      Tier tier{table.Integer(tiers[j], "target", at, 1), table.Integer(tiers[j], "reward", at, 0)};
      // Starting from 0, targets 600 and 3600 pass, while a second 600 fails. The manager relies
      // on this rise when it takes the last tier's count as the group's counter.
      if (tier.target <= previous) table.Fail(at + ": the targets must rise from tier to tier");
      previous = tier.target;
      group.tiers.push_back(tier);
    }
    out.groups.push_back(std::move(group));
  }
  // Together with the checks for unknown and repeated names, this leaves each known group listed
  // exactly once.
  for (const char* name : names)
    if (!seen.contains(name)) table.Fail(std::string("the group \"") + name + "\" is missing");
  return out;
}

AchievementTable AchievementTable::Load(const std::filesystem::path& file) {
  return Parse(RewardTable::ReadFile(file), file.string());
}

std::filesystem::path AchievementTable::DefaultFile() { return engine::ContentFolder() / "tables" / "achievements.json"; }

// Must run before the manager starts: replacing a vector invalidates pointers to its tiers, such
// as `waitRewardAchieve`, and the new tiers have neither their index nor their final keys until
// Start sets them up.
void AchievementTable::ApplyTo(AchievementManager& manager) const {
  for (const Group& group : groups) {
    std::vector<AchievementManager::DefaultAchievement>* tiers = manager.Group(group.group);
    if (!tiers) continue;
    std::vector<int> targets, rewards;
    for (const Tier& tier : group.tiers) {
      targets.push_back(tier.target);
      rewards.push_back(tier.reward);
    }
    *tiers = AchievementManager::Tiers(group.saveKey, group.titleKey, targets, rewards);
  }
}

}  // namespace chipmerge

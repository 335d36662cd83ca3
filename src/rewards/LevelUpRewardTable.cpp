/*
 * Reads the level-up steps from JSON, checks them strictly and converts them to the manager's
 * form. Load passes a file's text to Parse, which reports the first bad entry through
 * RewardTable::Fail with its step and line number. The result holds only names for objects and
 * events; Bind resolves them through the caller's two lookup functions, so parsing needs no scene.
 */
#include "rewards/LevelUpRewardTable.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/AssetFolders.h"
#include "engine/render/Sprite.h"
#include "rewards/RewardTable.h"

namespace chipmerge {

namespace {

RewardType TypeNamed(const RewardTable& table, const std::string& name, const std::string& where) {
  if (name == "Active") return RewardType::Active;
  if (name == "Slot") return RewardType::Slot;
  if (name == "Diamond") return RewardType::Diamond;
  if (name == "Power") return RewardType::Power;
  // No value is returned after this, so the function relies on Fail not returning.
  table.Fail(where + ": \"type\" must be Active, Slot, Diamond or Power, not \"" + name + "\"");
}

const char* DefaultIcon(RewardType type) {
  switch (type) {
    case RewardType::Diamond: return "icons/diamond";
    case RewardType::Power: return "icons/power";
    case RewardType::Slot: return "board/slot";
    case RewardType::Active: break;
  }
  return "";
}

// Refuses empty text, signs and decimal points. The unsigned char parameter matters because
// isdigit is undefined for negative values.
bool Digits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

LevelUpRewardTable LevelUpRewardTable::Parse(std::string_view json, const std::string& source) {
  const RewardTable table(json, source);
  LevelUpRewardTable out;
  // Starts at 1 so a first step at level 2, the minimum, passes. Levels 2, 3, 3 fail at step 3.
  int previous = 1;
  const auto& steps = table.List(table.root(), "steps", "the table");
  for (size_t i = 0; i < steps.size(); ++i) {
    const std::string where = "step " + std::to_string(i + 1);
    Step step;
    step.level = table.Integer(steps[i], "level", where, 2);
    if (step.level <= previous) table.Fail(where + ": the levels must rise from step to step");
    previous = step.level;
    const auto& lines = table.List(steps[i], "lines", where);
    if (lines.empty()) table.Fail(where + " has no lines");
    for (size_t j = 0; j < lines.size(); ++j) {
      const std::string at = where + ", line " + std::to_string(j + 1);
      Line line;
      line.type = TypeNamed(table, table.Text(lines[j], "type", at), at);
      // Reads only the field this type needs; the others keep their defaults, so a stray "count"
      // on a Power line has no effect.
      switch (line.type) {
        case RewardType::Diamond: line.count = table.Integer(lines[j], "count", at, 1); break;
        case RewardType::Power:
          line.power = table.Text(lines[j], "power", at);
          if (!Digits(line.power)) table.Fail(at + ": \"power\" must be decimal digits");
          break;
        case RewardType::Active:
        case RewardType::Slot: line.text = table.Text(lines[j], "msgKey", at); break;
      }
      // An Active line has no default picture: its icon stays empty and Bind turns that into a
      // null sprite.
      line.icon = table.TextOr(lines[j], "icon", at, DefaultIcon(line.type));
      line.object = table.TextOr(lines[j], "object", at, "");
      line.event = table.TextOr(lines[j], "event", at, "");
      line.argument = table.TextOr(lines[j], "argument", at, "");
      step.lines.push_back(std::move(line));
    }
    out.steps.push_back(std::move(step));
  }
  return out;
}

LevelUpRewardTable LevelUpRewardTable::Load(const std::filesystem::path& file) {
  return Parse(RewardTable::ReadFile(file), file.string());
}

std::filesystem::path LevelUpRewardTable::DefaultFile() {
  return engine::ContentFolder() / "tables" / "levelup_rewards.json";
}

std::vector<RewardData> LevelUpRewardTable::Bind(const std::function<engine::GameObject*(const std::string&)>& object,
                                                 const std::function<MyEvent*(const std::string&)>& event) const {
  // Keeps the order of the steps, which the manager relies on because its saved progress is an
  // index into this list.
  std::vector<RewardData> out;
  for (const Step& step : steps) {
    RewardData data;
    data.requireChipLevel = step.level;
    for (const Line& line : step.lines) {
      Detail detail;
      detail.icon = line.icon.empty() ? nullptr : engine::Sprites::Get(line.icon);
      detail.rewardItem = line.type;
      detail.rewardCount = line.count;
      detail.powerReward = line.power;
      detail.msgKey = line.text;
      // The lookup is skipped when the name is empty or the caller gave no function, since calling
      // an empty std::function would throw.
      detail.activeGo = line.object.empty() || !object ? nullptr : object(line.object);
      detail.eventString = line.argument;
      detail.OnEvent = line.event.empty() || !event ? nullptr : event(line.event);
      data.lDetails.push_back(std::move(detail));
    }
    out.push_back(std::move(data));
  }
  return out;
}

}  // namespace chipmerge

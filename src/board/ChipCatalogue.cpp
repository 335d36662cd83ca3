/*
 * Reads the chip table from JSON into a ChipCatalogue and copies it into a ChipManager. Load
 * passes a file's text to Parse, which handles the chips first because the level steps are checked
 * against their number. A broken rule throws ChipCatalogueError, so the caller does not receive a
 * half-filled catalogue. ApplyTo then replaces the manager's lists and looks up the sprites by
 * name.
 */
#include "board/ChipCatalogue.h"

#include "board/ChipManager.h"
#include "board/ContentTable.h"
#include "core/BigInteger.h"
#include "engine/platform/AssetFolders.h"
#include "engine/render/Sprite.h"

namespace chipmerge {

namespace {

using content_table::Json;

// Fixes the error type for the shared table helpers. The noreturn mark tells the compiler that
// nothing after a failed check runs.
[[noreturn]] void Fail(const std::string& source, const std::string& what) {
  content_table::Fail<ChipCatalogueError>(source, what);
}

const Json& Member(const Json& object, const char* name, const std::string& source, const std::string& where) {
  return content_table::Member<ChipCatalogueError>(object, name, source, where);
}

int Integer(const Json& object, const char* name, const std::string& source, const std::string& where) {
  const Json& value = Member(object, name, source, where);
  // The test is on the JSON type, so 5.0 and "5" are both refused where 5 is accepted.
  if (!value.is_number_integer()) Fail(source, where + ": \"" + name + "\" must be a whole number");
  // Read as a wider type so that 2147483648 is reported as out of range instead of being altered
  // by the cast to int.
  const auto number = value.get<long long>();
  if (number < -2147483648LL || number > 2147483647LL) Fail(source, where + ": \"" + name + "\" is out of range");
  return static_cast<int>(number);
}

std::string Text(const Json& object, const char* name, const std::string& source, const std::string& where) {
  const Json& value = Member(object, name, source, where);
  if (!value.is_string()) Fail(source, where + ": \"" + name + "\" must be text");
  return value.get<std::string>();
}

}  // namespace

ChipCatalogue ChipCatalogue::Parse(std::string_view json, const std::string& source) {
  const Json doc = content_table::ParseObject<ChipCatalogueError>(json, source);
  ChipCatalogue out;
  // Optional: a missing comment, or one that is not text, is ignored rather than reported.
  if (auto it = doc.find("comment"); it != doc.end() && it->is_string()) out.comment = it->get<std::string>();

  const Json& chips = Member(doc, "chips", source, "the table");
  if (!chips.is_array() || chips.empty()) Fail(source, "\"chips\" must be a list of at least one chip");
  for (size_t i = 0; i < chips.size(); ++i) {
    const std::string where = "chip " + std::to_string(i + 1);
    const Json& entry = chips[i];
    if (!entry.is_object()) Fail(source, where + " must be an object");
    Chip chip;
    chip.level = Integer(entry, "level", source, where);
    // The position decides the level, so the third entry must say 3. Chip::SetLevel relies on this
    // when it picks entry level - 1.
    if (chip.level != static_cast<int>(i) + 1)
      Fail(source, where + " has level " + std::to_string(chip.level) + "; the chips must list levels 1, 2, 3 ... in order");
    chip.icon = Text(entry, "icon", source, where);
    // Without a uiIcon the board picture serves both places; a uiIcon that is present must still
    // be text.
    chip.uiIcon = entry.contains("uiIcon") ? Text(entry, "uiIcon", source, where) : chip.icon;
    chip.power = Text(entry, "power", source, where);
    const auto power = BigInteger::TryParse(chip.power);
    // The digit test refuses signs and spaces whatever TryParse accepts. Empty text needs its own
    // test, since find_first_not_of finds nothing wrong in it.
    if (!power || chip.power.empty() || chip.power.find_first_not_of("0123456789") != std::string::npos)
      Fail(source, where + ": \"power\" must be decimal digits, found \"" + chip.power + "\"");
    chip.diamondCost = Integer(entry, "diamondCost", source, where);
    if (chip.diamondCost < 0) Fail(source, where + ": \"diamondCost\" must not be negative");
    out.chips.push_back(std::move(chip));
  }

  const int n = static_cast<int>(out.chips.size());
  const Json& steps = Member(doc, "levelSteps", source, "the table");
  if (!steps.is_array() || steps.empty()) Fail(source, "\"levelSteps\" must be a list of at least one step");
  for (size_t i = 0; i < steps.size(); ++i) {
    const std::string where = "level step " + std::to_string(i + 1);
    const Json& entry = steps[i];
    if (!entry.is_object()) Fail(source, where + " must be an object");
    // lastLevel may be left out. When given it is only compared with the entry's position and not
    // stored, as the position already tells the level.
    if (entry.contains("lastLevel") && Integer(entry, "lastLevel", source, where) != static_cast<int>(i) + 1)
      Fail(source, where + " is for the wrong highest level; the steps must list 1, 2, 3 ... in order");
    LevelInfo step;
    step.spawnChipLevel = Integer(entry, "spawnChipLevel", source, where);
    step.adsPurchaseLevel = Integer(entry, "adsPurchaseLevel", source, where);
    // Both levels must name a chip in the table: with 10 chips, 0 and 11 are refused.
    for (int level : {step.spawnChipLevel, step.adsPurchaseLevel})
      if (level < 1 || level > n)
        Fail(source, where + " names chip level " + std::to_string(level) + ", outside 1.." + std::to_string(n));
    out.levelSteps.push_back(step);
  }
  return out;
}

ChipCatalogue ChipCatalogue::Load(const std::filesystem::path& file) {
  return Parse(content_table::ReadFile<ChipCatalogueError>(file), file.string());
}

std::filesystem::path ChipCatalogue::DefaultFile() { return engine::ContentFolder() / "tables" / "chips.json"; }

void ChipCatalogue::ApplyTo(ChipManager& manager) const {
  // Clearing first lets a catalogue be applied again without doubling the entries. Both lists are
  // then filled in one loop, so the same index means the same chip in each.
  manager.lChipInfos.clear();
  manager.chipUISprite.clear();
  for (const Chip& chip : chips) {
    // Only the table's own values are set here; index, power and the prices keep their defaults
    // until Inital runs.
    ChipInfo info;
    info.icon = engine::Sprites::Get(chip.icon);
    info._power = chip.power;
    info.diamondCost = chip.diamondCost;
    manager.lChipInfos.push_back(std::move(info));
    manager.chipUISprite.push_back(engine::Sprites::Get(chip.uiIcon));
  }
  manager.lLevelInfo = levelSteps;
}

}  // namespace chipmerge

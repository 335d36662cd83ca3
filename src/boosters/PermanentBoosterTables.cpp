/*
 * Reads the two level tables from JSON and checks each row's fields before a booster gets them.
 * Load hands the file's text to Parse, which has Rows build each list; a fault found on the way
 * ends the parse with an exception, so no half-filled pair of tables comes back. ApplyTo is a
 * separate step that copies the finished lists into a booster.
 */
#include "boosters/PermanentBoosterTables.h"

#include <cmath>

#include "board/ContentTable.h"
#include "engine/platform/AssetFolders.h"

namespace chipmerge {

namespace {

using content_table::Json;
using Error = PermanentBoosterTablesError;

// Does not return, so the code after a failed check can rely on the condition having held.
[[noreturn]] void Fail(const std::string& source, const std::string& what) { content_table::Fail<Error>(source, what); }

const Json& Member(const Json& object, const char* name, const std::string& source, const std::string& where) {
  return content_table::Member<Error>(object, name, source, where);
}

int AtLeastOne(const Json& row, const char* name, const std::string& source, const std::string& where) {
  const Json& value = Member(row, name, source, where);
  // Compared as long long, so 5000000000 is refused at its full value instead of being narrowed
  // first. The upper limit fits an int, which keeps the conversion below exact.
  if (!value.is_number_integer() || value.get<long long>() < 1 || value.get<long long>() > 1000000)
    Fail(source, where + ": \"" + name + "\" must be a whole number of at least 1");
  return value.get<int>();
}

std::vector<BoostLevelInfo> Rows(const Json& doc, const char* name, const std::string& source) {
  const Json& rows = Member(doc, name, source, "the table");
  // Refusing an empty list guarantees that a booster filled from here has a row for level 0.
  if (!rows.is_array() || rows.empty()) Fail(source, std::string("\"") + name + "\" must be a list of at least one row");
  std::vector<BoostLevelInfo> out;
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string where = std::string(name) + " row " + std::to_string(i);
    const Json& row = rows[i];
    if (!row.is_object()) Fail(source, where + " must be an object");
    BoostLevelInfo info;
    const Json& rate = Member(row, "rate", source, where);
    // The tests run left to right, so the value is read as a number only once it is known to be
    // one. Both ends are allowed: 0 is a level without a bonus.
    if (!rate.is_number() || !std::isfinite(rate.get<double>()) || rate.get<double>() < 0 || rate.get<double>() > 1000)
      Fail(source, where + ": \"rate\" must be a number from 0 to 1000");
    info.boostRate = rate.get<float>();
    info.costChipLevel = AtLeastOne(row, "costChipLevel", source, where);
    info.costChipCount = AtLeastOne(row, "costChipCount", source, where);
    out.push_back(info);
  }
  return out;
}

}  // namespace

PermanentBoosterTables PermanentBoosterTables::Parse(std::string_view json, const std::string& source) {
  // `source` only labels the error messages; Load passes the file's path for it.
  const Json doc = content_table::ParseObject<Error>(json, source);
  PermanentBoosterTables out;
  out.power = Rows(doc, "power", source);
  out.offlineEarnings = Rows(doc, "offlineEarnings", source);
  return out;
}

PermanentBoosterTables PermanentBoosterTables::Load(const std::filesystem::path& file) {
  return Parse(content_table::ReadFile<Error>(file), file.string());
}

std::filesystem::path PermanentBoosterTables::DefaultFile() {
  return engine::ContentFolder() / "tables" / "permanent_boosters.json";
}

// Replaces both tables but leaves the levels alone: one that was already loaded is not fitted to
// the new row count here.
void PermanentBoosterTables::ApplyTo(PermanentBooster& booster) const {
  booster.lMoneyBoostLevelInfo = power;
  booster.lOfflineEarningsLevelInfo = offlineEarnings;
}

}  // namespace chipmerge

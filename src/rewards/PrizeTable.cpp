/*
 * Turns a JSON reward list into PrizeLine values. Load reads the whole file and hands its text to
 * Parse, which checks each entry before appending it. The first defect throws a PrizeTableError
 * naming the source, so a caller never receives part of a table.
 */
#include "rewards/PrizeTable.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "board/BoardScriptVerbs.h"
#include "engine/platform/AssetFolders.h"

namespace chipmerge {

namespace {

using Json = nlohmann::json;

int TypeOf(const std::string& name, const std::string& where) {
  if (name == "Regular") return 0;
  if (name == "Rare") return 1;
  if (name == "Unique") return 2;
  throw PrizeTableError(where + ": the type \"" + name + "\" is none of Regular, Rare, Unique");
}

}  // namespace

std::vector<PrizeLine> PrizeTable::Parse(std::string_view json, const std::string& source, size_t expected) {
  Json root;
  try {
    root = Json::parse(json);
  } catch (const Json::exception& e) {
    throw PrizeTableError(source + ": " + e.what());
  }
  // The order of these tests matters: indexing a non-const Json object with a missing key would
  // insert a null, and indexing an array with a string would throw the library's own exception.
  if (!root.is_object() || !root.contains("rewards") || !root["rewards"].is_array())
    throw PrizeTableError(source + ": no \"rewards\" list");
  std::vector<PrizeLine> lines;
  for (const Json& entry : root["rewards"]) {
    const std::string where = source + " line " + std::to_string(lines.size() + 1);
    // A count written as 10.0 is refused too, since the parser keeps it as a floating-point
    // number.
    if (!entry.is_object() || !entry.contains("item") || !entry["item"].is_string() || !entry.contains("count") ||
        !entry["count"].is_number_integer())
      throw PrizeTableError(where + ": needs an item name and a whole count");
    PrizeLine line;
    const auto item = ItemIDFromName(entry["item"].get<std::string>());
    if (!item) throw PrizeTableError(where + ": unknown item \"" + entry["item"].get<std::string>() + "\"");
    line.item = *item;
    line.count = entry["count"].get<int>();
    if (line.count <= 0) throw PrizeTableError(where + ": the count must be above 0");
    // Type and weight are optional; an entry without them keeps the defaults, 0 (Regular) and
    // weight 1.
    if (entry.contains("type")) {
      if (!entry["type"].is_string()) throw PrizeTableError(where + ": the type must be a name");
      line.type = TypeOf(entry["type"].get<std::string>(), where);
    }
    if (entry.contains("weight")) {
      if (!entry["weight"].is_number()) throw PrizeTableError(where + ": the weight must be a number");
      line.weight = entry["weight"].get<float>();
      // Tested after narrowing to float, so a positive number too small for a float, such as
      // 1e-60, has become 0 and is refused.
      if (!(line.weight > 0)) throw PrizeTableError(where + ": the weight must be above 0");
    }
    lines.push_back(line);
  }
  // An empty list fails even when expected is 0. With expected 8, seven lines throw "7 rewards, 8
  // expected".
  if (lines.empty() || (expected != 0 && lines.size() != expected))
    throw PrizeTableError(source + ": " + std::to_string(lines.size()) + " rewards, " +
                           (expected ? std::to_string(expected) + " expected" : std::string("at least one expected")));
  return lines;
}

std::filesystem::path PrizeTable::File(const std::string& name) {
  return engine::ContentFolder() / "tables" / (name + ".json");
}

std::vector<PrizeLine> PrizeTable::Load(const std::string& name, size_t expected) {
  const std::filesystem::path file = File(name);
  std::ifstream in(file, std::ios::binary);
  if (!in) throw PrizeTableError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string(), expected);
}

}  // namespace chipmerge

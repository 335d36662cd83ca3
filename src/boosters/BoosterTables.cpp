/*
 * Reads the two booster tables from JSON into the structs their managers hold. Both loaders go the
 * same way: Read fetches the named list, then Field and Rate check one value at a time for each
 * entry. The first misfit throws, so a caller gets either the complete list in file order or
 * nothing.
 */
#include "boosters/BoosterTables.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/AssetFolders.h"
#include "engine/render/Sprite.h"

namespace chipmerge {

namespace {

using json = nlohmann::json;

json Read(const std::filesystem::path& file, const char* list) {
  std::ifstream in(file);
  if (!in) throw BoosterTableError(file.string() + ": cannot be read");
  // With exceptions turned off, broken JSON comes back as a discarded value and meets the same
  // error as a document of the wrong shape.
  json doc = json::parse(in, nullptr, false);
  // The order of these tests matters: the list is dereferenced only after the document is known to
  // be an object that has it.
  if (doc.is_discarded() || !doc.is_object() || !doc.contains(list) || !(*doc.find(list)).is_array() ||
      (*doc.find(list)).empty())
    throw BoosterTableError(file.string() + ": not a JSON object with a non-empty list \"" + list + "\"");
  return std::move(*doc.find(list));
}

// A missing name and a value that cannot become T give different messages, the second quoting the
// value found. The library's own exception does not leave this function.
template <class T>
T Field(const json& entry, const char* name, const std::string& where) {
  auto it = entry.find(name);
  if (it == entry.end()) throw BoosterTableError(where + " has no \"" + name + "\"");
  try {
    return it->get<T>();
  } catch (const json::exception&) {
    throw BoosterTableError(where + ": \"" + name + "\" is " + it->dump() + ", of the wrong kind");
  }
}

float Rate(const json& entry, const std::string& where) {
  const float rate = Field<float>(entry, "boostRate", where);
  // Both ends of the range are allowed. The test is negated so that NaN, which fails every
  // comparison, is refused as well.
  if (!(rate >= 0 && rate <= 100)) throw BoosterTableError(where + ": the rate " + std::to_string(rate) + " is out of 0 … 100");
  return rate;
}

}  // namespace

std::filesystem::path BoosterTables::TurboFile() { return engine::ContentFolder() / "tables" / "turbo.json"; }
std::filesystem::path BoosterTables::BuildingFile() { return engine::ContentFolder() / "tables" / "buildings.json"; }

std::vector<TurboItem> BoosterTables::LoadTurboItems(const std::filesystem::path& file) {
  std::vector<TurboItem> out;
  const json items = Read(file, "items");
  for (size_t i = 0; i < items.size(); ++i) {
    // Entries are counted from 0 in the messages, so "item 0" is the first one.
    const std::string where = file.string() + ": item " + std::to_string(i);
    TurboItem item;
    item.itemSprite = engine::Sprites::Get(Field<std::string>(items[i], "icon", where));
    item.boostRate = Rate(items[i], where);
    item.priceDiamondCount = Field<int>(items[i], "priceDiamondCount", where);
    if (item.priceDiamondCount < 0) throw BoosterTableError(where + ": a price below 0");
    out.push_back(item);
  }
  return out;
}

std::vector<BuildingBoostInfo> BoosterTables::LoadBuildings(const std::filesystem::path& file) {
  std::vector<BuildingBoostInfo> out;
  const json buildings = Read(file, "buildings");
  for (size_t i = 0; i < buildings.size(); ++i) {
    const std::string where = file.string() + ": building " + std::to_string(i);
    BuildingBoostInfo info;
    info.icon = engine::Sprites::Get(Field<std::string>(buildings[i], "icon", where));
    info._cost = Field<std::string>(buildings[i], "cost", where);
    // The parsed amount serves only as a check here; BuildingBoostInfo::Inital parses _cost again
    // to fill cost.
    const std::optional<BigInteger> cost = BigInteger::TryParse(info._cost);
    if (!cost || *cost < BigInteger(0)) throw BoosterTableError(where + ": the cost '" + info._cost + "' is no amount");
    info.boostRate = Rate(buildings[i], where);
    out.push_back(std::move(info));
  }
  return out;
}

}  // namespace chipmerge

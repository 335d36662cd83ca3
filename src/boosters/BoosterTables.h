#pragma once
// The turbo's items and the buildings as data: content/tables/turbo.json and buildings.json.
//
//   {"items": [{"icon": "turbo/turbo_1", "boostRate": 0.5, "priceDiamondCount": 0}, ...]}
//   {"buildings": [{"icon": "buildings/building_01", "cost": "15000", "boostRate": 0.1}, ...]}
//
// Costs are decimal digits of any size. A table that does not fit is refused whole with a
// BoosterTableError naming the file and the entry; the scene then logs it and goes on without.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "boosters/BuildingBoosterManager.h"
#include "boosters/TurboManager.h"

namespace chipmerge {

class BoosterTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct BoosterTables {
  static std::filesystem::path TurboFile();
  static std::filesystem::path BuildingFile();
  // The items without their tap effects (the scene adds those).
  static std::vector<TurboItem> LoadTurboItems(const std::filesystem::path& file);
  static std::vector<BuildingBoostInfo> LoadBuildings(const std::filesystem::path& file);
};

}  // namespace chipmerge

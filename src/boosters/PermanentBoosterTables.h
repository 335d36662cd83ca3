#pragma once
// The two level tables of the permanent boosters as data: content/tables/permanent_boosters.json.
//
//   {
//     "comment": "why the numbers are what they are",
//     "power": [{"rate": 0.0, "costChipLevel": 4, "costChipCount": 3}, ...],
//     "offlineEarnings": [...]
//   }
//
// Each list holds at least one row, row 0 the starting level; a rate is a fraction (0.1 = +10 %)
// of at least 0, a cost chip level at least 1, a cost count at least 1.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "boosters/PermanentBooster.h"

namespace chipmerge {

// A table that does not fit the format above; the message names the file, the row and the fault.
class PermanentBoosterTablesError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PermanentBoosterTables {
  std::vector<BoostLevelInfo> power;
  std::vector<BoostLevelInfo> offlineEarnings;

  static PermanentBoosterTables Parse(std::string_view json, const std::string& source);
  static PermanentBoosterTables Load(const std::filesystem::path& file);
  static std::filesystem::path DefaultFile();

  // Fills the booster's tables (before it wakes, which reads the levels against them).
  void ApplyTo(PermanentBooster& booster) const;
};

}  // namespace chipmerge

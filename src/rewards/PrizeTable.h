#pragma once
// A table of item rewards as content (content/tables/NAME.json): one line per reward with its item
// (an ItemID name), count and, where the table uses them, a type and a weight.
//
//   {"rewards": [{"item": "Diamond", "count": 10, "type": "Rare", "weight": 4}, ...]}
//
// The tables are ours, shipped with the game; a table that cannot be read is a broken build, so
// Load throws and the owner logs it and offers nothing.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/ItemID.h"

namespace chipmerge {

class PrizeTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PrizeLine {
  ItemID item = ItemID::Diamond;
  int count = 0;
  int type = 0;       // 0 Regular, 1 Rare, 2 Unique
  float weight = 1;   // > 0
};

struct PrizeTable {
  // `expected` lines exactly (0: any number, at least one).
  static std::vector<PrizeLine> Parse(std::string_view json, const std::string& source, size_t expected);
  static std::vector<PrizeLine> Load(const std::string& name, size_t expected);
  static std::filesystem::path File(const std::string& name);
};

}  // namespace chipmerge

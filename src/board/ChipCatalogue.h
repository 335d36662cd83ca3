#pragma once
// The chip catalogue and the level steps as data: content/tables/chips.json.
//
//   {
//     "comment": "why the numbers are what they are",
//     "chips": [{"level": 1, "icon": "chips/chip_01", "power": "5", "diamondCost": 5}, ...],
//     "levelSteps": [{"lastLevel": 1, "spawnChipLevel": 1, "adsPurchaseLevel": 1}, ...]
//   }
//
// "chips" lists levels 1..N in order: the sprite of the chip (board and interface), its power per
// second as decimal digits (any size) and its price in diamonds; "uiIcon" may name a different
// interface picture. "levelSteps" lists the steps for the highest levels 1..M in order; every level
// a step names lies in 1..N. The power prices are not data: they follow from the price chain.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board/ChipInfo.h"
#include "board/LevelInfo.h"

namespace engine {
struct Sprite;
}

namespace chipmerge {

class ChipManager;

// A table that does not fit the format above; the message names the file, the entry and the fault.
class ChipCatalogueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ChipCatalogue {
  struct Chip {
    int level = 0;
    std::string icon;
    std::string uiIcon;
    std::string power;
    int diamondCost = 0;
  };
  std::vector<Chip> chips;
  std::vector<LevelInfo> levelSteps;
  std::string comment;

  static ChipCatalogue Parse(std::string_view json, const std::string& source);
  static ChipCatalogue Load(const std::filesystem::path& file);
  // content/tables/chips.json of the content folder.
  static std::filesystem::path DefaultFile();

  // Fills the manager's catalogue, level steps and interface pictures (before the manager wakes,
  // which builds the price chain from them).
  void ApplyTo(ChipManager& manager) const;
};

}  // namespace chipmerge

#pragma once
// One level of the chip catalogue: its pictures, its power per second and its prices. Chip level is
// `index` + 1. The power prices form a chain: each level's first price is five times the previous
// level's, starting from 160 x 5 = 800 for level 1, and every purchase of a level raises its price
// by 30 %, truncated at every step.
#include <string>

#include "core/BigInteger.h"

namespace engine {
struct Sprite;
}

namespace chipmerge {

class ChipInfo {
 public:
  int index = 0;                          // place in the catalogue, 0-based; written by Inital
  const engine::Sprite* icon = nullptr;   // the chip's picture on the board and in the store
  int diamondCost = 0;                    // price when the store offers this level for diamonds
  std::string _power = "0";               // power per second of one chip, decimal digits
  std::string _defaultCost;               // decimal text of defaultCost; written by Inital, never read
  BigInteger power;                       // _power parsed
  BigInteger defaultCost;                 // price of the first purchase of this level
  BigInteger incCostTPercentPerLevel{300};  // price rise per purchase, in thousandths
  BigInteger TPercent{1000};                // the thousandths denominator

  // Fills the derived fields; beforeDefaultCost is the previous level's first price (160 for level 1).
  // Throws std::invalid_argument when _power is not a decimal integer.
  void Inital(int atIndex, const BigInteger& beforeDefaultCost);
  // The power price at purchase level curLevel (1 = the first purchase; anything below 1 counts as 1).
  BigInteger GetCost(int curLevel) const;
  // The price of the next purchase of this level (its purchase level from ChipManager).
  BigInteger GetCurLevelCost() const;
  // A purchase with power or an advertisement went through: the next one costs more.
  void IncreseLevel() const;
};

}  // namespace chipmerge

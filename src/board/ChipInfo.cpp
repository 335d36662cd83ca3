/*
 * Parses a catalogue entry's power and works out its power prices. Inital has to run first,
 * because it sets the index and defaultCost that the other methods use. The purchase levels
 * themselves are kept in ChipManager.
 */
#include "board/ChipInfo.h"

#include <stdexcept>

#include "board/ChipManager.h"

namespace chipmerge {

void ChipInfo::Inital(int atIndex, const BigInteger& beforeDefaultCost) {
  index = atIndex;
  std::optional<BigInteger> parsed = BigInteger::TryParse(_power);
  if (!parsed)
    throw std::invalid_argument("chip level " + std::to_string(atIndex + 1) + ": the power \"" + _power +
                                "\" is not a decimal integer");
  power = *parsed;
  defaultCost = beforeDefaultCost * 5;
  _defaultCost = defaultCost.ToString();
  incCostTPercentPerLevel = 300;
  TPercent = BigInteger::Parse("1000");
}

// With a first price of 800, purchase levels 1 to 4 cost 800, 1040, 1352 and 1757, the last cut
// from 1757.6.
BigInteger ChipInfo::GetCost(int curLevel) const {
  BigInteger price = defaultCost;
  // Truncated at every step, so the prices are the ones the store has always shown.
  for (int i = 1; i < curLevel; ++i) price = price * (TPercent + incCostTPercentPerLevel) / TPercent;
  return price;
}

BigInteger ChipInfo::GetCurLevelCost() const {
  const ChipManager* manager = ChipManager::main;
  // Without a manager or a matching entry the first price applies. The negative test must come
  // before the cast to size_t.
  if (!manager || index < 0 || index >= static_cast<int>(manager->chipitemLevel.size())) return GetCost(1);
  return GetCost(manager->chipitemLevel[static_cast<size_t>(index)]);
}

void ChipInfo::IncreseLevel() const {
  if (ChipManager* manager = ChipManager::main) manager->IncreaseItemLevel(index);
}

}  // namespace chipmerge

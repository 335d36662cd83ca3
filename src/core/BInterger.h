#pragma once
// The short display of an amount: "1.234 M", "7.000 Am ", "10.000 Bd".
#include <string>
#include <vector>

#include "core/BigInteger.h"

namespace chipmerge {

class BInterger {
 public:
  // Below 1000 (or negative): the plain decimal text. Otherwise the quotient by the largest unit
  // not above the value, ".", the truncated thousandths of the unit padded to at least decimalP
  // digits, a space and the unit's name. Values of 10^99 and more use the last unit, "Bd".
  static std::string FormattedValue(const BigInteger& value, int decimalP);

  struct Unit {
    unsigned power;    // of ten
    std::string name;  // "K", "M", "G", "Aa" … "Az" ("Am " with its trailing space), "Ba" … "Bd"
    BigInteger scale;  // 10^power
    BigInteger thousandth;  // 10^(power - 3)
  };
  // The 33 units, largest first; built on first use and kept.
  static const std::vector<Unit>& Units();
};

}  // namespace chipmerge

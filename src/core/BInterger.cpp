#include "core/BInterger.h"

#include <algorithm>

namespace chipmerge {

const std::vector<BInterger::Unit>& BInterger::Units() {
  static const std::vector<Unit> units = [] {
    std::vector<Unit> table;
    auto add = [&table](unsigned power, std::string name) {
      table.push_back({power, std::move(name), BigInteger::Pow10(power), BigInteger::Pow10(power - 3)});
    };
    add(3, "K");
    add(6, "M");
    add(9, "G");
    for (char letter = 'a'; letter <= 'z'; ++letter) {
      const unsigned power = 12 + 3 * static_cast<unsigned>(letter - 'a');
      // The 10^48 unit has always carried a trailing space; saved screenshots and texts show it.
      add(power, power == 48 ? "Am " : std::string{'A', letter});
    }
    for (char letter = 'a'; letter <= 'd'; ++letter) add(90 + 3 * static_cast<unsigned>(letter - 'a'), std::string{'B', letter});
    std::reverse(table.begin(), table.end());
    return table;
  }();
  return units;
}

std::string BInterger::FormattedValue(const BigInteger& value, int decimalP) {
  mpz_srcptr v = value.gmp().get_mpz_t();
  if (mpz_cmp_ui(v, 1000) < 0) return value.ToString();  // negative amounts too
  const auto& units = Units();
  // Jump to the unit of the digit count (GMP's count is exact or one too many), then step down
  // while the unit is above the value.
  const size_t digits = mpz_sizeinbase(v, 10);  // >= 4 here
  const size_t power = std::min<size_t>((digits - 1) / 3 * 3, units.front().power);
  size_t index = (units.front().power - power) / 3;
  while (index + 1 < units.size() && mpz_cmp(v, units[index].scale.gmp().get_mpz_t()) < 0) ++index;
  const Unit& unit = units[index];

  mpz_class q, r;
  mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), v, unit.scale.gmp().get_mpz_t());
  mpz_tdiv_q(r.get_mpz_t(), r.get_mpz_t(), unit.thousandth.gmp().get_mpz_t());
  const unsigned long f = mpz_get_ui(r.get_mpz_t());  // 0..999

  std::string out = mpz_fits_ulong_p(q.get_mpz_t()) ? std::to_string(mpz_get_ui(q.get_mpz_t())) : q.get_str(10);
  const std::string decimals = std::to_string(f);
  out.reserve(out.size() + static_cast<size_t>(std::max(decimalP, 3)) + unit.name.size() + 2);
  out += '.';
  if (decimalP > 0 && decimals.size() < static_cast<size_t>(decimalP))
    out.append(static_cast<size_t>(decimalP) - decimals.size(), '0');
  out += decimals;
  out += ' ';
  out += unit.name;
  return out;
}

}  // namespace chipmerge

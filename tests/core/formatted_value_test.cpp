/*
 * Checks how large amounts are shortened to a number with a unit, the unit table behind that, and
 * random picking from a list. The formatter finds the largest unit that fits, prints the whole
 * part, then the remainder in thousandths of that unit.
 */
#include "core/BInterger.h"
#include "core/MyEnumerableExtension.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace chipmerge {
namespace {

BigInteger N(const char* text) { return BigInteger::Parse(text); }
// Gives times * 10^power, so E(48, 7) is 7 followed by 48 zeros.
BigInteger E(unsigned power, int times = 1) { return BigInteger::Pow10(power) * times; }

TEST(FormattedValue, ShortensAmountsWithThreeDecimals) {
  const struct {
    BigInteger value;
    std::string text;
  } cases[] = {
      {N("0"), "0"},
      {N("999"), "999"},
      {N("1000"), "1.000 K"},
      {N("20000"), "20.000 K"},
      {N("999999"), "999.999 K"},
      {N("1234567"), "1.234 M"},
      {N("1005000"), "1.005 M"},
      {N("1000500"), "1.000 M"},
      {N("1999999"), "1.999 M"},
      {E(9) + 5000, "1.000 G"},
      {E(12), "1.000 Aa"},
      {E(15) * 42, "42.000 Ab"},
      {E(48, 7), "7.000 Am "},
      {E(48) - 1, "999.999 Al"},
      {E(51), "1.000 An"},
      {E(87) * 999, "999.000 Az"},
      {E(90), "1.000 Ba"},
      {E(99), "1.000 Bd"},
      {E(100), "10.000 Bd"},
      {E(120) + E(98) * 5, "1000000000000000000000.500 Bd"},
      {N("-5000"), "-5000"},
      {-E(40), "-1" + std::string(40, '0')},
  };
  // Digits past the thousandths are cut, not rounded: 1999999 gives 1.999 M. Beyond the last unit
  // the whole part just grows, so 10^120 is 10^21 Bd. Negative amounts are printed in full.
  for (const auto& c : cases) EXPECT_EQ(BInterger::FormattedValue(c.value, 3), c.text) << c.value;
}

TEST(FormattedValue, DecimalPZeroDoesNotPad) {
  EXPECT_EQ(BInterger::FormattedValue(N("1500"), 0), "1.500 K");
  // The remainder 50 is printed as a bare number. The second argument is the width it is padded to
  // with zeros on the left, so 5 turns a remainder of 5 into 00005.
  EXPECT_EQ(BInterger::FormattedValue(N("1050"), 0), "1.50 K");
  EXPECT_EQ(BInterger::FormattedValue(N("1000"), 0), "1.0 K");
  EXPECT_EQ(BInterger::FormattedValue(N("1005"), 0), "1.5 K");
  EXPECT_EQ(BInterger::FormattedValue(N("1005"), 5), "1.00005 K");
}

TEST(FormattedValue, UnitTableHasThirtyThreeRowsThreePowersApart) {
  const auto& units = BInterger::Units();
  // Must stop the test on a mismatch: 99 - 3 * i is unsigned and would wrap after row 33, whose
  // power is 3.
  ASSERT_EQ(units.size(), 33u);
  std::vector<std::string> names;
  for (size_t i = 0; i < units.size(); ++i) {
    EXPECT_EQ(units[i].power, 99 - 3 * i);
    EXPECT_EQ(units[i].scale, BigInteger::Pow10(units[i].power));
    names.insert(names.begin(), units[i].name);
  }
  std::vector<std::string> expected = {"K", "M", "G"};
  // The "Am " unit carries a trailing space, which also shows in formatted amounts.
  for (char c = 'a'; c <= 'z'; ++c) expected.push_back(c == 'm' ? "Am " : std::string{'A', c});
  for (const char* b : {"Ba", "Bb", "Bc", "Bd"}) expected.push_back(b);
  EXPECT_EQ(names, expected);
}

TEST(PickRandom, ChoosesEveryElementAndTheOnlyOne) {
  // A fixed seed makes the 4000 draws repeatable. Each of the four values is expected about 1000
  // times, give or take 150.
  engine::Random::Seed(7);
  EXPECT_EQ(MyEnumerableExtension::PickRandom(std::vector<int>{42}), 42);
  std::map<int, int> seen;
  const std::vector<int> values = {1, 2, 3, 4};
  for (int i = 0; i < 4000; ++i) ++seen[MyEnumerableExtension::PickRandom(values)];
  ASSERT_EQ(seen.size(), 4u);
  for (auto [value, count] : seen) EXPECT_NEAR(count, 1000, 150) << value;
  EXPECT_THROW(MyEnumerableExtension::PickRandom(std::vector<int>{}), std::invalid_argument);
}

}  // namespace
}  // namespace chipmerge

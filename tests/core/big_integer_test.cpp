/*
 * Checks the arbitrary-size integer through its public calls: parsing and printing, division,
 * arithmetic mixed with built-in integers, comparison, narrowing, digit counts and scaling by
 * thousandths. Expected values beyond 64 bits are often written as decimal text, so those cases
 * also lean on Parse and ToString, which the first test pins down. The tests share no state and
 * can run in any order.
 */
#include "core/BigInteger.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/Format.h"

namespace chipmerge {
namespace {

TEST(BigInteger, ParsesDecimalTextWithSurroundingWhiteSpaceAndAMinus) {
  const struct {
    const char* text;
    const char* value;
  } cases[] = {
      {"0", "0"},
      {"-0", "0"},
      {"007", "7"},
      {"  42\t\n", "42"},
      {"\r\v\f-17 ", "-17"},
      {"123456789012345678901234567890", "123456789012345678901234567890"},
      {"-99999999999999999999", "-99999999999999999999"},
  };
  for (const auto& c : cases) EXPECT_EQ(BigInteger::Parse(c.text).ToString(), c.value) << '"' << c.text << '"';
}

TEST(BigInteger, RejectsEverythingElseWithAMessageThatQuotesTheText) {
  // The last entry is a full-width five, several bytes in UTF-8, so only ASCII digits count.
  // Spaces around the number are accepted, but not between the minus and the digits.
  const char* bad[] = {"", "   ", "-", " - ", "+5", "- 5", "1 2", "12a", "0x10", "1e5", "1.0", "1,000", "--1", "５"};
  for (const char* text : bad) {
    EXPECT_THROW(BigInteger::Parse(text), BigIntegerFormatError) << '"' << text << '"';
    EXPECT_FALSE(BigInteger::TryParse(text).has_value()) << '"' << text << '"';
  }
  try {
    BigInteger::Parse("12a4");
    // Reached only if Parse returns, which would otherwise let the test pass without looking at
    // the message. Position 2 counts from zero.
    FAIL();
  } catch (const BigIntegerFormatError& e) {
    EXPECT_STREQ(e.what(), "not an integer: \"12a4\" (the character \"a\" at position 2 is not a decimal digit)");
  }
}

TEST(BigInteger, DivisionTruncatesTowardZeroAndTheRemainderFollowsTheDividend) {
  // Each row keeps a = q * b + r with r taking the sign of a: for -7 and 2, -3 * 2 + -1 = -7.
  // Flooring division would give -4 and 1.
  const struct {
    long long a, b, q, r;
  } cases[] = {{7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1}, {1, 1000, 0, 1}, {-999, 1000, 0, -999}};
  for (const auto& c : cases) {
    EXPECT_EQ(BigInteger(c.a) / BigInteger(c.b), BigInteger(c.q)) << c.a << " / " << c.b;
    EXPECT_EQ(BigInteger(c.a) % BigInteger(c.b), BigInteger(c.r)) << c.a << " % " << c.b;
  }
  EXPECT_THROW(BigInteger(5) / BigInteger(0), BigIntegerDivideByZero);
  EXPECT_THROW(BigInteger(5) % 0, BigIntegerDivideByZero);
}

TEST(BigInteger, ArithmeticBeyondSixtyFourBits) {
  const BigInteger big = BigInteger::Parse("18446744073709551616");  // 2^64
  EXPECT_EQ((big * big).ToString(), "340282366920938463463374607431768211456");
  EXPECT_EQ((big - big - 1).ToString(), "-1");
  EXPECT_EQ(big + LLONG_MAX, BigInteger::Parse("27670116110564327423"));
  EXPECT_EQ(BigInteger(ULLONG_MAX) + 1, big);
  EXPECT_EQ(BigInteger(LLONG_MIN).ToString(), "-9223372036854775808");
  // 2^63 does not fit in a long long, so the negation has to widen.
  EXPECT_EQ(-BigInteger(LLONG_MIN), BigInteger::Parse("9223372036854775808"));
  EXPECT_EQ(BigInteger::Pow10(30) / BigInteger::Pow10(27), BigInteger(1000));
  EXPECT_EQ(BigInteger::Pow10(0), BigInteger(1));
}

TEST(BigInteger, ComparisonsAndSmallConversions) {
  const BigInteger a(-3), b(5);
  EXPECT_TRUE(a < b && a <= b && b > a && b >= a && a != b && a == BigInteger(-3));
  EXPECT_TRUE(b >= 5 && b <= 5 && !(b < 5));
  EXPECT_LT(BigInteger::Parse("-100000000000000000000"), BigInteger(LLONG_MIN));
  EXPECT_EQ(BigInteger(INT_MAX).ToInt(), INT_MAX);
  EXPECT_EQ(BigInteger(INT_MIN).ToInt(), INT_MIN);
  // The cast widens before the addition, since INT_MAX + 1 in int would overflow before BigInteger
  // saw it. The LLONG_MAX case below adds after construction for the same reason.
  EXPECT_THROW(BigInteger(static_cast<long long>(INT_MAX) + 1).ToInt(), std::overflow_error);
  EXPECT_EQ(BigInteger(LLONG_MIN).ToLong(), LLONG_MIN);
  EXPECT_THROW((BigInteger(LLONG_MAX) + 1).ToLong(), std::overflow_error);
  EXPECT_EQ(BigInteger(0).Sign(), 0);
  EXPECT_EQ(BigInteger(-8).Abs(), BigInteger(8));
}

TEST(BigInteger, DecimalDigitsAreExactAtPowersOfTen) {
  EXPECT_EQ(BigInteger(0).DecimalDigits(), 1u);
  EXPECT_EQ(BigInteger(999).DecimalDigits(), 3u);
  EXPECT_EQ(BigInteger(1000).DecimalDigits(), 4u);
  EXPECT_EQ(BigInteger(-1000).DecimalDigits(), 4u);
  // 10^p has p + 1 digits and 10^p - 1 has p, as 1000 has 4 and 999 has 3. A count that is off by
  // one at a power of ten fails here.
  for (unsigned p = 1; p < 130; ++p) {
    EXPECT_EQ(BigInteger::Pow10(p).DecimalDigits(), p + 1) << p;
    EXPECT_EQ((BigInteger::Pow10(p) - 1).DecimalDigits(), p) << p;
  }
}

TEST(BigInteger, RatesApplyInWholeThousandths) {
  // The rates are floats: 1.7f and 0.7f give 1700 and 700 thousandths, as float arithmetic does.
  EXPECT_EQ(BigInteger::ThousandthsOf(1.7f), 1700);
  EXPECT_EQ(BigInteger::ThousandthsOf(0.7f), 700);
  EXPECT_EQ(BigInteger::ThousandthsOf(1.0005f), 1000);
  EXPECT_EQ(BigInteger::ThousandthsOf(-0.25f), -250);
  EXPECT_EQ(BigInteger(1999).MulThousandths(1500), BigInteger(2998));  // 2998.5 truncated
  // -2998.5 becomes -2998: truncation goes toward zero for negatives too, where flooring would
  // give -2999.
  EXPECT_EQ(BigInteger(-1999).MulThousandths(1500), BigInteger(-2998));
  EXPECT_EQ((BigInteger::Pow10(40) * 3).MulThousandths(1250), BigInteger::Pow10(37) * 3750);
  EXPECT_EQ(BigInteger(7) * 3, BigInteger(21));
  EXPECT_EQ(3u * BigInteger(-7), BigInteger(-21));
  EXPECT_EQ(BigInteger(2) * ULLONG_MAX, BigInteger::Parse("36893488147419103230"));
}

TEST(BigInteger, PrintsThroughTheEngineFormatter) {
  EXPECT_EQ(engine::Format("{0}/sec", BigInteger::Parse("-12345678901234567890")), "-12345678901234567890/sec");
}

}  // namespace
}  // namespace chipmerge

/*
 * Pins down the exact text that numbers and whole patterns turn into, by comparing the results
 * with literal strings. Single values go through tables of rows, each with a format, a value and
 * its text, which one helper turns into text and checks. Composite patterns are passed to Format
 * directly, and malformed ones are run in a loop that demands an exception naming the pattern. The
 * tests share no state, so each can run alone and in any order.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

using engine::Format;
using engine::FormatArg;
using engine::FormatError;

namespace {

// The value is held as a FormatArg built from the literal in the row, so the literal's C++ type is
// part of the case: 1.0 / 3 and 1.0f / 3 give texts of different length.
struct Case {
  const char* format;
  FormatArg value;
  const char* expected;
};

// A wrong row is reported with its format and does not stop the rows after it.
void ExpectAll(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.ToString(c.format), c.expected) << "format \"" << c.format << "\"";
  }
}

// Shortest is judged within the value's own type, so a third needs 16 digits as a double but 8 as
// a float. Exponents take over at 1e15 for doubles and below 0.0001, and have at least two digits.
// A float of 1e7 already uses one, while 16777216, which needs eight digits, is written out.
TEST(FormatTest, DefaultIsTheShortestRoundTripText) {
  ExpectAll({
      {"", 5, "5"},
      {"", -5, "-5"},
      {"", 0.1, "0.1"},
      {"", 0.1f, "0.1"},
      {"", 1.1f, "1.1"},
      {"", 0.1 + 0.2, "0.30000000000000004"},
      {"", 1.0 / 3, "0.3333333333333333"},
      {"", 1.0f / 3, "0.33333334"},
      {"", -60.0, "-60"},
      {"", 2.5, "2.5"},
      {"", 1e14, "100000000000000"},
      {"", 123456789012345.6, "123456789012345.6"},
      {"", 1e15, "1E+15"},
      {"", 1e21, "1E+21"},
      {"", 1.5e-7, "1.5E-07"},
      {"", 0.0001, "0.0001"},
      {"", 0.00001, "1E-05"},
      {"", 1e7f, "1E+07"},
      {"", 16777216.0f, "16777216"},
      {"", -0.0, "-0"},
      {"", std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {"", std::numeric_limits<double>::infinity(), "Infinity"},
      {"", -std::numeric_limits<float>::infinity(), "-Infinity"},
      {"", std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
      {"", std::numeric_limits<double>::denorm_min(), "5E-324"},
  });
}

// Integers must not pass through a double: 9007199254740993 is 2^53 + 1 and would come back as
// ...992. INT64_MIN has no positive int64_t counterpart, so its sign cannot be removed by plain
// negation. The one-byte types print as numbers, not as characters.
TEST(FormatTest, IntegersAreExact) {
  ExpectAll({
      {"", INT64_MIN, "-9223372036854775808"},
      {"", UINT64_MAX, "18446744073709551615"},
      {"n0", INT64_MAX, "9,223,372,036,854,775,807"},
      {"f1", UINT64_MAX, "18446744073709551615.0"},
      {"d", INT64_MIN, "-9223372036854775808"},
      {"", static_cast<int8_t>(-7), "-7"},
      {"", static_cast<unsigned char>(200), "200"},
      {"", 9007199254740993LL, "9007199254740993"},  // not representable as a double
  });
}

// Rounding looks at the binary value actually stored. 2.25 is stored exactly, so it is a true tie
// and goes up to 2.3. The double 0.49999999999999994 catches rounding done by adding 0.5 and
// cutting off, because that sum is already 1. A bare F means two decimals.
TEST(FormatTest, FixedPointRoundsTheExactValueHalfAwayFromZero) {
  ExpectAll({
      {"f1", 2.25, "2.3"},
      {"f2", 0.125, "0.13"},
      {"f0", 2.5, "3"},
      {"f0", -2.5, "-3"},
      {"f0", 0.5, "1"},
      {"f0", 0.49999999999999994, "0"},
      {"f1", 0.1 + 0.2, "0.3"},
      {"f2", 2.675, "2.67"},  // the double is just below 2.675
      {"f2", 1.005, "1.00"},
      {"f1", 1.1f, "1.1"},
      {"f1", 0.05f, "0.1"},  // the float is just above 0.05
      {"F", 3.14159, "3.14"},
      {"f2", 5, "5.00"},
      {"f2", -7, "-7.00"},
      {"f3", 9.9996, "10.000"},
      {"f0", 1e23, "99999999999999991611392"},
      {"f20", 0.1, "0.10000000000000000555"},
      {"f2", -0.001, "-0.00"},  // a negative double keeps its sign when it rounds to zero
  });
}

// Rounding comes before grouping: 999.5 becomes 1000 and only then gains its comma. A bare N means
// two decimals.
TEST(FormatTest, GroupedNumbers) {
  ExpectAll({
      {"n0", 1234567, "1,234,567"},
      {"N", 1234.5, "1,234.50"},
      {"n2", -1234567.891, "-1,234,567.89"},
      {"n0", 999.5, "1,000"},
      {"n0", 123, "123"},
      {"n1", 0.05, "0.1"},
  });
}

// The width counts digits without the sign, so -5 under D3 is -005. The zero patterns also take
// floating-point values and round them to a whole number first, 5.7 to 06, whereas d refuses such
// values.
TEST(FormatTest, AtLeastSoManyDigits) {
  ExpectAll({
      {"d2", 5, "05"},
      {"D3", -5, "-005"},
      {"d2", 123, "123"},
      {"00", 5, "05"},
      {"00", -5, "-05"},
      {"00", 123, "123"},
      {"00", 5.7, "06"},
      {"00", -0.4, "00"},  // zero shows no sign
      {"000", 2.0f, "002"},
  });
}

// Arguments may be used repeatedly and in any order. Doubled braces are literal, so {{{0}}} is a
// brace, a placeholder and a brace. Number formats leave text arguments unchanged, and a null C
// string becomes empty text.
TEST(FormatTest, CompositePatterns) {
  EXPECT_EQ(Format("{0}/sec", 12.5), "12.5/sec");
  EXPECT_EQ(Format("Loading {0}%", 45), "Loading 45%");
  EXPECT_EQ(Format("{0:n0}", 1234567), "1,234,567");
  EXPECT_EQ(Format("{1} of {0}, {1}!", 3, "two"), "two of 3, two!");
  EXPECT_EQ(Format("Lv {0:d2} - {1:f1}x", 7, 1.25f), "Lv 07 - 1.3x");
  EXPECT_EQ(Format("{{{0}}}", 5), "{5}");
  EXPECT_EQ(Format("}}{{"), "}{");
  EXPECT_EQ(Format("no items"), "no items");
  EXPECT_EQ(Format("{0:d2}:{1:d2}:{2:d2}", 5, 0, 59), "05:00:59");
  EXPECT_EQ(Format("{0:00}:{1:00}:{2:00}", 31, 7, 3), "31:07:03");
  std::string name = "Chip";
  std::string_view view = "view";
  EXPECT_EQ(Format("{0:f2} {1:n0} {2}", name, view, std::string("temp")), "Chip view temp");
  EXPECT_EQ(Format("{0} {1} {2}", true, false, 'x'), "True False x");
  EXPECT_EQ(Format("[{0}]", static_cast<const char*>(nullptr)), "[]");
}

// ToString takes no format, so the n0 of a placeholder has no influence on the text.
struct Suffixed {
  std::string ToString() const { return "1.5K"; }
};

TEST(FormatTest, TypesWithToString) {
  EXPECT_EQ(Format("{0:n0} coins", Suffixed{}), "1.5K coins");
}

// The exception must quote the whole pattern as well as give the reason, so that a bad text can be
// found from the message alone.
TEST(FormatTest, BadPatternsThrowNamingThePattern) {
  struct Bad {
    const char* pattern;
    const char* hint;
  };
  const Bad cases[] = {
      {"Loading {0", "not closed"},
      {"{0:f1", "not closed"},
      {"{1}", "beyond the 1 argument"},
      {"{a}", "argument index"},
      {"{ 0}", "argument index"},
      {"{-1}", "argument index"},
      {"a } b", "closes nothing"},
      {"{0,5}", "not closed"},  // no widths
      {"{0:x{}", "inside the format"},
      {"{0:Q}", "{0:Q}"},
      {"{0:Q3}", "{0:Q3}"},
      {"{0:D2} {1:D2}", "floating-point"},
      {"{0:F1234567890}", "precision"},
      {"{0:N400000000}", "precision must be 0..99"},  // would build a text of 400 million digits
      // Forms no text of the game uses are refused rather than half supported.
      {"{0:P}", "is not one of the formats"},
      {"{0:X}", "is not one of the formats"},
      {"{0:E2}", "is not one of the formats"},
      {"{0:G}", "is not one of the formats"},
      {"{0:#,##0}", "is not one of the formats"},
      {"{0:0.0}", "is not one of the formats"},
  };
  for (const Bad& c : cases) {
    try {
      // This row needs two arguments: the integer 1 satisfies {0:D2}, which leaves {1:D2} meeting
      // 2.5 as the cause. The other rows get one argument, and that is what puts {1} out of range.
      if (std::string_view(c.pattern).find("{1:D2}") != std::string_view::npos) {
        Format(c.pattern, 1, 2.5);
      } else {
        Format(c.pattern, 2.5);
      }
      // Reached only if Format returned normally; the loop still goes on to the remaining
      // patterns.
      ADD_FAILURE() << "accepted " << c.pattern;
    } catch (const FormatError& error) {
      std::string message = error.what();
      EXPECT_NE(message.find(std::string("\"") + c.pattern + "\""), std::string::npos) << message;
      EXPECT_NE(message.find(c.hint), std::string::npos) << message;
    }
  }
  // A format is refused in the same way when no pattern surrounds it.
  EXPECT_THROW(FormatArg(2.5).ToString("X"), FormatError);
}

}  // namespace

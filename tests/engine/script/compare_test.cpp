/*
 * Checks the comparison helpers that script checks are built on: reading an operator, reading a
 * number, comparing two values, and a count check that joins all three. Bad text is refused while
 * the check is being built, whereas a count that does not fit is reported only when the step runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/script/ScriptCompare.h"
#include "engine/script/ScriptPlayer.h"

using namespace engine;

namespace {

// Only < and ==, as a big integer type offers them.
struct Ordered {
  // Compare has to work out <=, > and >= from the two operators below, for example a <= b as not b
  // < a; using them directly would not compile for this type.
  long long n;
  bool operator<(const Ordered& o) const { return n < o.n; }
  bool operator==(const Ordered& o) const { return n == o.n; }
};

TEST(ScriptCompare, ComparisonsFollowTheirOperator) {
  struct Case {
    const char* op;
    long long value, reference;
    bool holds;
  };
  // Each operator has a row that holds and one that does not. The equal pairs (2, 2) tell < from
  // <= and > from >=, and the last row compares two negative numbers.
  const Case cases[] = {
      {"=", 2, 2, true},   {"=", 3, 2, false},  {"!=", 3, 2, true}, {"!=", 2, 2, false},
      {"<", 1, 2, true},   {"<", 2, 2, false},  {"<=", 2, 2, true}, {"<=", 3, 2, false},
      {">", 3, 2, true},   {">", 2, 2, false},  {">=", 2, 2, true}, {">=", 1, 2, false},
      {"<", -5, 2, true},  {">", -5, -6, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " " + c.op + " " + std::to_string(c.reference));
    const std::optional<CompareOp> op = ParseCompareOp(c.op);
    // The operator is dereferenced below, so an unread one must end the test here.
    ASSERT_TRUE(op);
    EXPECT_STREQ(CompareOpName(*op), c.op);
    EXPECT_EQ(Compare(c.value, *op, c.reference), c.holds);
    EXPECT_EQ(Compare(Ordered{c.value}, *op, Ordered{c.reference}), c.holds);
  }
  for (const char* bad : {"==", "=>", "<>", "", "eq"}) EXPECT_FALSE(ParseCompareOp(bad)) << bad;
}

TEST(ScriptCompare, NumbersTakeAnOptionalSignAndNothingElse) {
  EXPECT_EQ(ParseWholeNumber("+3"), 3);
  // One below the smallest 32-bit integer, so the result has to be wider than that.
  EXPECT_EQ(ParseWholeNumber("-2147483649"), -2147483649LL);
  EXPECT_EQ(ParseDecimal("0.5"), 0.5);
  EXPECT_EQ(ParseDecimal("-1e3"), -1000.0);
  // The last entry has twenty digits and exceeds a 64-bit integer; it must be refused, not wrapped
  // or clamped.
  for (const char* bad : {"", "+", "1.5", "3x", " 3", "99999999999999999999"}) EXPECT_FALSE(ParseWholeNumber(bad)) << bad;
  // 1e999 is beyond the range of a double and is refused instead of becoming infinity.
  for (const char* bad : {"", "nan", "inf", "1e999", "0.5s"}) EXPECT_FALSE(ParseDecimal(bad)) << bad;
}

// A count check reads OP COUNT at parse time and the count when it runs.
TEST(ScriptCompare, ACountCheckSaysWhatItCountedAndWhatWasExpected) {
  Engine engine;
  ScriptPlayer player(engine, Script{});
  ScriptContext context(player);
  long long apples = 3;
  // The step outlives this call, so its counter refers to the test's own variable; a change made
  // after the step was built is seen when it runs.
  auto check = [&](const char* op, const char* count) {
    return CountCheck(ScriptArgs("expect apples", {op, count}), 0, [&] { return apples; },
                      [](long long n) { return std::to_string(n) + " apples are there"; });
  };
  // Runs the step once and gives its error message, or an empty string when the check passed.
  auto failure = [&](const std::unique_ptr<ScriptStep>& step) -> std::string {
    try {
      step->Run(context);
      return "";
    } catch (const ScriptError& e) {
      return e.what();
    }
  };
  auto atMostTwo = check("<=", "2");
  EXPECT_EQ(failure(atMostTwo), "3 apples are there, expected <= 2");
  // The same step is run again: it must count afresh and not keep the 3 it saw before.
  apples = 2;
  EXPECT_EQ(failure(atMostTwo), "");
  EXPECT_EQ(failure(check(">", "-1")), "");
  try {
    // The error has to come from building the check, as the step is never run here.
    check("=>", "2");
    ADD_FAILURE() << "'=>' was read";
  } catch (const ScriptError& e) {
    EXPECT_STREQ(e.what(), "'=>' is not a comparison (one of = != < <= > >=)");
  }
  try {
    check("=", "many");
    ADD_FAILURE() << "'many' was read";
  } catch (const ScriptError& e) {
    EXPECT_STREQ(e.what(), "'many' is not a whole number");
  }
}

}  // namespace

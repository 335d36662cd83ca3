/*
 * Pins down the arithmetic, text forms and stored binary forms of TimeSpan and DateTime, and the
 * clock that hands out the current time. Both value types count ticks of 100 nanoseconds, so
 * expected values are often given as exact tick counts. DateTime equality ignores the kind, which
 * is why kinds are checked separately throughout. Tests that touch process-wide state, the TZ
 * variable or the device clock, use fixtures that restore it afterwards.
 */
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>

using engine::DateTime;
using engine::DateTimeKind;
using engine::DeviceClock;
using engine::TimeSpan;

namespace {

// Bit 62 marks UTC in the binary form. The largest tick count, 3155378975999999999, is below 2^62,
// so the flag never overlaps the ticks.
constexpr int64_t kUtcBit = 0x4000'0000'0000'0000LL;

TEST(TimeSpanTest, ComponentsAndTotalsOfPositiveAndNegativeSpans) {
  TimeSpan span(1, 2, 3, 4, 567);  // 1.02:03:04.567
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  EXPECT_EQ(span.Milliseconds(), 567);
  EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93784.567);
  EXPECT_DOUBLE_EQ(span.TotalHours(), 93784.567 / 3600);

  // Each component of a negative span carries the sign, because division truncates toward zero.
  // Rounding down would give -2 days here instead of -1.
  TimeSpan negative = -span;
  EXPECT_EQ(negative.Days(), -1);
  EXPECT_EQ(negative.Hours(), -2);
  EXPECT_EQ(negative.Minutes(), -3);
  EXPECT_EQ(negative.Seconds(), -4);
  EXPECT_EQ(negative.Milliseconds(), -567);
  EXPECT_DOUBLE_EQ(negative.TotalMinutes(), -93784.567 / 60);
  EXPECT_EQ(negative.Duration(), span);
}

TEST(TimeSpanTest, FromDoubleKeepsTicksAndTruncates) {
  EXPECT_EQ(TimeSpan::FromSeconds(1.5).ticks, 15'000'000);
  // 1.23456789 seconds is 12345678.9 ticks, and the fraction is dropped. The negative case gives
  // -12345678, not -12345679, so truncation is toward zero.
  EXPECT_EQ(TimeSpan::FromSeconds(1.23456789).ticks, 12'345'678);
  EXPECT_EQ(TimeSpan::FromSeconds(-1.23456789).ticks, -12'345'678);
  EXPECT_EQ(TimeSpan::FromMinutes(2.5), TimeSpan(0, 2, 30));
  EXPECT_EQ(TimeSpan::FromHours(36), TimeSpan(1, 12, 0, 0));
  EXPECT_EQ(TimeSpan::FromDays(0.5), TimeSpan(12, 0, 0));
  EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
  EXPECT_THROW(TimeSpan::FromDays(1e300), std::overflow_error);
  // Spans throw on overflow, unlike the Add methods of DateTime, which stop at the end of the
  // range. The smallest span cannot be negated because its positive counterpart is one tick more
  // than 64 bits can hold.
  EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::overflow_error);
  EXPECT_THROW(-TimeSpan::MinValue(), std::overflow_error);
}

TEST(TimeSpanTest, ConstantFormat) {
  struct Case {
    TimeSpan span;
    const char* text;
  };
  // Days appear only when they are not zero, and the fraction is either absent or exactly seven
  // digits. The sign comes once, in front. The smallest span must be formatted without negating it
  // as a signed value, hence its final 8 where the largest has 7.
  const Case cases[] = {
      {TimeSpan::FromHours(2), "02:00:00"},
      {TimeSpan(1, 3, 0, 0), "1.03:00:00"},
      {TimeSpan(), "00:00:00"},
      {TimeSpan(0, 0, 0, 5, 250), "00:00:05.2500000"},
      {TimeSpan(1), "00:00:00.0000001"},
      {-TimeSpan(1, 2, 3, 4, 500), "-1.02:03:04.5000000"},
      {-TimeSpan(0, 0, 30), "-00:00:30"},
      {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
      {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.span.ToString(), c.text);
}

TEST(DateTimeTest, FieldsRoundTripThroughTicks) {
  DateTime start(2026, 12, 23, 8, 5, 9, 123, DateTimeKind::Utc);
  // 08:00:00 on this day is 639336096000000000 ticks; the remaining 5 minutes 9.123 seconds add
  // 309.123 * 10000000 = 3091230000.
  EXPECT_EQ(start.ticks, 639'336'099'091'230'000);
  EXPECT_EQ(start.kind, DateTimeKind::Utc);
  EXPECT_EQ(start.Year(), 2026);
  EXPECT_EQ(start.Month(), 12);
  EXPECT_EQ(start.Day(), 23);
  EXPECT_EQ(start.Hour(), 8);
  EXPECT_EQ(start.Minute(), 5);
  EXPECT_EQ(start.Second(), 9);
  EXPECT_EQ(start.Millisecond(), 123);
  EXPECT_EQ(start.DayOfWeek(), engine::DayOfWeek::Wednesday);
  EXPECT_EQ(start.DayOfYear(), 357);
  EXPECT_EQ(start.Date(), DateTime(2026, 12, 23));
  EXPECT_EQ(start.Date().kind, DateTimeKind::Utc);

  // Calendar edges: leap days, century rules, the ends of the range.
  struct Case {
    int year, month, day, dayOfYear;
    engine::DayOfWeek weekday;
  };
  // 1 March 1900 and 29 February 2000 are both day 60: a century year is a leap year only when 400
  // divides it.
  const Case cases[] = {
      {1, 1, 1, 1, engine::DayOfWeek::Monday},
      {1600, 2, 29, 60, engine::DayOfWeek::Tuesday},
      {1900, 3, 1, 60, engine::DayOfWeek::Thursday},
      {2000, 2, 29, 60, engine::DayOfWeek::Tuesday},
      {2000, 12, 31, 366, engine::DayOfWeek::Sunday},
      {2024, 12, 31, 366, engine::DayOfWeek::Tuesday},
      {9999, 12, 31, 365, engine::DayOfWeek::Friday},
  };
  for (const Case& c : cases) {
    // The last millisecond of the day shows that the time of day does not spill into the date
    // fields, and one more millisecond must land on the next midnight.
    DateTime date(c.year, c.month, c.day, 23, 59, 59, 999);
    SCOPED_TRACE(date.ToIso8601());
    EXPECT_EQ(date.Year(), c.year);
    EXPECT_EQ(date.Month(), c.month);
    EXPECT_EQ(date.Day(), c.day);
    EXPECT_EQ(date.DayOfYear(), c.dayOfYear);
    EXPECT_EQ(date.DayOfWeek(), c.weekday);
    // 31 December 9999 has no next midnight within the range.
    if (c.year < 9999) {
      EXPECT_EQ(date.AddMilliseconds(1), DateTime(c.year, c.month, c.day).AddDays(1));
    }
  }
  // A millisecond is 10000 ticks, so adding 9999 to .999 reaches the very last tick.
  EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999), DateTime::MaxValue());
}

TEST(DateTimeTest, RejectsBadFieldsWithAMessage) {
  struct Case {
    int year, month, day, hour, minute, second, ms;
    const char* field;
  };
  const Case cases[] = {
      {0, 1, 1, 0, 0, 0, 0, "year"},        {10000, 1, 1, 0, 0, 0, 0, "year"},
      {2026, 13, 1, 0, 0, 0, 0, "month"},   {2026, 2, 29, 0, 0, 0, 0, "day"},
      {1900, 2, 29, 0, 0, 0, 0, "day"},     {2026, 4, 31, 0, 0, 0, 0, "day"},
      {2026, 1, 1, 24, 0, 0, 0, "hour"},    {2026, 1, 1, 0, 60, 0, 0, "minute"},
      {2026, 1, 1, 0, 0, -1, 0, "second"},  {2026, 1, 1, 0, 0, 0, 1000, "millisecond"},
  };
  for (const Case& c : cases) {
    try {
      DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.ms);
      ADD_FAILURE() << "accepted a bad " << c.field;
    } catch (const std::invalid_argument& error) {
      // The message must name the offending field, so that a bad date can be traced to its cause.
      EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
    }
  }
  EXPECT_THROW(DateTime(-1), std::invalid_argument);
  EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::invalid_argument);
}

TEST(DateTimeTest, ArithmeticKeepsKindAndSaturatesAtTheRange) {
  DateTime start(2026, 12, 23, 8, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(start.AddSeconds(90), DateTime(2026, 12, 23, 8, 1, 30));
  // 0.1 has no exact binary form, yet the result must be exactly 1000000 ticks.
  EXPECT_EQ(start.AddSeconds(0.1).ticks - start.ticks, 1'000'000);
  EXPECT_EQ(start.AddMinutes(-0.5), DateTime(2026, 12, 23, 7, 59, 30));
  EXPECT_EQ(start.AddHours(16), DateTime(2026, 12, 24, 0, 0, 0));
  EXPECT_EQ(start.AddDays(9), DateTime(2027, 1, 1, 8, 0, 0));
  EXPECT_EQ(start.AddDays(1.5).kind, DateTimeKind::Utc);
  EXPECT_EQ((start + TimeSpan::FromHours(2)).Hour(), 10);
  EXPECT_EQ((start - TimeSpan::FromHours(9)).Day(), 22);
  EXPECT_EQ(DateTime(2027, 1, 1) - DateTime(2026, 12, 23, 12, 0, 0), TimeSpan(8, 12, 0, 0, 0));

  // A clock or a due time near either end stops at it instead of failing.
  const DateTime last = DateTime::SpecifyKind(DateTime::MaxValue(), DateTimeKind::Utc);
  struct Case {
    DateTime result;
    DateTime expected;
  };
  // Adding INT64_MAX or INT64_MIN to the ticks would overflow before any range check on the sum,
  // and subtracting the smallest span cannot be done by negating it. The overshoot is not
  // remembered: one day back from the end and two forward is the end again.
  const Case cases[] = {
      {last.AddTicks(1), last},
      {last.AddSeconds(15), last},
      {last.AddTicks(INT64_MAX), last},
      {DateTime::MinValue().AddSeconds(-1), DateTime::MinValue()},
      {DateTime::MinValue().AddTicks(INT64_MIN), DateTime::MinValue()},
      {start.AddDays(1e10), DateTime::MaxValue()},
      {start.AddDays(-1e300), DateTime::MinValue()},
      {start - TimeSpan::MinValue(), DateTime::MaxValue()},
      {last.AddDays(-1).AddDays(2), last},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].result, cases[i].expected) << "case " << i;
  EXPECT_EQ(last.AddSeconds(15).kind, DateTimeKind::Utc);
  // NaN points to neither end of the range, so it is an error rather than a saturated result.
  EXPECT_THROW(start.AddSeconds(std::nan("")), std::invalid_argument);
}

TEST(DateTimeTest, ComparisonIgnoresKind) {
  DateTime utc(1000, DateTimeKind::Utc);
  DateTime plain(1000, DateTimeKind::Unspecified);
  EXPECT_EQ(utc, plain);
  EXPECT_LT(utc, DateTime(1001, DateTimeKind::Local));
  EXPECT_GT(utc, DateTime(999));
}

TEST(DateTimeTest, BinaryFormOfUtcAndUnspecified) {
  DateTime utc(2026, 12, 23, 8, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(utc.ToBinary(), utc.ticks | kUtcBit);
  EXPECT_EQ(utc.ToBinary(), 5'251'022'114'427'387'904LL);  // what .NET stores for this instant
  DateTime back = DateTime::FromBinary(utc.ToBinary());
  EXPECT_EQ(back.ticks, utc.ticks);
  EXPECT_EQ(back.kind, DateTimeKind::Utc);

  DateTime plain(2026, 12, 23, 8, 0, 0);
  // The unspecified kind sets no flag, so its binary form is the plain tick count.
  EXPECT_EQ(plain.ToBinary(), plain.ticks);
  EXPECT_EQ(DateTime::FromBinary(plain.ToBinary()).kind, DateTimeKind::Unspecified);

  // The flag is stripped before the range check, so a tick count one past the maximum is still
  // refused behind a valid kind.
  EXPECT_THROW(DateTime::FromBinary(kUtcBit | (DateTime::MaxTicks + 1)), std::invalid_argument);
}

// The local binary form depends on the zone; pin one and restore the caller's afterwards.
class LocalZoneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied into a string because setenv may invalidate the pointer from getenv.
    // Whether it was set is kept apart, since an empty TZ and an absent one are different.
    const char* tz = std::getenv("TZ");
    hadTz_ = tz != nullptr;
    if (hadTz_) savedTz_ = tz;
    setenv("TZ", "XYZ-3", 1);  // three hours east of UTC, no daylight saving
    // The C library keeps its own copy of the zone rules, so they are reloaded after each change
    // to TZ, here and in TearDown.
    tzset();
  }
  void TearDown() override {
    if (hadTz_) {
      setenv("TZ", savedTz_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  bool hadTz_ = false;
  std::string savedTz_;
};

TEST_F(LocalZoneTest, LocalBinaryStoresTheUtcInstant) {
  DateTime local(2026, 12, 23, 11, 0, 0, 0, DateTimeKind::Local);
  DateTime utc(2026, 12, 23, 8, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(local.ToUniversalTime(), utc);
  EXPECT_EQ(utc.ToLocalTime(), local);
  // Local time is stored as the UTC ticks with bit 63 set. That is the sign bit, so both sides are
  // compared as unsigned.
  EXPECT_EQ(static_cast<uint64_t>(local.ToBinary()), static_cast<uint64_t>(utc.ticks) | 0x8000'0000'0000'0000ULL);
  DateTime back = DateTime::FromBinary(local.ToBinary());
  EXPECT_EQ(back, local);
  EXPECT_EQ(back.kind, DateTimeKind::Local);
  EXPECT_EQ(local.ToUnixSeconds(), utc.ToUnixSeconds());
  EXPECT_EQ(local.ToIso8601(), "2026-12-23T08:00:00Z");

  // Early on the first day, the UTC instant lies before year 1 and wraps.
  DateTime first(1, 1, 1, 1, 0, 0, 0, DateTimeKind::Local);
  // 01:00 local is 22:00 UTC on the day before year 1, or -72000000000 ticks. Decoding has to undo
  // the wrap and return to local time before it judges the range.
  EXPECT_EQ(DateTime::FromBinary(first.ToBinary()), first);
}

TEST(DateTimeTest, UnixSeconds) {
  EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
  EXPECT_EQ(DateTime::FromUnixSeconds(0).kind, DateTimeKind::Utc);
  EXPECT_EQ(DateTime(2026, 12, 23, 8, 0, 0, 0, DateTimeKind::Utc).ToUnixSeconds(), 1'798'012'800);
  // Half a second before the epoch is -0.5, which rounds down to -1; truncation would give 0 and
  // merge it with the epoch's own second.
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), -1);  // rounded down
  EXPECT_EQ(DateTime::FromUnixSeconds(253'402'300'799), DateTime(9999, 12, 31, 23, 59, 59));
  // Seconds outside years 1 to 9999 throw here instead of stopping at the nearest end. The bounds
  // are -62135596800 and 253402300799, each tested one second beyond.
  EXPECT_THROW(DateTime::FromUnixSeconds(253'402'300'800), std::out_of_range);
  EXPECT_THROW(DateTime::FromUnixSeconds(-62'135'596'801), std::out_of_range);
}

TEST(DateTimeTest, ParsesIso8601) {
  struct Case {
    const char* text;
    DateTime expected;
  };
  const DateTime eight(2026, 12, 23, 8, 0, 0);
  // T and a space both separate date from time, and the Z is optional: without it the text is
  // still read as UTC. The fraction is scaled to seven digits, so .5 is 5000000 ticks.
  const Case good[] = {
      {"2026-12-23T08:00:00Z", eight},
      {"2026-12-23 08:00:00", eight},
      {"2026-12-23T08:00:00", eight},
      {"2026-12-23T08:00:00.5Z", eight.AddTicks(5'000'000)},
      {"2026-12-23 08:00:00.1234567", eight.AddTicks(1'234'567)},
      {"2024-02-29T23:59:59Z", DateTime(2024, 2, 29, 23, 59, 59)},
  };
  for (const Case& c : good) {
    auto parsed = DateTime::ParseIso8601(c.text);
    // A fatal check, because the lines below dereference the result.
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(parsed->ticks, c.expected.ticks) << c.text;
    EXPECT_EQ(parsed->kind, DateTimeKind::Utc) << c.text;
  }
  // Parsing reports failure with an empty result, even for dates such as 29 February 2026 that
  // make the constructor throw. Offsets are refused rather than converted, and an eighth fraction
  // digit is refused rather than rounded.
  const char* bad[] = {"",
                       "2026-12-23",
                       "2026-12-23T08:00",
                       "2026-12-23T08:00:00+02:00",
                       "2026-12-23T08:00:00ZZ",
                       "2026-12-23T08:00:00.",
                       "2026-12-23T08:00:00.12345678",
                       "2026-13-01T00:00:00",
                       "2026-02-29T00:00:00",
                       "2026-12-23T24:00:00",
                       "0000-01-01T00:00:00",
                       "26-12-23T08:00:00",
                       "2026/12/23 08:00:00",
                       " 2026-12-23T08:00:00"};
  for (const char* text : bad) EXPECT_FALSE(DateTime::ParseIso8601(text).has_value()) << text;
}

TEST(DateTimeTest, Iso8601RoundTrips) {
  DateTime value = DateTime(2026, 12, 23, 8, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(value.ToIso8601(), "2026-12-23T08:00:00Z");
  // Trailing zeros are dropped: 1200000 ticks is .1200000 seconds, written .12.
  EXPECT_EQ(value.AddTicks(1'200'000).ToIso8601(), "2026-12-23T08:00:00.12Z");
  EXPECT_EQ(DateTime(1, 1, 1).ToIso8601(), "0001-01-01T00:00:00Z");
  // A single tick and the maximum need all seven fraction digits, so these values show that no
  // precision is lost in the text.
  for (DateTime d : {value.AddTicks(1), DateTime::MaxValue(), DateTime::MinValue()}) {
    EXPECT_EQ(DateTime::ParseIso8601(d.ToIso8601())->ticks, d.ticks) << d.ToIso8601();
  }
  EXPECT_EQ(value.ToString(), "12/23/2026 08:00:00");
}

TEST(DateTimeTest, TicksText) {
  DateTime value(2026, 12, 23, 8, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(value.ToTicksText(), "639336096000000000");
  auto back = DateTime::FromTicksText("639336096000000000", DateTimeKind::Utc);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->ticks, value.ticks);
  EXPECT_EQ(back->kind, DateTimeKind::Utc);
  EXPECT_EQ(DateTime::FromTicksText("0")->kind, DateTimeKind::Unspecified);
  EXPECT_EQ(DateTime::FromTicksText("3155378975999999999")->ticks, DateTime::MaxTicks);
  // Only bare digits are accepted. 3155378976000000000 is one past the maximum and still fits in
  // 64 bits, so it needs a range check; the 20-digit values and longer do not fit and must be
  // caught as overflow. The two adjacent literals join into one string.
  const char* bad[] = {"", "-1", "+5", " 5", "5 ", "12a", "3155378975999999999" "0", "3155378975999999999999",
                       "3155378976000000000", "99999999999999999999", "1.5"};
  for (const char* text : bad) EXPECT_FALSE(DateTime::FromTicksText(text).has_value()) << text;
}

class DeviceClockTest : public ::testing::Test {
 protected:
  // The clock is static state, so a fixed start left behind would freeze time for whichever test
  // runs next.
  void TearDown() override { DeviceClock::ResetToSystem(); }
};

TEST_F(DeviceClockTest, FollowsTheSystemClockByDefault) {
  ASSERT_FALSE(DeviceClock::IsFixed());
  DateTime before = DeviceClock::SystemUtcNow();
  DateTime now = DeviceClock::UtcNow();
  EXPECT_EQ(now.kind, DateTimeKind::Utc);
  EXPECT_GE(now, before);
  EXPECT_EQ(now.ToUnixSeconds() / 10, static_cast<int64_t>(std::time(nullptr)) / 10);
  DeviceClock::Advance(3600);  // no effect on the real clock
  // Had the hour been applied, the difference would be at least 60 minutes; the limit of 30 leaves
  // room for a slow run.
  EXPECT_LT(DeviceClock::UtcNow() - now, TimeSpan::FromMinutes(30));
}

TEST_F(DeviceClockTest, FixedStartMovesOnlyBySimulatedTime) {
  DateTime start(2026, 12, 23, 8, 0, 0);
  DeviceClock::SetFixedStart(start);
  EXPECT_TRUE(DeviceClock::IsFixed());
  EXPECT_EQ(DeviceClock::UtcNow(), start);
  EXPECT_EQ(DeviceClock::UtcNow().kind, DateTimeKind::Utc);
  // An hour of 60 Hz frames lands on the hour to the tick: fractions of a tick carry over.
  for (int frame = 0; frame < 60 * 3600; ++frame) DeviceClock::Advance(1.0 / 60.0);
  // A frame is 166666.67 ticks. Dropping the fraction on each of the 216000 frames would leave the
  // clock 144000 ticks, or 14.4 milliseconds, short of the hour.
  EXPECT_EQ(DeviceClock::UtcNow(), start.AddHours(1));
  DeviceClock::Advance(0.5);
  EXPECT_EQ(DeviceClock::UtcNow().ToIso8601(), "2026-12-23T09:00:00.5Z");
  // Simulated time cannot run backwards; a negative step throws.
  EXPECT_THROW(DeviceClock::Advance(-1), std::invalid_argument);

  DeviceClock::SetFixedStart(start);  // a new start forgets the advanced time
  EXPECT_EQ(DeviceClock::UtcNow(), start);
  DeviceClock::ResetToSystem();
  EXPECT_FALSE(DeviceClock::IsFixed());
  EXPECT_GT(DeviceClock::UtcNow(), DateTime(2020, 1, 1));
}

}  // namespace

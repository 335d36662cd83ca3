#pragma once
// Points in time and durations stored the way the game's saves store them: a count of
// 100-nanosecond ticks since 0001-01-01 00:00:00, with the same arithmetic, component and
// text rules as .NET's DateTime and TimeSpan, so stored values and shown texts match.
//
// Errors: bad calendar fields throw std::invalid_argument; date arithmetic saturates at the
// representable range (a clock near 9999-12-31 stops there rather than failing); TimeSpan
// arithmetic that leaves its range throws std::overflow_error.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A signed duration in ticks (1 tick = 100 ns).
struct TimeSpan {
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = 600'000'000;
  static constexpr int64_t TicksPerHour = 36'000'000'000;
  static constexpr int64_t TicksPerDay = 864'000'000'000;

  int64_t ticks = 0;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t tickCount) : ticks(tickCount) {}
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  static constexpr TimeSpan Zero() { return TimeSpan(0); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
  static constexpr TimeSpan FromTicks(int64_t tickCount) { return TimeSpan(tickCount); }

  // Fractions are kept to the tick and truncated toward zero beyond it.
  // NaN throws std::invalid_argument; a value beyond the range throws std::overflow_error.
  static TimeSpan FromMilliseconds(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromDays(double value);

  // Components: the whole part and the remainders; all negative for a negative span.
  int Days() const { return static_cast<int>(ticks / TicksPerDay); }
  int Hours() const { return static_cast<int>((ticks / TicksPerHour) % 24); }
  int Minutes() const { return static_cast<int>((ticks / TicksPerMinute) % 60); }
  int Seconds() const { return static_cast<int>((ticks / TicksPerSecond) % 60); }
  int Milliseconds() const { return static_cast<int>((ticks / TicksPerMillisecond) % 1000); }

  double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
  double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
  double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
  double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
  double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }

  TimeSpan Duration() const;  // absolute value
  TimeSpan operator-() const;
  TimeSpan& operator+=(TimeSpan other);
  TimeSpan& operator-=(TimeSpan other);

  // "[-][d.]hh:mm:ss[.fffffff]": 2 h → "02:00:00", 1 day 3 h → "1.03:00:00".
  std::string ToString() const;

  friend constexpr bool operator==(TimeSpan a, TimeSpan b) { return a.ticks == b.ticks; }
  friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) { return a.ticks <=> b.ticks; }
};

TimeSpan operator+(TimeSpan a, TimeSpan b);
TimeSpan operator-(TimeSpan a, TimeSpan b);
// How many times b fits in a (a fraction); b of zero gives ±infinity or NaN.
double operator/(TimeSpan a, TimeSpan b);

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

struct DateTime {
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

  int64_t ticks = 0;  // 100-ns units since 0001-01-01 00:00:00
  DateTimeKind kind = DateTimeKind::Unspecified;

  constexpr DateTime() = default;
  // Throws std::invalid_argument when ticks is outside [0, MaxTicks].
  explicit DateTime(int64_t tickCount, DateTimeKind dateKind = DateTimeKind::Unspecified);
  // Throws std::invalid_argument naming the bad field (year 1..9999, month 1..12, day within the
  // month, hour 0..23, minute and second 0..59, millisecond 0..999).
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           int millisecond = 0, DateTimeKind dateKind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind dateKind)
      : DateTime(year, month, day, hour, minute, second, 0, dateKind) {}

  static constexpr DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  static DateTime SpecifyKind(DateTime value, DateTimeKind dateKind) { return DateTime(value.ticks, dateKind); }

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);  // throws std::invalid_argument on a bad month or year

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>((ticks / TimeSpan::TicksPerHour) % 24); }
  int Minute() const { return static_cast<int>((ticks / TimeSpan::TicksPerMinute) % 60); }
  int Second() const { return static_cast<int>((ticks / TimeSpan::TicksPerSecond) % 60); }
  int Millisecond() const { return static_cast<int>((ticks / TimeSpan::TicksPerMillisecond) % 1000); }
  engine::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;  // 1..366
  DateTime Date() const;  // midnight of the same day, same kind
  TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }

  // Fractions are kept to the tick (truncated toward zero beyond it). A result outside
  // [MinValue, MaxValue] is the nearer end of it; a NaN throws std::invalid_argument. The kind is kept.
  DateTime AddTicks(int64_t value) const;
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;
  DateTime Add(TimeSpan value) const { return AddTicks(value.ticks); }
  DateTime Subtract(TimeSpan value) const;

  // Conversions through the system's time zone. Unspecified counts as local for
  // ToUniversalTime and as UTC for ToLocalTime, as .NET does.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // .NET's binary form. Unspecified: the ticks. Utc: ticks | 0x4000000000000000.
  // Local: the ticks of the same instant in UTC (wrapped below zero into the top of the
  // 62-bit range) | 0x8000000000000000; reading it back converts to the reading system's
  // local time, so the instant survives a change of time zone.
  int64_t ToBinary() const;
  // Throws std::invalid_argument when the ticks in the value are out of range.
  static DateTime FromBinary(int64_t data);

  // Seconds since 1970-01-01 00:00:00 UTC. Local values are converted to UTC first;
  // Unspecified ones count as UTC. FromUnixSeconds throws std::out_of_range beyond the range.
  static DateTime FromUnixSeconds(int64_t seconds);
  int64_t ToUnixSeconds() const;  // whole seconds, rounded down

  // "2026-12-23T08:00:00Z" or "2026-12-23 08:00:00", optional 1..7 fraction digits,
  // "Z" or no zone; the result is UTC. Anything else (or an impossible date) is nullopt.
  static std::optional<DateTime> ParseIso8601(std::string_view text);
  // "yyyy-MM-ddTHH:mm:ss[.fffffff]Z": the fraction only when non-zero, trailing zeros dropped.
  // Local values are written as the same instant in UTC. ParseIso8601 reads it back exactly.
  std::string ToIso8601() const;

  // The tick count as decimal digits, the way due times are stored.
  std::string ToTicksText() const;
  // Digits only (no sign, no spaces), not above MaxTicks; anything else is nullopt.
  static std::optional<DateTime> FromTicksText(std::string_view text,
                                               DateTimeKind dateKind = DateTimeKind::Unspecified);

  // .NET's invariant default text: "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const;

  // Only the ticks count; the kind is ignored, as in .NET.
  friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
  friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }
};

inline DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
inline DateTime operator-(DateTime a, TimeSpan b) { return a.Subtract(b); }
inline TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks - b.ticks); }

// The device's UTC clock as the game reads it. Normally the system clock; after SetFixedStart
// (the --now option) it starts at the given instant and moves only by Advance, which the frame
// loop calls every frame with the unscaled frame time, so a fixed-step run keeps simulated time.
// Safe to call from any thread.
class DeviceClock {
 public:
  static DateTime UtcNow();
  // Unspecified counts as UTC; Local is converted. Resets the advanced time to zero.
  static void SetFixedStart(DateTime start);
  // Ignored while the clock follows the system. Throws std::invalid_argument on a negative or
  // non-finite value.
  static void Advance(double unscaledSeconds);
  static void ResetToSystem();
  static bool IsFixed();
  // The system clock itself, whatever the mode.
  static DateTime SystemUtcNow();
};

}  // namespace engine

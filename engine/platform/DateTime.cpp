/*
 * Turns 100-nanosecond tick counts into calendar fields, text, Unix seconds and a 64-bit binary
 * form and back, and keeps a clock that can be frozen and stepped by hand. Calendar reads go
 * through SplitDays and construction from fields goes through DaysFromDate, its inverse. The date
 * Add methods convert their amount to ticks and end in AddTicks, which saturates, while TimeSpan
 * operators throw on overflow. Zone conversions ask the C library for the offset, by UTC instant
 * or by wall-clock time. The clock functions share one mutex-guarded state, and Advance moves time
 * only after SetFixedStart has been called.
 */
#include "engine/platform/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>
#include <stdexcept>

namespace engine {

namespace {

// Leap days make these uneven: 400 * 365 + 97, then 100 * 365 + 24 and 4 * 365 + 1. The 100-year
// figure leaves out the leap day that the last century of a 400-year cycle has.
constexpr int64_t kDaysPer400Years = 146'097;
constexpr int64_t kDaysPer100Years = 36'524;
constexpr int64_t kDaysPer4Years = 1'461;
constexpr int64_t kSecondsPerDay = 86'400;
// 62,135,596,800 seconds lie between 0001-01-01 and 1970-01-01. The two limits below are the same
// tick range seen from 1970.
constexpr int64_t kUnixEpochSeconds = DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
constexpr int64_t kMaxUnixSeconds = DateTime::MaxTicks / TimeSpan::TicksPerSecond - kUnixEpochSeconds;
constexpr int64_t kMinUnixSeconds = -kUnixEpochSeconds;

// The binary form keeps the kind in the top two bits and the ticks in the low 62. MaxTicks is
// below 2^62, so a valid tick count never touches the kind bits.
constexpr uint64_t kKindUtc = 0x4000'0000'0000'0000ULL;
constexpr uint64_t kKindLocal = 0x8000'0000'0000'0000ULL;
constexpr uint64_t kKindMask = 0xC000'0000'0000'0000ULL;
constexpr int64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFLL;
constexpr int64_t kTicksCeiling = 0x4000'0000'0000'0000LL;

// Entry m is the number of days before month m + 1. The thirteenth entry gives December its length
// and ends the month search in SplitDays.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

[[noreturn]] void ThrowField(const char* field, int value, const char* range) {
  throw std::invalid_argument("DateTime: " + std::string(field) + " " + std::to_string(value) +
                              " is out of range (" + range + ")");
}

struct YearMonthDay {
  int year, month, day, dayOfYear;
};

// Splits the day count since 0001-01-01 into the proleptic Gregorian calendar.
YearMonthDay SplitDays(int64_t ticks) {
  // Each step takes out the largest whole period and leaves the rest in n. Day 146,096 gives y100
  // = 4, capped to 3, then y4 = 24 and y1 = 4, capped to 3, with n = 365. That is December 31 of
  // year 400. Without the caps it would spill into the next year.
  int64_t n = ticks / TimeSpan::TicksPerDay;
  int64_t y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  int64_t y100 = n / kDaysPer100Years;
  if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
  n -= y100 * kDaysPer100Years;
  int64_t y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  int64_t y1 = n / 365;
  if (y1 == 4) y1 = 3;  // the last day of a leap year
  n -= y1 * 365;
  // y1 == 3 is the fourth year of its group. Group 24 ends in a century year, which is a leap year
  // only in the last century of the cycle: year 100 has y100 = 0 and is not one, year 400 has y100
  // = 3 and is.
  bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
  const int* table = leap ? kDaysToMonth366 : kDaysToMonth365;
  int month = 1;
  while (n >= table[month]) ++month;
  YearMonthDay r;
  r.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  r.month = month;
  r.day = static_cast<int>(n - table[month - 1] + 1);
  r.dayOfYear = static_cast<int>(n + 1);
  return r;
}

// Days from 0001-01-01 to the given date, which must already be valid because month indexes the
// table. For 1970-01-01, y is 1969: 718,685 + 492 - 19 + 4 = 719,162 days.
int64_t DaysFromDate(int year, int month, int day) {
  const int* table = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
}

// Converts a count of units to ticks, keeping the fraction to the tick; a count beyond any
// DateTime's range becomes the whole range, which the caller's AddTicks saturates.
int64_t UnitsToTicks(double value, int64_t ticksPerUnit, const char* what) {
  if (std::isnan(value)) throw std::invalid_argument(std::string("DateTime: adding NaN ") + what);
  const double maxUnits = static_cast<double>(DateTime::MaxTicks / ticksPerUnit);
  if (std::fabs(value) > maxUnits) return value > 0 ? DateTime::MaxTicks : -DateTime::MaxTicks;
  // The whole part is multiplied as an integer, so a large count loses no precision to the double;
  // only the fraction goes through floating point. Both parts carry the sign: -1.5 seconds gives
  // -10,000,000 - 5,000,000 ticks.
  double whole = std::trunc(value);
  double fraction = value - whole;
  return static_cast<int64_t>(whole) * ticksPerUnit +
         static_cast<int64_t>(fraction * static_cast<double>(ticksPerUnit));
}

TimeSpan SpanFromDouble(double value, int64_t ticksPerUnit) {
  if (std::isnan(value)) throw std::invalid_argument("TimeSpan: a NaN duration is not a duration");
  double ticks = value * static_cast<double>(ticksPerUnit);
  constexpr double kTwo63 = 9223372036854775808.0;
  if (ticks > kTwo63 || ticks < -kTwo63 || std::isnan(ticks)) {
    throw std::overflow_error("TimeSpan: " + std::to_string(value) + " is too long a duration");
  }
  // INT64_MAX rounds up to 2^63 as a double, and casting that value to int64_t would be undefined,
  // so it maps to MaxValue. The lower bound, -2^63, is representable and needs no such case.
  if (ticks == kTwo63) return TimeSpan::MaxValue();
  return TimeSpan(static_cast<int64_t>(ticks));
}

int64_t CheckedSpanAdd(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_add_overflow(a, b, &r)) throw std::overflow_error("TimeSpan: the duration is too long");
  return r;
}

int64_t CheckedSpanSub(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_sub_overflow(a, b, &r)) throw std::overflow_error("TimeSpan: the duration is too long");
  return r;
}

// Needs a value in 0..99; anything else would yield characters that are not digits.
void AppendTwo(std::string& out, int value) {
  out += static_cast<char>('0' + value / 10);
  out += static_cast<char>('0' + value % 10);
}

// Pads but never shortens: 5 at width 7 becomes "0000005", and a longer number keeps its digits. A
// negative value would get its zeros in front of the sign.
void AppendPadded(std::string& out, int64_t value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
  out += digits;
}

// The local zone's offset from UTC at the given UTC instant, in ticks.
int64_t LocalOffsetAtUtc(int64_t utcTicks) {
  // Division drops the part of a second, which has no bearing on the offset. tm_gmtoff is seconds
  // east of UTC, so a zone at +02:00 yields 7,200 s, or 72,000,000,000 ticks; a failed lookup
  // counts as UTC.
  std::time_t t = static_cast<std::time_t>(utcTicks / TimeSpan::TicksPerSecond - kUnixEpochSeconds);
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

// The local zone's offset from UTC for a wall-clock (local) time, in ticks. For a time that
// a daylight-saving change skips or repeats, the system's choice is used.
int64_t LocalOffsetAtLocal(int64_t localTicks) {
  YearMonthDay ymd = SplitDays(localTicks);
  std::tm fields{};
  // The C structure counts years from 1900 and months from 0. A tm_isdst of -1 asks mktime to
  // decide whether daylight saving applies.
  fields.tm_year = ymd.year - 1900;
  fields.tm_mon = ymd.month - 1;
  fields.tm_mday = ymd.day;
  fields.tm_hour = static_cast<int>((localTicks / TimeSpan::TicksPerHour) % 24);
  fields.tm_min = static_cast<int>((localTicks / TimeSpan::TicksPerMinute) % 60);
  fields.tm_sec = static_cast<int>((localTicks / TimeSpan::TicksPerSecond) % 60);
  fields.tm_isdst = -1;
  std::time_t utc = mktime(&fields);
  // mktime returns -1 on failure, but also for the second before 1970 in UTC. Both cases fall back
  // to the offset found by reading the wall-clock ticks as a UTC instant.
  if (utc == static_cast<std::time_t>(-1)) return LocalOffsetAtUtc(localTicks);
  int64_t localSeconds = localTicks / TimeSpan::TicksPerSecond - kUnixEpochSeconds;
  // Local minus UTC, so the sign matches LocalOffsetAtUtc: 12:00 on the wall that is 10:00 UTC
  // gives +7,200 s.
  return (localSeconds - static_cast<int64_t>(utc)) * TimeSpan::TicksPerSecond;
}

int64_t ClampTicks(int64_t ticks) {
  if (ticks < 0) return 0;
  if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
  return ticks;
}

// pos moves only on success, but value may be overwritten on failure too. Signs and spaces are
// rejected, so a parsed field is never negative.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int& value) {
  if (pos + count > text.size()) return false;
  value = 0;
  for (size_t i = 0; i < count; ++i) {
    char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  pos += count;
  return true;
}

}  // namespace

// ---- TimeSpan ----

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
  // int inputs cannot overflow int64 milliseconds; only the tick range can be exceeded.
  int64_t totalMs = (static_cast<int64_t>(days) * 86'400 + static_cast<int64_t>(hours) * 3'600 +
                     static_cast<int64_t>(minutes) * 60 + seconds) * 1'000 + milliseconds;
  // The division rounds down, so a total within this bound can be multiplied back to ticks without
  // overflow. The bound is the same on both sides of zero.
  constexpr int64_t kMaxMs = INT64_MAX / TicksPerMillisecond;
  if (totalMs > kMaxMs || totalMs < -kMaxMs) throw std::out_of_range("TimeSpan: the duration is too long");
  ticks = totalMs * TicksPerMillisecond;
}

// The factories differ only in their unit: FromHours(1.5) is 1.5 * 36,000,000,000 = 54,000,000,000
// ticks.
TimeSpan TimeSpan::FromMilliseconds(double value) { return SpanFromDouble(value, TicksPerMillisecond); }
TimeSpan TimeSpan::FromSeconds(double value) { return SpanFromDouble(value, TicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double value) { return SpanFromDouble(value, TicksPerMinute); }
TimeSpan TimeSpan::FromHours(double value) { return SpanFromDouble(value, TicksPerHour); }
TimeSpan TimeSpan::FromDays(double value) { return SpanFromDouble(value, TicksPerDay); }

// Two's complement has no positive counterpart for INT64_MIN, so MinValue must be caught before
// the sign is flipped; negation has the same limit.
TimeSpan TimeSpan::Duration() const {
  if (ticks == INT64_MIN) throw std::overflow_error("TimeSpan: the duration of MinValue is too long");
  return TimeSpan(ticks < 0 ? -ticks : ticks);
}

TimeSpan TimeSpan::operator-() const {
  if (ticks == INT64_MIN) throw std::overflow_error("TimeSpan: MinValue cannot be negated");
  return TimeSpan(-ticks);
}

// The checked sum is computed before the assignment, so a throw leaves this span unchanged.
TimeSpan& TimeSpan::operator+=(TimeSpan other) {
  ticks = CheckedSpanAdd(ticks, other.ticks);
  return *this;
}

TimeSpan& TimeSpan::operator-=(TimeSpan other) {
  ticks = CheckedSpanSub(ticks, other.ticks);
  return *this;
}

TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(CheckedSpanAdd(a.ticks, b.ticks)); }
TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(CheckedSpanSub(a.ticks, b.ticks)); }
double operator/(TimeSpan a, TimeSpan b) { return static_cast<double>(a.ticks) / static_cast<double>(b.ticks); }

std::string TimeSpan::ToString() const {
  // The magnitude as unsigned so MinValue prints too.
  uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
  uint64_t days = magnitude / TicksPerDay;
  uint64_t rest = magnitude % TicksPerDay;
  std::string out;
  if (ticks < 0) out += '-';
  if (days != 0) {
    out += std::to_string(days);
    out += '.';
  }
  AppendTwo(out, static_cast<int>(rest / TicksPerHour));
  out += ':';
  AppendTwo(out, static_cast<int>(rest / TicksPerMinute % 60));
  out += ':';
  AppendTwo(out, static_cast<int>(rest / TicksPerSecond % 60));
  uint64_t fraction = rest % TicksPerSecond;
  // A fraction is printed with its seven digits, trailing zeros included: 1.5 s becomes
  // "00:00:01.5000000". DateTime::ToIso8601 trims them instead.
  if (fraction != 0) {
    out += '.';
    AppendPadded(out, static_cast<int64_t>(fraction), 7);
  }
  return out;
}

// ---- DateTime ----

DateTime::DateTime(int64_t tickCount, DateTimeKind dateKind) : ticks(tickCount), kind(dateKind) {
  // The calendar split and the binary form rely on this range. ticks is a public field, so code
  // that writes it directly has to keep the range itself.
  if (tickCount < 0 || tickCount > MaxTicks) {
    throw std::invalid_argument("DateTime: ticks " + std::to_string(tickCount) + " are outside 0.." +
                                std::to_string(MaxTicks));
  }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind dateKind)
    : kind(dateKind) {
  if (year < 1 || year > 9999) ThrowField("year", year, "1..9999");
  if (month < 1 || month > 12) ThrowField("month", month, "1..12");
  // The day limit depends on the year and month, so those are checked first: 29 is accepted for
  // February 2024 and rejected for February 2023.
  int monthDays = DaysInMonth(year, month);
  if (day < 1 || day > monthDays) {
    throw std::invalid_argument("DateTime: day " + std::to_string(day) + " is out of range (1.." +
                                std::to_string(monthDays) + " in " + std::to_string(year) + "-" +
                                std::to_string(month) + ")");
  }
  if (hour < 0 || hour > 23) ThrowField("hour", hour, "0..23");
  if (minute < 0 || minute > 59) ThrowField("minute", minute, "0..59");
  if (second < 0 || second > 59) ThrowField("second", second, "0..59");
  if (millisecond < 0 || millisecond > 999) ThrowField("millisecond", millisecond, "0..999");
  ticks = DaysFromDate(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
          minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
          millisecond * TimeSpan::TicksPerMillisecond;
}

// Century years need divisibility by 400: 2000 is a leap year, 1900 is not.
bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
  if (year < 1 || year > 9999) ThrowField("year", year, "1..9999");
  if (month < 1 || month > 12) ThrowField("month", month, "1..12");
  const int* table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  // Neighbouring cumulative counts differ by the month's length: February of a leap year is 60 -
  // 31 = 29.
  return table[month] - table[month - 1];
}

// Each of these calls repeats the whole split, so code that needs several fields, such as
// ToString, calls SplitDays once.
int DateTime::Year() const { return SplitDays(ticks).year; }
int DateTime::Month() const { return SplitDays(ticks).month; }
int DateTime::Day() const { return SplitDays(ticks).day; }
int DateTime::DayOfYear() const { return SplitDays(ticks).dayOfYear; }

// The added 1 puts day 0 on Monday, as Sunday is 0 in the enum. For 1970-01-01, (719,162 + 1) % 7
// = 4, Thursday.
DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<engine::DayOfWeek>((ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(ticks - ticks % TimeSpan::TicksPerDay, kind); }

// The limits are compared with the distance left on each side, not with the sum, so an extreme
// value cannot overflow before it is caught.
DateTime DateTime::AddTicks(int64_t value) const {
  if (value > MaxTicks - ticks) return DateTime(MaxTicks, kind);
  if (value < -ticks) return DateTime(0, kind);
  return DateTime(ticks + value, kind);
}

DateTime DateTime::AddMilliseconds(double value) const {
  return AddTicks(UnitsToTicks(value, TimeSpan::TicksPerMillisecond, "milliseconds"));
}
DateTime DateTime::AddSeconds(double value) const {
  return AddTicks(UnitsToTicks(value, TimeSpan::TicksPerSecond, "seconds"));
}
DateTime DateTime::AddMinutes(double value) const {
  return AddTicks(UnitsToTicks(value, TimeSpan::TicksPerMinute, "minutes"));
}
DateTime DateTime::AddHours(double value) const {
  return AddTicks(UnitsToTicks(value, TimeSpan::TicksPerHour, "hours"));
}
DateTime DateTime::AddDays(double value) const {
  return AddTicks(UnitsToTicks(value, TimeSpan::TicksPerDay, "days"));
}

DateTime DateTime::Subtract(TimeSpan value) const {
  // INT64_MIN cannot be negated. Subtracting it would move far past the upper end, so the
  // saturated result is returned directly.
  if (value.ticks == INT64_MIN) return DateTime(MaxTicks, kind);
  return AddTicks(-value.ticks);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind == DateTimeKind::Utc) return *this;
  // The ticks are wall-clock time here, so the offset is looked up by local time and subtracted;
  // ToLocalTime looks it up by UTC instant and adds it. Clamping near either end of the range
  // shortens the shift, so a round trip there may not restore the original.
  return DateTime(ClampTicks(ticks - LocalOffsetAtLocal(ticks)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind == DateTimeKind::Local) return *this;
  return DateTime(ClampTicks(ticks + LocalOffsetAtUtc(ticks)), DateTimeKind::Local);
}

int64_t DateTime::ToBinary() const {
  switch (kind) {
    case DateTimeKind::Unspecified: return ticks;
    case DateTimeKind::Utc: return static_cast<int64_t>(static_cast<uint64_t>(ticks) | kKindUtc);
    case DateTimeKind::Local: break;
  }
  // This does not go through ToUniversalTime, whose clamp would lose instants before year 1.
  // Midnight on 0001-01-01 at an offset of +2 h gives -72,000,000,000, which is stored as 2^62
  // minus that many ticks.
  int64_t stored = ticks - LocalOffsetAtLocal(ticks);
  if (stored < 0) stored += kTicksCeiling;  // an instant before year 1 in UTC wraps to the top
  return static_cast<int64_t>(static_cast<uint64_t>(stored) | kKindLocal);
}

DateTime DateTime::FromBinary(int64_t data) {
  uint64_t bits = static_cast<uint64_t>(data);
  int64_t value = data & kTicksMask;
  // Only the top bit is tested, so a value with both kind bits set is read as Local.
  if ((bits & kKindLocal) != 0) {
    // UTC ticks of a local time; undo the wrap of instants just before year 1.
    if (value > kTicksCeiling - TimeSpan::TicksPerDay) value -= kTicksCeiling;
    int64_t local = value + LocalOffsetAtUtc(ClampTicks(value));
    // A reader with a smaller offset than the writer can still land before year 1. Adding a day
    // keeps the time of day: -2 h becomes 22:00 on 0001-01-01.
    if (local < 0) local += TimeSpan::TicksPerDay;
    if (local < 0 || local > MaxTicks) {
      throw std::invalid_argument("DateTime: binary value " + std::to_string(data) + " is out of range");
    }
    return DateTime(local, DateTimeKind::Local);
  }
  // 62 bits can hold more than MaxTicks, so the masked value still needs a range check.
  if (value > MaxTicks) {
    throw std::invalid_argument("DateTime: binary value " + std::to_string(data) + " is out of range");
  }
  return DateTime(value, (bits & kKindMask) == kKindUtc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  // Checking the range first keeps the multiplication to ticks below from overflowing.
  if (seconds < kMinUnixSeconds || seconds > kMaxUnixSeconds) {
    throw std::out_of_range("DateTime: unix time " + std::to_string(seconds) + " s is outside " +
                            std::to_string(kMinUnixSeconds) + ".." + std::to_string(kMaxUnixSeconds));
  }
  return DateTime((seconds + kUnixEpochSeconds) * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

int64_t DateTime::ToUnixSeconds() const {
  int64_t utc = kind == DateTimeKind::Local ? ToUniversalTime().ticks : ticks;
  // Dividing before the epoch is subtracted is what rounds down, since ticks are not negative.
  // Half a second before 1970 gives 62,135,596,799 - 62,135,596,800 = -1; subtracting first would
  // truncate to 0.
  return utc / TimeSpan::TicksPerSecond - kUnixEpochSeconds;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
  size_t pos = 0;
  int year, month, day, hour, minute, second;
  auto expect = [&](char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
  };
  if (!ReadDigits(text, pos, 4, year) || !expect('-') || !ReadDigits(text, pos, 2, month) || !expect('-') ||
      !ReadDigits(text, pos, 2, day)) {
    return std::nullopt;
  }
  if (pos >= text.size() || (text[pos] != 'T' && text[pos] != ' ')) return std::nullopt;
  ++pos;
  if (!ReadDigits(text, pos, 2, hour) || !expect(':') || !ReadDigits(text, pos, 2, minute) || !expect(':') ||
      !ReadDigits(text, pos, 2, second)) {
    return std::nullopt;
  }
  int64_t fraction = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    int digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      // An eighth digit would be finer than a tick, so the text is rejected rather than rounded.
      if (++digits > 7) return std::nullopt;
      fraction = fraction * 10 + (text[pos] - '0');
      ++pos;
    }
    if (digits == 0) return std::nullopt;
    // Scales the digits read to ticks: ".25" is read as 25 and multiplied by ten five times,
    // giving 2,500,000.
    for (int i = digits; i < 7; ++i) fraction *= 10;
  }
  if (pos < text.size() && text[pos] == 'Z') ++pos;
  // Whatever is left over fails the parse, including a numeric zone such as "+02:00" or a
  // lowercase "z".
  if (pos != text.size()) return std::nullopt;
  // These checks come before DaysInMonth and the constructor because both throw on bad fields,
  // while this method reports bad text as nullopt.
  if (year < 1 || month < 1 || month > 12 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  DateTime result(year, month, day, hour, minute, second, 0, DateTimeKind::Utc);
  // The constructor takes nothing finer than milliseconds, so the ticks are added afterwards. At
  // most 9,999,999 are added, less than a second, so even 9999-12-31 23:59:59 stays within
  // MaxTicks.
  result.ticks += fraction;
  return result;
}

std::string DateTime::ToIso8601() const {
  // An Unspecified value is not shifted; its fields are written as they stand, with the "Z".
  DateTime utc = kind == DateTimeKind::Local ? ToUniversalTime() : *this;
  YearMonthDay ymd = SplitDays(utc.ticks);
  std::string out;
  AppendPadded(out, ymd.year, 4);
  out += '-';
  AppendTwo(out, ymd.month);
  out += '-';
  AppendTwo(out, ymd.day);
  out += 'T';
  AppendTwo(out, utc.Hour());
  out += ':';
  AppendTwo(out, utc.Minute());
  out += ':';
  AppendTwo(out, utc.Second());
  int64_t fraction = utc.ticks % TimeSpan::TicksPerSecond;
  if (fraction != 0) {
    // Leading zeros must be padded in before trailing ones are cut: 50,000 ticks become "0050000",
    // then "005". A non-zero fraction has a digit that stops the trimming before the string is
    // empty.
    std::string digits;
    AppendPadded(digits, fraction, 7);
    while (digits.back() == '0') digits.pop_back();
    out += '.';
    out += digits;
  }
  out += 'Z';
  return out;
}

std::string DateTime::ToTicksText() const { return std::to_string(ticks); }

// The text carries no kind, so the caller has to supply the one the value was stored with. Leading
// zeros are accepted.
std::optional<DateTime> DateTime::FromTicksText(std::string_view text, DateTimeKind dateKind) {
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    int digit = c - '0';
    // Tests whether value * 10 + digit would pass MaxTicks without computing it.
    if (value > (MaxTicks - digit) / 10) return std::nullopt;  // above MaxValue (and so no overflow)
    value = value * 10 + digit;
  }
  return DateTime(value, dateKind);
}

// Prints the stored fields without zone conversion and drops the part below a second, so this text
// cannot restore the exact value.
std::string DateTime::ToString() const {
  YearMonthDay ymd = SplitDays(ticks);
  std::string out;
  AppendTwo(out, ymd.month);
  out += '/';
  AppendTwo(out, ymd.day);
  out += '/';
  AppendPadded(out, ymd.year, 4);
  out += ' ';
  AppendTwo(out, Hour());
  out += ':';
  AppendTwo(out, Minute());
  out += ':';
  AppendTwo(out, Second());
  return out;
}

// ---- DeviceClock ----

namespace {

// The mutex guards the other fields, which have to change together. While the clock is fixed, the
// time is start plus advancedTicks, and Advance keeps that sum within MaxTicks.
struct ClockState {
  std::mutex mutex;
  bool fixed = false;
  DateTime start;
  int64_t advancedTicks = 0;
  double pendingTicks = 0;  // the part of a tick not yet added, so many small steps do not drift
};

// A function-local static is built on first use, in a thread-safe way, so the clock also works
// when called during static initialization.
ClockState& Clock() {
  static ClockState state;
  return state;
}

}  // namespace

DateTime DeviceClock::SystemUtcNow() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
  // floor rounds towards the past even before 1970, where a plain duration_cast would round
  // towards zero.
  auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime(ClampTicks(DateTime::UnixEpochTicks + sinceEpoch.count()), DateTimeKind::Utc);
}

DateTime DeviceClock::UtcNow() {
  ClockState& clock = Clock();
  std::lock_guard lock(clock.mutex);
  // SystemUtcNow takes no lock, so it can be called with the mutex held. The mutex is not
  // recursive: calling a function here that locks it, such as IsFixed, would deadlock.
  if (!clock.fixed) return SystemUtcNow();
  return clock.start.AddTicks(clock.advancedTicks);
}

void DeviceClock::SetFixedStart(DateTime start) {
  // The conversion to UTC is done before locking, so the zone lookup does not hold up other
  // threads reading the clock.
  DateTime utc = start.kind == DateTimeKind::Local ? start.ToUniversalTime() : DateTime(start.ticks, DateTimeKind::Utc);
  ClockState& clock = Clock();
  std::lock_guard lock(clock.mutex);
  clock.fixed = true;
  clock.start = utc;
  clock.advancedTicks = 0;
  clock.pendingTicks = 0;
}

void DeviceClock::Advance(double unscaledSeconds) {
  // Checked before the mode, so a bad step throws even while the clock follows the system.
  if (!std::isfinite(unscaledSeconds) || unscaledSeconds < 0) {
    throw std::invalid_argument("DeviceClock: cannot advance by " + std::to_string(unscaledSeconds) + " s");
  }
  ClockState& clock = Clock();
  std::lock_guard lock(clock.mutex);
  if (!clock.fixed) return;
  // Whole ticks to the nearest, carrying the signed rest (within half a tick), so the clock stays
  // within half a tick of the sum of all steps and never moves back.
  double exact = unscaledSeconds * static_cast<double>(TimeSpan::TicksPerSecond) + clock.pendingTicks;
  // With steps of 0.4 ticks, the first adds 0 and carries 0.4; the second makes 0.8, adds 1 and
  // carries -0.2. The carry is never below -0.5, so whole is never negative.
  double whole = std::floor(exact + 0.5);
  double room = static_cast<double>(DateTime::MaxTicks - clock.start.ticks - clock.advancedTicks);
  // The comparison is made in doubles because a huge step may not fit in int64_t, and the cast
  // below would then be undefined.
  if (whole >= room) {
    // The clock stops at the last representable instant rather than wrapping.
    clock.advancedTicks = DateTime::MaxTicks - clock.start.ticks;
    clock.pendingTicks = 0;
    return;
  }
  clock.advancedTicks += static_cast<int64_t>(whole);
  clock.pendingTicks = exact - whole;
}

void DeviceClock::ResetToSystem() {
  ClockState& clock = Clock();
  std::lock_guard lock(clock.mutex);
  clock.fixed = false;
  clock.start = DateTime();
  clock.advancedTicks = 0;
  clock.pendingTicks = 0;
}

bool DeviceClock::IsFixed() {
  ClockState& clock = Clock();
  std::lock_guard lock(clock.mutex);
  return clock.fixed;
}

}  // namespace engine

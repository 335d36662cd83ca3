/*
 * Wraps GMP's integers as amounts of unlimited size, with conversion from and to text and the
 * built-in types. Text goes through Scan, which checks it and names the fault, before GMP sees it.
 * Narrowing to int or long long throws when the amount does not fit, and division throws on zero.
 * Division and the scaling by thousandths cut towards zero, so negative amounts lose their
 * fraction in the same way as positive ones.
 */
#include "core/BigInteger.h"

#include <climits>
#include <cmath>
#include <ostream>

namespace chipmerge {

namespace {

// The range from tab to carriage return also covers line feed, vertical tab and form feed. No
// locale is involved.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The text as it can be shown in a message: quoted, control bytes escaped, long texts cut.
std::string Quoted(std::string_view text) {
  // Counts bytes of the source text; escapes can make the result longer.
  constexpr size_t kLimit = 60;
  std::string out = "\"";
  for (size_t i = 0; i < text.size() && i < kLimit; ++i) {
    // Unsigned, because a plain char may be negative from 0x80 up and would then pass the test for
    // control bytes.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7f) {
      static const char* hex = "0123456789abcdef";
      out += "\\x";
      // High half first, then the low one: a tab, 0x09, becomes \x09.
      out += hex[c >> 4];
      out += hex[c & 15];
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(c);
    }
  }
  if (text.size() > kLimit) out += "...";
  return out + "\"";
}

// Empty when the text is an integer (digits then hold its digits and negative its sign),
// otherwise what is wrong with it.
std::string Scan(std::string_view text, std::string_view& digits, bool& negative) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsWhite(text[begin])) ++begin;
  while (end > begin && IsWhite(text[end - 1])) --end;
  if (begin == end) return text.empty() ? "the text is empty" : "the text is only white space";
  // One minus is the only sign taken: "+5" and "--5" both fail in the digit loop. A space after
  // the minus fails there too.
  negative = text[begin] == '-';
  if (negative) ++begin;
  if (begin == end) return "a \"-\" without digits";
  for (size_t i = begin; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9') {
      // A byte from 0x80 up may be just a part of a character, so it is described and not quoted.
      std::string what = static_cast<unsigned char>(text[i]) >= 0x80 ? "a non-ASCII byte" : "the character " + Quoted(text.substr(i, 1));
      // The position counts from 0 in the text as given, leading white space included: for " 1x"
      // it is 2.
      return what + " at position " + std::to_string(i) + " is not a decimal digit";
    }
  }
  // A view into the caller's text, valid only as long as that text is.
  digits = text.substr(begin, end - begin);
  return {};
}

}  // namespace

void BigInteger::SetSigned(long long value) {
  if (value >= LONG_MIN && value <= LONG_MAX) {
    value_ = static_cast<long>(value);
  } else {
    // Platforms with a 32-bit long: the magnitude in two halves.
    const bool negative = value < 0;
    // Negating in unsigned arithmetic also works for LLONG_MIN, whose magnitude of 2^63 has no
    // signed long long.
    const unsigned long long magnitude =
        negative ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    SetUnsigned(magnitude);
    if (negative) value_ = -value_;
  }
}

void BigInteger::SetUnsigned(unsigned long long value) {
  if (value <= ULONG_MAX) {
    value_ = static_cast<unsigned long>(value);
  } else {
    // One word in the machine's own byte order. mpz_import takes no sign, which is why SetSigned
    // applies it afterwards.
    mpz_import(value_.get_mpz_t(), 1, 1, sizeof value, 0, 0, &value);
  }
}

BigInteger BigInteger::Parse(std::string_view text) {
  std::string_view digits;
  bool negative = false;
  if (std::string fault = Scan(text, digits, negative); !fault.empty())
    throw BigIntegerFormatError("not an integer: " + Quoted(text) + " (" + fault + ")");
  BigInteger result;
  const std::string copy(digits);  // GMP wants a terminated string
  // GMP itself would skip white space between digits; Scan has already refused such text, so "1
  // 000" does not get this far.
  if (result.value_.set_str(copy, 10) != 0)
    throw BigIntegerFormatError("not an integer: " + Quoted(text));
  // The sign is applied last, and "-0" becomes plain 0.
  if (negative) result.value_ = -result.value_;
  return result;
}

std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
  std::string_view digits;
  bool negative = false;
  // Scanning first answers bad text without the cost of an exception; good text is scanned a
  // second time by Parse.
  if (!Scan(text, digits, negative).empty()) return std::nullopt;
  return Parse(text);
}

BigInteger BigInteger::Pow10(unsigned exponent) {
  BigInteger result;
  mpz_ui_pow_ui(result.value_.get_mpz_t(), 10, exponent);
  return result;
}

std::string BigInteger::ToString() const { return value_.get_str(10); }

bool BigInteger::FitsInt() const { return value_.fits_sint_p(); }

bool BigInteger::FitsLong() const {
  // Outside a template both branches must compile on every platform, though one of them is
  // dropped.
  if constexpr (sizeof(long) >= sizeof(long long)) {
    return value_.fits_slong_p();
  } else {
    return *this >= BigInteger(LLONG_MIN) && *this <= BigInteger(LLONG_MAX);
  }
}

int BigInteger::ToInt() const {
  if (!FitsInt()) throw std::overflow_error("the amount " + ToString() + " does not fit in an int");
  return static_cast<int>(value_.get_si());
}

long long BigInteger::ToLong() const {
  if (!FitsLong()) throw std::overflow_error("the amount " + ToString() + " does not fit in a long");
  if constexpr (sizeof(long) >= sizeof(long long)) {
    return value_.get_si();
  } else {
    // Has to start at 0, since mpz_export writes nothing for a zero value.
    unsigned long long magnitude = 0;
    mpz_export(&magnitude, nullptr, 1, sizeof magnitude, 0, 0, value_.get_mpz_t());
    // The export drops the sign, so it is put back here, in unsigned arithmetic so that LLONG_MIN
    // comes out right. FitsLong has made sure that one word is enough.
    return Sign() < 0 ? static_cast<long long>(0ull - magnitude) : static_cast<long long>(magnitude);
  }
}

// GMP's operators return unevaluated expressions; the explicit mpz_class computes the result
// before it is wrapped.
BigInteger BigInteger::Abs() const { return BigInteger(mpz_class(abs(value_))); }

size_t BigInteger::DecimalDigits() const {
  size_t n = mpz_sizeinbase(value_.get_mpz_t(), 10);  // exact or one too many
  // Zero has one digit and must skip the correction, which would compare it with 10^0 and leave 0
  // digits.
  if (n > 1) {
    mpz_class bound;
    mpz_ui_pow_ui(bound.get_mpz_t(), 10, n - 1);
    // If the estimate for 999 is 4, the bound is 10^3; 999 is below it, so the count becomes 3.
    // The comparison ignores the sign.
    if (mpz_cmpabs(value_.get_mpz_t(), bound.get_mpz_t()) < 0) --n;
  }
  return n;
}

long long BigInteger::ThousandthsOf(float rate) {
  const float scaled = rate * 1000.0f;
  // Tested after the multiplication, so a rate that overflows to infinity is caught as well as
  // NaN. The limit lies just under 2^63, about 9.22e18, which keeps the cast in range.
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18f)
    throw std::overflow_error("the rate " + std::to_string(rate) + " has no thousandths in range");
  return static_cast<long long>(std::trunc(scaled));
}

BigInteger BigInteger::MulThousandths(long long thousandths) const {
  // Multiplying first keeps what dividing first would lose: 7 at 1500 thousandths is 10500 / 1000
  // = 10, and -7 gives -10.
  BigInteger result = *this * thousandths;
  mpz_tdiv_q_ui(result.value_.get_mpz_t(), result.value_.get_mpz_t(), 1000);
  return result;
}

BigInteger BigInteger::MulSmall(const BigInteger& a, long b) {
  BigInteger result;
  mpz_mul_si(result.value_.get_mpz_t(), a.value_.get_mpz_t(), b);
  return result;
}

BigInteger BigInteger::operator-() const { return BigInteger(mpz_class(-value_)); }

BigInteger operator+(const BigInteger& a, const BigInteger& b) { return BigInteger(mpz_class(a.value_ + b.value_)); }
BigInteger operator-(const BigInteger& a, const BigInteger& b) { return BigInteger(mpz_class(a.value_ - b.value_)); }
BigInteger operator*(const BigInteger& a, const BigInteger& b) { return BigInteger(mpz_class(a.value_ * b.value_)); }

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
  // Checked here because GMP answers a zero divisor with a fatal signal, not an exception a caller
  // could catch.
  if (b.IsZero()) throw BigIntegerDivideByZero("division of " + a.ToString() + " by zero");
  BigInteger result;
  mpz_tdiv_q(result.value_.get_mpz_t(), a.value_.get_mpz_t(), b.value_.get_mpz_t());
  return result;
}

BigInteger operator%(const BigInteger& a, const BigInteger& b) {
  if (b.IsZero()) throw BigIntegerDivideByZero("remainder of " + a.ToString() + " by zero");
  BigInteger result;
  // The remainder takes the sign of the dividend and matches operator/: -7 / 2 is -3 and -7 % 2 is
  // -1, and -3 * 2 - 1 is -7 again.
  mpz_tdiv_r(result.value_.get_mpz_t(), a.value_.get_mpz_t(), b.value_.get_mpz_t());
  return result;
}

// Goes through text, so number flags of the stream such as hex have no effect.
std::ostream& operator<<(std::ostream& out, const BigInteger& value) { return out << value.ToString(); }

}  // namespace chipmerge

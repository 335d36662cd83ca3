#pragma once
// Power amounts outgrow 64 bits quickly, so every balance, price and earning is a BigInteger:
// an immutable arbitrary-precision signed integer (GMP underneath). Division truncates toward
// zero, as the game's arithmetic has always done.
#include <gmpxx.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace chipmerge {

// Text that is not a decimal integer; the message quotes the text and names the fault.
class BigIntegerFormatError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Division or remainder by zero.
class BigIntegerDivideByZero : public std::domain_error {
 public:
  using std::domain_error::domain_error;
};

class BigInteger {
 public:
  BigInteger() = default;  // zero
  template <std::integral I>
    requires(!std::same_as<I, bool>)
  BigInteger(I value) {  // NOLINT: implicit, so amounts mix with plain numbers
    if constexpr (std::is_signed_v<I>)
      SetSigned(static_cast<long long>(value));
    else
      SetUnsigned(static_cast<unsigned long long>(value));
  }

  // Surrounding white space is ignored, an optional leading "-" makes the value negative, and
  // everything else must be ASCII digits (at least one). Anything else throws BigIntegerFormatError.
  static BigInteger Parse(std::string_view text);
  static std::optional<BigInteger> TryParse(std::string_view text);
  // 10^exponent (exponent >= 0).
  static BigInteger Pow10(unsigned exponent);

  // Decimal digits, a leading "-" when negative, no grouping.
  std::string ToString() const;

  // Conversion of a small value; throws std::overflow_error when it does not fit.
  int ToInt() const;
  long long ToLong() const;
  bool FitsInt() const;
  bool FitsLong() const;

  int Sign() const { return sgn(value_); }  // -1, 0 or 1
  bool IsZero() const { return Sign() == 0; }
  BigInteger Abs() const;
  // Decimal digits of the magnitude (1 for zero).
  size_t DecimalDigits() const;

  // Float rates are applied in whole thousandths: trunc(rate × 1000), computed in float as the
  // game's rates are floats (0.7f gives 700, not 699).
  static long long ThousandthsOf(float rate);
  // value × thousandths ÷ 1000, truncated toward zero: the rate applied to an amount.
  BigInteger MulThousandths(long long thousandths) const;

  BigInteger operator-() const;
  friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
  // Truncating toward zero; the remainder has the sign of the dividend. Throw BigIntegerDivideByZero.
  friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator%(const BigInteger& a, const BigInteger& b);
  // Small integer operands skip the conversion to a BigInteger.
  template <std::integral I>
    requires(!std::same_as<I, bool>)
  friend BigInteger operator*(const BigInteger& a, I b) {
    if constexpr (sizeof(I) <= sizeof(long)) {
      if constexpr (std::is_signed_v<I>) return MulSmall(a, static_cast<long>(b));
      else if constexpr (sizeof(I) < sizeof(long)) return MulSmall(a, static_cast<long>(b));
      else return a * BigInteger(b);
    } else {
      return a * BigInteger(b);
    }
  }
  template <std::integral I>
    requires(!std::same_as<I, bool>)
  friend BigInteger operator*(I a, const BigInteger& b) {
    return b * a;
  }

  // Assignments rebind the variable to a new value; the values themselves never change.
  BigInteger& operator+=(const BigInteger& b) { return *this = *this + b; }
  BigInteger& operator-=(const BigInteger& b) { return *this = *this - b; }
  BigInteger& operator*=(const BigInteger& b) { return *this = *this * b; }
  BigInteger& operator/=(const BigInteger& b) { return *this = *this / b; }

  friend bool operator==(const BigInteger& a, const BigInteger& b) { return cmp(a.value_, b.value_) == 0; }
  friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    const int c = cmp(a.value_, b.value_);
    return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
  }

  // The GMP value, for code that needs more than the game's operations.
  const mpz_class& gmp() const { return value_; }
  explicit BigInteger(mpz_class value) : value_(std::move(value)) {}

 private:
  void SetSigned(long long value);
  void SetUnsigned(unsigned long long value);
  static BigInteger MulSmall(const BigInteger& a, long b);

  mpz_class value_;
};

std::ostream& operator<<(std::ostream& out, const BigInteger& value);

}  // namespace chipmerge

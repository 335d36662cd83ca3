#include "engine/core/Format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Invariant-culture symbols.
constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kPositiveInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";
// A phrase file is outside input: a precision of millions would build a text of that many digits.
constexpr int kMaxPrecision = 99;
// Zero-padded formats first round a double to 15 significant digits and a float to 7, as .NET does.
constexpr int kDoubleCustomDigits = 15;
constexpr int kFloatCustomDigits = 7;
// The default text switches to scientific notation beyond this many integer digits when the
// shortest text is shorter (so -60 prints "-60", not "-6E+01").
constexpr int kDoubleGeneralDigits = 15;
constexpr int kFloatGeneralDigits = 7;

// A decimal number: value = 0.digits × 10^scale.
struct Number {
  std::string digits;  // significant digits without leading or trailing zeros; empty means zero
  int scale = 0;
  bool negative = false;
  bool floating = false;  // a negative double or float that rounds to zero still prints its sign
};

void StripTrailingZeros(Number& n) {
  while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
  if (n.digits.empty()) n.scale = 0;
}

Number FromMagnitude(uint64_t magnitude, bool negative) {
  Number n;
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
  n.digits.assign(buffer, result.ptr);
  n.scale = static_cast<int>(n.digits.size());
  n.negative = negative;
  if (n.digits == "0") n.digits.clear();
  StripTrailingZeros(n);
  if (n.digits.empty()) n.negative = false;
  return n;
}

// Multiplies a little-endian base-10^9 integer by a factor below 2^32.
void MultiplySmall(std::vector<uint32_t>& limbs, uint32_t factor) {
  uint64_t carry = 0;
  for (uint32_t& limb : limbs) {
    uint64_t value = static_cast<uint64_t>(limb) * factor + carry;
    limb = static_cast<uint32_t>(value % 1'000'000'000);
    carry = value / 1'000'000'000;
  }
  while (carry != 0) {
    limbs.push_back(static_cast<uint32_t>(carry % 1'000'000'000));
    carry /= 1'000'000'000;
  }
}

// Every decimal digit of a finite double: a double is m × 2^e, and for e < 0 that equals
// m × 5^-e / 10^-e, so the digits come from an integer product.
Number ExactDigits(double value) {
  Number n;
  n.floating = true;
  n.negative = std::signbit(value);
  uint64_t bits = std::bit_cast<uint64_t>(value);
  int exponentBits = static_cast<int>((bits >> 52) & 0x7FF);
  uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
  if (exponentBits == 0 && mantissa == 0) return n;
  int exponent;
  if (exponentBits == 0) {
    exponent = -1074;
  } else {
    mantissa |= uint64_t{1} << 52;
    exponent = exponentBits - 1075;
  }
  while ((mantissa & 1) == 0) {
    mantissa >>= 1;
    ++exponent;
  }
  std::vector<uint32_t> limbs;
  for (uint64_t rest = mantissa; rest != 0; rest /= 1'000'000'000) {
    limbs.push_back(static_cast<uint32_t>(rest % 1'000'000'000));
  }
  if (exponent > 0) {
    int remaining = exponent;
    for (; remaining >= 28; remaining -= 28) MultiplySmall(limbs, uint32_t{1} << 28);
    if (remaining > 0) MultiplySmall(limbs, uint32_t{1} << remaining);
  } else {
    int remaining = -exponent;
    constexpr uint32_t kFivePow13 = 1'220'703'125;
    for (; remaining >= 13; remaining -= 13) MultiplySmall(limbs, kFivePow13);
    uint32_t tail = 1;
    for (; remaining > 0; --remaining) tail *= 5;
    if (tail != 1) MultiplySmall(limbs, tail);
  }
  std::string text = std::to_string(limbs.back());
  for (size_t i = limbs.size() - 1; i-- > 0;) {
    std::string part = std::to_string(limbs[i]);
    text.append(9 - part.size(), '0');
    text += part;
  }
  n.digits = std::move(text);
  n.scale = static_cast<int>(n.digits.size()) + (exponent < 0 ? exponent : 0);
  StripTrailingZeros(n);
  return n;
}

// The fewest digits that read back to the same value (of the value's own type).
template <class T>
Number ShortestDigits(T value) {
  Number n;
  n.floating = true;
  n.negative = std::signbit(value);
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
  std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  size_t e = text.find('e');
  for (size_t i = 0; i < e; ++i) {
    if (text[i] != '.') n.digits += text[i];
  }
  int exponent = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  n.scale = exponent + 1;
  StripTrailingZeros(n);
  return n;
}

// Keeps the first `keep` digits, rounding half away from zero on the rest.
void Round(Number& n, int keep) {
  if (keep >= static_cast<int>(n.digits.size())) return;
  if (keep < 0) {
    n.digits.clear();
  } else {
    bool up = n.digits[static_cast<size_t>(keep)] >= '5';
    n.digits.resize(static_cast<size_t>(keep));
    if (up) {
      while (!n.digits.empty() && n.digits.back() == '9') n.digits.pop_back();
      if (n.digits.empty()) {
        n.digits = "1";
        n.scale += 1;
      } else {
        ++n.digits.back();
      }
    }
  }
  StripTrailingZeros(n);
  if (n.digits.empty() && !n.floating) n.negative = false;
}

char DigitAt(const Number& n, int index) {
  return index >= 0 && index < static_cast<int>(n.digits.size()) ? n.digits[static_cast<size_t>(index)] : '0';
}

// The integer part's digits; empty for a value below one.
std::string IntegerDigits(const Number& n) {
  std::string out;
  for (int i = 0; i < n.scale; ++i) out += DigitAt(n, i);
  return out;
}

void AppendGrouped(std::string& out, std::string_view digits) {
  for (size_t k = 0; k < digits.size(); ++k) {
    out += digits[k];
    size_t fromRight = digits.size() - k;
    if (fromRight > 1 && (fromRight - 1) % 3 == 0) out += ',';
  }
}

void AppendExponent(std::string& out, int exponent, char letter, bool alwaysSign, int minDigits) {
  out += letter;
  if (exponent < 0) {
    out += '-';
  } else if (alwaysSign) {
    out += '+';
  }
  std::string digits = std::to_string(exponent < 0 ? -static_cast<int64_t>(exponent) : exponent);
  if (static_cast<int>(digits.size()) < minDigits) out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
  out += digits;
}

bool ShowsMinus(const Number& n) { return n.negative && (n.floating || !n.digits.empty()); }

Number RoundedTo(Number n, int decimals) {
  Round(n, n.scale + decimals);
  return n;
}

// F and N share this: integer digits (grouped or not), then exactly `decimals` digits,
// of a number already rounded to those decimals. No sign.
std::string FixedPoint(const Number& n, int decimals, bool grouped) {
  std::string out;
  std::string whole = IntegerDigits(n);
  if (whole.empty()) whole = "0";
  if (grouped) {
    AppendGrouped(out, whole);
  } else {
    out += whole;
  }
  if (decimals > 0) {
    out += '.';
    for (int i = 0; i < decimals; ++i) out += DigitAt(n, n.scale + i);
  }
  return out;
}

// Fixed point while the scientific exponent lies in [-4, maxDigits), scientific otherwise; no
// trailing zeros.
std::string General(const Number& n, int maxDigits, char letter) {
  std::string out;
  if (ShowsMinus(n)) out += '-';
  int position = n.scale;
  bool scientific = false;
  if (position > maxDigits || position < -3) {
    position = 1;
    scientific = true;
  }
  size_t next = 0;
  if (position > 0) {
    for (int i = 0; i < position; ++i) out += next < n.digits.size() ? n.digits[next++] : '0';
  } else {
    out += '0';
  }
  if (next < n.digits.size() || position < 0) {
    out += '.';
    for (; position < 0; ++position) out += '0';
    out.append(n.digits, next);
  }
  if (scientific) AppendExponent(out, n.scale - 1, letter, true, 2);
  return out;
}

// ---- the formats ----

// "d2", "F1", "n0": a letter and an optional precision; "00": at least that many integer digits.
struct NumberForm {
  char letter = 0;     // upper case; 0 for the default, '0' for zero padding
  int precision = -1;  // -1: the format's default; the zero padding's width
};

std::string FormatErrorText(std::string_view format, std::string_view what) {
  return "format \"" + std::string(format) + "\": " + std::string(what);
}

NumberForm ParseNumberForm(std::string_view format) {
  NumberForm form;
  if (format.empty()) return form;
  if (format.find_first_not_of('0') == std::string_view::npos) {
    form.letter = '0';
    form.precision = static_cast<int>(format.size());
    return form;
  }
  const char letter = static_cast<char>(format[0] & ~0x20);
  const bool digitsAfter = format.find_first_not_of("0123456789", 1) == std::string_view::npos;
  if ((letter != 'D' && letter != 'F' && letter != 'N') || !digitsAfter)
    throw FormatError(FormatErrorText(format, "is not one of the formats D, F and N with an optional precision, or 0s"));
  form.letter = letter;
  if (format.size() > 1) {
    if (format.size() > 10) throw FormatError(FormatErrorText(format, "the precision must be 0..99"));
    int64_t precision = 0;
    for (size_t i = 1; i < format.size(); ++i) precision = precision * 10 + (format[i] - '0');
    if (precision > kMaxPrecision) throw FormatError(FormatErrorText(format, "the precision must be 0..99"));
    form.precision = static_cast<int>(precision);
  }
  return form;
}

int Or(int precision, int fallback) { return precision < 0 ? fallback : precision; }

// F and N: fixed decimals, N with its thousands grouped.
std::string Fixed(Number n, const NumberForm& form) {
  const int decimals = Or(form.precision, 2);
  Number r = RoundedTo(std::move(n), decimals);
  return (ShowsMinus(r) ? "-" : "") + FixedPoint(r, decimals, form.letter == 'N');
}

// "00": rounded to a whole number with at least `width` digits; zero shows no sign.
std::string ZeroPadded(Number n, int width) {
  Number r = RoundedTo(std::move(n), 0);
  std::string digits = IntegerDigits(r);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  return (r.negative && !r.digits.empty() ? "-" : "") + digits;
}

std::string FormatInteger(uint64_t magnitude, bool negative, std::string_view format) {
  const NumberForm form = ParseNumberForm(format);
  switch (form.letter) {
    case 0: return (negative ? "-" : "") + std::to_string(magnitude);
    case 'D': {
      std::string digits = std::to_string(magnitude);
      if (static_cast<int>(digits.size()) < form.precision)
        digits.insert(0, static_cast<size_t>(form.precision) - digits.size(), '0');
      return (negative ? "-" : "") + digits;
    }
    case '0': return ZeroPadded(FromMagnitude(magnitude, negative), form.precision);
    default: return Fixed(FromMagnitude(magnitude, negative), form);
  }
}

template <class T>
std::string FormatFloating(T value, std::string_view format) {
  if (std::isnan(value)) return std::string(kNaN);
  if (std::isinf(value)) return std::string(value < 0 ? kNegativeInfinity : kPositiveInfinity);
  constexpr bool isFloat = std::is_same_v<T, float>;
  const NumberForm form = ParseNumberForm(format);
  switch (form.letter) {
    case 0: {
      Number n = ShortestDigits(value);
      const int generalDigits = isFloat ? kFloatGeneralDigits : kDoubleGeneralDigits;
      return General(n, std::max(static_cast<int>(n.digits.size()), generalDigits), 'E');
    }
    case 'D': throw FormatError(FormatErrorText(format, "is a format for integers, not for a floating-point number"));
    case '0': {
      Number n = ExactDigits(static_cast<double>(value));
      Round(n, isFloat ? kFloatCustomDigits : kDoubleCustomDigits);
      return ZeroPadded(std::move(n), form.precision);
    }
    default: return Fixed(ExactDigits(static_cast<double>(value)), form);
  }
}

[[noreturn]] void ThrowPattern(std::string_view pattern, const std::string& what) {
  throw FormatError("Format pattern \"" + std::string(pattern) + "\": " + what);
}

}  // namespace

std::string FormatArg::ToString(std::string_view format) const {
  switch (kind_) {
    case Kind::Signed: {
      uint64_t magnitude = i_ < 0 ? 0 - static_cast<uint64_t>(i_) : static_cast<uint64_t>(i_);
      return FormatInteger(magnitude, i_ < 0, format);
    }
    case Kind::Unsigned: return FormatInteger(u_, false, format);
    case Kind::Float: return FormatFloating(f_, format);
    case Kind::Double: return FormatFloating(d_, format);
    case Kind::Bool: return u_ != 0 ? "True" : "False";
    case Kind::Char: return std::string(1, static_cast<char>(u_));
    case Kind::Text: return std::string(text_);
    case Kind::Object: return toString_(object_);
  }
  return {};
}

std::string FormatWith(std::string_view pattern, std::span<const FormatArg> args) {
  constexpr int kLimit = 1'000'000;  // the largest index .NET accepts, plus one
  std::string out;
  out.reserve(pattern.size() + 16);
  const size_t n = pattern.size();
  size_t i = 0;
  while (i < n) {
    char c = pattern[i];
    if (c == '}') {
      if (i + 1 < n && pattern[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      ThrowPattern(pattern, "'}' at position " + std::to_string(i) + " closes nothing (write \"}}\" for a brace)");
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < n && pattern[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    const size_t open = i;
    size_t j = i + 1;
    if (j >= n || pattern[j] < '0' || pattern[j] > '9') {
      ThrowPattern(pattern, "'{' at position " + std::to_string(open) +
                                " must be followed by an argument index (write \"{{\" for a brace)");
    }
    size_t index = 0;
    for (; j < n && pattern[j] >= '0' && pattern[j] <= '9'; ++j) {
      index = index * 10 + static_cast<size_t>(pattern[j] - '0');
      if (index >= kLimit) ThrowPattern(pattern, "number too large at position " + std::to_string(j));
    }
    std::string_view format;
    if (j < n && pattern[j] == ':') {
      size_t start = ++j;
      while (j < n && pattern[j] != '}') {
        if (pattern[j] == '{') {
          ThrowPattern(pattern, "'{' inside the format of the item at position " + std::to_string(open));
        }
        ++j;
      }
      format = pattern.substr(start, j - start);
    }
    if (j >= n || pattern[j] != '}') {
      ThrowPattern(pattern, "the item at position " + std::to_string(open) + " is not closed by '}'");
    }
    i = j + 1;
    if (index >= args.size()) {
      ThrowPattern(pattern, "index " + std::to_string(index) + " is beyond the " + std::to_string(args.size()) +
                                " argument" + (args.size() == 1 ? "" : "s"));
    }
    try {
      out += args[index].ToString(format);
    } catch (const FormatError& error) {
      ThrowPattern(pattern, "item " + std::string(pattern.substr(open, i - open)) + ": " + error.what());
    }
  }
  return out;
}

}  // namespace engine

#include "engine/core/Format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Invariant-culture symbols.
constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kPositiveInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";
constexpr std::string_view kCurrency = "\xC2\xA4";  // ¤
constexpr std::string_view kPerMille = "\xE2\x80\xB0";  // ‰
constexpr int kMaxPrecision = 999'999'999;
// Custom formats first round a double to 15 significant digits and a float to 7, as .NET does.
constexpr int kDoubleCustomDigits = 15;
constexpr int kFloatCustomDigits = 7;
// The general format switches to scientific notation beyond this many integer digits when the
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

// F, N, P and C share this: integer digits (grouped or not), then exactly `decimals` digits,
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

std::string Scientific(Number n, int decimals, char letter) {
  Round(n, decimals + 1);
  std::string out;
  if (ShowsMinus(n)) out += '-';
  out += DigitAt(n, 0);
  if (decimals > 0) {
    out += '.';
    for (int i = 1; i <= decimals; ++i) out += DigitAt(n, i);
  }
  AppendExponent(out, n.digits.empty() ? 0 : n.scale - 1, letter, true, 3);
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

// ---- custom formats ----

bool StartsExponent(std::string_view s, size_t i, size_t& afterSign, int& zeros) {
  if (s[i] != 'E' && s[i] != 'e') return false;
  size_t j = i + 1;
  if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
  afterSign = j;
  zeros = 0;
  while (j < s.size() && s[j] == '0') {
    ++zeros;
    ++j;
  }
  return zeros > 0;
}

// Skips a quoted run or an escape starting at i; returns false when s[i] starts neither.
bool SkipLiteral(std::string_view s, size_t& i) {
  char c = s[i];
  if (c == '\\') {
    i += i + 1 < s.size() ? 2 : 1;
    return true;
  }
  if (c == '\'' || c == '"') {
    size_t close = s.find(c, i + 1);
    i = close == std::string_view::npos ? s.size() : close + 1;
    return true;
  }
  return false;
}

std::vector<std::string_view> SplitSections(std::string_view format) {
  std::vector<std::string_view> sections;
  size_t start = 0;
  size_t i = 0;
  while (i < format.size()) {
    if (SkipLiteral(format, i)) continue;
    if (format[i] == ';') {
      sections.push_back(format.substr(start, i - start));
      start = i + 1;
    }
    ++i;
  }
  sections.push_back(format.substr(start));
  return sections;
}

// 0 positive, 1 negative, 2 zero; a missing or empty section falls back to the first.
size_t PickSection(const std::vector<std::string_view>& sections, size_t wanted) {
  return wanted < sections.size() && wanted < 3 && !sections[wanted].empty() ? wanted : 0;
}

struct Layout {
  int digitCount = 0;     // '0' and '#' placeholders
  int decimalPos = -1;    // placeholders before the decimal point
  int firstZero = INT_MAX;
  int lastZero = 0;       // placeholders up to and including the last '0'
  int scaleAdjust = 0;    // powers of ten from % ‰ and scaling commas
  bool grouping = false;
  bool scientific = false;
};

Layout ReadLayout(std::string_view s) {
  Layout l;
  int commaPos = -1;
  int commaCount = 0;
  size_t i = 0;
  while (i < s.size()) {
    if (SkipLiteral(s, i)) continue;
    char c = s[i];
    size_t afterSign;
    int zeros;
    if (c == '#') {
      ++l.digitCount;
    } else if (c == '0') {
      if (l.firstZero == INT_MAX) l.firstZero = l.digitCount;
      ++l.digitCount;
      l.lastZero = l.digitCount;
    } else if (c == '.') {
      if (l.decimalPos < 0) l.decimalPos = l.digitCount;
    } else if (c == ',') {
      if (l.digitCount > 0 && l.decimalPos < 0) {
        if (commaPos >= 0) {
          if (commaPos == l.digitCount) {
            ++commaCount;
            ++i;
            continue;
          }
          l.grouping = true;
        }
        commaPos = l.digitCount;
        commaCount = 1;
      }
    } else if (c == '%') {
      l.scaleAdjust += 2;
    } else if (s.substr(i, kPerMille.size()) == kPerMille) {
      l.scaleAdjust += 3;
      i += kPerMille.size();
      continue;
    } else if (StartsExponent(s, i, afterSign, zeros)) {
      l.scientific = true;
      i = afterSign + static_cast<size_t>(zeros);
      continue;
    }
    ++i;
  }
  if (l.decimalPos < 0) l.decimalPos = l.digitCount;
  if (commaPos >= 0) {
    // Commas right before the decimal point divide by a thousand each; others group.
    if (commaPos == l.decimalPos) {
      l.scaleAdjust -= commaCount * 3;
    } else {
      l.grouping = true;
    }
  }
  return l;
}

std::string Custom(Number n, std::string_view format) {
  std::vector<std::string_view> sections = SplitSections(format);
  size_t section = PickSection(sections, n.digits.empty() ? 2 : n.negative ? 1 : 0);
  Layout layout = ReadLayout(sections[section]);
  if (!n.digits.empty()) {
    n.scale += layout.scaleAdjust;
    int keep = layout.scientific ? layout.digitCount : n.scale + layout.digitCount - layout.decimalPos;
    Round(n, keep);
    if (n.digits.empty()) {
      size_t zeroSection = PickSection(sections, 2);
      if (zeroSection != section) {
        section = zeroSection;
        layout = ReadLayout(sections[section]);
      }
    }
  }
  std::string_view s = sections[section];
  const int intPlaces = layout.decimalPos;
  const int fracPlaces = layout.digitCount - layout.decimalPos;
  const int minInt = layout.firstZero < intPlaces ? intPlaces - layout.firstZero : 0;
  const int minFrac = layout.lastZero > intPlaces ? layout.lastZero - intPlaces : 0;

  std::string whole;
  std::string fraction;
  int exponent = 0;
  if (layout.scientific) {
    exponent = n.digits.empty() ? 0 : n.scale - intPlaces;
    for (int i = 0; i < intPlaces; ++i) whole += DigitAt(n, i);
    size_t lead = 0;
    while (lead < whole.size() && whole[lead] == '0' && static_cast<int>(whole.size() - lead) > minInt) ++lead;
    whole.erase(0, lead);
    for (int i = 0; i < fracPlaces; ++i) fraction += DigitAt(n, intPlaces + i);
  } else {
    whole = IntegerDigits(n);
    if (static_cast<int>(whole.size()) < minInt) whole.insert(0, static_cast<size_t>(minInt) - whole.size(), '0');
    for (int i = 0; i < fracPlaces; ++i) fraction += DigitAt(n, n.scale + i);
  }
  while (static_cast<int>(fraction.size()) > minFrac && fraction.back() == '0') fraction.pop_back();

  std::string out;
  // A negative value printed by the first section gets the sign in front of everything, as .NET
  // does; a value that rounded to zero prints no sign.
  if (n.negative && section == 0 && !n.digits.empty()) out += '-';

  const bool group = layout.grouping && !layout.scientific;
  const int wholeLength = static_cast<int>(whole.size());
  auto emitWholeDigit = [&](int k) {
    out += whole[static_cast<size_t>(k)];
    int fromRight = wholeLength - k;
    if (group && fromRight > 1 && (fromRight - 1) % 3 == 0) out += ',';
  };
  const int excess = wholeLength > intPlaces ? wholeLength - intPlaces : 0;
  bool leadingDone = false;
  auto emitLeading = [&] {
    if (leadingDone) return;
    leadingDone = true;
    for (int k = 0; k < excess; ++k) emitWholeDigit(k);
  };
  int intSeen = 0;
  int fracSeen = 0;
  bool afterPoint = false;
  size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    size_t afterSign;
    int zeros;
    if (c == '\\') {
      if (i + 1 < s.size()) out += s[i + 1];
      i += 2;
      continue;
    }
    if (c == '\'' || c == '"') {
      size_t close = s.find(c, i + 1);
      size_t end = close == std::string_view::npos ? s.size() : close;
      out.append(s.substr(i + 1, end - i - 1));
      i = close == std::string_view::npos ? s.size() : close + 1;
      continue;
    }
    if (c == '0' || c == '#') {
      if (!afterPoint) {
        emitLeading();
        int distance = intPlaces - intSeen++;  // places between this one and the decimal point
        if (distance <= wholeLength) emitWholeDigit(wholeLength - distance);
      } else {
        if (fracSeen < static_cast<int>(fraction.size())) out += fraction[static_cast<size_t>(fracSeen)];
        ++fracSeen;
      }
    } else if (c == '.') {
      if (!afterPoint) {
        emitLeading();
        afterPoint = true;
        if (!fraction.empty()) out += '.';
      }
    } else if (c == ',') {
      // Grouping and scaling commas print nothing themselves.
    } else if (layout.scientific && StartsExponent(s, i, afterSign, zeros)) {
      emitLeading();
      AppendExponent(out, exponent, c, s[i + 1] == '+', zeros);
      i = afterSign + static_cast<size_t>(zeros);
      continue;
    } else {
      out += c;  // literal text, % and ‰ included
    }
    ++i;
  }
  return out;
}

// ---- standard formats ----

struct Standard {
  char letter = 'G';  // upper case
  bool lower = false;
  int precision = -1;  // -1: the format's default
};

std::string FormatErrorText(std::string_view format, std::string_view what) {
  return "format \"" + std::string(format) + "\": " + std::string(what);
}

// A letter followed only by digits is a standard format; anything else is custom.
bool ParseStandard(std::string_view format, Standard& standard) {
  if (format.empty()) return true;
  char first = format[0];
  bool isLetter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
  if (!isLetter) return false;
  for (size_t i = 1; i < format.size(); ++i) {
    if (format[i] < '0' || format[i] > '9') return false;
  }
  standard.letter = static_cast<char>(first & ~0x20);
  standard.lower = first >= 'a';
  if (format.size() > 1) {
    if (format.size() > 10) throw FormatError(FormatErrorText(format, "the precision must be 0..999999999"));
    int64_t precision = 0;
    for (size_t i = 1; i < format.size(); ++i) precision = precision * 10 + (format[i] - '0');
    if (precision > kMaxPrecision) throw FormatError(FormatErrorText(format, "the precision must be 0..999999999"));
    standard.precision = static_cast<int>(precision);
  }
  return true;
}

int Or(int precision, int fallback) { return precision < 0 ? fallback : precision; }

// F, N, P, C and E, which integers and floating-point values share.
bool CommonStandard(Number n, const Standard& st, std::string& out) {
  const int decimals = Or(st.precision, 2);
  switch (st.letter) {
    case 'F':
    case 'N': {
      Number r = RoundedTo(std::move(n), decimals);
      out = (ShowsMinus(r) ? "-" : "") + FixedPoint(r, decimals, st.letter == 'N');
      return true;
    }
    case 'P': {
      if (!n.digits.empty()) n.scale += 2;
      Number r = RoundedTo(std::move(n), decimals);
      out = (ShowsMinus(r) ? "-" : "") + FixedPoint(r, decimals, true) + " %";
      return true;
    }
    case 'C': {
      Number r = RoundedTo(std::move(n), decimals);
      std::string body = std::string(kCurrency) + FixedPoint(r, decimals, true);
      out = ShowsMinus(r) ? "(" + body + ")" : body;
      return true;
    }
    case 'E':
      out = Scientific(std::move(n), Or(st.precision, 6), st.lower ? 'e' : 'E');
      return true;
    default:
      return false;
  }
}

std::string FormatInteger(uint64_t magnitude, bool negative, uint64_t raw, int bits, std::string_view format) {
  Standard st;
  Number n = FromMagnitude(magnitude, negative);
  if (!ParseStandard(format, st)) return Custom(n, format);
  std::string out;
  switch (st.letter) {
    case 'G':
      if (st.precision <= 0) return (negative ? "-" : "") + std::to_string(magnitude);
      Round(n, st.precision);
      return General(n, st.precision, st.lower ? 'e' : 'E');
    case 'D': {
      std::string digits = std::to_string(magnitude);
      if (static_cast<int>(digits.size()) < st.precision) digits.insert(0, static_cast<size_t>(st.precision) - digits.size(), '0');
      return (negative ? "-" : "") + digits;
    }
    case 'X':
    case 'B': {
      // Negative values print their two's complement in the argument's own width.
      uint64_t value = bits >= 64 ? raw : raw & ((uint64_t{1} << bits) - 1);
      std::string digits;
      const char* alphabet = st.lower ? "0123456789abcdef" : "0123456789ABCDEF";
      int shift = st.letter == 'X' ? 4 : 1;
      uint64_t mask = st.letter == 'X' ? 0xF : 0x1;
      do {
        digits.insert(digits.begin(), alphabet[value & mask]);
        value >>= shift;
      } while (value != 0);
      if (static_cast<int>(digits.size()) < st.precision) digits.insert(0, static_cast<size_t>(st.precision) - digits.size(), '0');
      return digits;
    }
    default:
      if (CommonStandard(n, st, out)) return out;
      throw FormatError(FormatErrorText(format, "is not a format for an integer"));
  }
}

template <class T>
std::string FormatFloating(T value, std::string_view format) {
  if (std::isnan(value)) return std::string(kNaN);
  if (std::isinf(value)) return std::string(value < 0 ? kNegativeInfinity : kPositiveInfinity);
  constexpr bool isFloat = std::is_same_v<T, float>;
  const int generalDigits = isFloat ? kFloatGeneralDigits : kDoubleGeneralDigits;
  Standard st;
  if (!ParseStandard(format, st)) {
    Number n = ExactDigits(static_cast<double>(value));
    Round(n, isFloat ? kFloatCustomDigits : kDoubleCustomDigits);
    return Custom(std::move(n), format);
  }
  std::string out;
  switch (st.letter) {
    case 'R':
    case 'G': {
      char letter = st.lower ? 'e' : 'E';
      if (st.letter == 'R' || st.precision <= 0) {
        Number n = ShortestDigits(value);
        return General(n, std::max(static_cast<int>(n.digits.size()), generalDigits), letter);
      }
      Number n = ExactDigits(static_cast<double>(value));
      Round(n, st.precision);
      return General(n, st.precision, letter);
    }
    default:
      if (CommonStandard(ExactDigits(static_cast<double>(value)), st, out)) return out;
      throw FormatError(FormatErrorText(format, "is not a format for a floating-point number"));
  }
}

// Width in characters: UTF-8 continuation bytes do not count.
size_t CharacterCount(std::string_view text) {
  size_t count = 0;
  for (char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

[[noreturn]] void ThrowPattern(std::string_view pattern, const std::string& what) {
  throw FormatError("Format pattern \"" + std::string(pattern) + "\": " + what);
}

}  // namespace

std::string FormatArg::ToString(std::string_view format) const {
  switch (kind_) {
    case Kind::Signed: {
      uint64_t magnitude = i_ < 0 ? 0 - static_cast<uint64_t>(i_) : static_cast<uint64_t>(i_);
      return FormatInteger(magnitude, i_ < 0, static_cast<uint64_t>(i_), bits_, format);
    }
    case Kind::Unsigned: return FormatInteger(u_, false, u_, bits_, format);
    case Kind::Float: return FormatFloating(f_, format);
    case Kind::Double: return FormatFloating(d_, format);
    case Kind::Bool: return u_ != 0 ? "True" : "False";
    case Kind::Char: return std::string(1, static_cast<char>(u_));
    case Kind::Text: return std::string(text_);
    case Kind::Object: return toString_(object_, format);
  }
  return {};
}

std::string FormatWith(std::string_view pattern, std::span<const FormatArg> args) {
  constexpr int kLimit = 1'000'000;  // the largest index or width .NET accepts, plus one
  std::string out;
  out.reserve(pattern.size() + 16);
  const size_t n = pattern.size();
  size_t i = 0;
  auto readNumber = [&](size_t& j) {
    int value = 0;
    while (j < n && pattern[j] >= '0' && pattern[j] <= '9') {
      value = value * 10 + (pattern[j] - '0');
      if (value >= kLimit) ThrowPattern(pattern, "number too large at position " + std::to_string(j));
      ++j;
    }
    return value;
  };
  auto skipSpaces = [&](size_t& j) {
    while (j < n && pattern[j] == ' ') ++j;
  };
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
    size_t index = static_cast<size_t>(readNumber(j));
    skipSpaces(j);
    int width = 0;
    bool left = false;
    if (j < n && pattern[j] == ',') {
      ++j;
      skipSpaces(j);
      if (j < n && pattern[j] == '-') {
        left = true;
        ++j;
      }
      if (j >= n || pattern[j] < '0' || pattern[j] > '9') {
        ThrowPattern(pattern, "the item at position " + std::to_string(open) + " needs a number after ','");
      }
      width = readNumber(j);
      skipSpaces(j);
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
    std::string text;
    try {
      text = args[index].ToString(format);
    } catch (const FormatError& error) {
      ThrowPattern(pattern, "item " + std::string(pattern.substr(open, i - open)) + ": " + error.what());
    }
    size_t length = CharacterCount(text);
    size_t pad = static_cast<size_t>(width) > length ? static_cast<size_t>(width) - length : 0;
    if (!left) out.append(pad, ' ');
    out += text;
    if (left) out.append(pad, ' ');
  }
  return out;
}

}  // namespace engine

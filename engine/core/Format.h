#pragma once
// Composite formatting with .NET's String.Format rules and the invariant culture, so the
// game's patterns ("{0:n0}", "{0:f1}", "{0}/sec", "{0,-8}", "{0:#,##0}" …) print exactly as
// they do in the C# game.
//
//   Format("{0:n0} coins", 1234567)          → "1,234,567 coins"
//   Format("{0:f1}/sec", 2.25)               → "2.3/sec"     (exact value, half away from zero)
//   Format("{1}-{0:d2}", 7, "Lv")             → "Lv-07"
//
// Numbers: standard formats C, D, E, F, G, N, P, R, X (and B for integers), a letter plus an
// optional precision; custom formats with 0 # . , % ‰ E0 ; 'quoted' "quoted" \escaped text.
// Integers print exactly (no trip through double). double and float print from their own value:
// the default is the shortest text that reads back to the same value.
// Text, bool ("True"/"False") and char ignore the format string. A type with a member
// `std::string ToString(std::string_view format) const` receives the format string; one with
// only `std::string ToString() const` ignores it.
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// A bad pattern or number format; the message names the pattern.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
concept HasFormattedToString = requires(const T& value, std::string_view format) {
  { value.ToString(format) } -> std::convertible_to<std::string>;
};

template <class T>
concept HasPlainToString = requires(const T& value) {
  { value.ToString() } -> std::convertible_to<std::string>;
};

// One argument of a Format call. Like std::string_view it refers to the caller's value,
// so it lives only as long as the full expression of the call.
class FormatArg {
 public:
  FormatArg(bool value) : kind_(Kind::Bool) { u_ = value ? 1 : 0; }
  FormatArg(char value) : kind_(Kind::Char) { u_ = static_cast<unsigned char>(value); }
  FormatArg(float value) : kind_(Kind::Float) { f_ = value; }
  FormatArg(double value) : kind_(Kind::Double) { d_ = value; }
  FormatArg(long double value) : kind_(Kind::Double) { d_ = static_cast<double>(value); }
  FormatArg(const char* value) : kind_(Kind::Text), text_(value ? std::string_view(value) : std::string_view()) {}
  FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
  FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}

  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
             !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>)
  FormatArg(T value) : bits_(static_cast<int>(sizeof(T) * 8)) {
    if constexpr (std::is_signed_v<T>) {
      kind_ = Kind::Signed;
      i_ = value;
    } else {
      kind_ = Kind::Unsigned;
      u_ = value;
    }
  }

  template <class T>
    requires(!std::same_as<T, FormatArg> && !std::is_arithmetic_v<T> &&
             (HasFormattedToString<T> || HasPlainToString<T>) &&
             !std::is_convertible_v<const T&, std::string_view>)
  FormatArg(const T& value) : kind_(Kind::Object), object_(&value) {
    if constexpr (HasFormattedToString<T>) {
      toString_ = [](const void* p, std::string_view format) -> std::string {
        return static_cast<const T*>(p)->ToString(format);
      };
    } else {
      toString_ = [](const void* p, std::string_view) -> std::string {
        return static_cast<const T*>(p)->ToString();
      };
    }
  }

  // The value's text under a format string (empty = the default). Throws FormatError when the
  // format does not apply to a number (e.g. "D2" on a double, an unknown letter).
  std::string ToString(std::string_view format = {}) const;

 private:
  enum class Kind { Signed, Unsigned, Float, Double, Bool, Char, Text, Object };
  Kind kind_;
  union {
    int64_t i_ = 0;
    uint64_t u_;
    double d_;
    float f_;
  };
  int bits_ = 64;  // width of an integer argument, for hexadecimal and binary of negatives
  std::string_view text_;
  const void* object_ = nullptr;
  std::string (*toString_)(const void*, std::string_view) = nullptr;
};

// The pattern with its items replaced; throws FormatError on a malformed pattern or an index
// beyond the arguments.
std::string FormatWith(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatWith(pattern, {});
  } else {
    const FormatArg list[] = {FormatArg(args)...};
    return FormatWith(pattern, std::span<const FormatArg>(list, sizeof...(Args)));
  }
}

// One value under one format string, as "{0:format}" would print it: FormatNumber(0.5, "P0") → "50 %".
inline std::string FormatNumber(const FormatArg& value, std::string_view format) { return value.ToString(format); }

}  // namespace engine

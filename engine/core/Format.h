#pragma once
// Composite formatting with .NET's String.Format rules and the invariant culture, for the forms
// the game's texts use:
//
//   Format("{0:n0} coins", 1234567)          → "1,234,567 coins"   N: thousands grouped
//   Format("{0:f1}%", 2.25)                  → "2.3%"              F: fixed decimals (exact value,
//                                                                   half away from zero)
//   Format("{0:d2}:{1:00}", 7, 5)            → "07:05"             D (integers) and 0s: at least
//                                                                   that many digits
//   Format("{0}/sec", 12.5)                  → "12.5/sec"          the default text
//
// Integers print exactly (no trip through double). double and float print from their own value:
// the default is the shortest text that reads back to the same value. Text, bool ("True"/"False"),
// char and types with `std::string ToString() const` ignore the format string. "{{" and "}}" are
// braces. Any other format is refused with a FormatError.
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
  FormatArg(T value) {
    if constexpr (std::is_signed_v<T>) {
      kind_ = Kind::Signed;
      i_ = value;
    } else {
      kind_ = Kind::Unsigned;
      u_ = value;
    }
  }

  template <class T>
    requires(!std::same_as<T, FormatArg> && !std::is_arithmetic_v<T> && HasPlainToString<T> &&
             !std::is_convertible_v<const T&, std::string_view>)
  FormatArg(const T& value) : kind_(Kind::Object), object_(&value) {
    toString_ = [](const void* p) -> std::string { return static_cast<const T*>(p)->ToString(); };
  }

  // The value's text under a format string (empty = the default). Throws FormatError when the
  // format does not apply to a number (e.g. "D2" on a double, an unknown one).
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
  std::string_view text_;
  const void* object_ = nullptr;
  std::string (*toString_)(const void*) = nullptr;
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

}  // namespace engine

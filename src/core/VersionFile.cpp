#include "core/VersionFile.h"

#include <charconv>
#include <cmath>
#include <string>

namespace chipmerge {

namespace {

// Bytes taken by the whitespace character at text[i], 0 when there is none. ASCII blanks and the
// Unicode spaces and line breaks (UTF-8), as an editor or a web server may write them.
size_t WhitespaceAt(std::string_view text, size_t i) {
  const auto byte = [&](size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
  const unsigned c = byte(i);
  if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
  if (c == 0xC2 && (byte(i + 1) == 0x85 || byte(i + 1) == 0xA0)) return 2;  // NEL, no-break space
  if (c == 0xE1 && byte(i + 1) == 0x9A && byte(i + 2) == 0x80) return 3;     // ogham space
  if (c == 0xE2 && byte(i + 1) == 0x80) {
    const unsigned d = byte(i + 2);
    if ((d >= 0x80 && d <= 0x8A) || d == 0xA8 || d == 0xA9 || d == 0xAF) return 3;  // U+2000..200A, 2028, 2029, 202F
  }
  if (c == 0xE2 && byte(i + 1) == 0x81 && byte(i + 2) == 0x9F) return 3;  // U+205F
  if (c == 0xE3 && byte(i + 1) == 0x80 && byte(i + 2) == 0x80) return 3;  // ideographic space
  return 0;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void Apply(VersionFile& file, std::string_view token) {
  const size_t tilde = token.find('~');
  if (tilde == std::string_view::npos) return;
  const std::string_view key = token.substr(0, tilde);
  std::string_view value = token.substr(tilde + 1);
  value = value.substr(0, value.find('~'));
  if (key == "ver")
    file.serverVersion = VersionFile::ReadVersion(value);
  else if (key == "must")
    file.mustUpdate = VersionFile::ReadMust(value);
}

}  // namespace

VersionFile VersionFile::Parse(std::string_view text) {
  VersionFile file;
  if (text.size() > kMaxBytes) return file;
  // A byte-order mark is not part of the first token.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  size_t start = 0;
  size_t i = 0;
  while (i < text.size()) {
    if (const size_t blank = WhitespaceAt(text, i)) {
      if (i > start) Apply(file, text.substr(start, i - start));
      i += blank;
      start = i;
    } else {
      ++i;
    }
  }
  if (i > start) Apply(file, text.substr(start, i - start));
  return file;
}

std::optional<float> VersionFile::ReadNumber(std::string_view text) {
  // The shape is checked here, so from_chars never sees "inf", "nan", hex or a lone sign.
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t exponentDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;

  // from_chars takes no leading '+'.
  std::string_view number = text;
  if (number.front() == '+') number.remove_prefix(1);
  float value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

float VersionFile::ReadVersion(std::string_view value) { return ReadNumber(value).value_or(0.f); }

bool VersionFile::ReadMust(std::string_view value) {
  static constexpr std::string_view kTrue = "true";
  if (value.size() != kTrue.size()) return false;
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i] >= 'A' && value[i] <= 'Z' ? static_cast<char>(value[i] - 'A' + 'a') : value[i];
    if (c != kTrue[i]) return false;
  }
  return true;
}

std::optional<float> VersionFile::ReadLocalVersion(std::string_view version) {
  if (auto number = ReadNumber(version)) return number;
  // major.minor.patch...: every part plain digits, read as major.minor.
  const size_t first = version.find('.');
  if (first == std::string_view::npos) return std::nullopt;
  const size_t second = version.find('.', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  for (size_t i = 0; i < version.size(); ++i) {
    const bool dot = version[i] == '.';
    const bool partEmpty = dot && (i == 0 || version[i - 1] == '.' || i + 1 == version.size());
    if ((!dot && !IsDigit(version[i])) || partEmpty) return std::nullopt;
  }
  return ReadNumber(version.substr(0, second));
}

}  // namespace chipmerge

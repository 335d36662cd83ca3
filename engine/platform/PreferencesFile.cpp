/*
 * Turns the map of values into JSON text and back without losing a value's type. Each value is
 * wrapped in an object whose single member names the type, and what JSON cannot hold is spelled
 * out: NaN and the infinities as words, text that is not UTF-8 as hex. Serialize picks the form
 * through FloatJson, IsUtf8 and Hex, and Parse undoes it entry by entry through ParseEntry and
 * FromHex. Nothing here keeps state between calls.
 */
#include "engine/platform/PreferencesFile.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace engine::preferences_file {

using nlohmann::json;

namespace {

// Length of the well-formed UTF-8 sequence starting at s[i], 0 when there is none.
size_t Utf8Length(std::string_view s, size_t i) {
  // i must be below s.size(). The bytes are compared as unsigned, since a plain char may be
  // negative from 0x80 up. E2 82 AC gives 3, while C0 80 (an overlong form) and a lone E2 82 at
  // the end give 0.
  auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = at(i);
  if (c < 0x80) return 1;
  size_t n = 0;
  unsigned char low = 0x80, high = 0xBF;  // bounds of the second byte (no overlongs, no surrogates)
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) low = 0x90;
    // F4 8F BF BF is U+10FFFF, the last code point; a higher second byte would lie beyond Unicode.
    if (c == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The length test comes first, so a sequence cut off by the end of the text is refused before
  // its missing bytes are read.
  if (i + n > s.size() || at(i + 1) < low || at(i + 1) > high) return 0;
  for (size_t k = 2; k < n; ++k)
    if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
  return n;
}

}  // namespace

bool IsUtf8(std::string_view s) {
  // Empty text counts as UTF-8.
  for (size_t i = 0; i < s.size();) {
    size_t n = Utf8Length(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string Printable(std::string_view s, size_t limit) {
  std::string out;
  // The limit counts bytes of output and is tested before each piece, so a character or an escape
  // is never cut in half and the result may run slightly past it. A tab comes out as \x09.
  for (size_t i = 0; i < s.size() && out.size() < limit;) {
    size_t n = Utf8Length(s, i);
    const auto c = static_cast<unsigned char>(s[i]);
    if (n == 0 || c < 0x20 || c == 0x7F) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
      out += buffer;
      i += 1;
    } else {
      out.append(s.substr(i, n));
      i += n;
    }
  }
  if (out.size() >= limit) out += "...";
  return out;
}

std::string Utf8Repaired(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    size_t n = Utf8Length(s, i);
    // Only one byte is skipped, so a cut-off E2 82 becomes two replacement characters and reading
    // resumes at the next byte that may start a character.
    if (n == 0) {
      out += "\xEF\xBF\xBD";
      i += 1;
    } else {
      out.append(s.substr(i, n));
      i += n;
    }
  }
  return out;
}
namespace {

std::string Hex(std::string_view bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char ch : bytes) {
    // Without the cast a negative char would give a negative index. The byte C3 splits into 12 and
    // 3, giving "c3".
    const auto c = static_cast<unsigned char>(ch);
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// Takes digits of either case and refuses an odd length. On false, out may hold the bytes decoded
// so far.
bool FromHex(std::string_view hex, std::string& out) {
  if (hex.size() % 2 != 0) return false;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  out.clear();
  out.reserve(hex.size() / 2);
  for (size_t i = 0; i < hex.size(); i += 2) {
    int high = nibble(hex[i]), low = nibble(hex[i + 1]);
    if (high < 0 || low < 0) return false;
    out += static_cast<char>((high << 4) | low);
  }
  return true;
}

// The double that prints as the float's shortest form (0.1f as 0.1) when that reads back as
// the very same float, else the float's exact value.
double FloatAsDouble(float f) {
  // Widening 0.1f directly would print as 0.10000000149011612. Its shortest form "0.1", read as a
  // double, prints short and still narrows to the same float. The signs are compared separately
  // because -0 equals 0.
  char buffer[64];
  auto printed = std::to_chars(buffer, buffer + sizeof buffer, f);
  double d = 0;
  auto read = std::from_chars(buffer, printed.ptr, d);
  // Near the largest float the short form lies beyond it; the loader would refuse that.
  const bool same = printed.ec == std::errc() && read.ec == std::errc() &&
                    std::fabs(d) <= std::numeric_limits<float>::max() && static_cast<float>(d) == f &&
                    std::signbit(d) == std::signbit(f);
  return same ? d : static_cast<double>(f);
}

}  // namespace

json FloatJson(float f) {
  // The JSON library prints NaN and the infinities as null, which would lose them, so they become
  // words that ParseEntry knows.
  if (std::isnan(f)) return "nan";
  if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
  return FloatAsDouble(f);
}

std::string Serialize(const Values& values) {
  std::string out = "{\n \"format\": " + std::to_string(kFormat) + ",\n \"values\": {";
  bool first = true;
  // The map is sorted by key, so equal contents give equal text. An int 5 under "coins" becomes
  // the line "coins": {"int": 5}.
  for (const auto& [key, value] : values) {
    json entry = json::object();
    if (const int* i = std::get_if<int>(&value)) {
      entry["int"] = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      entry["float"] = FloatJson(*f);
    } else {
      const auto& text = std::get<std::string>(value);
      // JSON text must be UTF-8; anything else is kept byte for byte.
      if (IsUtf8(text))
        entry["string"] = text;
      else
        entry["bytes"] = Hex(text);
    }
    out += first ? "\n  " : ",\n  ";
    first = false;
    out += json(key).dump() + ": " + entry.dump();
  }
  // With no entries the brace closes on the same line, as "values": {}.
  out += first ? "}\n}\n" : "\n }\n}\n";
  return out;
}

namespace {

bool ParseEntry(const json& entry, Value& out) {
  // Exactly one member is required, which makes begin() valid and leaves no doubt about the type.
  // out is assigned only on the paths that return true.
  if (!entry.is_object() || entry.size() != 1) return false;
  const std::string& type = entry.begin().key();
  const json& value = entry.begin().value();
  if (type == "int") {
    // The parser stores non-negative integers as unsigned. Testing that form first keeps a number
    // above the int64_t range from wrapping into a valid int; 2147483648 is refused.
    if (value.is_number_unsigned()) {
      auto u = value.get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
      out = static_cast<int>(u);
      return true;
    }
    if (!value.is_number_integer()) return false;
    auto i = value.get<int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(i);
    return true;
  }
  if (type == "float") {
    if (value.is_number()) {
      double d = value.get<double>();
      // A finite number such as 1e39 has no float to become, and converting it would be undefined,
      // so the entry is refused.
      if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return false;
      out = static_cast<float>(d);
      return true;
    }
    if (!value.is_string()) return false;
    const auto& word = value.get_ref<const std::string&>();
    if (word == "nan") out = std::numeric_limits<float>::quiet_NaN();
    else if (word == "inf") out = std::numeric_limits<float>::infinity();
    else if (word == "-inf") out = -std::numeric_limits<float>::infinity();
    else return false;
    return true;
  }
  if (type == "string") {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
  }
  if (type == "bytes") {
    std::string bytes;
    if (!value.is_string() || !FromHex(value.get_ref<const std::string&>(), bytes)) return false;
    out = std::move(bytes);
    return true;
  }
  return false;
}

}  // namespace

std::string Parse(const std::string& text, Values& out, std::vector<SetAsideEntry>& setAside) {
  try {
    // With exceptions off, bad JSON yields a discarded value; the surrounding try turns any other
    // exception into a reason as well.
    json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) return "not JSON text";
    if (!document.is_object()) return "not a JSON object";
    auto format = document.find("format");
    if (format == document.end() || !format->is_number_integer() || *format != kFormat)
      return "not a preferences file of a known format";
    auto values = document.find("values");
    if (values == document.end() || !values->is_object()) return "no \"values\" object";
    // Both results are built in locals and moved out at the end, so a failure midway leaves the
    // caller's values alone.
    Values result;
    std::vector<SetAsideEntry> left;
    for (const auto& [key, entry] : values->items()) {
      Value value;
      if (!ParseEntry(entry, value)) {
        left.push_back({key, entry.dump(), "not an int, float or text"});
      } else if (const std::string* s = std::get_if<std::string>(&value); s && s->size() > kMaxValueBytes) {
        left.push_back({key, entry.dump(), "a text of " + std::to_string(s->size()) + " bytes, over the cap"});
      } else {
        result.emplace(key, std::move(value));
      }
    }
    out = std::move(result);
    setAside = std::move(left);
    return {};
  } catch (const std::exception& e) {
    return e.what();
  }
}

}  // namespace engine::preferences_file

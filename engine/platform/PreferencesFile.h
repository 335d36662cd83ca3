#pragma once
// The text of prefs.json: one JSON object with the layout's "format" number and a "values" object
// of key -> {"int": n} | {"float": x} | {"string": "text"} | {"bytes": "hex"} (text that is not UTF-8).
// The file is outside input (a user, a disk or a crash may have changed it), so any text parses
// without harm.
#include <functional>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::preferences_file {

// Raised whenever the file's layout changes in a way an older build would misread.
inline constexpr int kFormat = 1;

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// The longest text one value may hold. Every save rewrites the whole file, and the largest value
// the game keeps (the profile) is a few tens of KiB: a MiB leaves it room to grow twentyfold and
// keeps a runaway value from being written again on every save.
inline constexpr size_t kMaxValueBytes = 1u << 20;

// An entry Parse leaves out of the values: its key, its JSON text and why.
struct SetAsideEntry {
  std::string key;
  std::string text;
  std::string why;
};

// One entry per line, so the file reads (and compares) well.
std::string Serialize(const Values& values);
// Empty when text is a preferences file (then out holds its values), else what is wrong with it
// (out is untouched then). An entry that is not an int, float or text of at most kMaxValueBytes
// costs only itself: it goes to setAside and the other values are read.
std::string Parse(const std::string& text, Values& out, std::vector<SetAsideEntry>& setAside);

bool IsUtf8(std::string_view s);
// Text fit for a log line: control characters and stray bytes escaped, long text cut.
std::string Printable(std::string_view s, size_t limit = 80);
// Text that is valid UTF-8, each stray byte replaced by U+FFFD.
std::string Utf8Repaired(std::string_view s);
// A float as JSON: a number, or "nan", "inf", "-inf" as text.
nlohmann::json FloatJson(float f);

}  // namespace engine::preferences_file

#pragma once
// The text of prefs.json: one JSON object with the layout's "format" number and a "values" object
// of key -> {"int": n} | {"float": x} | {"string": "text"} | {"bytes": "hex"} (text that is not UTF-8).
// The file is outside input (a user, a disk or a crash may have changed it), so any text parses
// without harm.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

namespace engine::preferences_file {

// Raised whenever the file's layout changes in a way an older build would misread.
inline constexpr int kFormat = 1;

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// One entry per line, so the file reads (and compares) well.
std::string Serialize(const Values& values);
// Empty when text is a preferences file (then out holds its values), else what is wrong with it
// (out is untouched then).
std::string Parse(const std::string& text, Values& out);

bool IsUtf8(std::string_view s);
// Text fit for a log line: control characters and stray bytes escaped, long text cut.
std::string Printable(std::string_view s, size_t limit = 80);
// Text that is valid UTF-8, each stray byte replaced by U+FFFD.
std::string Utf8Repaired(std::string_view s);
// A float as JSON: a number, or "nan", "inf", "-inf" as text.
nlohmann::json FloatJson(float f);

}  // namespace engine::preferences_file

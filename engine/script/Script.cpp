/*
 * Turns script text into a list of steps, or into a single error message that says where the text
 * went wrong. ParseInto walks the lines, splits each into words, looks up the verb's parser in a
 * ScriptVerbs registry and stores the step it returns; includes recurse into the same command
 * list. ScriptArgs gives those parsers checked conversions that throw, and each level of ParseInto
 * adds its place to the exception on the way out. Verbs, checks and targets must be registered
 * before the text that uses them is parsed.
 */
#include "engine/script/Script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/script/BuiltInVerbs.h"
#include "engine/platform/Application.h"

namespace engine {

// ---------------------------------------------------------------- arguments

void ScriptArgs::ExpectCount(size_t min, size_t max, std::string_view usage) const {
  if (args_.size() >= min && args_.size() <= max) return;
  // An empty usage marks a verb without arguments, as in ExpectCount(0, 0, "").
  if (usage.empty()) throw ScriptError(verb_ + " takes no arguments");
  throw ScriptError(verb_ + " takes " + std::string(usage));
}

double ScriptArgs::Number(size_t i) const {
  const std::string& text = args_.at(i);
  double value = 0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  // from_chars does not accept a leading plus sign, so it is skipped by hand.
  if (begin != end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // The whole word must be used up, so "12px" fails. from_chars also reads "inf" and "nan", which
  // isfinite turns away.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) throw ScriptError("'" + text + "' is not a number");
  return value;
}

double ScriptArgs::NonNegative(size_t i, std::string_view what) const {
  const double v = Number(i);
  if (v < 0) throw ScriptError(std::string(what) + " must not be negative, got " + args_.at(i));
  return v;
}

long long ScriptArgs::WholeNumber(size_t i, std::string_view what) const {
  const double v = NonNegative(i, what);
  // Accepts "3.0" as 3 but not "2.5". Up to 1e15 a double holds whole numbers exactly, so the cast
  // below loses nothing and cannot overflow.
  if (v != std::floor(v) || v > 1e15) throw ScriptError(std::string(what) + " must be a whole number, got " + args_.at(i));
  return static_cast<long long>(v);
}

Vec2 ScriptScreenSize() {
  return {static_cast<float>(Application::screenWidth()), static_cast<float>(Application::screenHeight())};
}

Vec2 ScriptArgs::Point(size_t i) const {
  const double x = Number(i);
  const double y = Number(i + 1);
  const Vec2 screen = ScriptScreenSize();
  // The edges count as on the screen: on 720 x 1280 both 0 and 720 are valid for x. A script point
  // (360, 900) comes back as (360, 380), because y is flipped.
  if (x < 0 || x > screen.x || y < 0 || y > screen.y) {
    std::ostringstream message;
    message << "point (" << args_.at(i) << ", " << args_.at(i + 1) << ") is off the " << screen.x << "x" << screen.y
            << " screen";
    throw ScriptError(message.str());
  }
  return ScriptToScreen({static_cast<float>(x), static_cast<float>(y)});
}

// ---------------------------------------------------------------- verbs

ScriptVerbs::ScriptVerbs() {
  Register("wait", [](const ScriptArgs& a) {
    a.ExpectCount(1, 1, "SECONDS");
    return script_steps::Wait(a.NonNegative(0, "seconds"));
  });
  Register("frames", [](const ScriptArgs& a) {
    a.ExpectCount(1, 1, "FRAMES");
    return script_steps::Frames(a.WholeNumber(0, "frames"));
  });
  Register("key", [](const ScriptArgs& a) {
    a.ExpectCount(1, 1, "NAME");
    const Key key = KeyFromName(a[0]);
    // Key names are resolved while parsing, so a misspelt one fails before any step has run.
    if (key == Key::Unknown) throw ScriptError("unknown key '" + a[0] + "'");
    return script_steps::PressKey(key);
  });
  Register("pause", [](const ScriptArgs& a) {
    a.ExpectCount(0, 0, "");
    return script_steps::Pause(true);
  });
  Register("resume", [](const ScriptArgs& a) {
    a.ExpectCount(0, 0, "");
    return script_steps::Pause(false);
  });
  Register("quit", [](const ScriptArgs& a) {
    a.ExpectCount(0, 0, "");
    return script_steps::Quit();
  });
  Register("screenshot", [](const ScriptArgs& a) {
    a.ExpectCount(1, 1, "PATH");
    if (a[0].empty()) throw ScriptError("screenshot takes PATH");
    return script_steps::Screenshot(a[0]);
  });
  // Checks are looked up when the line is read, so both verbs see checks added after them.
  Register("expect", [this](const ScriptArgs& a) {
    // Besides giving a clear message, this keeps begin() + 1 below within the vector.
    if (a.size() == 0) throw ScriptError("expect takes a check and its arguments");
    return ParseCheck(a[0], std::vector<std::string>(a.all().begin() + 1, a.all().end()));
  });
  // In "until 20 text Taps X" the check is "text" and its arguments start at index 2. The check is
  // parsed right here, so a bad one fails with the line and not after the wait.
  Register("until", [this](const ScriptArgs& a) {
    if (a.size() < 2) throw ScriptError("until takes SECONDS CHECK [ARGUMENTS], e.g. until 20 packed >= 1");
    const double seconds = a.NonNegative(0, "seconds");
    return script_steps::Until(seconds, ParseCheck(a[1], std::vector<std::string>(a.all().begin() + 2, a.all().end())),
                               a[0]);
  });
  RegisterPointerVerbs(*this);
  RegisterBuiltInChecks(*this);
}

ScriptVerbs& ScriptVerbs::Default() {
  // Made on the first call and shared from then on, so whatever is registered here affects every
  // later parse that uses the default.
  static ScriptVerbs verbs;
  return verbs;
}

// Replacing a verb assigns into the same map entry, so a pointer obtained from Find then leads to
// the new parser. Code that wraps the old parser must copy the function before registering its
// own.
void ScriptVerbs::Register(const std::string& name, VerbParser parser) { verbs_[name] = std::move(parser); }
void ScriptVerbs::RegisterCheck(const std::string& name, VerbParser parser) { checks_[name] = std::move(parser); }

const VerbParser* ScriptVerbs::FindCheck(const std::string& name) const {
  auto it = checks_.find(name);
  return it == checks_.end() ? nullptr : &it->second;
}

std::unique_ptr<ScriptStep> ScriptVerbs::ParseCheck(const std::string& name, std::vector<std::string> args) const {
  const VerbParser* check = FindCheck(name);
  if (!check) throw ScriptError("unknown check '" + name + "'");
  // The check sees "expect NAME" as its verb, also when it was reached through until, so its usage
  // messages read the same in both cases.
  return (*check)(ScriptArgs("expect " + name, std::move(args)));
}

// An unknown name is ignored; for a known one, pointers from Find become invalid.
void ScriptVerbs::Unregister(const std::string& name) { verbs_.erase(name); }

const VerbParser* ScriptVerbs::Find(const std::string& name) const {
  auto it = verbs_.find(name);
  return it == verbs_.end() ? nullptr : &it->second;
}

std::vector<std::string> ScriptVerbs::Names() const {
  std::vector<std::string> out;
  // The map keeps the names in alphabetical order; checks are not among them.
  for (auto& [name, parser] : verbs_) out.push_back(name);
  return out;
}

// ---------------------------------------------------------------- parsing

std::vector<std::string> SplitScriptLine(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    // Counting the carriage return as a blank lets files with Windows line endings parse the same.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      const size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) throw ScriptError("a quote is not closed");
      // An empty pair of quotes still yields a word, an empty one, so parsers have to expect empty
      // arguments. There is no escape for a quote inside quotes.
      words.emplace_back(line.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      size_t end = i;
      // A quote or # also ends a bare word: ab"c d" gives the two words ab and c d, and a#b gives
      // just a.
      while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' && line[end] != '#' &&
             line[end] != '"')
        ++end;
      words.emplace_back(line.substr(i, end - i));
      i = end;
    }
  }
  return words;
}

namespace {

constexpr int kMostNestedIncludes = 8;  // deep enough for any real script; stops a file including itself

constexpr std::uintmax_t kLargestScript = 1 << 20;  // a script is a few kilobytes; anything near this is not one

// A script file's text; none for what is not a readable regular file of a script's size.
std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::error_code error;
  // The error_code overloads report failure without throwing. The type is tested first, so the
  // size is only asked of regular files.
  if (!std::filesystem::is_regular_file(path, error) || std::filesystem::file_size(path, error) > kLargestScript ||
      error)
    return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // For an empty file this sets the fail bit on text, not on in, so the result is an empty string
  // and not a read failure.
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

// An included file's path: as written when absolute, else next to the file that includes it.
std::string IncludedPath(const std::string& including, const std::string& written) {
  const std::filesystem::path path(written);
  if (path.is_absolute()) return written;
  // From "scripts/a/main.script", "../b.script" becomes "scripts/b.script". An including path
  // without a directory leaves the written path relative to the working directory.
  return (std::filesystem::path(including).parent_path() / path).lexically_normal().string();
}

// Appends the commands of `text`, read from `source`, to `script`. In an included file (depth > 0)
// every command runs and reports as `outerLine`, the line of the outermost file that led to it, and
// its text starts with `chain`, the included files and lines that lead to it. A bad line fails with
// its place: "script line N: ", and for each included file "<file> line M: ".
void ParseInto(Script& script, std::string_view text, const std::string& source, const ScriptVerbs& verbs, int depth,
               int outerLine, const std::string& chain) {
  const std::string fileName = std::filesystem::path(source).filename().string();
  int lineNumber = 0;
  size_t start = 0;
  // With <=, text ending in a newline yields one more empty line, which is skipped below. The last
  // line sets start to size + 1, which ends the loop.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    ++lineNumber;
    start = end + 1;
    const int reportedLine = depth == 0 ? lineNumber : outerLine;
    const std::string here = depth == 0 ? std::string() : chain + fileName + " line " + std::to_string(lineNumber) + ": ";
    try {
      std::vector<std::string> words = SplitScriptLine(line);
      if (words.empty()) continue;
      std::string verb = words.front();
      words.erase(words.begin());
      // Handled before the registry is asked, so a registered verb named "include" would not be
      // reached.
      if (verb == "include") {
        if (words.size() != 1) throw ScriptError("include takes FILE, a script whose lines run in its place");
        // The outermost file has depth 0, so eight levels of includes pass and the ninth fails.
        if (depth + 1 > kMostNestedIncludes)
          throw ScriptError("includes go more than " + std::to_string(kMostNestedIncludes) +
                            " files deep; does a file include itself?");
        const std::string path = IncludedPath(source, words[0]);
        const std::optional<std::string> included = ReadWholeFile(path);
        if (!included) throw ScriptError("cannot read the script '" + path + "'");
        // Appending to the same script puts the included commands in place of this line. Passing
        // path as the source makes that file's own includes resolve next to it.
        ParseInto(script, *included, path, verbs, depth + 1, reportedLine, here);
        continue;
      }
      const VerbParser* parser = verbs.Find(verb);
      if (!parser) throw ScriptError("unknown verb '" + verb + "'");
      std::unique_ptr<ScriptStep> step = (*parser)(ScriptArgs(verb, std::move(words)));
      if (!step) throw ScriptError(verb + " made no step");
      // Copied because line is a view into text, which for an included file is gone once its
      // ParseInto call returns.
      std::string written(line);
      while (!written.empty() && (written.back() == '\r' || written.back() == ' ')) written.pop_back();
      script.commands.push_back({reportedLine, here + written, std::move(step)});
    } catch (const std::exception& e) {
      const std::string place =
          depth == 0 ? "script line " + std::to_string(lineNumber) : fileName + " line " + std::to_string(lineNumber);
      throw ScriptError(place + ": " + e.what());
    }
  }
}

}  // namespace

ScriptParse ParseScript(std::string_view text, std::string source, const ScriptVerbs& verbs) {
  Script script;
  script.source = std::move(source);
  try {
    ParseInto(script, text, script.source, verbs, 0, 0, std::string());
  } catch (const std::exception& e) {
    // The commands collected before the bad line are dropped with the local script, so a caller
    // gets a complete script or none.
    return ScriptParse::Fail(e.what());
  }
  return ScriptParse::Ok(std::move(script));
}

ScriptParse LoadScriptFile(const std::string& path, const ScriptVerbs& verbs) {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) return ScriptParse::Fail("cannot read the script '" + path + "'");
  return ParseScript(*text, path, verbs);
}

}  // namespace engine

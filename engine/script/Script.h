#pragma once
// Scripts: text files of one command a line that drive a run through the real input path.
//
//   # comments and blank lines are ignored
//   wait 0.5                 game seconds, counted as whole frames of the fixed frame step
//   frames 3
//   tap 360 640              press and release at a point
//   drag 360 900 360 300 0.4 press, move there over the seconds (0.3 by default), release
//   press 360 900            the finger goes down and stays down ...
//   move 360 300 0.5         ... moves there over 0.5 s (0.3 s by default) ...
//   release                  ... and lifts where it is
//   key escape               escape (the back key), return, space, a..z, 0..9, f1..f12, ...
//   pause / resume           the application is sent to the background and back
//   screenshot out/a.png     the last drawn frame as PNG
//   quit                     ends the run as the application's own quit does
//   include first_merge.script   the lines of another script (next to this one) run here
//   tap ui:Canvas/Play       the middle of a named interface element (an active object by name or path)
//   expect text Taps "Taps: 1"        the label of the named object shows that text
//   expect active Panel / expect inactive Panel
//   expect differ a.png b.png         two screenshots are not pixel for pixel the same (or: same)
//   expect pref KEY = VALUE           a preference: its text, or a number compared as a number
//   until 20 text Taps "Taps: 1"      repeats a check (any of the expect checks) at every frame end
//                                     until it holds; fails with its message after 20 s
//
// Points are screen pixels read off a screenshot: x to the right, y DOWN from the top-left corner of
// the 720 x 1280 screen. They are turned into the engine's screen points (y up) when parsed.
// Quoted arguments ("a b.png") may hold blanks; '#' outside quotes starts a comment.
//
// The game adds verbs and checks through ScriptVerbs::Register and RegisterCheck (a verb's parser reads
// its arguments and returns the step that runs it) and named points for the pointer verbs (tap, drag,
// press, move) through RegisterTarget. The whole file is parsed before anything runs, so a
// malformed line ends the run before any input with "script line N: <reason>".
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

class Engine;
class ScriptContext;

// A bad line, or a step that cannot go on; the message says why, without the line number.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The size of the screen script points refer to: the application's logical screen.
Vec2 ScriptScreenSize();

// Script point (top-left origin, y down) -> engine screen point (bottom-left origin, y up), and back.
inline Vec2 ScriptToScreen(Vec2 p) { return {p.x, ScriptScreenSize().y - p.y}; }
inline Vec2 ScreenToScript(Vec2 p) { return {p.x, ScriptScreenSize().y - p.y}; }

// One command of a running script. Run is called at the end of every frame while the step is
// current, the first time at the end of the frame in which the previous step finished.
class ScriptStep {
 public:
  enum class Status { Continue, Done };  // Continue: call again after the next frame
  virtual ~ScriptStep() = default;
  // Throws ScriptError (or any exception) to fail the run with its message.
  virtual Status Run(ScriptContext& context) = 0;
};

// The arguments of one line, with the conversions verbs need. Every check throws ScriptError.
class ScriptArgs {
 public:
  ScriptArgs(std::string verb, std::vector<std::string> args) : verb_(std::move(verb)), args_(std::move(args)) {}
  const std::string& verb() const { return verb_; }
  size_t size() const { return args_.size(); }
  const std::string& operator[](size_t i) const { return args_.at(i); }
  const std::vector<std::string>& all() const { return args_; }

  // Fails with "<verb> takes <usage>" unless there are min..max arguments.
  void ExpectCount(size_t min, size_t max, std::string_view usage) const;
  double Number(size_t i) const;                    // any finite number
  double NonNegative(size_t i, std::string_view what) const;
  long long WholeNumber(size_t i, std::string_view what) const;  // 0 or more, no fraction
  // Arguments i and i+1 as a script point, checked to lie on the screen; returns the engine screen point.
  Vec2 Point(size_t i) const;

 private:
  std::string verb_;
  std::vector<std::string> args_;
};

using VerbParser = std::function<std::unique_ptr<ScriptStep>(const ScriptArgs& args)>;

// Where a pointer verb aims, looked up when its step runs (a named object may move or appear later).
using PointSource = std::function<Vec2()>;
// A game's named points: the point a word names when the word is one of its own ("slot:5"), none
// for other words; throws ScriptError for its own words that are malformed.
using TargetParser = std::function<std::optional<PointSource>(const std::string& word)>;

// The verbs a script may use. Default() holds the built-in ones and whatever the game adds.
class ScriptVerbs {
 public:
  ScriptVerbs();  // the built-in verbs
  ScriptVerbs(const ScriptVerbs&) = delete;
  ScriptVerbs& operator=(const ScriptVerbs&) = delete;
  static ScriptVerbs& Default();
  // Adds a verb or replaces one. A game's "tap" that accepts its own targets keeps the parser Find
  // returned before, and hands it the lines it does not understand.
  void Register(const std::string& name, VerbParser parser);
  void Unregister(const std::string& name);
  const VerbParser* Find(const std::string& name) const;
  std::vector<std::string> Names() const;

  // Checks are the words after "expect": `expect page Field` runs the check "page" with ["Field"].
  // Its parser sees the verb "expect page". Built in: text, active, inactive, differ, same, pref.
  void RegisterCheck(const std::string& name, VerbParser parser);
  const VerbParser* FindCheck(const std::string& name) const;
  // The step of `expect NAME ARGS...`; throws ScriptError for an unknown check or bad arguments.
  std::unique_ptr<ScriptStep> ParseCheck(const std::string& name, std::vector<std::string> args) const;

  // Adds named points to the pointer verbs; `forms` say how usage messages list them ("slot:N").
  void RegisterTarget(std::vector<std::string> forms, TargetParser parser);
  // One end of a pointer verb, starting at argument i, which it moves past: a game's target, ui:NAME
  // or X Y. Fails with "<verb> takes <usage>" when the arguments run out.
  PointSource ReadPoint(const ScriptArgs& args, size_t& i, const std::string& usage) const;
  // Every form a point may take: "X Y or ui:NAME", "X Y, ui:NAME, slot:N or trash".
  std::string PointForms() const;

 private:
  struct Target {
    std::vector<std::string> forms;
    TargetParser parser;
  };
  std::map<std::string, VerbParser> verbs_;
  std::map<std::string, VerbParser> checks_;
  std::vector<Target> targets_;
};

// "ui:NAME": the middle of the named element's rectangle (an active object found by name or by path),
// looked up when the step runs. Throws ScriptError for other words.
PointSource NamedElement(const std::string& name);

struct ScriptCommand {
  int line = 0;          // 1-based line of the file
  std::string text;      // the line as written, for messages
  std::unique_ptr<ScriptStep> step;
};

struct Script {
  std::string source;  // the file name, or a name given to a text
  std::vector<ScriptCommand> commands;
};

// A parsed script or the reason there is none.
class ScriptParse {
 public:
  static ScriptParse Ok(Script s) {
    ScriptParse r;
    r.script_ = std::move(s);
    return r;
  }
  static ScriptParse Fail(std::string message) {
    ScriptParse r;
    r.error_ = std::move(message);
    return r;
  }
  bool ok() const { return script_.has_value(); }
  explicit operator bool() const { return ok(); }
  Script& value() { return *script_; }
  Script take() { return std::move(*script_); }
  const std::string& error() const { return error_; }  // "script line N: <reason>"

 private:
  std::optional<Script> script_;
  std::string error_;
};

// Splits a line into its words: blanks separate, "quotes" group, # outside quotes ends the line.
// Throws ScriptError on an unterminated quote.
std::vector<std::string> SplitScriptLine(std::string_view line);

ScriptParse ParseScript(std::string_view text, std::string source = "script",
                        const ScriptVerbs& verbs = ScriptVerbs::Default());
ScriptParse LoadScriptFile(const std::string& path, const ScriptVerbs& verbs = ScriptVerbs::Default());

// The built-in steps, for verbs the game adds on top of them.
namespace script_steps {
std::unique_ptr<ScriptStep> Frames(long long frames);
std::unique_ptr<ScriptStep> Wait(double gameSeconds);
std::unique_ptr<ScriptStep> Tap(PointSource where);
std::unique_ptr<ScriptStep> Drag(PointSource from, PointSource to, double seconds);
// The finger held across lines: down at a point, moved over seconds, lifted where it is. The three
// steps made from one HeldPointer share the finger.
struct HeldPointer {
  Vec2 at;
};
std::unique_ptr<ScriptStep> Press(PointSource where, std::shared_ptr<HeldPointer> pointer);
std::unique_ptr<ScriptStep> Move(PointSource to, double seconds, std::shared_ptr<HeldPointer> pointer);
std::unique_ptr<ScriptStep> Release(std::shared_ptr<HeldPointer> pointer);
// Runs a check at every frame end until it holds; fails with its message once the seconds are up.
std::unique_ptr<ScriptStep> Until(double seconds, std::unique_ptr<ScriptStep> check, std::string secondsText);
std::unique_ptr<ScriptStep> PressKey(Key key);
std::unique_ptr<ScriptStep> Pause(bool paused);
std::unique_ptr<ScriptStep> Quit();
std::unique_ptr<ScriptStep> Screenshot(std::string path);
// Runs once at the end of a frame.
std::unique_ptr<ScriptStep> Once(std::function<void(ScriptContext&)> action);
// A check: the function returns an empty text when it holds, else what is wrong (the run fails with it).
std::unique_ptr<ScriptStep> Check(std::function<std::string()> failure);
}  // namespace script_steps

}  // namespace engine

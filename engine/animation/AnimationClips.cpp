/*
 * Turns JSON text into clips and controllers and keeps them in one library for the whole process,
 * looked up by name. ParseAnimationData walks the two lists of a file; the Read functions build
 * one item each and throw DataError at its first problem, which is caught per item so that one bad
 * entry does not lose the others. The load functions log those errors and store the good items
 * through Insert, where the first definition of a name wins. The library is used under its mutex,
 * and lookups and Add first trigger the folder load if nothing has been loaded yet.
 */
#include "engine/animation/AnimationClips.h"

#include "engine/platform/AssetFolders.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

namespace {

using nlohmann::json;

// One problem in the data; the message says where inside the clip or controller.
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string Quote(std::string_view s) { return "'" + std::string(s) + "'"; }

// %g drops trailing zeros, so a message shows 1.5 and not 1.500000.
std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

// Long values are cut to 37 characters plus three dots, so a large list or object does not flood
// the message.
std::string Describe(const json& v) {
  std::string s = v.dump();
  return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

// Refuses a field outside the list instead of ignoring it, so a misspelt optional field is
// reported and does not silently fall back to its default. It also proves that the value is an
// object, which is why the readers call it before looking fields up. The text in where is a
// ready-made prefix that says where in the data the problem lies.
void OnlyKeys(const json& object, std::initializer_list<const char*> allowed, const std::string& where) {
  if (!object.is_object()) throw DataError(where + "must be an object, not " + Describe(object));
  for (auto& [key, value] : object.items()) {
    bool known = false;
    for (const char* a : allowed) known = known || key == a;
    if (!known) {
      std::string list;
      for (const char* a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
      throw DataError(where + "unknown field " + Quote(key) + " (expected one of: " + list + ")");
    }
  }
}

// true and false count as 1 and 0, so a bool parameter's default or a key of an active curve can
// be written that way.
float Number(const json& v, const std::string& what) {
  if (v.is_boolean()) return v.get<bool>() ? 1.f : 0.f;
  if (!v.is_number()) throw DataError(what + " must be a number, not " + Describe(v));
  const double d = v.get<double>();
  if (!std::isfinite(d)) throw DataError(what + " is not a finite number");
  return static_cast<float>(d);
}

std::string Text(const json& v, const std::string& what) {
  if (!v.is_string()) throw DataError(what + " must be a text, not " + Describe(v));
  return v.get<std::string>();
}

// Null means the field is absent. A field that is present but holds a JSON null still gives a
// pointer, so "length": null is an error and not the same as no length. The pointer leads into the
// parsed document and lasts only as long as that does.
const json* Field(const json& object, const char* key) {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// Like Field, this hands out a reference into the parsed document, not a copy.
const json& Required(const json& object, const char* key, const std::string& where) {
  const json* v = Field(object, key);
  if (!v) throw DataError(where + "the field " + Quote(key) + " is missing");
  return *v;
}

const json& Array(const json& v, const std::string& what) {
  if (!v.is_array()) throw DataError(what + " must be a list, not " + Describe(v));
  return v;
}

// Step is added by hand because it is not an Ease value; ReadEase stores it in the key's step
// flag.
std::string EaseNames() {
  std::string list = "Step";
  for (int i = 0; i < kEaseCount; ++i) list += std::string(", ") + Name(static_cast<Ease>(i));
  return list;
}

// For "Step" the ease keeps its default, which does no harm: AnimationCurve::Evaluate looks at the
// step flag first and never reaches the ease.
void ReadEase(const json& v, Keyframe& key, const std::string& where) {
  std::string name = Text(v, where + "the ease");
  if (name == "Step") {
    key.step = true;
    return;
  }
  auto ease = EaseFromName(name);
  if (!ease) throw DataError(where + "unknown ease " + Quote(name) + " (known: " + EaseNames() + ")");
  key.ease = *ease;
}

// A key has a short and a long form: [0.5, 10, "Step"] means the same as {"time": 0.5, "value":
// 10, "ease": "Step"}.
Keyframe ReadKey(const json& v, const std::string& where) {
  Keyframe key;
  if (v.is_array()) {
    if (v.size() < 2 || v.size() > 3) throw DataError(where + "a key list is [time, value] or [time, value, ease]");
    key.time = Number(v[0], where + "the time");
    key.value = Number(v[1], where + "the value");
    if (v.size() == 3) ReadEase(v[2], key, where);
  } else {
    // A key that is neither a list nor an object ends here, since OnlyKeys throws for anything but
    // an object.
    OnlyKeys(v, {"time", "value", "ease"}, where);
    key.time = Number(Required(v, "time", where), where + "the time");
    key.value = Number(Required(v, "value", where), where + "the value");
    if (const json* e = Field(v, "ease")) ReadEase(*e, key, where);
  }
  if (key.time < 0) throw DataError(where + "the time " + Num(key.time) + " is negative");
  return key;
}

// Counts from 0 up to Active, so Active must stay the last enumerator; a property added after it
// would be missing from the message.
std::string PropertyNames() {
  std::string list;
  for (int i = 0; i <= static_cast<int>(AnimatedProperty::Active); ++i)
    list += (list.empty() ? "" : ", ") + std::string(Name(static_cast<AnimatedProperty>(i)));
  return list;
}

// Builds one curve and makes sure of what AnimationCurve::Evaluate relies on: at least one key,
// with times that never go back.
AnimationCurve ReadCurve(const json& v, const std::string& where0) {
  OnlyKeys(v, {"path", "property", "keys"}, where0);
  AnimationCurve curve;
  if (const json* p = Field(v, "path")) curve.path = Text(*p, where0 + "the path");
  const std::string property = Text(Required(v, "property", where0), where0 + "the property");
  auto prop = PropertyFromName(property);
  // where0 ends in ": ", which is cut off and added again behind the path and property, so "curve
  // 0: " becomes "curve 0 ('Icon' alpha): ". This comes before the property is checked, so that an
  // unknown name is reported with its curve too.
  const std::string where = where0.substr(0, where0.size() - 2) + " (" + Quote(curve.path) + " " + property + "): ";
  if (!prop) throw DataError(where + "unknown property " + Quote(property) + " (known: " + PropertyNames() + ")");
  curve.property = *prop;
  // An empty path is the root itself and must be let through first, because front and back may not
  // be called on an empty string. "/Icon", "Icon/" and "A//B" are all refused, as each contains an
  // empty child name.
  if (!curve.path.empty() && (curve.path.front() == '/' || curve.path.back() == '/' ||
                              curve.path.find("//") != std::string::npos))
    throw DataError(where + "the path " + Quote(curve.path) + " must be child names joined by '/'");
  const json& keys = Array(Required(v, "keys", where), where + "keys");
  if (keys.empty()) throw DataError(where + "has no keys");
  for (size_t i = 0; i < keys.size(); ++i) {
    const std::string kw = where + "key " + std::to_string(i) + ": ";
    Keyframe key = ReadKey(keys[i], kw);
    // Only a step back in time is refused; equal times pass, since they make a jump.
    if (!curve.keys.empty() && key.time < curve.keys.back().time)
      throw DataError(kw + "the time " + Num(key.time) + " comes before the previous key's " +
                      Num(curve.keys.back().time));
    curve.keys.push_back(key);
  }
  return curve;
}

// The JSON type picks the argument type: 3 becomes an int, 3.0 a float and "3" a text. A null
// gives the same empty argument as leaving the field out, and a bool, list or object is refused.
MessageArg ReadArgument(const json& v, const std::string& where) {
  if (v.is_null()) return {};
  if (v.is_number_integer()) {
    const auto n = v.get<long long>();
    // The range is tested on the wide value, because the cast to int would cut off high bits:
    // 3000000000 is refused.
    if (n < INT32_MIN || n > INT32_MAX) throw DataError(where + "the argument " + Describe(v) + " does not fit an int");
    return static_cast<int>(n);
  }
  if (v.is_number()) return Number(v, where + "the argument");
  if (v.is_string()) return v.get<std::string>();
  throw DataError(where + "the argument must be an int, a float or a text, not " + Describe(v));
}

AnimationEvent ReadEvent(const json& v, const std::string& where) {
  OnlyKeys(v, {"time", "function", "arg"}, where);
  AnimationEvent e;
  e.time = Number(Required(v, "time", where), where + "the time");
  e.functionName = Text(Required(v, "function", where), where + "the function");
  if (e.functionName.empty()) throw DataError(where + "the function name is empty");
  if (e.time < 0) throw DataError(where + "the time " + Num(e.time) + " is negative");
  if (const json* a = Field(v, "arg")) e.argument = ReadArgument(*a, where);
  return e;
}

// Serves clips and controller states alike and keeps the order of the file; ReadClip sorts its
// events afterwards.
std::vector<AnimationEvent> ReadEvents(const json& v, const std::string& where) {
  std::vector<AnimationEvent> events;
  const json& list = Array(v, where + "events");
  for (size_t i = 0; i < list.size(); ++i)
    events.push_back(ReadEvent(list[i], where + "event " + std::to_string(i) + ": "));
  return events;
}

// Reads one clip and throws at the first problem, so a clip that comes back is complete: its
// events are sorted, its length covers the keys and events, and it has something to play.
AnimationClip ReadClip(const json& v, const std::string& where) {
  if (!v.is_object()) throw DataError(where + "a clip must be an object, not " + Describe(v));
  AnimationClip clip;
  // The name is read before OnlyKeys so that all later messages, the one about an unknown field
  // included, can name the clip. That is why the object check stands on its own above.
  clip.name = Text(Required(v, "name", where), where + "the name");
  if (clip.name.empty()) throw DataError(where + "the name is empty");
  const std::string w = where + "clip " + Quote(clip.name) + ": ";
  OnlyKeys(v, {"name", "length", "wrap", "curves", "events"}, w);
  if (const json* wrap = Field(v, "wrap")) {
    std::string name = Text(*wrap, w + "the wrap mode");
    auto mode = WrapModeFromName(name);
    if (!mode) throw DataError(w + "unknown wrap mode " + Quote(name) + " (known: once, loop, pingPong, clampForever)");
    clip.wrapMode = *mode;
  }
  if (const json* curves = Field(v, "curves")) {
    const json& list = Array(*curves, w + "curves");
    // Path and property together identify what a curve drives. Only an exact repeat counts, so
    // scale and scale.x, or alpha and color.a, may stand side by side on one object.
    std::set<std::pair<std::string, AnimatedProperty>> driven;
    for (size_t i = 0; i < list.size(); ++i) {
      AnimationCurve curve = ReadCurve(list[i], w + "curve " + std::to_string(i) + ": ");
      if (!driven.insert({curve.path, curve.property}).second)
        throw DataError(w + "curve " + std::to_string(i) + ": " + Quote(curve.path) + " " + Name(curve.property) +
                        " is already driven by an earlier curve");
      clip.curves.push_back(std::move(curve));
    }
  }
  if (const json* events = Field(v, "events")) clip.events = ReadEvents(*events, w);
  clip.SortEvents();
  // Needs the curves and events in place, so it has to come after both have been read.
  const float last = clip.LastTime();
  if (const json* length = Field(v, "length")) {
    clip.length = Number(*length, w + "the length");
    if (clip.length < 0) throw DataError(w + "the length " + Num(clip.length) + " is negative");
    // A stated length may be longer than the last key, which leaves a hold at the end, but not
    // shorter. With the last key at 1.5, a length of 2 is accepted and a length of 1 is refused;
    // without a length the clip lasts 1.5.
    if (last > clip.length)
      throw DataError(w + "a key or event at " + Num(last) + " lies past the length " +
                      Num(clip.length));
  } else {
    clip.length = last;
  }
  // A single key at time 0 gives a length of 0. That is fine for a clip that holds its frame, but
  // a repeating clip would have no pass to run.
  if (clip.length <= 0 && (clip.wrapMode == WrapMode::Loop || clip.wrapMode == WrapMode::PingPong))
    throw DataError(w + "a clip that repeats needs a length above 0");
  if (clip.curves.empty() && clip.events.empty()) throw DataError(w + "has neither curves nor events");
  return clip;
}

// The parameter is looked up in the controller being built, so the parameters must already have
// been read.
AnimatorCondition ReadCondition(const json& v, const AnimatorController& c, const std::string& where) {
  OnlyKeys(v, {"parameter", "is", "value"}, where);
  AnimatorCondition cond;
  cond.parameter = Text(Required(v, "parameter", where), where + "the parameter");
  const AnimatorParameter* p = c.FindParameter(cond.parameter);
  if (!p) throw DataError(where + Quote(cond.parameter) + " is not a parameter of the controller");
  const bool number = p->type == AnimatorParameterType::Int || p->type == AnimatorParameterType::Float;
  // The default test follows the parameter type: a number is compared for equality, a bool or
  // trigger is tested for being set. "is" overrides it.
  cond.mode = number ? ConditionMode::Equals : ConditionMode::If;
  if (const json* is = Field(v, "is")) {
    std::string name = Text(*is, where + "'is'");
    auto mode = ConditionModeFromName(name);
    if (!mode)
      throw DataError(where + "unknown test " + Quote(name) + " (known: if, ifNot, greater, less, equals, notEqual)");
    cond.mode = *mode;
  }
  // A number needs a value whatever its test, as there is no sensible default to compare with; for
  // a bool or trigger it may be left out.
  if (const json* value = Field(v, "value"))
    cond.threshold = Number(*value, where + "the value");
  else if (number)
    throw DataError(where + "a test of the number " + Quote(p->name) + " needs a value");
  return cond;
}

// Parameters come first because both select and the transition conditions look them up in c. The
// states and the default follow, then the transitions, and the finished controller is validated at
// the end.
AnimatorController ReadController(const json& v, const std::string& where) {
  if (!v.is_object()) throw DataError(where + "a controller must be an object, not " + Describe(v));
  AnimatorController c;
  c.name = Text(Required(v, "name", where), where + "the name");
  if (c.name.empty()) throw DataError(where + "the name is empty");
  const std::string w = where + "controller " + Quote(c.name) + ": ";
  OnlyKeys(v, {"name", "parameters", "states", "default", "select", "transitions"}, w);

  if (const json* params = Field(v, "parameters")) {
    const json& list = Array(*params, w + "parameters");
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string pw = w + "parameter " + std::to_string(i) + ": ";
      OnlyKeys(list[i], {"name", "type", "default"}, pw);
      AnimatorParameter p;
      p.name = Text(Required(list[i], "name", pw), pw + "the name");
      std::string type = Text(Required(list[i], "type", pw), pw + "the type");
      auto t = ParameterTypeFromName(type);
      if (!t) throw DataError(pw + "unknown type " + Quote(type) + " (known: float, int, bool, trigger)");
      p.type = *t;
      if (const json* d = Field(list[i], "default")) p.defaultValue = Number(*d, pw + "the default");
      c.parameters.push_back(std::move(p));
    }
  }

  // Only the names are gathered while the states are read; ReturnToDefault is applied once the
  // default state and the transitions are known.
  std::vector<std::string> returning;
  const json& states = Array(Required(v, "states", w), w + "states");
  for (size_t i = 0; i < states.size(); ++i) {
    const std::string sw = w + "state " + std::to_string(i) + ": ";
    OnlyKeys(states[i], {"name", "clip", "loop", "speed", "events", "returnToDefault"}, sw);
    AnimatorState s;
    s.name = Text(Required(states[i], "name", sw), sw + "the name");
    // A state of this name could not be told from the "any" that a transition may give as its
    // source.
    if (s.name == "any") throw DataError(sw + "'any' is kept for transitions from any state");
    s.clipName = Text(Required(states[i], "clip", sw), sw + "the clip");
    if (const json* loop = Field(states[i], "loop")) {
      // Unlike Number, which also takes a bool, these flags take nothing but true or false; 1 and
      // 0 are refused.
      if (!loop->is_boolean()) throw DataError(sw + "'loop' must be true or false");
      s.loop = loop->get<bool>();
    }
    if (const json* speed = Field(states[i], "speed")) s.speed = Number(*speed, sw + "the speed");
    if (const json* events = Field(states[i], "events")) s.events = ReadEvents(*events, sw);
    if (const json* r = Field(states[i], "returnToDefault")) {
      if (!r->is_boolean()) throw DataError(sw + "'returnToDefault' must be true or false");
      if (r->get<bool>()) returning.push_back(s.name);
    }
    c.states.push_back(std::move(s));
  }
  if (const json* d = Field(v, "default")) c.defaultState = Text(*d, w + "the default state");

  if (const json* select = Field(v, "select")) {
    const std::string sw = w + "select: ";
    OnlyKeys(*select, {"parameter", "states"}, sw);
    std::string param = Text(Required(*select, "parameter", sw), sw + "the parameter");
    const AnimatorParameter* p = c.FindParameter(param);
    // FindParameter gives null for an unknown name, so that is tested before the type is read.
    if (!p || (p->type != AnimatorParameterType::Int && p->type != AnimatorParameterType::Float))
      throw DataError(sw + Quote(param) + " is not an int or float parameter of the controller");
    const json& map = Required(*select, "states", sw);
    if (!map.is_object()) throw DataError(sw + "'states' maps values to state names, like {\"0\": \"Idle\"}");
    std::map<int, std::string> byValue;
    for (auto& [key, state] : map.items()) {
      char* end = nullptr;
      const long value = std::strtol(key.c_str(), &end, 10);
      // strtol stops at the first character it cannot use, so "2x" leaves a rest and is refused.
      // An empty key leaves none and would pass as 0, hence its own test.
      if (key.empty() || *end != '\0') throw DataError(sw + Quote(key) + " is not a whole number");
      // Keys that spell the same number, such as "1" and "01", share one entry, and the one
      // visited last wins.
      byValue[static_cast<int>(value)] = Text(state, sw + "the state for " + key);
    }
    c.SelectByParameter(param, byValue);
  }

  if (const json* transitions = Field(v, "transitions")) {
    const json& list = Array(*transitions, w + "transitions");
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string tw = w + "transition " + std::to_string(i) + ": ";
      OnlyKeys(list[i], {"from", "to", "conditions", "exitTime", "canTransitionToSelf"}, tw);
      AnimatorTransition t;
      t.from = Text(Required(list[i], "from", tw), tw + "'from'");
      // In the controller an empty source stands for any state; the word "any" exists only in the
      // data.
      if (t.from == "any") t.from.clear();
      if (const json* to = Field(list[i], "to")) t.to = Text(*to, tw + "'to'");
      if (const json* conds = Field(list[i], "conditions")) {
        const json& cl = Array(*conds, tw + "conditions");
        for (size_t k = 0; k < cl.size(); ++k)
          t.conditions.push_back(ReadCondition(cl[k], c, tw + "condition " + std::to_string(k) + ": "));
      }
      if (const json* e = Field(list[i], "exitTime")) t.exitTime = Number(*e, tw + "the exit time");
      if (const json* self = Field(list[i], "canTransitionToSelf")) {
        if (!self->is_boolean()) throw DataError(tw + "'canTransitionToSelf' must be true or false");
        t.canTransitionToSelf = self->get<bool>();
      }
      c.transitions.push_back(std::move(t));
    }
  }
  for (auto& s : returning) c.ReturnToDefault(s);

  // Runs on the complete controller, after select and returnToDefault have been applied to it. Of
  // several problems only the first is reported.
  auto problems = c.Validate();
  if (!problems.empty()) throw DataError(w + problems.front());
  return c;
}

// ---------------------------------------------------------------- the library

struct Library {
  // Being recursive, it also lets the public methods be called again on the thread that already
  // holds it.
  std::recursive_mutex mutex;  // a log listener may look clips up while a load reports
  // Set as soon as a load starts, and by Clear as well; from then on EnsureLoaded does nothing.
  bool loaded = false;
  // Each entry pairs the item with the source that defined it, which Insert names when a duplicate
  // turns up. std::less<> lets Get search with a string_view without building a string.
  std::map<std::string, std::pair<std::shared_ptr<const AnimationClip>, std::string>, std::less<>> clips;
  std::map<std::string, std::pair<std::shared_ptr<const AnimatorController>, std::string>, std::less<>> controllers;
};

// The library is created on the first call, so code that runs during static initialization can use
// it too.
Library& Lib() {
  static Library lib;
  return lib;
}

// Shared by clips and controllers; T needs only a name. The first definition stays and a later one
// is logged and dropped, so the order of loading decides which one is used.
template <class T, class Map>
bool Insert(Map& map, T item, const std::string& source, const char* kind) {
  // One lookup both finds a duplicate and makes the new entry. The entry starts with a null
  // pointer and is filled below, all under the caller's lock.
  auto [it, added] = map.try_emplace(item.name);
  if (!added) {
    Log::Error(source + ": " + kind + " " + Quote(item.name) + " is already defined in " + it->second.second +
               "; this one is left out");
    return false;
  }
  // Stored as const behind a shared pointer: callers can hold an item without the lock, and nobody
  // changes it after this point.
  it->second = {std::make_shared<const T>(std::move(item)), source};
  return true;
}

// The caller must hold the library's mutex. The result is false if anything in the file was wrong,
// but the items that could be read are stored all the same.
bool LoadFileLocked(Library& lib, const std::filesystem::path& file) {
  const std::string source = file.string();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error(source + ": cannot read the animation file");
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  AnimationData data = ParseAnimationData(text.str(), source);
  bool ok = data.errors.empty();
  for (auto& e : data.errors) Log::Error(e);
  // Insert stands to the left of &&, so it runs even when ok is already false; the other way
  // round, one error would stop the rest from being stored.
  for (auto& clip : data.clips) ok = Insert(lib.clips, std::move(clip), source, "clip") && ok;
  for (auto& c : data.controllers) ok = Insert(lib.controllers, std::move(c), source, "controller") && ok;
  return ok;
}

// The caller must hold the mutex. Subfolders are searched too, and a bad file does not stop the
// ones after it.
bool LoadFolderLocked(Library& lib, const std::filesystem::path& folder) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    Log::Error(folder.string() + ": the animation folder does not exist");
    return false;
  }
  std::vector<std::filesystem::path> files;
  for (auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory order is unspecified. Sorting makes the same file win each time when two of them
  // define the same name.
  std::sort(files.begin(), files.end());
  // The error code is set when the folder could not be opened for listing, which makes the result
  // false even if no file failed.
  bool ok = !ec;
  for (auto& f : files) ok = LoadFileLocked(lib, f) && ok;
  return ok;
}

void EnsureLoaded(Library& lib) {
  if (lib.loaded) return;
  // Set before the load, not after it: a log listener that looks up a clip during the load comes
  // back here on the same thread and would start the load again. A failed load is therefore not
  // retried by later lookups.
  lib.loaded = true;
  LoadFolderLocked(lib, AnimationClips::AnimationFolder());
}

}  // namespace

// Works on the text alone and touches neither the library nor the log. Text that is not valid JSON
// or has an unknown top-level field gives one error and no items; problems inside an item cost
// only that item.
AnimationData ParseAnimationData(std::string_view text, const std::string& source) {
  AnimationData data;
  json root;
  try {
    // Exceptions stay switched on so that the message can say where the text breaks; comments in
    // the file are allowed.
    root = json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
  } catch (const json::parse_error& e) {
    data.errors.push_back(source + ": not valid JSON: " + e.what());
    return data;
  }
  try {
    OnlyKeys(root, {"clips", "controllers"}, "the file ");
  } catch (const DataError& e) {
    data.errors.push_back(source + ": " + e.what());
    return data;
  }
  // Runs read on each item of one top-level list. A missing list is fine, as a file may hold only
  // clips or only controllers.
  auto each = [&](const char* key, auto&& read) {
    const json* list = Field(root, key);
    if (!list) return;
    if (!list->is_array()) {
      data.errors.push_back(source + ": '" + key + "' must be a list");
      return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
      // Dropping the last letter of the key gives the singular, so the third unnamed clip is
      // reported as "clip #2: ". Named items need no number, because their reader adds the name.
      std::string where = source + ": ";
      // Name the item even when the error is found before its name is read.
      if (!(*list)[i].is_object() || !(*list)[i].contains("name") || !(*list)[i]["name"].is_string())
        where += std::string(key).substr(0, std::string_view(key).size() - 1) + " #" + std::to_string(i) + ": ";
      try {
        read((*list)[i], where);
      } catch (const DataError& e) {
        data.errors.push_back(e.what());
      }
    }
  };
  // push_back happens only after ReadClip has returned, so a clip that throws leaves nothing
  // half-built in the list.
  each("clips", [&](const json& v, const std::string& where) { data.clips.push_back(ReadClip(v, where)); });
  each("controllers",
       [&](const json& v, const std::string& where) { data.controllers.push_back(ReadController(v, where)); });
  return data;
}

// An unknown name gives null. The returned pointer shares ownership, so the clip stays valid for
// its holder even after Reload or Clear has emptied the library.
std::shared_ptr<const AnimationClip> AnimationClips::Get(std::string_view name) {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  EnsureLoaded(lib);
  auto it = lib.clips.find(name);
  return it == lib.clips.end() ? nullptr : it->second.first;
}

// Shares ownership in the same way as Get, and null again means an unknown name.
std::shared_ptr<const AnimatorController> AnimationClips::GetController(std::string_view name) {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  EnsureLoaded(lib);
  auto it = lib.controllers.find(name);
  return it == lib.controllers.end() ? nullptr : it->second.first;
}

// The names come out in alphabetical order, because the map is sorted by key.
std::vector<std::string> AnimationClips::ClipNames() {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  EnsureLoaded(lib);
  std::vector<std::string> out;
  for (auto& [name, entry] : lib.clips) out.push_back(name);
  return out;
}

std::vector<std::string> AnimationClips::ControllerNames() {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  EnsureLoaded(lib);
  std::vector<std::string> out;
  for (auto& [name, entry] : lib.controllers) out.push_back(name);
  return out;
}

// The events are sorted here because the clip becomes const once stored and CollectEvents depends
// on their order.
bool AnimationClips::Add(AnimationClip clip, const std::string& source) {
  clip.SortEvents();
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  // The folder is loaded first, so its definitions are already present and a clip added under one
  // of their names is refused.
  EnsureLoaded(lib);
  return Insert(lib.clips, std::move(clip), source, "clip");
}

// A controller built in code gets the same Validate call as one read from a file, and is left out
// if that finds a problem.
bool AnimationClips::Add(AnimatorController controller, const std::string& source) {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  EnsureLoaded(lib);
  auto problems = controller.Validate();
  if (!problems.empty()) {
    Log::Error(source + ": controller " + Quote(controller.name) + ": " + problems.front());
    return false;
  }
  return Insert(lib.controllers, std::move(controller), source, "controller");
}

// Adds to what the library already holds. If this is the first use, the default folder will not be
// loaded by later lookups.
bool AnimationClips::LoadFile(const std::filesystem::path& file) {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  lib.loaded = true;  // an explicit load replaces the automatic one
  return LoadFileLocked(lib, file);
}

bool AnimationClips::LoadFolder(const std::filesystem::path& folder) {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  // Set ahead of the load for the same reason as in EnsureLoaded: a lookup made while errors are
  // logged must not start the default load.
  lib.loaded = true;
  return LoadFolderLocked(lib, folder);
}

// Emptying the maps first is what lets changed files take effect, since Insert never replaces an
// existing name. Items added in code or from other files are dropped too, and holders of old
// pointers keep the old versions.
bool AnimationClips::Reload() {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  lib.clips.clear();
  lib.controllers.clear();
  lib.loaded = true;
  return LoadFolderLocked(lib, AnimationFolder());
}

void AnimationClips::Clear() {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  lib.clips.clear();
  lib.controllers.clear();
  // Marks the empty library as loaded, so it stays empty until something is loaded or added
  // explicitly; otherwise the next Get would bring the default folder back.
  lib.loaded = true;
}

std::filesystem::path AnimationClips::ContentFolder() {
  // Without the engine:: this would call itself, because the member hides the free function of the
  // same name.
  return engine::ContentFolder();
}

// The folder that both the automatic load and Reload read from.
std::filesystem::path AnimationClips::AnimationFolder() { return ContentFolder() / "animations"; }

}  // namespace engine

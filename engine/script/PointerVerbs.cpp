// The pointer verbs and the points they aim at: X Y, ui:NAME and the targets a game registers.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/RectTransform.h"
#include "engine/script/BuiltInVerbs.h"

namespace engine {

GameObject& FindActiveObject(const std::string& name) {
  GameObject* object = Engine::Current().Find(name);
  if (!object) throw ScriptError("there is no active object '" + name + "'");
  return *object;
}

// Only the word's form is checked here, so a bare "ui:" fails while the script is parsed. The
// object is looked up inside the returned function, so a missing one, or one without a
// RectTransform, throws only when that function is called.
PointSource NamedElement(const std::string& word) {
  if (word.rfind("ui:", 0) != 0 || word.size() <= 3) throw ScriptError("'" + word + "' is not a point (X Y or ui:NAME)");
  return [name = word.substr(3)] {
    GameObject& object = FindActiveObject(name);
    auto* rt = object.GetComponent<RectTransform>();
    if (!rt) throw ScriptError("'" + name + "' is not an interface element");
    return rt->WorldRect().Center();
  };
}

// Order matters: ReadPoint asks the targets in the order they were added, and the first that knows
// the word wins.
void ScriptVerbs::RegisterTarget(std::vector<std::string> forms, TargetParser parser) {
  targets_.push_back({std::move(forms), std::move(parser)});
}

std::string ScriptVerbs::PointForms() const {
  std::vector<std::string> forms = {"X Y", "ui:NAME"};
  for (const Target& target : targets_) forms.insert(forms.end(), target.forms.begin(), target.forms.end());
  std::string out;
  // The last form is joined with " or ", the ones before it with commas: three forms give "X Y,
  // ui:NAME or slot:N".
  for (size_t i = 0; i < forms.size(); ++i) out += (i == 0 ? "" : i + 1 == forms.size() ? " or " : ", ") + forms[i];
  return out;
}

// Moves i past what it read, one word for a target or ui:NAME and two for X Y, so a caller can
// read the next argument straight after. Registered targets come first and can therefore claim any
// word, even one starting with "ui:".
PointSource ScriptVerbs::ReadPoint(const ScriptArgs& args, size_t& i, const std::string& usage) const {
  if (i >= args.size()) throw ScriptError(args.verb() + " takes " + usage);
  const std::string& word = args[i];
  for (const Target& target : targets_) {
    if (std::optional<PointSource> named = target.parser(word)) {
      ++i;
      return std::move(*named);
    }
  }
  if (word.rfind("ui:", 0) == 0) {
    ++i;
    return NamedElement(word);
  }
  // Point reads two arguments, so a lone last word is turned away here with the list of accepted
  // forms.
  if (i + 1 >= args.size()) throw ScriptError("'" + word + "' is not a point (" + PointForms() + ")");
  const Vec2 p = args.Point(i);
  i += 2;
  // Coordinates are checked and converted at parse time, so this source returns the same point on
  // every call.
  return [p] { return p; };
}

void RegisterPointerVerbs(ScriptVerbs& verbs) {
  // The seconds after the last point; 0.3 when there are none.
  auto readSeconds = [](const ScriptArgs& a, size_t& i) { return i < a.size() ? a.NonNegative(i++, "seconds") : 0.3; };
  // Catches leftover words: "tap 360 640 5" stops reading at i = 2 while there are 3 arguments.
  auto expectEnd = [](const ScriptArgs& a, size_t i, const std::string& usage) {
    if (i != a.size()) throw ScriptError(a.verb() + " takes " + usage);
  };

  // The parsers are stored in the registry and refer back to it, so a copy of one must not outlive
  // it. Usage is built on each call and so lists targets registered later.
  verbs.Register("tap", [&verbs, expectEnd](const ScriptArgs& a) {
    const std::string usage = verbs.PointForms();
    size_t i = 0;
    PointSource where = verbs.ReadPoint(a, i, usage);
    expectEnd(a, i, usage);
    return script_steps::Tap(std::move(where));
  });
  // For "drag 360 900 360 300 0.4", i goes 0, 2, 4, then 5 after the seconds, which equals the
  // argument count.
  verbs.Register("drag", [&verbs, readSeconds, expectEnd](const ScriptArgs& a) {
    const std::string usage = "FROM TO [SECONDS], each end " + verbs.PointForms();
    size_t i = 0;
    PointSource from = verbs.ReadPoint(a, i, usage);
    PointSource to = verbs.ReadPoint(a, i, usage);
    const double seconds = readSeconds(a, i);
    expectEnd(a, i, usage);
    return script_steps::Drag(std::move(from), std::move(to), seconds);
  });

  // press, move and release share one held finger.
  auto pointer = std::make_shared<script_steps::HeldPointer>();
  // The pointer belongs to this registration, so all scripts parsed with the same registry share
  // it.
  verbs.Register("press", [&verbs, expectEnd, pointer](const ScriptArgs& a) {
    const std::string usage = "a point: " + verbs.PointForms();
    size_t i = 0;
    PointSource where = verbs.ReadPoint(a, i, usage);
    expectEnd(a, i, usage);
    return script_steps::Press(std::move(where), pointer);
  });
  verbs.Register("move", [&verbs, readSeconds, expectEnd, pointer](const ScriptArgs& a) {
    const std::string usage = "TO [SECONDS], TO being " + verbs.PointForms();
    size_t i = 0;
    PointSource to = verbs.ReadPoint(a, i, usage);
    const double seconds = readSeconds(a, i);
    expectEnd(a, i, usage);
    return script_steps::Move(std::move(to), seconds, pointer);
  });
  verbs.Register("release", [pointer](const ScriptArgs& a) {
    a.ExpectCount(0, 0, "");
    return script_steps::Release(pointer);
  });
}

}  // namespace engine

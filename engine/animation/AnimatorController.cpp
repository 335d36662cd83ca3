/*
 * Builds and checks the description that an animator runs, and translates parameter types and
 * condition modes to and from their text names. SelectByParameter and ReturnToDefault are
 * shorthands that append ordinary transitions, so at run time these behave like hand-written ones.
 * The lookups scan the vectors by name, and Validate uses them to test each reference and collect
 * readable messages without changing anything.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <set>

namespace engine {

namespace {

// Read in both directions, by Name and by ParameterTypeFromName; a new enum value needs a row here
// or it prints as "?".
constexpr std::pair<AnimatorParameterType, const char*> kTypeNames[] = {
    {AnimatorParameterType::Float, "float"},
    {AnimatorParameterType::Int, "int"},
    {AnimatorParameterType::Bool, "bool"},
    {AnimatorParameterType::Trigger, "trigger"},
};

constexpr std::pair<ConditionMode, const char*> kModeNames[] = {
    {ConditionMode::If, "if"},           {ConditionMode::IfNot, "ifNot"},  {ConditionMode::Greater, "greater"},
    {ConditionMode::Less, "less"},       {ConditionMode::Equals, "equals"}, {ConditionMode::NotEqual, "notEqual"},
};

bool IsNumber(AnimatorParameterType t) { return t == AnimatorParameterType::Float || t == AnimatorParameterType::Int; }
bool IsFlagMode(ConditionMode m) { return m == ConditionMode::If || m == ConditionMode::IfNot; }

}  // namespace

const char* Name(AnimatorParameterType type) {
  for (auto& [t, n] : kTypeNames)
    if (t == type) return n;
  return "?";
}

// The match is exact and case-sensitive, so "Int" gives nullopt.
std::optional<AnimatorParameterType> ParameterTypeFromName(std::string_view name) {
  for (auto& [t, n] : kTypeNames)
    if (name == n) return t;
  return std::nullopt;
}

const char* Name(ConditionMode mode) {
  for (auto& [m, n] : kModeNames)
    if (m == mode) return n;
  return "?";
}

std::optional<ConditionMode> ConditionModeFromName(std::string_view name) {
  for (auto& [m, n] : kModeNames)
    if (name == n) return m;
  return std::nullopt;
}

// With 0 -> Idle, 1 -> Wave and Idle as default, this adds Idle -> Wave when the parameter equals
// 1 and Wave -> Idle when it equals 0. A value that is not in the map adds nothing, so the current
// state keeps playing.
void AnimatorController::SelectByParameter(const std::string& parameter,
                                           const std::map<int, std::string>& stateByValue) {
  // From every selected state (and the default one) to every other: states outside the selection,
  // such as a one-shot reaction, are not cut short by the parameter.
  std::vector<std::string> sources;
  // Several values may share a state; listing it once as a source avoids duplicate transitions.
  for (auto& [value, state] : stateByValue)
    if (std::find(sources.begin(), sources.end(), state) == sources.end()) sources.push_back(state);
  // Read once, here. A default chosen later gets no outgoing transitions from this call unless it
  // is also in the map.
  const std::string& first = DefaultStateName();
  if (!first.empty() && std::find(sources.begin(), sources.end(), first) == sources.end()) sources.push_back(first);
  for (auto& from : sources)
    for (auto& [value, state] : stateByValue) {
      // A transition from a state to itself would restart it on every step while the value stays
      // the same.
      if (state == from) continue;
      AnimatorTransition t;
      t.from = from;
      t.to = state;
      t.conditions.push_back({parameter, ConditionMode::Equals, static_cast<float>(value)});
      transitions.push_back(std::move(t));
    }
}

// The target is left empty, so it is resolved when the transition is evaluated and follows a later
// change of the default state. With no conditions, reaching the end of a pass is enough, even if
// the state loops.
void AnimatorController::ReturnToDefault(const std::string& state) {
  AnimatorTransition t;
  t.from = state;
  t.exitTime = 1;
  transitions.push_back(std::move(t));
}

// Gives the first match, or null. The pointer goes into the vector and is invalid once states are
// added or removed.
const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
  for (auto& s : states)
    if (s.name == stateName) return &s;
  return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameterName) const {
  for (auto& p : parameters)
    if (p.name == parameterName) return &p;
  return nullptr;
}

const std::string& AnimatorController::DefaultStateName() const {
  // A static empty string, because the function returns a reference and needs something that
  // outlives the call when there are no states.
  static const std::string none;
  // Returned without checking that such a state exists; Validate reports a wrong name.
  if (!defaultState.empty()) return defaultState;
  return states.empty() ? none : states.front().name;
}

std::vector<std::string> AnimatorController::Validate() const {
  std::vector<std::string> errors;
  std::set<std::string> seen;
  for (auto& p : parameters) {
    if (p.name.empty()) errors.push_back("a parameter has no name");
    if (!seen.insert(p.name).second) errors.push_back("parameter '" + p.name + "' is declared twice");
  }
  // The set is reused for the states, so a state and a parameter may have the same name.
  seen.clear();
  if (states.empty()) errors.push_back("there are no states");
  for (auto& s : states) {
    if (s.name.empty()) errors.push_back("a state has no name");
    if (!seen.insert(s.name).second) errors.push_back("state '" + s.name + "' is declared twice");
    if (!s.clip && s.clipName.empty()) errors.push_back("state '" + s.name + "' has no clip");
    // Written as a negation so that NaN, which fails every comparison, is reported too; the exit
    // time check below does the same.
    if (!(s.speed >= 0)) errors.push_back("state '" + s.name + "' has a negative speed");
  }
  if (!defaultState.empty() && !FindState(defaultState))
    errors.push_back("the default state '" + defaultState + "' is not a state");

  for (size_t i = 0; i < transitions.size(); ++i) {
    const AnimatorTransition& t = transitions[i];
    // Prefix for the messages, with a zero-based index, such as "transition 0 (any -> Hit)".
    const std::string where = "transition " + std::to_string(i) + " (" + (t.from.empty() ? "any" : t.from) +
                              " -> " + (t.to.empty() ? "default" : t.to) + ")";
    if (!t.from.empty() && !FindState(t.from)) errors.push_back(where + ": '" + t.from + "' is not a state");
    if (!t.to.empty() && !FindState(t.to)) errors.push_back(where + ": '" + t.to + "' is not a state");
    if (t.conditions.empty() && !t.exitTime)
      errors.push_back(where + ": needs a condition or an exit time, or it would fire every frame");
    if (t.exitTime && !(*t.exitTime >= 0)) errors.push_back(where + ": the exit time is negative");
    for (auto& c : t.conditions) {
      const AnimatorParameter* p = FindParameter(c.parameter);
      if (!p) {
        errors.push_back(where + ": '" + c.parameter + "' is not a parameter");
        // Without a parameter there is no type to compare, and the checks below would read through
        // null.
        continue;
      }
      // Equal answers mean a mismatch: both true is a number tested with a flag mode, both false
      // is a bool or trigger tested with a comparison such as greater.
      if (IsNumber(p->type) == IsFlagMode(c.mode))
        errors.push_back(where + ": condition '" + Name(c.mode) + "' does not fit " + Name(p->type) + " parameter '" +
                         p->name + "'");
      // ifNot passes the check above because a trigger counts as a flag, so it is ruled out
      // separately.
      if (p->type == AnimatorParameterType::Trigger && c.mode == ConditionMode::IfNot)
        errors.push_back(where + ": a trigger can only be tested with 'if'");
    }
  }
  return errors;
}

}  // namespace engine

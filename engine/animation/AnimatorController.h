#pragma once
// The description an Animator runs: parameters, states (one clip each) and the transitions between
// them, chosen by parameter conditions and by how far the current state has played.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
const char* Name(AnimatorParameterType type);
std::optional<AnimatorParameterType> ParameterTypeFromName(std::string_view name);  // "float", "int", ...

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultValue = 0;  // ints are rounded; bools and triggers are set when non-zero
};

enum class ConditionMode {
  If,        // bool is true / trigger is set
  IfNot,     // bool is false
  Greater,   // number > threshold
  Less,      // number < threshold
  Equals,    // number == threshold
  NotEqual,  // number != threshold
};
const char* Name(ConditionMode mode);
std::optional<ConditionMode> ConditionModeFromName(std::string_view name);  // "if", "ifNot", "greater", ...

struct AnimatorCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;    // empty: the default state
  std::vector<AnimatorCondition> conditions;  // all must hold
  // The normalized time of the source state (1 = the end of its first pass) from which the
  // transition may fire; none: whenever the conditions hold. On a looping state a time up to 1
  // is that point of every pass, and the transition fires only there.
  std::optional<float> exitTime;
  // Only for transitions from any state: whether it may restart the state it leads to.
  bool canTransitionToSelf = false;
};

struct AnimatorState {
  std::string name;
  std::string clipName;                       // looked up in AnimationClips when an animator binds
  std::shared_ptr<const AnimationClip> clip;  // or given directly (wins over clipName)
  std::optional<bool> loop;                   // none: the clip's own wrap mode decides
  float speed = 1;
  std::vector<AnimationEvent> events;  // raised together with the clip's own events
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::string defaultState;  // empty: the first state
  // Checked in order: first those from any state, then those of the current state.
  std::vector<AnimatorTransition> transitions;

  // The common case: the state is the one mapped to the current value of a number parameter
  // (int or float), e.g. "Ani" 0 -> "Idle", 1 -> "Wave". Adds transitions between the selected states
  // (and from the default state); other states finish first. Set defaultState before calling it.
  void SelectByParameter(const std::string& parameter, const std::map<int, std::string>& stateByValue);
  // A one-shot state that hands over to the default state when its clip has played once.
  void ReturnToDefault(const std::string& state);

  const AnimatorState* FindState(std::string_view stateName) const;
  const AnimatorParameter* FindParameter(std::string_view parameterName) const;
  const std::string& DefaultStateName() const;
  // What is wrong with the description (unknown states or parameters, conditions that do not fit the
  // parameter's type, ...); empty when it holds together. Clip names are checked by the animator.
  std::vector<std::string> Validate() const;
};

}  // namespace engine

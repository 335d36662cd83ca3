#pragma once
// The animator: runs a controller's states on an object, switching between them by its parameters.
//
//   auto& animator = character.AddComponent<Animator>();
//   animator.SetController("Worker");  // from the clip library
//   animator.SetInteger("Ani", 2);     // the state mapped to 2 starts with the next frame
//   animator.speed = 2;                // everything plays twice as fast, events come twice as often
//
// Each frame (or each Step) it first takes the transitions whose conditions hold, then advances the
// current state and raises the events its clip crosses, as GameObject::SendMessage to this object's
// components. A transition with an exit time fires exactly when the state reaches it; the rest of
// the step plays in the new state; on a looping state an exit time up to 1 comes back in every pass.
// Switching a state starts it at its beginning.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

struct AnimatorStateInfo {
  std::string name;  // empty without a controller
  float normalizedTime = 0;  // time / length; 1.5 is half way through the second pass
  float length = 0;          // of the state's clip, in seconds
  bool loop = false;
  bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Component {
 public:
  float speed = 1;  // multiplies playback (and so the rate of events)
  AnimationUpdateMode updateMode = AnimationUpdateMode::GameTime;

  // Binds the controller: parameters take their defaults and the default state starts (its first
  // frame is sampled). Clips named by the states are looked up in the library now; unknown ones are
  // logged and their states play nothing.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  bool SetController(std::string_view libraryName);  // false (logged) when the library has none
  const AnimatorController* controller() const { return controller_.get(); }
  // Back to the default state with every parameter at its default (pooled objects reuse animators).
  void Rebind() { SetController(controller_); }

  // --- parameters: unknown names are ignored (warned once); ints and floats convert ---
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  bool GetBool(std::string_view name) const;  // a trigger: whether it is set
  bool HasParameter(std::string_view name) const;

  // --- states ---
  // Jumps to the state at that normalized time and samples it; false for an unknown state.
  bool Play(std::string_view stateName, float normalizedTime = 0);
  AnimatorStateInfo GetCurrentState() const;

  // Advances by dt × speed: takes the transitions that hold, plays, raises events.
  void Step(float dt);

 protected:
  void Update() override;

 private:
  struct State {
    const AnimatorState* def = nullptr;
    std::shared_ptr<const AnimationClip> clip;  // with the state's own events merged in
    WrapMode wrap = WrapMode::Once;
  };
  struct Value {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float number = 0;  // float and int (kept whole)
    bool flag = false;  // bool and trigger
  };

  Value* FindValue(std::string_view name, const char* operation);
  const Value* FindValue(std::string_view name) const;
  int StateIndex(std::string_view name) const;
  int TargetOf(const AnimatorTransition& t) const;
  bool ConditionsHold(const AnimatorTransition& t) const;
  void Consume(const AnimatorTransition& t);
  // The first transition that may fire now (exit times reached), or null.
  const AnimatorTransition* Ready() const;
  // Seconds of play head until the earliest exit-time transition that would fire, or a negative value.
  double UntilExit() const;
  void Enter(int state, float normalizedTime);
  // Moves the play head; false when an event receiver interrupted the animator.
  bool Advance(double delta);
  double StateLength() const;
  // Exit times: on a looping state one within the first pass comes back at that point of every
  // pass (a loop hands over only where a pass ends, say); otherwise it is reached once and holds.
  bool ExitRecurs(float exitTime) const;
  bool ExitReached(float exitTime) const;
  double NextExit(float exitTime) const;  // play-head seconds of the next exit point

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<State> states_;
  std::vector<Value> values_;
  int current_ = -1;
  double head_ = 0;
  bool fresh_ = false;
  uint64_t generation_ = 0;  // changes when the animator is moved from outside a step
  mutable std::unordered_set<std::string> warned_;
  std::unordered_set<std::string> unheard_;
};

}  // namespace engine

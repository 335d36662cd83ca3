/*
 * Plays a controller's states on a game object by moving a play head through the current state's
 * clip and switching states when a transition allows it. Binding turns the controller into two
 * runtime tables, states and parameter values, and enters the default state. Step then loops:
 * Ready picks a transition, Enter switches to its target, UntilExit tells how far play may go
 * before the next exit point, and Advance samples the clip and sends its events. Event receivers
 * can call back into the animator, so a generation counter, raised by SetController and Play,
 * tells a running step that its state is stale.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/animation/AnimationClips.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr double kReachedSlack = 1e-9;  // play-head seconds; sums of frame times land a hair short
constexpr int kMaxSwitchesPerStep = 64;  // transitions that chain into each other stop here
}  // namespace

// ---------------------------------------------------------------- binding

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // Raised before the tables are cleared, and for a null controller too, so a step that is still
  // sending events notices the change and stops.
  ++generation_;
  controller_ = std::move(controller);
  states_.clear();
  values_.clear();
  current_ = -1;
  head_ = 0;
  if (!controller_) return;
  const std::string who = "animator '" + controller_->name + "' on '" + gameObject().name() + "'";
  // Problems are logged but binding goes on; a transition whose target is unknown is passed over
  // in Ready and UntilExit.
  for (auto& problem : controller_->Validate()) Log::Error(who + ": " + problem);

  for (auto& p : controller_->parameters) {
    Value v{p.name, p.type, p.defaultValue, p.defaultValue != 0};
    if (p.type == AnimatorParameterType::Int) v.number = std::round(p.defaultValue);
    values_.push_back(std::move(v));
  }
  for (auto& def : controller_->states) {
    State s;
    // Points into the controller's own vector. Holding controller_ keeps it alive, but adding or
    // removing states while bound would leave this dangling.
    s.def = &def;
    s.clip = def.clip ? def.clip : AnimationClips::Get(def.clipName);
    if (!s.clip) {
      Log::Error(who + ": state '" + def.name + "' plays clip '" + def.clipName + "', which is not in the library");
    } else {
      if (!def.events.empty()) {
        // The clip is shared and const, so the state's events go into a private copy, sorted again
        // because they were appended at the end.
        auto merged = std::make_shared<AnimationClip>(*s.clip);
        merged->events.insert(merged->events.end(), def.events.begin(), def.events.end());
        merged->SortEvents();
        s.clip = std::move(merged);
      }
      s.wrap = s.clip->wrapMode;
      // An explicit loop flag overrides the clip: true keeps PingPong and turns any other mode
      // into Loop, false gives Once.
      if (def.loop) s.wrap = *def.loop ? (s.wrap == WrapMode::PingPong ? WrapMode::PingPong : WrapMode::Loop)
                                       : WrapMode::Once;
      if (!s.clip->loops(s.wrap)) s.wrap = WrapMode::Once;  // a held last frame either way
    }
    states_.push_back(std::move(s));
  }
  // The index is -1 when there are no states or the default name is unknown; current_ then stays
  // -1 and Step does nothing.
  const int first = StateIndex(controller_->DefaultStateName());
  if (first >= 0) Enter(first, 0);
}

bool Animator::SetController(std::string_view libraryName) {
  auto controller = AnimationClips::GetController(libraryName);
  if (!controller) {
    Log::Error("animator controller '" + std::string(libraryName) + "' for '" + gameObject().name() +
               "' is not in the library");
    return false;
  }
  SetController(std::move(controller));
  return true;
}

// ---------------------------------------------------------------- parameters

const Animator::Value* Animator::FindValue(std::string_view name) const {
  for (auto& v : values_)
    if (v.name == name) return &v;
  return nullptr;
}

// The setters' lookup. Warned names go into a set that rebinding does not clear, so a missing name
// is logged once per animator, whichever setter asked first.
Animator::Value* Animator::FindValue(std::string_view name, const char* operation) {
  for (auto& v : values_)
    if (v.name == name) return &v;
  if (warned_.insert(std::string(name)).second)
    Log::Warning(std::string(operation) + ": the animator on '" + gameObject().name() + "' has no parameter '" +
                 std::string(name) + "'");
  return nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
  Value* v = FindValue(name, "SetFloat");
  if (!v) return;
  // Int parameters stay whole: 2.6 is stored as 3.
  if (v->type == AnimatorParameterType::Float) v->number = value;
  else if (v->type == AnimatorParameterType::Int) v->number = std::round(value);
  else if (warned_.insert("type:" + v->name).second)
    Log::Warning("SetFloat: parameter '" + v->name + "' on '" + gameObject().name() + "' is a " + Name(v->type));
}

void Animator::SetInteger(std::string_view name, int value) {
  Value* v = FindValue(name, "SetInteger");
  if (!v) return;
  if (v->type == AnimatorParameterType::Float || v->type == AnimatorParameterType::Int)
    v->number = static_cast<float>(value);
  else if (warned_.insert("type:" + v->name).second)
    Log::Warning("SetInteger: parameter '" + v->name + "' on '" + gameObject().name() + "' is a " + Name(v->type));
}

void Animator::SetBool(std::string_view name, bool value) {
  Value* v = FindValue(name, "SetBool");
  if (!v) return;
  if (v->type == AnimatorParameterType::Bool) v->flag = value;
  else if (warned_.insert("type:" + v->name).second)
    Log::Warning("SetBool: parameter '" + v->name + "' on '" + gameObject().name() + "' is a " + Name(v->type));
}

void Animator::SetTrigger(std::string_view name) {
  Value* v = FindValue(name, "SetTrigger");
  if (!v) return;
  // Bool is accepted as well, but Consume clears triggers only, so a bool set here stays true
  // until SetBool changes it.
  if (v->type == AnimatorParameterType::Trigger || v->type == AnimatorParameterType::Bool) v->flag = true;
  else if (warned_.insert("type:" + v->name).second)
    Log::Warning("SetTrigger: parameter '" + v->name + "' on '" + gameObject().name() + "' is a " + Name(v->type));
}

void Animator::ResetTrigger(std::string_view name) {
  if (Value* v = FindValue(name, "ResetTrigger"); v && v->type == AnimatorParameterType::Trigger) v->flag = false;
}

float Animator::GetFloat(std::string_view name) const {
  const Value* v = FindValue(name);
  return v ? v->number : 0.f;
}

int Animator::GetInteger(std::string_view name) const {
  const Value* v = FindValue(name);
  return v ? static_cast<int>(std::lround(v->number)) : 0;
}

bool Animator::GetBool(std::string_view name) const {
  const Value* v = FindValue(name);
  return v && v->flag;
}

bool Animator::HasParameter(std::string_view name) const { return FindValue(name) != nullptr; }

// ---------------------------------------------------------------- states

int Animator::StateIndex(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].def->name == name) return static_cast<int>(i);
  return -1;
}

int Animator::TargetOf(const AnimatorTransition& t) const {
  return StateIndex(t.to.empty() ? controller_->DefaultStateName() : t.to);
}

double Animator::StateLength() const {
  const State& s = states_[static_cast<size_t>(current_)];
  return s.clip ? s.clip->length : 0.0;
}

// The length test also protects the divisions by length in ExitReached and NextExit.
bool Animator::ExitRecurs(float exitTime) const {
  const State& s = states_[static_cast<size_t>(current_)];
  return exitTime <= 1 && s.clip && s.clip->loops(s.wrap) && s.clip->length > 0;
}

bool Animator::ExitReached(float exitTime) const {
  const double length = StateLength();
  if (!ExitRecurs(exitTime)) return head_ + kReachedSlack >= exitTime * length;
  // Rounds to the nearest pass, then checks that the head sits on its exit point. With length 2,
  // exit time 0.25 and head 4.5 this is 2.25 - 0.25 = pass 2, whose point is 4.5: reached. At head
  // 0 with exit time 1 the pass is -1, so a loop just entered does not leave at once.
  const double pass = std::round(head_ / length - exitTime);
  return pass >= 0 && std::abs(head_ - (pass + exitTime) * length) <= kReachedSlack;
}

double Animator::NextExit(float exitTime) const {
  const double length = StateLength();
  if (!ExitRecurs(exitTime)) return exitTime * length;
  // Finds the first exit point after the head. With length 2, exit time 0.25 and head 3 it is
  // floor(1.25) + 1 = pass 2, so 4.5. The slack makes a head already on a point move on to the
  // following pass.
  const double pass = std::floor((head_ + kReachedSlack) / length - exitTime) + 1;
  return (pass + exitTime) * length;
}

// An empty condition list holds, which lets a transition with just an exit time fire. An unknown
// parameter makes the whole transition fail.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (auto& c : t.conditions) {
    const Value* v = FindValue(c.parameter);
    if (!v) return false;
    const bool equal = std::fabs(v->number - c.threshold) < 1e-4f;
    bool holds = false;
    switch (c.mode) {
      case ConditionMode::If: holds = v->flag; break;
      case ConditionMode::IfNot: holds = !v->flag; break;
      case ConditionMode::Greater: holds = v->number > c.threshold; break;
      case ConditionMode::Less: holds = v->number < c.threshold; break;
      case ConditionMode::Equals: holds = equal; break;
      case ConditionMode::NotEqual: holds = !equal; break;
    }
    if (!holds) return false;
  }
  return true;
}

// Clears just the triggers this transition tested; others stay set until a transition uses them or
// ResetTrigger is called. Without this a trigger could fire its transition again in the same step.
void Animator::Consume(const AnimatorTransition& t) {
  for (auto& c : t.conditions)
    for (auto& v : values_)
      if (v.name == c.parameter && v.type == AnimatorParameterType::Trigger) v.flag = false;
}

const AnimatorTransition* Animator::Ready() const {
  const std::string& here = states_[static_cast<size_t>(current_)].def->name;
  for (int pass = 0; pass < 2; ++pass) {
    for (auto& t : controller_->transitions) {
      const bool fromAny = t.from.empty();
      // The first pass looks at transitions from any state, the second at those naming the current
      // one, so the former win wherever they stand in the list.
      if (pass == 0 ? !fromAny : t.from != here) continue;
      const int target = TargetOf(t);
      if (target < 0 || (fromAny && target == current_ && !t.canTransitionToSelf)) continue;
      if (t.exitTime && !ExitReached(*t.exitTime)) continue;
      if (ConditionsHold(t)) return &t;
    }
  }
  return nullptr;
}

// Skips the same candidates as Ready, so play is not halted at a point where no switch could
// follow. Conditions are judged with the parameters as they are now.
double Animator::UntilExit() const {
  const std::string& here = states_[static_cast<size_t>(current_)].def->name;
  double best = -1;
  for (auto& t : controller_->transitions) {
    if (!t.exitTime || (!t.from.empty() && t.from != here)) continue;
    const int target = TargetOf(t);
    if (target < 0 || (t.from.empty() && target == current_ && !t.canTransitionToSelf)) continue;
    const double at = NextExit(*t.exitTime);
    // Points at or behind the head are Ready's business; returning them here would give a zero or
    // negative distance.
    if (head_ + kReachedSlack >= at || !ConditionsHold(t)) continue;
    if (best < 0 || at - head_ < best) best = at - head_;
  }
  return best;
}

void Animator::Enter(int state, float normalizedTime) {
  current_ = state;
  head_ = static_cast<double>(normalizedTime) * StateLength();
  // Sampling the first frame raises no events. This flag makes the next Advance include the
  // starting point, so an event at time 0 is not lost.
  fresh_ = true;
  const State& s = states_[static_cast<size_t>(state)];
  if (s.clip) s.clip->Sample(gameObject(), s.clip->LocalTime(head_, s.wrap));
}

bool Animator::Play(std::string_view stateName, float normalizedTime) {
  const int state = StateIndex(stateName);
  if (state < 0) return false;
  // Tells a step in progress that it was interrupted; it drops the rest of its time instead of
  // playing on from the new position.
  ++generation_;
  Enter(state, normalizedTime);
  return true;
}

AnimatorStateInfo Animator::GetCurrentState() const {
  AnimatorStateInfo info;
  if (current_ < 0) return info;
  const State& s = states_[static_cast<size_t>(current_)];
  info.name = s.def->name;
  info.length = static_cast<float>(StateLength());
  // The head is not wrapped, so this grows past 1 on later passes. A state without a clip or with
  // zero length reports 1, as finished.
  info.normalizedTime = info.length > 0 ? static_cast<float>(head_ / info.length) : 1.f;
  info.loop = s.clip && s.clip->loops(s.wrap);
  return info;
}

// ---------------------------------------------------------------- playing

bool Animator::Advance(double delta) {
  const State& s = states_[static_cast<size_t>(current_)];
  std::shared_ptr<const AnimationClip> clip = s.clip;  // a receiver may rebind the animator
  const WrapMode wrap = s.wrap;
  const double from = head_;
  double to = from + delta;
  if (!clip || !clip->loops(wrap)) to = std::max(to, 0.0);  // past the end it holds the last frame
  const bool includeFrom = fresh_;
  // Stored before events are sent, so a receiver that calls Play or SetController has the last
  // word on the play head.
  head_ = to;
  fresh_ = false;
  if (!clip) return true;
  clip->Sample(gameObject(), clip->LocalTime(to, wrap));

  std::vector<const AnimationEvent*> crossed;
  clip->CollectEvents(from, to, includeFrom, wrap, crossed);
  if (crossed.empty()) return true;
  const uint64_t generation = generation_;
  // After this call the reference s may dangle, since a receiver can rebuild states_; use only the
  // local copies from here on.
  SendAnimationEvents(gameObject(), crossed, [&] { return generation_ == generation; }, unheard_);
  return generation_ == generation;
}

void Animator::Step(float dt) {
  if (!controller_ || current_ < 0) return;
  const uint64_t generation = generation_;
  double remaining = static_cast<double>(dt) * speed;
  // Each round either switches state or plays up to an exit point, so an exit-time switch costs
  // two rounds. If the limit is hit, the time left over is dropped.
  for (int switches = 0; switches < kMaxSwitchesPerStep; ++switches) {
    if (const AnimatorTransition* t = Ready()) {
      Consume(*t);
      Enter(TargetOf(*t), 0);
      continue;
    }
    const float stateSpeed = states_[static_cast<size_t>(current_)].def->speed;
    // remaining is in step seconds, delta in play-head seconds of this state. A state speed of 0
    // gives a delta of 0, so the division further down is not reached.
    const double delta = remaining * stateSpeed;
    const double until = delta > 0 ? UntilExit() : -1;
    if (until < 0 || until > delta) {
      Advance(delta);
      return;
    }
    // Play up to the exit time exactly, switch there, and spend the rest of the step in the new state.
    if (!Advance(until) || generation_ != generation) return;
    // Converts back to step seconds. With 0.5 remaining at state speed 2, delta is 1; an exit 0.6
    // ahead uses 0.3 and leaves 0.2. The next round's Ready finds the exit reached and switches.
    remaining -= until / stateSpeed;
  }
}

void Animator::Update() {
  if (updateMode != AnimationUpdateMode::Manual) Step(FrameDelta(updateMode));
}

}  // namespace engine

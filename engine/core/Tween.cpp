/*
 * Changes values over time: each factory builds a core holding a getter, a setter and what it
 * depends on, gives it to the engine's TweenSystem and returns a handle on that same core. Once a
 * frame the system passes each core the scaled and unscaled frame time; the core uses up its
 * delay, captures its start value, then turns elapsed time into a loop and an eased position and
 * writes the value. Settings chained on the handle take effect because the first tick comes only
 * with a later system pass. Killing merely marks a core; the system releases and removes it
 * between passes, outside every callback.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace engine {
namespace tween_detail {

// Something a tween depends on: alive while its object lives and is not marked for destruction
// (and, when the guard is a component, while that component lives).
struct Guard {
  // An unused guard counts as alive, so a tween bound to nothing is not ended by it.
  bool used = false;
  // Tells a guard without a component from one whose component has gone, since both read as a null
  // reference.
  bool hasComponent = false;
  // Kept as a number so that matching never has to touch the object itself.
  uint64_t objectId = 0;
  Ref<GameObject> object;
  Ref<Component> component;

  // A later Set replaces the earlier target completely, the component included.
  void Set(GameObject& o) {
    used = true;
    hasComponent = false;
    objectId = o.id();
    object = &o;
    component = nullptr;
  }
  // The object overload must run first, because it clears the component fields set after it.
  void Set(Component& c) {
    Set(c.gameObject());
    hasComponent = true;
    component = &c;
  }
  // An object marked for destruction may still be in memory, so a valid reference alone is not
  // enough.
  bool Alive() const {
    if (!used) return true;
    const GameObject* o = object.get();
    if (!o || o->IsDestroyed()) return false;
    return !hasComponent || component.get() != nullptr;
  }
  bool Is(uint64_t id) const { return used && objectId == id; }
};

// The state and time-keeping shared by every kind of tween; subclasses supply only the value side.
// It starts playing, may be paused or restarted, and ends when killed, which nothing here undoes.
struct Core {
  virtual ~Core() = default;
  Core() = default;
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;

  Guard value;  // what the tween writes to
  Guard key;    // SetTarget's object or component
  std::string id;
  Ease ease = Ease::Unset;
  float overshoot = kBackOvershoot;
  float period = 0;
  float duration = 0;
  float delay = 0;
  // Stops at exactly delay once the wait is over; jumps set it there to skip the rest of the wait.
  double delayElapsed = 0;
  // Seconds run over all loops together, without the delay.
  double elapsed = 0;
  // -1 for endless, otherwise at least 1; SetLoops keeps it so.
  int loops = 1;
  // Wide because an endless tween can go on counting; the handle caps it to an int.
  long long completedLoops = 0;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool relative = false;
  bool playing = true;
  // Stays true over Restart, so the start value captured first is the one every replay uses.
  bool started = false;
  bool complete = false;
  bool killed = false;
  unsigned epoch = 0;  // bumped by jumps (Restart, Goto, Complete) so a running step notices them
  std::function<void()> onComplete, onUpdate, onStepComplete, onKill;

  bool Alive() const { return value.Alive() && key.Alive(); }
  bool Endless() const { return loops < 0; }
  // Negative for an endless tween, so callers test Endless() before comparing with it.
  double Total() const { return static_cast<double>(duration) * loops; }
  // Kill(object) finds a tween by its SetTarget object, or else by the object it writes to.
  bool FoundBy(uint64_t objectId) const { return key.used ? key.Is(objectId) : value.Is(objectId); }
  // Wider than FoundBy: losing either the written object or the SetTarget object ends the tween.
  bool DependsOn(uint64_t objectId) const { return value.Is(objectId) || key.Is(objectId); }

  // The value side, by kind of tween.
  virtual void Capture() {}                       // the start value, once, when the tween starts
  virtual void Apply(float /*loopOffset*/, float /*eased*/) {}
  virtual void MakeFrom() {}
  virtual void RelativeChanged() {}
  virtual void Arrived() {}                       // reached the end, just before OnComplete
  // A callback that captured its own tween's handle would otherwise keep the core alive through
  // itself.
  virtual void Release() {                        // drops everything the callbacks captured
    onComplete = nullptr;
    onUpdate = nullptr;
    onStepComplete = nullptr;
    onKill = nullptr;
  }

  // Advances by one frame. The paused test comes before the Alive test, so a paused tween does not
  // notice a lost target here; OnObjectDestroyed covers that case.
  void Tick(double scaledDt, double unscaledDt) {
    if (killed || !playing) return;
    if (!Alive()) {
      // A tween that lost its target ends silently, without OnKill.
      Kill(false);
      return;
    }
    double dt = unscaled ? unscaledDt : scaledDt;
    // Written as a negation so that a NaN step is turned away too.
    if (!(dt > 0)) return;  // frozen time moves nothing
    if (delayElapsed < delay) {
      delayElapsed += dt;
      if (delayElapsed < delay) return;
      // Time left over from the delay goes into the tween: with a delay of 0.5 and 0.48 already
      // waited, a step of 0.05 leaves 0.03 to run.
      dt = delayElapsed - delay;
      delayElapsed = delay;
    }
    // The start value is read here, after the delay, so changes made to the target while waiting
    // are taken into account.
    if (!started) Start();
    Advance(dt);
  }

  // The flags are set before OnKill runs, so a callback that kills the tween again returns at once
  // instead of recursing.
  void Kill(bool notify) {
    if (killed) return;
    killed = true;
    playing = false;
    if (notify) Invoke(onKill);
  }

  // Jumps to the end even when paused or still in its delay. OnUpdate and OnStepComplete are
  // skipped; OnComplete and OnKill still run. An endless tween ends at the end value of its first
  // loop.
  void CompleteNow() {
    if (killed) return;
    if (!Alive()) {
      Kill(false);
      return;
    }
    // Needed before the end can be applied, as a relative end is worked out from the captured
    // start.
    if (!started) Start();
    delayElapsed = delay;
    RunToEnd(false);
  }

  // Plays again from the beginning, delay included. A started tween goes back to its first value
  // at once; one not yet started only has its counters reset. A killed tween cannot be restarted.
  void Restart() {
    if (killed) return;
    ++epoch;
    elapsed = 0;
    delayElapsed = 0;
    completedLoops = 0;
    complete = false;
    playing = true;
    if (started && Alive()) ApplyAt(0, 0);
  }

  // The time counts over all loops and leaves out the delay: with a duration of 2 and 3 loops, 5
  // lands in loop 2 at position 1. A paused tween stays paused, but a time at or past the end
  // completes it.
  void Goto(double time) {
    if (killed) return;
    if (!Alive()) {
      Kill(false);
      return;
    }
    ++epoch;
    if (!started) Start();
    delayElapsed = delay;
    const double t = std::max(0.0, time);
    if (!Endless() && t >= Total()) {
      RunToEnd(false);
      return;
    }
    elapsed = t;
    // Only an endless tween gets here with a zero duration; it must not be divided by.
    const long long loop = duration > 0 ? static_cast<long long>(std::floor(t / duration)) : 0;
    // Set directly, so loops jumped over, forwards or backwards, report no OnStepComplete.
    completedLoops = loop;
    ApplyAt(loop, t - static_cast<double>(loop) * duration);
  }

 private:
  static void Invoke(const std::function<void()>& fn) {
    if (!fn) return;
    auto copy = fn;  // the callback may replace itself through its handle
    copy();
  }
  // Compares with the epoch noted before a callback ran; when true, the callback killed or moved
  // the tween and the step must leave its state alone.
  bool Interrupted(unsigned since) const { return killed || epoch != since; }

  void Start() {
    started = true;
    Capture();
  }

  // Writes the value for a position in seconds within one loop. Odd Yoyo loops mirror the time
  // before easing: with a duration of 2, loop 1 at 0.5 gives t = 0.25 and the ease is evaluated at
  // 0.75.
  void ApplyAt(long long loop, double pos) {
    // A zero duration counts as arrived, so it gives the end value and avoids a division by zero.
    const float t = duration > 0 ? static_cast<float>(std::clamp(pos / duration, 0.0, 1.0)) : 1.f;
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    const float eased = Evaluate(ease, backwards ? 1 - t : t, overshoot, period);
    // Incremental loops shift the value by one whole change per loop already run.
    const float offset = loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.f;
    Apply(offset, eased);
  }

  // A long frame may cross several loops: an endless tween of duration 1 stepped by 2.5 from zero
  // writes one value, halfway through loop 2, then reports two finished loops.
  void Advance(double dt) {
    const unsigned since = epoch;
    elapsed += dt;
    if (!Endless() && elapsed >= Total()) {
      RunToEnd(true);
      return;
    }
    if (duration <= 0) {  // endless and zero-length: one loop per frame
      // The position does not matter here, since ApplyAt takes a zero duration as arrived; the
      // loop number still drives Yoyo and Incremental.
      ApplyAt(completedLoops, 0);
      Invoke(onUpdate);
      if (Interrupted(since)) return;
      // Counted before the callback, so CompletedLoops() already includes the loop being reported.
      ++completedLoops;
      Invoke(onStepComplete);
      return;
    }
    const long long loop = static_cast<long long>(std::floor(elapsed / duration));
    ApplyAt(loop, elapsed - static_cast<double>(loop) * duration);
    Invoke(onUpdate);
    // Checked before each callback, so a jump or kill inside one stops the catching up and keeps
    // the new loop count.
    while (!Interrupted(since) && completedLoops < loop) {
      ++completedLoops;
      Invoke(onStepComplete);
    }
  }

  // Sets the exact end value and completes: loop callbacks only when the end was reached by running.
  void RunToEnd(bool running) {
    // Raising the epoch also stops an outer step when this was called from one of its callbacks,
    // for example Complete() inside OnUpdate.
    const unsigned since = ++epoch;
    elapsed = Endless() ? duration : Total();
    // The last loop decides where the value ends: with 2 Yoyo loops it is loop 1, which runs
    // backwards, so the ease is evaluated at 0 and not at 1.
    ApplyAt(Endless() ? 0 : loops - 1, duration);
    if (running) {
      Invoke(onUpdate);
      if (Interrupted(since)) return;
      while (completedLoops < loops) {
        ++completedLoops;
        Invoke(onStepComplete);
        if (Interrupted(since)) return;
      }
    } else if (!Endless()) {
      // A jump counts all loops as done without reporting them.
      completedLoops = loops;
    }
    // Set before the callbacks, so they already see the tween as complete; a Restart from one of
    // them clears it again.
    complete = true;
    playing = false;
    Arrived();
    if (Interrupted(since)) return;
    Invoke(onComplete);
    if (Interrupted(since)) return;  // a callback may have restarted it
    // Natural completion also ends in OnKill, so cleanup placed there runs either way.
    Kill(true);
  }
};

// Arithmetic of the tweened value kinds.
inline float Add(float a, float b) { return a + b; }
inline Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline float Sub(float a, float b) { return a - b; }
inline Vec3 Sub(Vec3 a, Vec3 b) { return a - b; }
// Channels may come out negative, as they hold a change and not a colour to show.
inline Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline float Mul(float a, float k) { return a * k; }
inline Vec3 Mul(Vec3 a, float k) { return a * k; }
inline Color Mul(Color a, float k) { return {a.r * k, a.g * k, a.b * k, a.a * k}; }

// A value running from a start to an end.
template <class T>
struct ValueCore final : Core {
  std::function<T()> get;
  std::function<void(T)> set;
  T given{};  // the value the caller gave: the end, an offset when relative, the start after From
  T start{};
  T end{};
  // True once start and end are both known; From settles them early, and Capture then leaves them
  // alone.
  bool resolved = false;
  bool from = false;

  // Reads the relative flag only now: a start of 3 with a given 5 ends at 8 when relative, at 5
  // otherwise. Turning relative on later does not move the end.
  void Capture() override {
    if (resolved) return;
    resolved = true;
    start = get();
    end = relative ? Add(start, given) : given;
  }
  // Swaps the roles: the current value becomes the end and the given one the start. It is written
  // at once, so the target already shows it during the delay. With a current value of 10, a
  // relative -4 runs from 6 to 10. A second call is ignored, as it would take the start just
  // written for the end.
  void MakeFrom() override {
    if (started || from) return;
    from = resolved = true;
    end = get();
    start = relative ? Add(end, given) : given;
    set(start);
  }
  // Lets SetRelative come after From as well as before it, by working the start out again from the
  // kept end. Other tweens read the flag in Capture.
  void RelativeChanged() override {
    if (!from || started) return;
    start = relative ? Add(end, given) : given;
    set(start);
  }
  // The eased position is not clamped, so eases may overshoot. From 2 to 6 with a loop offset of 1
  // and 0.5 eased, the value is 2 + 4 * 1.5 = 8.
  void Apply(float offset, float eased) override {
    if (offset == 0 && eased == 1)
      set(end);  // exactly, without rounding through the change
    else
      set(Add(start, Mul(Sub(end, start), offset + eased)));
  }
  void Release() override {
    Core::Release();
    get = nullptr;
    set = nullptr;
  }
};

// An offset path around the start value (punches and shakes): zero at both ends.
struct PathCore final : Core {
  std::function<Vec3()> get;
  std::function<void(Vec3)> set;
  std::function<Vec3(float)> offsetAt;  // progress strictly inside 0..1
  Vec3 start{};

  // Each step writes this start plus an offset, so changes others make to the same value meanwhile
  // are overwritten.
  void Capture() override { start = get(); }
  // The loop offset is ignored, so Incremental loops repeat in place. At both ends the start is
  // written exactly, without asking the path.
  void Apply(float, float eased) override {
    const float t = std::clamp(eased, 0.f, 1.f);
    set(t <= 0 || t >= 1 ? start : start + offsetAt(t));
  }
  void Release() override {
    Core::Release();
    get = nullptr;
    set = nullptr;
    offsetAt = nullptr;
  }
};

// No value: a timer whose callback runs on arrival.
struct DelayCore final : Core {
  std::function<void()> callback;
  // Runs ahead of OnComplete, and also when the tween is completed early; a plain kill never
  // reaches it.
  void Arrived() override {
    if (!callback) return;
    auto copy = callback;
    copy();
  }
  void Release() override {
    Core::Release();
    callback = nullptr;
  }
};

// Owns the tweens of one engine and runs them once per frame. Callbacks may start, kill or restart
// tweens at any point, so the lists are changed only where no loop is walking them.
class TweenSystem final : public EngineSystem {
 public:
  explicit TweenSystem(Engine& engine) : engine_(engine) {}
  // Handles may outlive the system, so their cores are marked killed and emptied of captures;
  // OnKill is not called.
  ~TweenSystem() override {
    for (auto& core : active_) Drop(*core);
    for (auto& core : pending_) Drop(*core);
  }
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // Creates the system on first use, so starting a tween needs no earlier setup.
  static TweenSystem& Of(Engine& engine) {
    if (auto* system = engine.GetSystem<TweenSystem>()) return *system;
    return engine.AddSystem<TweenSystem>(engine);
  }
  // Null without a current engine or before its first tween, so queries do not create a system.
  static TweenSystem* OfCurrent() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<TweenSystem>() : nullptr;
  }

  // Tweens made while the pass runs wait for the next frame.
  void Add(std::shared_ptr<Core> core) { (updating_ ? pending_ : active_).push_back(std::move(core)); }

  void Update() override {
    // Removes tweens killed since the last pass; the sweep at the end removes those that ended
    // during this one.
    Sweep();
    const Time& time = engine_.time();
    updating_ = true;
    // Index loop: callbacks may add tweens, and those go to pending_, so active_ holds still.
    for (size_t i = 0; i < active_.size(); ++i) {
      std::shared_ptr<Core> core = active_[i];
      // A tween whose callback failed is killed, so it does not fail again every frame.
      if (!engine::Guard("a tween callback (the tween is killed)", [&] { core->Tick(time.deltaTime, time.unscaledDeltaTime); }))
        core->Kill(false);
    }
    // Cleared before the pending tweens are moved, so additions go straight to active_ again.
    updating_ = false;
    for (auto& core : pending_) active_.push_back(std::move(core));
    pending_.clear();
    Sweep();
  }

  // Reaches paused tweens too, which Tick would pass over. It only marks them, so it may be called
  // in the middle of a pass.
  void OnObjectDestroyed(GameObject& object) override {
    const uint64_t id = object.id();
    for (auto* list : {&active_, &pending_})
      for (auto& core : *list)
        if (core->DependsOn(id)) core->Kill(false);
  }

  template <class Match>
  int KillWhere(Match match, bool complete) {
    std::vector<std::shared_ptr<Core>> found;  // a copy: callbacks may add or kill tweens
    for (auto* list : {&active_, &pending_})
      for (auto& core : *list)
        if (!core->killed && match(*core)) found.push_back(core);
    int count = 0;
    for (auto& core : found) {
      if (core->killed) continue;  // an earlier callback got to it first
      // Counts tweens acted on, including one that CompleteNow merely kills because its target has
      // gone.
      ++count;
      if (complete)
        core->CompleteNow();
      else
        core->Kill(true);
    }
    return count;
  }

  int PlayingCount() const {
    int count = 0;
    for (auto* list : {&active_, &pending_})
      for (auto& core : *list)
        if (!core->killed && core->playing && !core->complete) ++count;
    return count;
  }

 private:
  static void Drop(Core& core) {
    core.killed = true;
    core.playing = false;
    core.Release();
  }
  // Removal happens only here, outside every callback, so no callback's storage dies under it.
  void Sweep() {
    // Looks at active_ alone: a pending tween that was killed is moved there at the end of the
    // pass and caught by the second sweep.
    std::erase_if(active_, [](const std::shared_ptr<Core>& core) {
      if (!core->killed) return false;
      core->Release();
      return true;
    });
  }

  Engine& engine_;
  std::vector<std::shared_ptr<Core>> active_;
  std::vector<std::shared_ptr<Core>> pending_;
  bool updating_ = false;
};

}  // namespace tween_detail

using tween_detail::Core;
using tween_detail::TweenSystem;

struct TweenFactory {
  // The list and the handle share one core, so what the handle changes is what the next pass runs.
  static TweenHandle Launch(Engine& engine, std::shared_ptr<Core> core) {
    TweenSystem::Of(engine).Add(core);
    return TweenHandle(std::move(core));
  }
};

// ---------------------------------------------------------------- handle

TweenHandle& TweenHandle::SetEase(Ease ease, float overshoot, float period) {
  // Like the other handle methods, does nothing on an empty handle. On a running tween the new
  // curve applies from the next step, so the value may jump.
  if (core_) {
    core_->ease = ease;
    core_->overshoot = overshoot;
    core_->period = period;
  }
  return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
  // Ignored once started, since the delay has been used up by then. Negative, infinite and NaN
  // delays become 0.
  if (core_ && !core_->started) core_->delay = std::isfinite(seconds) ? std::max(0.f, seconds) : 0.f;
  return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (core_) {
    // Every negative count means endless, and 0 becomes 1.
    core_->loops = loops < 0 ? -1 : std::max(1, loops);
    core_->loopType = type;
  }
  return *this;
}
TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
  if (core_) core_->unscaled = unscaledTime;
  return *this;
}
TweenHandle& TweenHandle::SetRelative(bool relative) {
  if (core_) {
    core_->relative = relative;
    if (!core_->killed && core_->Alive()) core_->RelativeChanged();
  }
  return *this;
}
TweenHandle& TweenHandle::From() {
  // Works only before the tween has started, and writes the start value straight away.
  if (core_ && !core_->killed && core_->Alive()) core_->MakeFrom();
  return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  // A killed tween takes no callbacks: it is released only once, so a later one would never run
  // and its captures would stay held.
  if (core_ && !core_->killed) core_->onComplete = std::move(callback);
  return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
  if (core_ && !core_->killed) core_->onUpdate = std::move(callback);
  return *this;
}
TweenHandle& TweenHandle::OnStepComplete(std::function<void()> callback) {
  if (core_ && !core_->killed) core_->onStepComplete = std::move(callback);
  return *this;
}
TweenHandle& TweenHandle::OnKill(std::function<void()> callback) {
  if (core_ && !core_->killed) core_->onKill = std::move(callback);
  return *this;
}
TweenHandle& TweenHandle::SetTarget(GameObject& object) {
  // Adds a second dependency beside the written object, and from then on Kill(object) finds the
  // tween by this one alone.
  if (core_) core_->key.Set(object);
  return *this;
}
TweenHandle& TweenHandle::SetTarget(Component& component) {
  if (core_) core_->key.Set(component);
  return *this;
}
TweenHandle& TweenHandle::SetId(std::string id) {
  if (core_) core_->id = std::move(id);
  return *this;
}

void TweenHandle::Kill(bool complete) {
  if (!core_) return;
  // Completing goes to the end value first and runs OnComplete; otherwise the value stays where it
  // is and only OnKill runs.
  if (complete)
    core_->CompleteNow();
  else
    core_->Kill(true);
}
void TweenHandle::Complete() {
  if (core_) core_->CompleteNow();
}
void TweenHandle::Pause() {
  if (core_) core_->playing = false;
}
void TweenHandle::Play() {
  if (core_ && !core_->killed && !core_->complete) core_->playing = true;
}
void TweenHandle::Restart() {
  if (core_) core_->Restart();
}
void TweenHandle::Goto(float time) {
  // NaN and infinity are dropped here, as the loop number could not be computed from them.
  if (core_ && std::isfinite(time)) core_->Goto(time);
}

bool TweenHandle::IsActive() const { return core_ && !core_->killed; }
bool TweenHandle::IsPlaying() const { return IsActive() && core_->playing && !core_->complete; }
// Stays true after the kill that follows completion, so a finished tween can be told from a
// cancelled one.
bool TweenHandle::IsComplete() const { return core_ && core_->complete; }
float TweenHandle::Elapsed() const { return core_ ? static_cast<float>(core_->elapsed) : 0.f; }
float TweenHandle::Duration() const { return core_ ? core_->duration : 0.f; }
int TweenHandle::CompletedLoops() const {
  return core_ ? static_cast<int>(std::min<long long>(core_->completedLoops, INT_MAX)) : 0;
}

// ---------------------------------------------------------------- factories

namespace {

using tween_detail::DelayCore;
using tween_detail::PathCore;
using tween_detail::ValueCore;

// Refuses NaN and infinity by throwing, with the calling factory's name in the message.
float CheckedDuration(float seconds, const char* what) {
  if (!std::isfinite(seconds))
    throw std::invalid_argument(std::string(what) + ": the duration must be a finite number of seconds");
  return std::max(0.f, seconds);  // a negative duration runs at once
}

// Shared by the tweens of one transform property. The getter is first called by From or at the
// start, not here, so the start value is not fixed at creation.
template <class T, class Get, class Set>
TweenHandle TransformValue(const char* what, Transform& target, T end, float duration, Get get, Set set) {
  auto core = std::make_shared<ValueCore<T>>();
  core->duration = CheckedDuration(duration, what);
  core->value.Set(target.gameObject());
  Transform* t = &target;  // used only while the guard says the object lives
  core->get = [t, get] { return get(*t); };
  core->set = [t, set](T v) { set(*t, v); };
  core->given = end;
  return TweenFactory::Launch(target.gameObject().engine(), std::move(core));
}

Vec3 GetPosition(Transform& t) { return t.position(); }
void SetPosition(Transform& t, Vec3 v) { t.SetPosition(v); }
Vec3 GetLocalPosition(Transform& t) { return t.localPosition(); }
void SetLocalPosition(Transform& t, Vec3 v) { t.SetLocalPosition(v); }
Vec3 GetLocalScale(Transform& t) { return t.localScale(); }
void SetLocalScale(Transform& t, Vec3 v) { t.SetLocalScale(v); }
// The angle travels in x, so punches and shakes can use the same Vec3 path for rotation.
Vec3 GetLocalRotation(Transform& t) { return {t.localRotation(), 0, 0}; }
void SetLocalRotation(Transform& t, Vec3 v) { t.SetLocalRotation(v.x); }

using Vec3Get = Vec3 (*)(Transform&);
using Vec3Set = void (*)(Transform&, Vec3);

// Expects a duration already checked by the caller.
TweenHandle Path(Transform& target, float duration, Vec3Get get, Vec3Set set, std::function<Vec3(float)> offsetAt) {
  auto core = std::make_shared<PathCore>();
  core->duration = duration;
  // The offset function shapes the motion itself; another ease would warp its timing.
  core->ease = Ease::Linear;
  core->value.Set(target.gameObject());
  Transform* t = &target;
  core->get = [t, get] { return get(*t); };
  core->set = [t, set](Vec3 v) { set(*t, v); };
  core->offsetAt = std::move(offsetAt);
  return TweenFactory::Launch(target.gameObject().engine(), std::move(core));
}

// Turns a rate into a whole number: 10 per second over 0.5 seconds gives 5. The cap is applied
// before the conversion, because a float too large for an int has no defined result.
int Count(float perSecond, float duration, int least) {
  const float n = std::round(std::max(0.f, perSecond) * duration);
  return std::max(least, static_cast<int>(std::min(n, 1e6f)));
}

// Swings of a decaying sine: swing i reaches (1 - i/n) of the punch; backward swings are
// scaled by the elasticity.
TweenHandle Punch(const char* what, Transform& target, Vec3 punch, float duration, int vibrato, float elasticity,
                  Vec3Get get, Vec3Set set) {
  const float d = CheckedDuration(duration, what);
  const float swings = static_cast<float>(Count(static_cast<float>(vibrato), d, 1));
  const float back = std::isfinite(elasticity) ? std::clamp(elasticity, 0.f, 1.f) : 1.f;
  return Path(target, d, get, set, [punch, swings, back](float t) {
    // With 4 swings at t = 0.375 the phase is 1.5: the amplitude is 1 - 1/4 = 0.75 and the sine
    // -1, so the offset is -0.75 of the punch, or -0.375 with an elasticity of 0.5.
    const float phase = t * swings;
    const float amplitude = 1 - std::floor(phase) / swings;
    const float wave = std::sin(kPi * phase);
    return punch * (amplitude * wave * (wave < 0 ? back : 1.f));
  });
}

// Random key offsets, joined by straight lines; the first and last keys are zero.
// oneAxis: x only, alternating in sign (rotation).
TweenHandle Shake(const char* what, Transform& target, float duration, Vec3 strength, int vibrato, float randomness,
                  bool fadeOut, bool oneAxis, Vec3Get get, Vec3Set set) {
  const float d = CheckedDuration(duration, what);
  // At least two segments, so there is one moving key between the two zero ends.
  const int segments = Count(static_cast<float>(vibrato), d, 2);
  const float spread = std::isfinite(randomness) ? std::clamp(randomness, 0.f, 180.f) : 90.f;
  std::vector<Vec3> keys(static_cast<size_t>(segments) + 1);
  // The whole path is drawn at creation from the global source, so every loop repeats it and each
  // shake made shifts the later draws of a seeded run.
  float angle = Random::Range(0.f, 360.f);
  float sign = Random::Value() < 0.5f ? -1.f : 1.f;
  for (int i = 1; i < segments; ++i) {
    // With 5 segments the first moving key keeps 0.8 of the strength and the last 0.2.
    const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(segments) : 1.f;
    Vec3& key = keys[static_cast<size_t>(i)];
    if (oneAxis) {
      // A spread of 90 scales each swing by 0.5 to 1, one of 180 by 0 to 1, and 0 leaves every
      // swing at full strength.
      key.x = sign * strength.x * fade * Random::Range(1 - spread / 180.f, 1.f);
      sign = -sign;
      continue;
    }
    // Each key lies roughly opposite the one before, give or take the spread; with 0 the shake
    // stays on one line.
    if (i > 1) angle += 180.f + Random::Range(-spread, spread);
    const float rad = angle * kDeg2Rad;
    key.x = std::cos(rad) * strength.x * fade;
    key.y = std::sin(rad) * strength.y * fade;
    if (strength.z != 0) key.z = Random::Range(-1.f, 1.f) * strength.z * fade;
  }
  return Path(target, d, get, set, [keys = std::move(keys), segments](float t) {
    const float pos = t * static_cast<float>(segments);
    // Rounding can lift the position to the segment count just before the end, and keys[i + 1]
    // would then lie past the last key.
    const int leg = std::min(static_cast<int>(pos), segments - 1);
    const auto i = static_cast<size_t>(leg);
    return Vec3::Lerp(keys[i], keys[i + 1], pos - static_cast<float>(leg));
  });
}

// Callers name T themselves, since it cannot be deduced from lambdas passed as std::function.
template <class T>
TweenHandle ColorValue(const char* what, ColorTarget& target, T end, float duration, std::function<T(ColorTarget&)> get,
                       std::function<void(ColorTarget&, T)> set) {
  auto core = std::make_shared<ValueCore<T>>();
  core->duration = CheckedDuration(duration, what);
  Component& owner = target.ColorComponent();
  // Guards the component and not just its object, because the target pointer below is good only
  // while that component lives.
  core->value.Set(owner);
  ColorTarget* c = &target;
  core->get = [c, get] { return get(*c); };
  core->set = [c, set](T v) { set(*c, v); };
  core->given = end;
  return TweenFactory::Launch(owner.gameObject().engine(), std::move(core));
}

}  // namespace

namespace Tweens {

TweenHandle Move(Transform& target, Vec3 end, float duration) {
  return TransformValue("Tweens::Move", target, end, duration, GetPosition, SetPosition);
}
TweenHandle MoveX(Transform& target, float end, float duration) {
  return TransformValue(
      "Tweens::MoveX", target, end, duration, [](Transform& t) { return t.position().x; },
      [](Transform& t, float v) {
        // The position is read afresh at every step, so y and z stay free for other tweens or code
        // to move.
        Vec3 p = t.position();
        p.x = v;
        t.SetPosition(p);
      });
}
TweenHandle MoveY(Transform& target, float end, float duration) {
  return TransformValue(
      "Tweens::MoveY", target, end, duration, [](Transform& t) { return t.position().y; },
      [](Transform& t, float v) {
        Vec3 p = t.position();
        p.y = v;
        t.SetPosition(p);
      });
}
TweenHandle LocalMove(Transform& target, Vec3 end, float duration) {
  return TransformValue("Tweens::LocalMove", target, end, duration, GetLocalPosition, SetLocalPosition);
}
TweenHandle LocalMoveX(Transform& target, float end, float duration) {
  return TransformValue(
      "Tweens::LocalMoveX", target, end, duration, [](Transform& t) { return t.localPosition().x; },
      [](Transform& t, float v) {
        Vec3 p = t.localPosition();
        p.x = v;
        t.SetLocalPosition(p);
      });
}
TweenHandle LocalMoveY(Transform& target, float end, float duration) {
  return TransformValue(
      "Tweens::LocalMoveY", target, end, duration, [](Transform& t) { return t.localPosition().y; },
      [](Transform& t, float v) {
        Vec3 p = t.localPosition();
        p.y = v;
        t.SetLocalPosition(p);
      });
}
TweenHandle Scale(Transform& target, Vec3 end, float duration) {
  return TransformValue("Tweens::Scale", target, end, duration, GetLocalScale, SetLocalScale);
}
TweenHandle Scale(Transform& target, float uniform, float duration) {
  return Scale(target, Vec3(uniform, uniform, uniform), duration);
}
// The angle runs as a plain number, not the shorter way round: from 350 to 10 it turns back
// through 340 degrees.
TweenHandle Rotate(Transform& target, float endDegrees, float duration) {
  return TransformValue(
      "Tweens::Rotate", target, endDegrees, duration, [](Transform& t) { return t.rotation(); },
      [](Transform& t, float v) { t.SetRotation(v); });
}
TweenHandle LocalRotate(Transform& target, float endDegrees, float duration) {
  return TransformValue(
      "Tweens::LocalRotate", target, endDegrees, duration, [](Transform& t) { return t.localRotation(); },
      [](Transform& t, float v) { t.SetLocalRotation(v); });
}

TweenHandle Fade(ColorTarget& target, float endAlpha, float duration) {
  return ColorValue<float>(
      "Tweens::Fade", target, endAlpha, duration, [](ColorTarget& c) { return c.GetColor().a; },
      [](ColorTarget& c, float a) {
        // Only alpha is replaced in the current colour, so changes to the other channels during
        // the fade survive.
        engine::Color color = c.GetColor();
        color.a = a;
        c.SetColor(color);
      });
}
TweenHandle Color(ColorTarget& target, engine::Color end, float duration) {
  // Inside this namespace Color names the function, so the type has to be written engine::Color.
  return ColorValue<engine::Color>(
      "Tweens::Color", target, end, duration, [](ColorTarget& c) { return c.GetColor(); },
      [](ColorTarget& c, engine::Color v) { c.SetColor(v); });
}

TweenHandle PunchPosition(Transform& target, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch("Tweens::PunchPosition", target, punch, duration, vibrato, elasticity, GetLocalPosition,
               SetLocalPosition);
}
TweenHandle PunchScale(Transform& target, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch("Tweens::PunchScale", target, punch, duration, vibrato, elasticity, GetLocalScale, SetLocalScale);
}
TweenHandle PunchRotation(Transform& target, float punch, float duration, int vibrato, float elasticity) {
  return Punch("Tweens::PunchRotation", target, Vec3(punch, 0, 0), duration, vibrato, elasticity, GetLocalRotation,
               SetLocalRotation);
}
TweenHandle ShakePosition(Transform& target, float duration, Vec3 strength, int vibrato, float randomness,
                          bool fadeOut) {
  return Shake("Tweens::ShakePosition", target, duration, strength, vibrato, randomness, fadeOut, false,
               GetLocalPosition, SetLocalPosition);
}
TweenHandle ShakeScale(Transform& target, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  return Shake("Tweens::ShakeScale", target, duration, strength, vibrato, randomness, fadeOut, false, GetLocalScale,
               SetLocalScale);
}
TweenHandle ShakeRotation(Transform& target, float duration, float strength, int vibrato, float randomness,
                          bool fadeOut) {
  return Shake("Tweens::ShakeRotation", target, duration, Vec3(strength, 0, 0), vibrato, randomness, fadeOut, true,
               GetLocalRotation, SetLocalRotation);
}

// Bound to no object, so it runs until it ends or is killed unless SetTarget ties it to one. It
// belongs to the engine current at the call.
TweenHandle Float(float from, float to, float duration, std::function<void(float)> setter) {
  if (!setter) throw std::invalid_argument("Tweens::Float: the setter is empty");
  auto core = std::make_shared<ValueCore<float>>();
  core->duration = CheckedDuration(duration, "Tweens::Float");
  // Stands in for a property to read: it holds the last value written, which gives Capture and
  // From something to start with.
  auto current = std::make_shared<float>(from);
  core->get = [current] { return *current; };
  core->set = [current, setter = std::move(setter)](float v) {
    *current = v;
    setter(v);
  };
  core->given = to;
  return TweenFactory::Launch(Engine::Current(), std::move(core));
}

// The wait is the tween's duration, not its delay. Even 0 seconds runs the callback in a later
// system pass, not inside this call, and an empty callback is allowed.
TweenHandle Delay(float seconds, std::function<void()> callback) {
  auto core = std::make_shared<DelayCore>();
  core->duration = CheckedDuration(seconds, "Tweens::Delay");
  core->ease = Ease::Linear;
  core->callback = std::move(callback);
  return TweenFactory::Launch(Engine::Current(), std::move(core));
}

int Kill(GameObject& target, bool complete) {
  // Asks the target's own engine, which need not be the current one.
  auto* system = target.engine().GetSystem<TweenSystem>();
  if (!system) return 0;
  const uint64_t id = target.id();
  return system->KillWhere([id](const Core& core) { return core.FoundBy(id); }, complete);
}
int Kill(const std::string& id, bool complete) {
  auto* system = TweenSystem::OfCurrent();
  // Tweens without an id hold an empty one, so an empty search would match all of them.
  if (!system || id.empty()) return 0;
  return system->KillWhere([&id](const Core& core) { return core.id == id; }, complete);
}
int KillAll(bool complete) {
  auto* system = TweenSystem::OfCurrent();
  if (!system) return 0;
  return system->KillWhere([](const Core&) { return true; }, complete);
}
int PlayingCount() {
  auto* system = TweenSystem::OfCurrent();
  return system ? system->PlayingCount() : 0;
}
// Sets the system up ahead of the first tween; calling it again changes nothing.
void Install(Engine& engine) { TweenSystem::Of(engine); }

}  // namespace Tweens
}  // namespace engine

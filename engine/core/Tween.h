#pragma once
// Tweens: a value moved from a start to an end over time along an easing curve.
//
//   Tweens::LocalMove(icon.transform(), target, 0.4f).SetEase(Ease::OutBack).OnComplete([&] { Land(); });
//
// The engine's tween system drives every tween once per frame, after the components' Update and the
// routines. A tween reads its start value when it starts running (after its delay), writes its target
// only while the target lives, and is killed silently (no callback) once the target is destroyed.
// Completed and killed tweens leave the system; their handles stay harmless.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/ColorTarget.h"
#include "engine/core/Ease.h"
#include "engine/core/Math.h"

namespace engine {

class Engine;
class GameObject;
class Component;
class Transform;

enum class LoopType {
  Restart,      // every loop runs from the start to the end again
  Yoyo,         // odd loops run back from the end to the start, the curve played in reverse
  Incremental,  // every loop adds the change once more (a move of +1 ends at +2, +3, ...)
};

namespace tween_detail {
struct Core;
}

// A cheap copyable handle. Every operation is harmless once the tween is gone; the queries then
// report what the tween last was (IsComplete stays true after it completed).
class TweenHandle {
 public:
  TweenHandle() = default;

  // Unset uses the default curve (OutQuad). overshoot and period shape Back, Elastic and the
  // flash curves as described at Evaluate.
  TweenHandle& SetEase(Ease ease, float overshoot = kBackOvershoot, float period = 0);
  // Seconds, in the tween's kind of time, before it starts running. Ignored once it runs.
  TweenHandle& SetDelay(float seconds);
  // loops: how many times to run (-1 or any negative: endlessly; 0 counts as 1).
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: runs in unscaled time, so it goes on while the time scale is 0.
  TweenHandle& SetUpdate(bool unscaledTime);
  // The given end value is an offset from the start value (read when the tween starts).
  TweenHandle& SetRelative(bool relative = true);
  // Swaps the ends: the target jumps to the given value now and runs back to its current value.
  // Punches and shakes ignore it.
  TweenHandle& From();

  TweenHandle& OnComplete(std::function<void()> callback);      // once, after the last loop
  TweenHandle& OnUpdate(std::function<void()> callback);        // every frame the value changed
  TweenHandle& OnStepComplete(std::function<void()> callback);  // after every loop, the last one too
  TweenHandle& OnKill(std::function<void()> callback);          // when the tween leaves: completed or killed

  // The object that Tweens::Kill(object) finds this tween by (a transform or colour tween starts with
  // its target's object). The tween dies silently with that object, or with the component.
  TweenHandle& SetTarget(GameObject& object);
  TweenHandle& SetTarget(Component& component);
  TweenHandle& SetId(std::string id);

  // complete: first jump to the end value and call OnComplete (OnKill follows either way).
  void Kill(bool complete = false);
  // Jumps to the end value (an endless tween: the end of one forward run), calls OnComplete, leaves.
  void Complete();
  void Pause();
  void Play();
  // Back to the start value and the start of the delay, playing.
  void Restart();
  // Jumps to the time (seconds since the end of the delay, loops included) without loop callbacks;
  // a time at or past the end completes the tween.
  void Goto(float time);

  bool IsActive() const;    // in the system: not yet completed or killed
  bool IsPlaying() const;   // active and not paused
  bool IsComplete() const;  // ran (or was completed) to its end
  float Elapsed() const;    // seconds run since the end of the delay, loops included
  float Duration() const;   // seconds of one loop
  int CompletedLoops() const;

  explicit operator bool() const { return core_ != nullptr; }

 private:
  friend struct TweenFactory;
  explicit TweenHandle(std::shared_ptr<tween_detail::Core> core) : core_(std::move(core)) {}
  std::shared_ptr<tween_detail::Core> core_;
};

namespace Tweens {

// World position, and one axis of it (the other axes stay free for other tweens).
TweenHandle Move(Transform& target, Vec3 end, float duration);
TweenHandle MoveX(Transform& target, float end, float duration);
TweenHandle MoveY(Transform& target, float end, float duration);
// Position relative to the parent.
TweenHandle LocalMove(Transform& target, Vec3 end, float duration);
TweenHandle LocalMoveX(Transform& target, float end, float duration);
TweenHandle LocalMoveY(Transform& target, float end, float duration);
// Local scale.
TweenHandle Scale(Transform& target, Vec3 end, float duration);
TweenHandle Scale(Transform& target, float uniform, float duration);
// Rotation in degrees, world or local; no wrapping, so 0 -> 360 turns once around.
TweenHandle Rotate(Transform& target, float endDegrees, float duration);
TweenHandle LocalRotate(Transform& target, float endDegrees, float duration);

// Alpha only (the other channels stay free), and the whole colour.
TweenHandle Fade(ColorTarget& target, float endAlpha, float duration);
TweenHandle Color(ColorTarget& target, engine::Color end, float duration);

// Punches and shakes work on the local values, use linear time unless given another curve, and end
// exactly at the value they started from. vibrato: swings (punch) or direction changes (shake) per
// second, at least one punch swing and one shake. Punch: the first swing reaches the full punch,
// later ones shrink; elasticity 0..1 is how far the swings go past the start the other way.
// Shake: random offsets up to the strength on each axis; randomness 0..180 degrees is how far each new
// direction strays from the opposite of the last one; fadeOut shrinks the offsets towards the end.
// Rotation punches and shakes are in degrees.
TweenHandle PunchPosition(Transform& target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle PunchScale(Transform& target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle PunchRotation(Transform& target, float punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle ShakePosition(Transform& target, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                          bool fadeOut = true);
TweenHandle ShakeScale(Transform& target, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);
TweenHandle ShakeRotation(Transform& target, float duration, float strength, int vibrato = 10, float randomness = 90,
                          bool fadeOut = true);

// A value with no target: the setter receives every value from `from` to `to` (runs in the current
// engine). Use SetTarget to tie it to an object the setter touches.
TweenHandle Float(float from, float to, float duration, std::function<void(float)> setter);
// Calls the callback after the seconds have passed (before OnComplete). A null callback is a plain timer.
TweenHandle Delay(float seconds, std::function<void()> callback);

// Kill every tween found by object (its transform and colour tweens, and those given it by SetTarget)
// or by id, or every tween of the current engine; return how many were killed.
int Kill(GameObject& target, bool complete = false);
int Kill(const std::string& id, bool complete = false);
int KillAll(bool complete = false);
// Active tweens of the current engine that are not paused.
int PlayingCount();

// Adds the tween system to the engine now rather than on the first tween (useful when another
// engine system may start the first tween from inside the frame loop's system pass).
void Install(Engine& engine);

}  // namespace Tweens
}  // namespace engine

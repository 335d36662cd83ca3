#pragma once
// Animation clips: keyframed properties of an object tree and named events at given times.
//
// A clip is data; it knows how to apply itself to an object tree at a time (Sample) and which of its
// events a play head crosses between two times (CollectEvents). The players (Animation, Animator)
// keep the play head.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ease.h"
#include "engine/core/Object.h"

namespace engine {

// What happens when the play head passes the end of the clip.
enum class WrapMode {
  Once,          // stops at the end; the object keeps the last frame
  Loop,          // starts over from the beginning
  PingPong,      // runs back to the beginning, then forward again, ...
  ClampForever,  // holds the last frame and keeps "playing"
};

const char* Name(WrapMode mode);
std::optional<WrapMode> WrapModeFromName(std::string_view name);  // "once", "loop", "pingPong", "clampForever"

// A property a curve drives, on the object its path names.
enum class AnimatedProperty {
  PositionX, PositionY, PositionZ,  // local position
  ScaleX, ScaleY, ScaleZ,           // local scale
  Scale,                            // all three scale axes at once
  Rotation,                         // local rotation in degrees
  ColorR, ColorG, ColorB, ColorA,   // the colour of every ColorTarget on the object
  Alpha,                            // the same as ColorA
  GroupAlpha,                       // the alpha of the object's CanvasGroup (fades a whole subtree)
  Active,                           // the object's own active flag: on when the value is >= 0.5; never blends
};

// "position.x", "scale", "color.a", "alpha", "groupAlpha", "active", ...
const char* Name(AnimatedProperty property);
std::optional<AnimatedProperty> PropertyFromName(std::string_view name);

struct Keyframe {
  float time = 0;
  float value = 0;
  Ease ease = Ease::Linear;  // how the value travels to the next key
  bool step = false;         // hold this value until the next key, then jump
};

struct AnimationCurve {
  std::string path;  // "" the object itself, "Icon/Glow" a descendant
  AnimatedProperty property = AnimatedProperty::PositionX;
  std::vector<Keyframe> keys;  // by time; equal times make a jump

  // The value at time t: the first key's value before it, the last key's value at and after it.
  float Evaluate(float t) const;
};

// An argument of an event: none, an int, a float or a text (the message argument of the engine).
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  MessageArg argument;
};

class AnimationClip {
 public:
  std::string name;
  float length = 0;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEvent> events;  // kept ordered by time (see SortEvents)

  bool loops(WrapMode mode) const { return length > 0 && (mode == WrapMode::Loop || mode == WrapMode::PingPong); }

  // The time inside the clip for a play head that has run `time` seconds from the start.
  float LocalTime(double time, WrapMode mode) const;
  float LocalTime(double time) const { return LocalTime(time, wrapMode); }

  // Applies every curve at the clip time t (0..length) to the tree below root. Targets that are
  // missing (no such child, no colour on it) are skipped.
  void Sample(GameObject& root, float t) const;

  // The events a play head crosses when it moves from `from` to `to` (seconds since the start,
  // unwrapped), in the order it meets them. An event sitting exactly on `from` counts only with
  // includeFrom (a fresh start); one exactly on `to` always counts. Loops contribute their events
  // once per pass, so a single long step may report the same event several times.
  void CollectEvents(double from, double to, bool includeFrom, WrapMode mode,
                     std::vector<const AnimationEvent*>& out) const;

  void SortEvents();
  // The latest time any key or event uses.
  float LastTime() const;
};

}  // namespace engine

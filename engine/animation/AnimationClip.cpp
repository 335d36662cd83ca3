/*
 * Applies a clip's curves to an object tree and lists the events a moving play head crosses.
 * Sample walks the curves in order: Resolve turns the path into an object, Evaluate turns the time
 * into a value, and Apply writes it to the transform, the colour targets, the canvas group or the
 * active flag. LocalTime folds a running head time into the range Sample expects, while
 * CollectEvents works on the unfolded times. The key search and the event walk both need their
 * lists ordered by time.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/ColorTarget.h"
#include "engine/render/Canvas.h"

namespace engine {

namespace {

struct PropertyName {
  AnimatedProperty property;
  const char* name;
};
// One table serves both directions, so Name and PropertyFromName cannot disagree. A property
// without a row here prints as "?" and cannot be read from a file.
constexpr PropertyName kPropertyNames[] = {
    {AnimatedProperty::PositionX, "position.x"}, {AnimatedProperty::PositionY, "position.y"},
    {AnimatedProperty::PositionZ, "position.z"}, {AnimatedProperty::ScaleX, "scale.x"},
    {AnimatedProperty::ScaleY, "scale.y"},       {AnimatedProperty::ScaleZ, "scale.z"},
    {AnimatedProperty::Scale, "scale"},          {AnimatedProperty::Rotation, "rotation"},
    {AnimatedProperty::ColorR, "color.r"},       {AnimatedProperty::ColorG, "color.g"},
    {AnimatedProperty::ColorB, "color.b"},       {AnimatedProperty::ColorA, "color.a"},
    {AnimatedProperty::Alpha, "alpha"},          {AnimatedProperty::GroupAlpha, "groupAlpha"},
    {AnimatedProperty::Active, "active"},
};

struct WrapName {
  WrapMode mode;
  const char* name;
};
constexpr WrapName kWrapNames[] = {
    {WrapMode::Once, "once"},
    {WrapMode::Loop, "loop"},
    {WrapMode::PingPong, "pingPong"},
    {WrapMode::ClampForever, "clampForever"},
};

// Blends so that s == 1 gives exactly b (the last key must be hit exactly).
float Blend(float a, float b, float s) { return a * (1 - s) + b * s; }

// Null means that no descendant matches; Sample then skips the curves of that path.
GameObject* Resolve(GameObject& root, const std::string& path) {
  if (path.empty()) return &root;
  Transform* t = root.transform().Find(path);
  return t ? &t->gameObject() : nullptr;
}

// The colour is read first and written back whole, so the channels this curve does not drive keep
// their values.
void ApplyColor(GameObject& object, AnimatedProperty property, float value) {
  for (auto& component : object.components()) {
    auto* target = dynamic_cast<ColorTarget*>(component.get());
    if (!target) continue;
    Color c = target->GetColor();
    switch (property) {
      case AnimatedProperty::ColorR: c.r = value; break;
      case AnimatedProperty::ColorG: c.g = value; break;
      case AnimatedProperty::ColorB: c.b = value; break;
      // ColorA and Alpha both land here; Apply passes on colour properties only.
      default: c.a = value; break;
    }
    target->SetColor(c);
  }
}

void Apply(GameObject& object, AnimatedProperty property, float value) {
  Transform& t = object.transform();
  switch (property) {
    case AnimatedProperty::PositionX:
    case AnimatedProperty::PositionY:
    case AnimatedProperty::PositionZ: {
      // The setter takes a whole vector, so the other two axes are read and written back
      // unchanged. Separate curves for x and y can then drive the same object.
      Vec3 p = t.localPosition();
      (property == AnimatedProperty::PositionX ? p.x : property == AnimatedProperty::PositionY ? p.y : p.z) = value;
      t.SetLocalPosition(p);
      break;
    }
    case AnimatedProperty::ScaleX:
    case AnimatedProperty::ScaleY:
    case AnimatedProperty::ScaleZ: {
      Vec3 s = t.localScale();
      (property == AnimatedProperty::ScaleX ? s.x : property == AnimatedProperty::ScaleY ? s.y : s.z) = value;
      t.SetLocalScale(s);
      break;
    }
    case AnimatedProperty::Scale: t.SetLocalScale({value, value, value}); break;
    case AnimatedProperty::Rotation: t.SetLocalRotation(value); break;
    case AnimatedProperty::ColorR:
    case AnimatedProperty::ColorG:
    case AnimatedProperty::ColorB:
    case AnimatedProperty::ColorA:
    case AnimatedProperty::Alpha: ApplyColor(object, property, value); break;
    case AnimatedProperty::GroupAlpha:
      if (auto* group = object.GetComponent<CanvasGroup>()) group->alpha = value;
      break;
    case AnimatedProperty::Active: {
      bool on = value >= 0.5f;
      // Sampling the same state again makes no SetActive call; only a change of the flag does.
      if (object.activeSelf() != on) object.SetActive(on);
      break;
    }
  }
}

}  // namespace

const char* Name(WrapMode mode) {
  for (auto& w : kWrapNames)
    if (w.mode == mode) return w.name;
  return "?";
}

std::optional<WrapMode> WrapModeFromName(std::string_view name) {
  for (auto& w : kWrapNames)
    if (name == w.name) return w.mode;
  return std::nullopt;
}

const char* Name(AnimatedProperty property) {
  for (auto& p : kPropertyNames)
    if (p.property == property) return p.name;
  return "?";
}

std::optional<AnimatedProperty> PropertyFromName(std::string_view name) {
  for (auto& p : kPropertyNames)
    if (name == p.name) return p.property;
  return std::nullopt;
}

// No keys give 0. With keys at 0 and 2 and values 0 and 10, t = 0.5 gives u = 0.25, which the ease
// shapes before Blend mixes the two values.
float AnimationCurve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  if (t < keys.front().time) return keys.front().value;
  // With both ends handled, the search below can return neither begin nor end, so it - 1 is valid.
  // It also leaves b.time > t >= a.time, so the division is never by zero.
  if (t >= keys.back().time) return keys.back().value;
  // The segment [a, b) holding t; equal key times collapse to the later key.
  auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  const Keyframe& b = *it;
  const Keyframe& a = *(it - 1);
  if (a.step || property == AnimatedProperty::Active) return a.value;
  const float u = (t - a.time) / (b.time - a.time);
  // The engine:: is needed: inside this class a plain Evaluate names the curve's own method.
  return Blend(a.value, b.value, engine::Evaluate(a.ease, u));
}

// For a length of 2 and a time of 3.5, Loop gives 1.5, PingPong gives 0.5 on its way back, and the
// other modes hold 2.
float AnimationClip::LocalTime(double time, WrapMode mode) const {
  if (length <= 0) return 0;
  const double len = length;
  switch (mode) {
    case WrapMode::Loop: {
      double r = std::fmod(time, len);
      // fmod keeps the sign of time, so a head before the start leaves a negative rest: -0.5 in a
      // clip of 2 becomes 1.5.
      if (r < 0) r += len;
      return static_cast<float>(r);
    }
    case WrapMode::PingPong: {
      double r = std::fmod(time, 2 * len);
      if (r < 0) r += 2 * len;
      return static_cast<float>(r <= len ? r : 2 * len - r);
    }
    case WrapMode::Once:
    case WrapMode::ClampForever: break;
  }
  return static_cast<float>(std::clamp(time, 0.0, len));
}

// Curves apply in list order, so where two of them write the same thing, such as scale.x and
// scale, the later one wins.
void AnimationClip::Sample(GameObject& root, float t) const {
  const std::string* lastPath = nullptr;
  GameObject* target = nullptr;
  for (const AnimationCurve& curve : curves) {
    // Neighbouring curves with the same path share one lookup, a failed one included.
    if (!lastPath || *lastPath != curve.path) {
      target = Resolve(root, curve.path);
      lastPath = &curve.path;
    }
    if (target) Apply(*target, curve.property, curve.Evaluate(t));
  }
}

// The pointers put into out refer to this clip's events and go stale when that list changes.
// Results are appended; out is not cleared.
void AnimationClip::CollectEvents(double from, double to, bool includeFrom, WrapMode mode,
                                  std::vector<const AnimationEvent*>& out) const {
  if (events.empty() || (from == to && !includeFrom)) return;
  const bool forward = to >= from;
  const double lo = forward ? from : to;
  const double hi = forward ? to : from;
  // Inside the swept span: the end the head leaves counts only on a fresh start.
  auto inside = [&](double at) {
    if (at < lo || at > hi) return false;
    const double leaving = forward ? lo : hi;
    return at != leaving || includeFrom;
  };

  std::vector<std::pair<double, const AnimationEvent*>> hits;  // by head time, ascending
  // loops is also false for a length of 0, which keeps the divisions by len below from dividing by
  // zero.
  if (!loops(mode)) {
    for (const AnimationEvent& e : events)
      if (inside(e.time)) hits.emplace_back(e.time, &e);
  } else {
    // Pass k covers head times [kL, (k+1)L]. A ping-pong pass runs backwards on odd k; the turning
    // points belong to the pass that reaches them, so they are not counted twice.
    const double len = length;
    const bool pingPong = mode == WrapMode::PingPong;
    // In a ping-pong clip of length 2 with an event at 0.5, a move from 1 to 4 visits passes 0 to
    // 2. The event would sit at 0.5, 3.5 and 4.5, so only the backward pass reports it.
    const long long firstPass = static_cast<long long>(std::floor(lo / len));
    const long long lastPass = static_cast<long long>(std::floor(hi / len));
    for (long long k = firstPass; k <= lastPass; ++k) {
      const double base = static_cast<double>(k) * len;
      const bool backwards = pingPong && (k % 2 != 0);
      if (!backwards) {
        for (const AnimationEvent& e : events) {
          if (pingPong && k > 0 && e.time == 0) continue;  // reached by the backward pass before
          if (double at = base + e.time; inside(at)) hits.emplace_back(at, &e);
        }
      } else {
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
          if (it->time >= length) continue;  // the turning point fired with the forward pass
          if (double at = base + (len - it->time); inside(at)) hits.emplace_back(at, &*it);
        }
      }
    }
  }
  // The hits were gathered by ascending head time; a head moving backwards meets them in the
  // opposite order.
  if (forward)
    for (auto& h : hits) out.push_back(h.second);
  else
    for (auto it = hits.rbegin(); it != hits.rend(); ++it) out.push_back(it->second);
}

// The stable sort keeps events with equal times in the order they were listed.
void AnimationClip::SortEvents() {
  std::stable_sort(events.begin(), events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

// Reads only the last key of each curve, which relies on ordered keys; the events are all scanned,
// so they need no sorting first.
float AnimationClip::LastTime() const {
  float last = 0;
  for (auto& c : curves)
    if (!c.keys.empty()) last = std::max(last, c.keys.back().time);
  for (auto& e : events) last = std::max(last, e.time);
  return last;
}

}  // namespace engine

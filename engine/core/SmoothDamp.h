#pragma once
// One step of a critically damped spring from `current` towards `goal`, for floats and vectors
// alike (scroll views settle into place with it, cameras follow with it). `velocity` is kept by the
// caller between steps. It never overshoots the goal, and a step of no time changes nothing.
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

namespace smooth_damp {
inline float Along(float a, float b) { return a * b; }
inline float Along(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Along(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
}  // namespace smooth_damp

template <class V>
V SmoothDamp(V current, V goal, V& velocity, float smoothTime, float deltaTime) {
  if (deltaTime <= 0) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * deltaTime;
  // A close fit of exp(-x) that stays stable for large steps.
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const V change = current - goal;
  const V temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  V out = goal + (change + temp) * decay;
  if (smooth_damp::Along(goal - current, out - goal) > 0) {  // went past the goal: stop there
    out = goal;
    velocity = V{};
  }
  return out;
}

}  // namespace engine

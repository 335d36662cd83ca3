#pragma once
// The predicted flight of a throw, and the dots that draw it.
//
// PredictPath walks from the launcher in steps of about `pointDistance`: gravity bends the velocity,
// a ray along each step finds the first surface, and there the path stops a little short (the
// `hitDistance` share of the way) and goes on reflected about the surface's normal. The ray cast is
// handed in, so the walk itself needs no world.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace chipmerge {

struct PathHit {
  bool hit = false;
  float distance = 0;
  engine::Vec2 normal;
  float bounciness = 0;  // of the surface hit
};
using PathRaycast = std::function<PathHit(engine::Vec2 origin, engine::Vec2 direction, float distance)>;

struct PathSettings {
  int pointCount = 15;
  float pointDistance = 1.0f;
  float hitDistance = 0.92f;
  // Below 0 (the preview) a bounce keeps the whole speed; else the speed across the surface is
  // kept by the larger of this and the surface's bounciness, as the physics mixes them.
  float ballBounciness = -1;
};

// Points 1 to pointCount - 1 of the path that starts at `origin` with `velocity`.
std::vector<engine::Vec2> PredictPath(engine::Vec2 origin, engine::Vec2 velocity, engine::Vec2 gravity,
                                      const PathSettings& settings, const PathRaycast& raycast);

// The direction a transform's local up points to at `degrees` of rotation, and back.
engine::Vec2 UpOf(float degrees);
float RotationFacing(engine::Vec2 direction);

// Draws a path as a row of dots, fading towards its end; the dots are children made as needed.
class PathLine : public engine::Component {
 public:
  const engine::Sprite* dot = nullptr;
  float dotSize = 0.16f;  // world units, the first dot; the last is half as big
  int sortingOrder = 40;
  engine::Color color = engine::Color::White();

  void SetPositions(const std::vector<engine::Vec2>& points);
  void Clear() { SetPositions({}); }
  int positionCount() const { return count_; }

 private:
  std::vector<engine::SpriteRenderer*> dots_;
  int count_ = 0;
};

}  // namespace chipmerge

/*
 * Predicts a ball's flight as a row of points and draws it as a trail of dots. The prediction is a
 * pure function of its arguments: it steps a velocity under gravity and asks the given ray cast
 * for surfaces to bounce off. PathLine then places pooled dot objects on the points, and two small
 * helpers convert between rotations and directions.
 */
#include "minigame/MiniGamePigPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace chipmerge {

using engine::Vec2;

namespace {

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

std::vector<Vec2> PredictPath(Vec2 origin, Vec2 velocity, Vec2 gravity, const PathSettings& settings,
                              const PathRaycast& raycast) {
  std::vector<Vec2> points;
  Vec2 previous = origin;
  Vec2 v = velocity;
  // Starts at 1 and leaves the origin out, so a pointCount of 15 gives 14 points.
  for (int i = 1; i < settings.pointCount; ++i) {
    const float speed = v.Length();
    // The time to cover one point distance at the current speed: 1 unit at speed 10 takes 0.1 s. A
    // ball at rest gets 0, which avoids a division by zero and keeps the points where they are.
    const float t = speed > 0 ? settings.pointDistance / speed : 0.f;
    v += gravity * t;
    const float length = v.Length();
    const Vec2 direction = length > 0 ? v / length : Vec2{};
    const PathHit hit = raycast ? raycast(previous, direction, settings.pointDistance) : PathHit{};
    Vec2 point;
    if (hit.hit && length > 0) {
      // Stops short of the surface: a hit at 0.5 with a factor of 0.92 puts the point at 0.46, so
      // the next ray starts in front of the surface.
      point = previous + direction * (hit.distance * settings.hitDistance);
      // Gives back the gravity added for the part of the step that lies beyond the hit.
      v -= gravity * ((settings.pointDistance - hit.distance) / length);
      const float across = Dot(v, hit.normal);
      const float kept = settings.ballBounciness < 0 ? 1.f : std::max(settings.ballBounciness, hit.bounciness);
      // Turns the velocity's share along the normal around and scales it by `kept`. With v (3,
      // -4), normal (0, 1) and kept 0.5, across is -4 and v becomes (3, 2). A negative
      // ballBounciness gives a full mirror, (3, 4).
      v -= hit.normal * ((1 + kept) * across);
    } else {
      point = previous + v * t;
    }
    points.push_back(point);
    previous = point;
  }
  return points;
}

// Rotation 0 points up, (0, 1), and 90 degrees points left, (-1, 0), since angles run
// counter-clockwise.
Vec2 UpOf(float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180.f;
  return {-std::sin(r), std::cos(r)};
}

// The inverse of UpOf; the 90 degrees are taken off because atan2 measures from the x axis.
// Results lie between -270 and 90, so straight down gives -180.
float RotationFacing(Vec2 direction) {
  return std::atan2(direction.y, direction.x) * 180.f / std::numbers::pi_v<float> - 90.f;
}

void PathLine::SetPositions(const std::vector<Vec2>& points) {
  count_ = static_cast<int>(points.size());
  // Dots are created only when a path needs more than ever before; surplus ones are hidden below
  // and reused later.
  while (dots_.size() < points.size()) {
    engine::GameObject& object =
        gameObject().engine().CreateObject("Dot_" + std::to_string(dots_.size()), &transform());
    object.SetLayer(gameObject().layer());
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = dot;
    renderer.sortingOrder = sortingOrder;
    dots_.push_back(&renderer);
  }
  for (size_t i = 0; i < dots_.size(); ++i) {
    engine::SpriteRenderer& renderer = *dots_[i];
    const bool shown = i < points.size();
    renderer.gameObject().SetActive(shown);
    if (!shown) continue;
    // Runs from 0 at the first dot to 1 at the last, which ends at half the size and 40% of the
    // opacity. A single point counts as 0, avoiding a division by zero.
    const float along = points.size() > 1 ? static_cast<float>(i) / static_cast<float>(points.size() - 1) : 0.f;
    renderer.transform().SetPosition({points[i].x, points[i].y, 0});
    const float size = dotSize * (1.f - 0.5f * along);
    // Dividing by the sprite's own width makes `size` a width in units: 0.2 with a sprite 0.5 wide
    // gives a scale of 0.4.
    const float native = renderer.sprite && renderer.sprite->worldSize().x > 0 ? renderer.sprite->worldSize().x : 1.f;
    renderer.transform().SetLocalScale({size / native, size / native, 1});
    engine::Color c = color;
    c.a *= 1.f - 0.6f * along;
    renderer.color = c;
  }
}

}  // namespace chipmerge

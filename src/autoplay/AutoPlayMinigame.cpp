#include "autoplay/AutoPlayMinigame.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"
#include "minigame/MiniGamPigBall.h"
#include "minigame/MiniGamePigLevel.h"
#include "minigame/MiniGamePigPath.h"

namespace chipmerge {

namespace {

using engine::Vec2;

// Distance from a point to a rectangle (0 inside).
float DistanceTo(const engine::Rect& r, Vec2 p) {
  const float dx = std::max({r.x - p.x, 0.f, p.x - (r.x + r.w)});
  const float dy = std::max({r.y - p.y, 0.f, p.y - (r.y + r.h)});
  return std::sqrt(dx * dx + dy * dy);
}

constexpr float kDestroyerMargin = 0.35f;  // a path this near spikes counts as lost there
// Each bounce on the way costs this much nearness: the path reflects without losing speed, the
// ball does not, so a path with fewer bounces is the surer one.
constexpr float kBouncePenalty = 0.6f;
constexpr int kLookSteps = 240;
constexpr float kLookStep = 0.1f;
constexpr float kBallBounciness = 0.55f;

}  // namespace

std::vector<float> MinigameAimFan() {
  std::vector<float> fan;
  for (int degrees = -75; degrees <= 75; degrees += 3) fan.push_back(static_cast<float>(degrees));
  return fan;
}

Vec2 AimDirection(float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180.f;
  return {std::sin(r), std::cos(r)};
}

MinigameAim ChooseMinigameAim(MiniGamePigLevel& level) {
  std::vector<engine::Rect> goals, destroyers;
  for (engine::Collider2D* collider : level.gameObject().engine().FindObjectsOfType<engine::Collider2D>()) {
    if (!collider->IsInSimulation()) continue;
    const std::string& tag = collider->gameObject().tag();
    if (tag == MiniGamPigBall::kGoalTag) goals.push_back(collider->bounds());
    if (tag == MiniGamPigBall::kDestroyTag) destroyers.push_back(collider->bounds());
  }
  MinigameAim best{0, std::numeric_limits<float>::infinity()};
  if (!level.ballRoot || goals.empty()) return best;
  const Vec2 origin = level.ballRoot->position().xy();
  const PathRaycast cast = level.PathCast();
  const engine::PhysicsWorld2D::SyncedQueries synced(engine::Physics2D::world());  // the fan's walks move nothing
  // The preview's walk in finer steps and further, losing speed at each bounce as the ball does.
  const PathSettings settings{kLookSteps, kLookStep, level.hitDistance, kBallBounciness};
  for (const float degrees : MinigameAimFan()) {
    const auto points =
        PredictPath(origin, level.LaunchVelocity(AimDirection(degrees)), engine::Physics2D::gravity(), settings, cast);
    float nearest = std::numeric_limits<float>::infinity();
    int bounces = 0;
    Vec2 previous = origin, heading{};
    for (const Vec2 p : points) {
      const Vec2 step = p - previous;
      const float length = step.Length();
      if (length > 1e-4f) {
        const Vec2 unit = step / length;
        if (heading.Length() > 0 && unit.x * heading.x + unit.y * heading.y < 0.5f) ++bounces;
        heading = unit;
      }
      previous = p;
      const bool lost = std::any_of(destroyers.begin(), destroyers.end(),
                                    [p](const engine::Rect& r) { return DistanceTo(r, p) < kDestroyerMargin; });
      for (const engine::Rect& goal : goals) nearest = std::min(nearest, DistanceTo(goal, p) + kBouncePenalty * bounces);
      if (lost) break;
    }
    if (nearest < best.distance) best = {degrees, nearest};
  }
  return best;
}

}  // namespace chipmerge

#pragma once
// Internal: collider geometry as the physics world builds it. Colliders describe their shapes in the
// frame of the body they are attached to; the world turns each piece into one Box2D fixture.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::physics_detail {

// Maps a collider's local point (offset already added) into its body's frame: the collider's lossy
// scale, then its rotation and position relative to the body.
struct ShapeFrame {
  Vec2 scale{1, 1};
  float cos = 1, sin = 0;
  Vec2 translation{};
  Vec2 Map(Vec2 p) const {
    const Vec2 s{p.x * scale.x, p.y * scale.y};
    return {s.x * cos - s.y * sin + translation.x, s.x * sin + s.y * cos + translation.y};
  }
  // Circles stay round: the larger scale of the two axes wins.
  float RadiusScale() const { return std::max(std::fabs(scale.x), std::fabs(scale.y)); }
};

// A collider's own description of its shapes (its fields), before any transform.
struct ShapeInput {
  Vec2 offset{};
  Vec2 size{};
  float radius = 0;
  std::vector<Vec2> points;
  bool operator==(const ShapeInput&) const = default;
};

struct Shape {
  enum class Kind { Circle, Polygon, Edge };
  Kind kind = Kind::Polygon;
  std::vector<Vec2> points;  // circle: its centre; polygon: convex, counter-clockwise, 3..8; edge: 2
  float radius = 0;
};

// Appends convex pieces (at most 8 vertices each) that cover the simple polygon `points`.
// Returns what is wrong with the polygon, or an empty text.
std::string AddPolygon(std::vector<Vec2> points, std::vector<Shape>& out);
// Appends one two-sided edge per segment of the open line `points`.
std::string AddEdges(std::vector<Vec2> points, std::vector<Shape>& out);
std::string AddCircle(Vec2 centre, float radius, std::vector<Shape>& out);
// The same shapes, point for point within `tolerance` (world units).
bool SameShapes(const std::vector<Shape>& a, const std::vector<Shape>& b, float tolerance);

}  // namespace engine::physics_detail

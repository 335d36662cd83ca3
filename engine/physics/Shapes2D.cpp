/*
 * Turns polygon outlines, open chains and circles into lists of shapes that Box2D can build. Each
 * Add function checks its input, drops points that lie too close together where there is an
 * outline, and appends the result to the caller's list without clearing it. Polygons are also made
 * counter-clockwise and split into convex pieces. The returned text is empty on success and
 * otherwise a phrase describing the problem, for the caller to put after a subject.
 */
#include "engine/physics/Shapes2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {

namespace {

// Box2D welds points closer than half a linear slop and cannot build a polygon without area.
constexpr float kWeld = b2_linearSlop;
constexpr float kMinArea = 1e-5f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// Positive when the path o, a, b turns left: (0,0), (1,0), (1,1) gives 1. It is twice the signed
// area of the triangle.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return Cross(a - o, b - o); }

float SignedArea(const std::vector<Vec2>& p) {
  // The shoelace sum, positive for counter-clockwise points. Doubles keep precision when a small
  // outline lies far from the origin and large products nearly cancel.
  double sum = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.size()];
    sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return static_cast<float>(sum / 2);
}

bool Finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

void DropNearDuplicates(std::vector<Vec2>& p, bool closed) {
  std::vector<Vec2> kept;
  // Each point is compared with the last one kept, not the last one seen, so a run of tiny steps
  // still yields a point once it has travelled far enough.
  for (Vec2 v : p)
    if (kept.empty() || Vec2::Distance(kept.back(), v) > kWeld) kept.push_back(v);
  // In a closed outline the last point also neighbours the first, so trailing points that are too
  // close to it go as well.
  if (closed)
    while (kept.size() > 1 && Vec2::Distance(kept.front(), kept.back()) <= kWeld) kept.pop_back();
  p = std::move(kept);
}

bool IsConvex(const std::vector<Vec2>& p) {  // p is counter-clockwise
  const size_t n = p.size();
  // Straight corners pass; the small negative tolerance absorbs rounding.
  for (size_t i = 0; i < n; ++i)
    if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < -1e-6f) return false;
  return true;
}

// A piece Box2D accepts: 3..8 points, no two welded together, some area.
bool Buildable(const std::vector<Vec2>& p) {
  if (p.size() < 3 || p.size() > b2_maxPolygonVertices) return false;
  // All pairs are compared, not just neighbours, because points that are not adjacent can also be
  // welded.
  for (size_t i = 0; i < p.size(); ++i)
    for (size_t j = i + 1; j < p.size(); ++j)
      if (Vec2::Distance(p[i], p[j]) <= kWeld) return false;
  return std::fabs(SignedArea(p)) > kMinArea;
}

bool StrictlyInside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Points exactly on an edge do not count as inside, so a vertex touching the candidate triangle
  // does not block it.
  return Cross(a, b, p) > 0 && Cross(b, c, p) > 0 && Cross(c, a, p) > 0;
}

// Ear clipping of a counter-clockwise simple polygon into triangles.
bool Triangulate(std::vector<Vec2> p, std::vector<std::vector<Vec2>>& triangles) {
  // Each pass removes exactly one vertex, so the loop ends and n points give at most n - 2
  // triangles.
  while (p.size() > 3) {
    const size_t n = p.size();
    bool clipped = false;
    for (size_t i = 0; i < n && !clipped; ++i) {
      // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero when i is
      // 0.
      const Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
      const float turn = Cross(a, b, c);
      if (std::fabs(turn) <= 1e-7f) {  // a straight-through vertex adds nothing
        p.erase(p.begin() + static_cast<long>(i));
        clipped = true;
        // The erase shifts the indices and makes n stale, so the search starts over with a fresh
        // pass.
        break;
      }
      if (turn < 0) continue;  // reflex
      bool empty = true;
      for (size_t j = 0; j < n && empty; ++j)
        if (j != i && j != (i + n - 1) % n && j != (i + 1) % n && StrictlyInside(p[j], a, b, c)) empty = false;
      if (!empty) continue;
      triangles.push_back({a, b, c});
      p.erase(p.begin() + static_cast<long>(i));
      clipped = true;
    }
    // A simple polygon always has an ear to cut, so finding none means the outline is not simple.
    if (!clipped) return false;
  }
  if (p.size() == 3 && Cross(p[0], p[1], p[2]) > 0) triangles.push_back(p);
  return true;
}

}  // namespace

std::string AddPolygon(std::vector<Vec2> points, std::vector<Shape>& out) {
  // Checked before anything else: distances involving NaN compare false, so the duplicate filter
  // could drop such a point silently.
  for (Vec2 v : points)
    if (!Finite(v)) return "has a point that is not a finite number";
  DropNearDuplicates(points, true);
  if (points.size() < 3) return "needs at least 3 distinct points";
  const float area = SignedArea(points);
  if (std::fabs(area) <= kMinArea) return "has no area";
  // The convexity test and the ear clipping both read a left turn as convex, which holds only for
  // counter-clockwise order.
  if (area < 0) std::reverse(points.begin(), points.end());

  std::vector<std::vector<Vec2>> pieces;
  if (IsConvex(points)) {
    if (points.size() <= b2_maxPolygonVertices) {
      pieces.push_back(points);
    } else {  // a fan of pieces sharing the first point
      for (size_t k = 1; k + 1 < points.size();) {
        // Each piece holds point 0 plus up to 7 consecutive points, given Box2D's limit of 8. Ten
        // points give 0,1..7 and then 0,7,8,9; starting the next piece at the previous end makes
        // them share the edge 0-7.
        const size_t end = std::min(k + b2_maxPolygonVertices - 2, points.size() - 1);
        std::vector<Vec2> piece{points[0]};
        piece.insert(piece.end(), points.begin() + static_cast<long>(k), points.begin() + static_cast<long>(end) + 1);
        pieces.push_back(std::move(piece));
        k = end;
      }
    }
  } else if (!Triangulate(points, pieces)) {
    return "crosses itself";
  }
  size_t built = 0;
  for (auto& piece : pieces)
    if (Buildable(piece)) {
      out.push_back({Shape::Kind::Polygon, std::move(piece), 0});
      ++built;
    }
  // Pieces that could be built stay in the output even when this message is returned.
  return built == pieces.size() ? "" : "has slivers too thin to simulate";
}

std::string AddEdges(std::vector<Vec2> points, std::vector<Shape>& out) {
  for (Vec2 v : points)
    if (!Finite(v)) return "has a point that is not a finite number";
  DropNearDuplicates(points, false);
  if (points.size() < 2) return "needs at least 2 distinct points";
  // The chain stays open: n points give n - 1 edges and the last is not joined to the first.
  for (size_t i = 0; i + 1 < points.size(); ++i) out.push_back({Shape::Kind::Edge, {points[i], points[i + 1]}, 0});
  return "";
}

std::string AddCircle(Vec2 centre, float radius, std::vector<Shape>& out) {
  if (!Finite(centre) || !std::isfinite(radius)) return "has a centre or radius that is not a finite number";
  // Also refuses zero and negative radii.
  if (radius <= kWeld) return "needs a radius above " + std::to_string(kWeld);
  out.push_back({Shape::Kind::Circle, {centre}, radius});
  return "";
}

bool SameShapes(const std::vector<Shape>& a, const std::vector<Shape>& b, float tolerance) {
  // Shapes and points are compared in order, so the same outline listed from another starting
  // point counts as different. Sizes are checked before indexing, and the tolerance applies to
  // each coordinate separately.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].kind != b[i].kind || a[i].points.size() != b[i].points.size()) return false;
    if (std::fabs(a[i].radius - b[i].radius) > tolerance) return false;
    for (size_t j = 0; j < a[i].points.size(); ++j)
      if (std::fabs(a[i].points[j].x - b[i].points[j].x) > tolerance ||
          std::fabs(a[i].points[j].y - b[i].points[j].y) > tolerance)
        return false;
  }
  return true;
}

}  // namespace engine::physics_detail

/*
 * Connects colliders to the physics world and turns their settings into shapes. Enabling only
 * registers a collider; its fixtures appear when the world next syncs and calls BuildShapes with
 * the frame of the body they go on. Disabling, OnDestroy and the destructor all unregister through
 * world_, which RemoveCollider clears, so whichever comes first does the work and the others do
 * nothing. Questions about overlap and bounds sync first, to see the current transforms.
 */
#include "engine/physics/Collider2D.h"

#include <atomic>

#include "engine/physics/World2D.h"

namespace engine {

using physics_detail::FromB2;
using physics_detail::Shape;
using physics_detail::ShapeFrame;

namespace {
// Incremented before use, so serials start at 1 and 0 stays free: World::Settle takes 0 as every
// pair.
std::atomic<uint64_t> g_lastCollider{0};

std::string Named(const char* kind, const std::string& problem) {
  return problem.empty() ? problem : std::string(kind) + " " + problem;
}
}  // namespace

Collider2D::Collider2D() : serial_(++g_lastCollider) {}

Collider2D::~Collider2D() {
  if (world_) world_->RemoveCollider(*this);
}

void Collider2D::OnEnable() { PhysicsWorld2D::Of(gameObject().engine()).impl().AddCollider(*this); }
void Collider2D::OnDisable() {
  if (world_) world_->RemoveCollider(*this);
}
void Collider2D::OnDestroy() {
  if (world_) world_->RemoveCollider(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody2D>(); }

bool Collider2D::IsInSimulation() const {
  if (!world_) return false;
  world_->Sync();
  return !fixtures_.empty() && fixtures_.front()->GetBody()->IsEnabled();
}

bool Collider2D::OverlapPoint(Vec2 point) const {
  if (!IsInSimulation()) return false;
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint(physics_detail::ToB2(point))) return true;
  return false;
}

Rect Collider2D::bounds() const {
  if (!IsInSimulation()) return {};
  // Starts from a real box, so that the origin is not drawn into the result.
  b2AABB box = fixtures_.front()->GetAABB(0);
  for (b2Fixture* f : fixtures_)
    for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) box.Combine(f->GetAABB(child));
  return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x, box.upperBound.y - box.lowerBound.y};
}

std::string BoxCollider2D::BuildShapes(const ShapeFrame& frame, std::vector<Shape>& out) const {
  // The absolute value keeps the corner order the same for a negative size; size (2, -4) gives h
  // (1, 2).
  const Vec2 h{std::fabs(size.x) / 2, std::fabs(size.y) / 2};
  std::vector<Vec2> corners{frame.Map(offset + Vec2{-h.x, -h.y}), frame.Map(offset + Vec2{h.x, -h.y}),
                            frame.Map(offset + Vec2{h.x, h.y}), frame.Map(offset + Vec2{-h.x, h.y})};
  return Named("BoxCollider2D", physics_detail::AddPolygon(std::move(corners), out));
}

std::string CircleCollider2D::BuildShapes(const ShapeFrame& frame, std::vector<Shape>& out) const {
  return Named("CircleCollider2D", physics_detail::AddCircle(frame.Map(offset), radius * frame.RadiusScale(), out));
}

std::string PolygonCollider2D::BuildShapes(const ShapeFrame& frame, std::vector<Shape>& out) const {
  std::vector<Vec2> mapped;
  // The offset is added before mapping, so it is scaled and turned with the points.
  for (Vec2 p : points) mapped.push_back(frame.Map(p + offset));
  return Named("PolygonCollider2D", physics_detail::AddPolygon(std::move(mapped), out));
}

std::string EdgeCollider2D::BuildShapes(const ShapeFrame& frame, std::vector<Shape>& out) const {
  std::vector<Vec2> mapped;
  for (Vec2 p : points) mapped.push_back(frame.Map(p + offset));
  return Named("EdgeCollider2D", physics_detail::AddEdges(std::move(mapped), out));
}

}  // namespace engine

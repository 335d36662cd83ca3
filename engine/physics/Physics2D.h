/*
 * Forwards static calls to the physics world of the current engine, looked up anew on each call,
 * so nothing is stored here and the first call on an engine without a physics world adds one
 * through PhysicsWorld2D::Of.
 */
#pragma once
// 2D physics for game code: the components, and the queries of the current engine's world.
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

class Physics2D {
 public:
  // The running engine's world (Engine::Current()).
  static PhysicsWorld2D& world();

  static Vec2 gravity() { return world().gravity(); }
  static void SetGravity(Vec2 gravity) { world().SetGravity(gravity); }

  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true) {
    world().IgnoreLayerCollision(layerA, layerB, ignore);
  }
  static bool GetIgnoreLayerCollision(int layerA, int layerB) { return world().GetIgnoreLayerCollision(layerA, layerB); }

  // The front of what OverlapPointAll finds: the lowest z, and of equals the collider made last;
  // null when nothing is there.
  static Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers) {
    return world().OverlapPoint(point, layerMask);
  }
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers) {
    return world().OverlapPointAll(point, layerMask);
  }
  // A radius of zero or less asks about the centre point alone.
  static Collider2D* OverlapCircle(Vec2 centre, float radius, uint32_t layerMask = kAllLayers) {
    return world().OverlapCircle(centre, radius, layerMask);
  }
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius, uint32_t layerMask = kAllLayers) {
    return world().OverlapCircleAll(centre, radius, layerMask);
  }
  // The direction need not have length 1; distance is in world units. A miss gives a hit without a
  // collider.
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction,
                              float distance = std::numeric_limits<float>::infinity(),
                              uint32_t layerMask = kAllLayers) {
    return world().Raycast(origin, direction, distance, layerMask);
  }
  // One hit per collider, nearest first.
  static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction,
                                              float distance = std::numeric_limits<float>::infinity(),
                                              uint32_t layerMask = kAllLayers) {
    return world().RaycastAll(origin, direction, distance, layerMask);
  }
};

}  // namespace engine

#pragma once
// 2D colliders. A collider belongs to the nearest Rigidbody2D on its object or a parent; without one it
// is a static collider of its own. Shapes follow the object's transform: its position and rotation, and
// its lossy scale (a circle scales by the larger axis). Disabling a collider or deactivating its object
// takes it out of the simulation and out of every query.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Shapes2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class Collider2D;
class Rigidbody2D;
class PhysicsWorld2D;
namespace physics_detail {
class World;
}

struct ContactPoint2D {
  Vec2 point;
  Vec2 normal;           // from the other collider towards this one
  float separation = 0;  // negative while the shapes overlap
};

// What a handler learns about a collision. The pointers stay valid until the end of the frame.
struct Collision2D {
  Collider2D* collider = nullptr;     // the other object's collider
  Collider2D* ownCollider = nullptr;  // this object's collider that was touched
  GameObject* gameObject = nullptr;   // the other object (the collider's)
  Rigidbody2D* rigidbody = nullptr;   // the other collider's body; null for a static collider
  Vec2 relativeVelocity;              // the other's velocity minus this one's, at the first contact point
  Vec2 point;                         // the first contact point (zero when the contact ends)
  Vec2 normal;                        // its normal, from the other object towards this one
  std::vector<ContactPoint2D> contacts;  // every point of the contact; empty when it ends
};

// Implemented by components that want contact events (besides deriving from Component). Events are
// collected during the physics step and delivered after it to both objects of the contact: to the
// components that are active and enabled on the collider's object and, when its body sits on another
// object, on the body's object too. An object destroyed by an earlier handler gets nothing more.
// One enter per touch of two colliders, however many fixtures or contact points they share; the
// exit follows when they part, or after the next step when one of them is disabled or deactivated.
// A collider freed with its object leaves its partner no exit: there is nothing left to name.
class ICollisionHandler2D {
 public:
  virtual ~ICollisionHandler2D() = default;
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  // Read at every physics step; a change rebuilds the collider's fixtures.
  bool isTrigger = false;  // reports contacts without pushing anything
  float friction = 0.4f;   // mixed as sqrt(a * b)
  float bounciness = 0;    // restitution, mixed as max(a, b)
  float density = 1;       // mass per square unit, when the body takes its mass from its colliders
  Vec2 offset{};           // in the object's local space

  // The body this collider moves with; null for a static collider.
  Rigidbody2D* attachedRigidbody() const;
  // Has shapes in the simulation now.
  bool IsInSimulation() const;
  bool OverlapPoint(Vec2 point) const;
  // World bounds of its shapes; empty outside the simulation.
  Rect bounds() const;
  // Increases with every collider made; the later one wins a tie in point queries.
  uint64_t creationIndex() const { return serial_; }

 protected:
  Collider2D();
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class physics_detail::World;
  // Appends the collider's shapes seen through `frame`; returns what is wrong with them, or "".
  virtual std::string BuildShapes(const physics_detail::ShapeFrame& frame,
                                  std::vector<physics_detail::Shape>& out) const = 0;

  // What the shapes are built from besides the transform: a change builds them anew.
  virtual physics_detail::ShapeInput shapeInput() const = 0;

  struct Material {
    bool trigger = false;
    float friction = 0, bounciness = 0, density = 0;
    bool operator==(const Material&) const = default;
  };

  uint64_t serial_;
  physics_detail::World* world_ = nullptr;   // set while registered
  bool attached_ = false;                    // has a body (its rigidbody's or its own static one)
  Rigidbody2D* body_ = nullptr;              // the rigidbody it is attached to, if any
  b2Body* staticBody_ = nullptr;             // its own static body when there is no rigidbody
  Vec2 staticPos_{};
  float staticRot_ = 0;
  bool built_ = false;
  int layer_ = 0;  // the object's layer its fixtures were filtered with
  std::vector<b2Fixture*> fixtures_;
  std::vector<physics_detail::Shape> shapes_;  // as built
  physics_detail::ShapeInput shapeInput_;      // as built
  uint64_t builtAt_ = 0;                       // the transform stamp when the shapes were last looked at
  // The body found above it, looked up again only when its lineage changed.
  Rigidbody2D* foundBody_ = nullptr;
  bool beingDestroyed_ = false;
  bool bodyKnown_ = false;
  uint64_t bodyHierarchy_ = 0;  // the lineage stamp it was found at
  Material material_;
  std::string problem_;  // the last reported problem, so it is logged once
};

class BoxCollider2D final : public Collider2D {
 public:
  Vec2 size{1, 1};

 private:
  std::string BuildShapes(const physics_detail::ShapeFrame& frame,
                          std::vector<physics_detail::Shape>& out) const override;
  physics_detail::ShapeInput shapeInput() const override { return {.offset = offset, .size = size, .radius = 0, .points = {}}; }
};

class CircleCollider2D final : public Collider2D {
 public:
  float radius = 0.5f;

 private:
  std::string BuildShapes(const physics_detail::ShapeFrame& frame,
                          std::vector<physics_detail::Shape>& out) const override;
  physics_detail::ShapeInput shapeInput() const override { return {.offset = offset, .size = {}, .radius = radius, .points = {}}; }
};

// A solid simple polygon (convex or not, any number of points, either winding).
class PolygonCollider2D final : public Collider2D {
 public:
  std::vector<Vec2> points;

 private:
  std::string BuildShapes(const physics_detail::ShapeFrame& frame,
                          std::vector<physics_detail::Shape>& out) const override;
  physics_detail::ShapeInput shapeInput() const override { return {.offset = offset, .size = {}, .radius = 0, .points = points}; }
};

// An open line of two-sided segments; it has no inside, so point queries never find it.
class EdgeCollider2D final : public Collider2D {
 public:
  std::vector<Vec2> points;

 private:
  std::string BuildShapes(const physics_detail::ShapeFrame& frame,
                          std::vector<physics_detail::Shape>& out) const override;
  physics_detail::ShapeInput shapeInput() const override { return {.offset = offset, .size = {}, .radius = 0, .points = points}; }
};

}  // namespace engine

#pragma once
// Internal: the state behind PhysicsWorld2D. Only the physics sources include this (it brings Box2D).
#include <box2d/box2d.h>

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::physics_detail {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
b2BodyType ToB2(RigidbodyType2D type);

// Marked for destruction, itself or through a parent: out of the simulation from now on.
bool BeingDestroyed(const GameObject& object);

class World final : public b2ContactListener, public b2ContactFilter {
 public:
  explicit World(PhysicsWorld2D& owner);
  ~World() override;
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  b2World& box2d() { return world_; }
  PhysicsWorld2D& owner() { return owner_; }

  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void ApplyMass(Rigidbody2D& body);

  void Sync();
  int syncHolds = 0;  // SyncedQueries alive: Sync() leaves the world as it is
  void Step(float dt);
  int BodyCount() const { return world_.GetBodyCount(); }
  long long ResyncCount() const { return resyncs_; }

  // Queries: the world is synced by the caller.
  std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t mask);
  std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius, uint32_t mask);
  std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask);
  // The layer matrix changed: every fixture's contacts are filtered again.
  void RefilterAll();

  // Collider of a fixture, when a query may report it.
  Collider2D* Accept(b2Fixture& fixture, uint32_t mask) const;

 private:
  struct PairKey {
    uint64_t lo = 0, hi = 0;
    auto operator<=>(const PairKey&) const = default;
  };
  struct Pair {
    int touching = 0;        // Box2D contacts touching now (fixture and edge pairs)
    bool announced = false;  // an enter was queued and no exit yet
    bool trigger = false;
    Ref<Collider2D> lo, hi;
  };
  struct Event {
    bool enter = true;
    bool trigger = false;
    Ref<Collider2D> a, b;
    Ref<Rigidbody2D> bodyA, bodyB;
    std::vector<ContactPoint2D> points;  // normals from a towards b
    Vec2 velocityA, velocityB;
  };

  // Whether two fixtures may touch: their colliders' layers must collide in the owner's matrix.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  void SyncBody(Rigidbody2D& body);
  void SyncCollider(Collider2D& collider);
  void Refilter(Collider2D& collider);
  void Attach(Collider2D& collider, Rigidbody2D* body);
  void Detach(Collider2D& collider, bool leaving);
  void Rebuild(Collider2D& collider, b2Body& target, std::vector<Shape> shapes);
  void WriteBack(Rigidbody2D& body);
  void QueueExit(const Pair& pair);
  void Settle(uint64_t serial);  // pairs of one collider, or every pair with serial 0
  void Deliver();
  void DeliverSide(const Event& event, bool sideA);
  void SortByDepth(std::vector<Collider2D*>& colliders) const;
  Vec2 VelocityAt(const Collider2D& collider, Vec2 point) const;

  PhysicsWorld2D& owner_;
  b2World world_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::map<PairKey, Pair> pairs_;
  std::vector<Event> events_;
  bool delivering_ = false;
  long long resyncs_ = 0;
};

}  // namespace engine::physics_detail

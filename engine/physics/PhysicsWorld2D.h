#pragma once
// The 2D physics world: one Box2D world per engine, stepped at the engine's fixed step. It is added to
// the engine by the first body or collider that wakes (or explicitly with PhysicsWorld2D::Of).
//
// Units are world units (metres to Box2D); pixels come in only through the cameras.
//
// A step: bodies and colliders follow their transforms (moved objects are teleported, changed shapes
// rebuilt), pending forces are applied, Box2D steps, dynamic and kinematic bodies write their pose back
// to their transforms, then the contact events collected during the step are delivered.
//
// Contacts need a dynamic body on one side (kinematic and static bodies pass through each other), so a
// kinematic ball waiting in its launcher touches nothing.
//
// Queries see the world as it is at the call: they bring it up to date with the transforms first.
// Layer masks have bit n set for objects on layer n; the layer collision matrix decides which layers'
// colliders touch. Point queries return, among the colliders that
// contain the point, the one nearest the camera (lowest world z) and, at equal z, the one created last.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
namespace physics_detail {
class World;
}

inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

struct RaycastHit2D {
  Collider2D* collider = nullptr;  // null: nothing was hit
  Vec2 point;
  Vec2 normal;         // of the surface hit, facing the ray; zero for a point query
  float distance = 0;  // from the origin along the ray
  float fraction = 0;  // distance / the cast distance; 0 for an endless cast
  explicit operator bool() const { return collider != nullptr; }
  Rigidbody2D* rigidbody() const;
  GameObject* gameObject() const;
};

class PhysicsWorld2D final : public EngineSystem {
 public:
  PhysicsWorld2D();
  ~PhysicsWorld2D() override;

  // The engine's physics world, added on first use.
  static PhysicsWorld2D& Of(Engine& engine);

  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);  // default (0, -9.81)
  int velocityIterations = 8;
  int positionIterations = 3;
  bool queriesHitTriggers = true;       // triggers are found by queries (slots are triggers)
  bool queriesStartInColliders = true;  // a ray starting inside a collider hits it at distance 0, normal -dir

  void FixedStep(float dt) override;
  // Brings bodies and shapes up to date with their transforms and components (queries do this).
  void SyncTransforms();
  // While one lives, queries use the world as it was synced at its making: for many queries in a row
  // over a scene that does not change meanwhile (a path walked ahead of a throw), which would each
  // check every collider against its transform again.
  class SyncedQueries {
   public:
    explicit SyncedQueries(PhysicsWorld2D& world);
    ~SyncedQueries();
    SyncedQueries(const SyncedQueries&) = delete;
    SyncedQueries& operator=(const SyncedQueries&) = delete;

   private:
    PhysicsWorld2D& world_;
  };

  Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);
  // Every collider containing the point, in the order of OverlapPoint's rule.
  std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers);
  Collider2D* OverlapCircle(Vec2 centre, float radius, uint32_t layerMask = kAllLayers);
  std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius, uint32_t layerMask = kAllLayers);
  // The nearest hit along the ray. A zero direction makes it a point query at the origin.
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                       uint32_t layerMask = kAllLayers);
  // One hit per collider, nearest first.
  std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction,
                                       float distance = std::numeric_limits<float>::infinity(),
                                       uint32_t layerMask = kAllLayers);

  // Box2D bodies in the world (a rigidbody's, or a static collider's own).
  int bodyCount() const;
  // How often a collider was brought up to date because its transform, shape, material, body or the
  // tree above it changed; colliders at rest add nothing, however many steps and queries run.
  long long colliderResyncCount() const;

  // The layer collision matrix: whether colliders on two layers touch (push each other, or report
  // trigger and contact events). Every pair does at first; the matrix is symmetric. Queries do not
  // use it: they take a layer mask of their own. A collider moved to another layer is filtered anew
  // at the next step.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const { return !LayersCollide(layerA, layerB); }
  bool LayersCollide(int layerA, int layerB) const;
  // Bit n set: the layer touches layer n.
  uint32_t GetLayerCollisionMask(int layer) const;


 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  physics_detail::World& impl() { return *world_; }
  std::unique_ptr<physics_detail::World> world_;
  std::array<uint32_t, kLayerCount> layerCollisionMasks_ = MakeAllCollide();
  static constexpr std::array<uint32_t, kLayerCount> MakeAllCollide() {
    std::array<uint32_t, kLayerCount> masks{};
    masks.fill(kAllLayers);
    return masks;
  }
};

}  // namespace engine

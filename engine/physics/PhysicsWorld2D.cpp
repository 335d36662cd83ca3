/*
 * Keeps a Box2D world in step with the engine's transforms and components, answers queries on it
 * and reports contacts. Sync copies moved transforms and changed colliders into Box2D; Step syncs,
 * applies forces and moves, runs Box2D, writes the poses back, then settles and delivers contacts.
 * Box2D's contact callbacks only count touches per pair of colliders and queue events, so handlers
 * run after the step, when they may change the world. The queries of World expect a synced world;
 * their PhysicsWorld2D counterparts sync first. Angles are degrees on the engine's side and
 * radians in Box2D.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/physics/World2D.h"

namespace engine {

namespace physics_detail {

namespace {

// Reads back the pointer Rebuild stores in each fixture; a fixture without one gives null, which
// the callers test for.
Collider2D* ColliderOf(b2Fixture& fixture) { return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer); }

// Counter-clockwise for positive degrees: (1, 0) turned by 90 gives (0, 1).
Vec2 Rotate(Vec2 v, float degrees) {
  const float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Shapes that moved less than this against their body are not rebuilt (float noise of a turning body).
constexpr float kShapeTolerance = 1e-5f;
constexpr int kDeliveryRounds = 8;  // events raised by handlers are delivered in the same pass, up to this

}  // namespace

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

// A destroyed ancestor counts too, so the walk goes up to the root.
bool BeingDestroyed(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (t->gameObject().IsDestroyed()) return true;
  return false;
}

World::World(PhysicsWorld2D& owner) : owner_(owner), world_(b2Vec2(0, -9.81f)) {
  world_.SetContactListener(this);
  world_.SetContactFilter(this);
}

World::~World() {
  world_.SetContactListener(nullptr);
  world_.SetContactFilter(nullptr);
  // Components outlive nothing here (objects go before systems), but never leave them dangling.
  for (Rigidbody2D* b : bodies_) {
    b->body_ = nullptr;
    b->world_ = nullptr;
  }
  // With world_ null, the colliders' own unregistering calls do nothing afterwards instead of
  // reaching a destroyed world.
  for (Collider2D* c : colliders_) {
    c->fixtures_.clear();
    c->staticBody_ = nullptr;
    c->attached_ = false;
    c->body_ = nullptr;
    c->built_ = false;
    c->world_ = nullptr;
  }
}

// ---------------------------------------------------------------- registration

void World::AddBody(Rigidbody2D& rb) {
  // One Box2D body per component; a second call changes nothing. The new body starts from the
  // values the component keeps while it has no body.
  if (rb.body_) return;
  Transform& t = rb.transform();
  b2BodyDef def;
  def.type = ToB2(rb.type_);
  def.position = ToB2(t.position().xy());
  def.angle = t.rotation() * kDeg2Rad;
  def.linearVelocity = ToB2(rb.velocity_);
  def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
  def.linearDamping = rb.linearDamping_;
  def.angularDamping = rb.angularDamping_;
  def.fixedRotation = rb.fixedRotation_;
  def.allowSleep = rb.sleepingAllowed_;
  def.gravityScale = rb.gravityScale_;
  def.enabled = rb.simulated_ && !BeingDestroyed(rb.gameObject());
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.body_ = world_.CreateBody(&def);
  rb.world_ = this;
  // Noted as already synced, so the next SyncBody does not take the starting pose for a move.
  rb.syncedPos_ = t.position().xy();
  rb.syncedRot_ = t.rotation();
  bodies_.push_back(&rb);
  // Clears massDirty_, so the flag has to be raised after this call.
  ApplyMass(rb);
  rb.massDirty_ = true;  // again once its colliders are attached
}

// The colliders leave first, while the body still exists. Its velocities are then saved in the
// component, so AddBody can start from them again; pending forces and moves are dropped.
void World::RemoveBody(Rigidbody2D& rb) {
  if (rb.body_) {
    for (Collider2D* c : colliders_)
      if (c->attached_ && c->body_ == &rb) Detach(*c, true);
    rb.velocity_ = FromB2(rb.body_->GetLinearVelocity());
    rb.angularVelocity_ = rb.body_->GetAngularVelocity() / kDeg2Rad;
    world_.DestroyBody(rb.body_);
    rb.body_ = nullptr;
  }
  rb.world_ = nullptr;
  rb.force_ = {};
  rb.torque_ = 0;
  rb.movePosition_ = rb.moveRotation_ = false;
  std::erase(bodies_, &rb);
}

// Only registers the collider; its fixtures are made by the next Sync that is not held.
void World::AddCollider(Collider2D& c) {
  if (c.world_) return;
  c.world_ = this;
  colliders_.push_back(&c);
}

void World::RemoveCollider(Collider2D& c) {
  if (c.attached_) Detach(c, true);
  c.world_ = nullptr;
  std::erase(colliders_, &c);
}

// Must run once the fixtures are final, as it sums their weights. Static and kinematic bodies have
// no mass to set, so only the flag is cleared for them.
void World::ApplyMass(Rigidbody2D& rb) {
  rb.massDirty_ = false;
  if (!rb.body_ || rb.body_->GetType() != b2_dynamicBody) return;
  rb.body_->ResetMassData();  // from the fixtures' densities
  if (rb.autoMass_) return;
  // Keep the shapes' centre of mass and scale their inertia to the set mass.
  b2MassData data;
  rb.body_->GetMassData(&data);
  const float centre2 = b2Dot(data.center, data.center);
  // Box2D gives inertia about the body's origin, so it is moved to the centre of mass, scaled
  // there and moved back. Mass 2, inertia 3 and centre (1, 0) leave 1 at the centre; a set mass of
  // 4 gives 1 * 2 + 4 * 1 = 6.
  const float inertiaAtCentre = data.I - data.mass * centre2;
  const float target = rb.mass_;
  // Without weighted shapes the inertia is 0; the test then keeps the division away from a zero
  // mass, and the body does not turn under torque.
  data.I = inertiaAtCentre > 1e-9f ? inertiaAtCentre * (target / data.mass) + target * centre2 : 0;
  data.mass = target;
  rb.body_->SetMassData(&data);
}

// ---------------------------------------------------------------- following the transforms

void World::Sync() {
  // While a SyncedQueries lives, the sync made in its constructor stands.
  if (syncHolds > 0) return;
  for (Rigidbody2D* rb : bodies_) SyncBody(*rb);
  for (Collider2D* c : colliders_) SyncCollider(*c);
  // Mass comes last: attaching or rebuilding colliders only marks the body, so it is worked out
  // once, however many of them changed.
  for (Rigidbody2D* rb : bodies_)
    if (rb->massDirty_) ApplyMass(*rb);
}

// Needs rb.body_, which holds for everything in bodies_: AddBody sets it before listing the body,
// and RemoveBody takes the body off the list.
void World::SyncBody(Rigidbody2D& rb) {
  b2Body& body = *rb.body_;
  const bool wanted = rb.simulated_ && !BeingDestroyed(rb.gameObject());
  if (body.IsEnabled() != wanted) body.SetEnabled(wanted);
  const Transform& t = rb.transform();
  const Vec2 p = t.position().xy();
  const float r = t.rotation();
  // WriteBack stores the moves made by physics in syncedPos_ and syncedRot_, so a difference here
  // is a move made from outside. The body is put there and woken, since SetTransform alone leaves
  // it asleep.
  if (p != rb.syncedPos_ || r != rb.syncedRot_) {
    body.SetTransform(ToB2(p), r * kDeg2Rad);
    body.SetAwake(true);
    rb.syncedPos_ = p;
    rb.syncedRot_ = r;
  }
}

// Finds the collider's body, attaches to it if that changed, and rebuilds the fixtures only for a
// real difference. The tests run from cheap to costly: stamps and settings first, then freshly
// built shapes compared with those in use.
void World::SyncCollider(Collider2D& c) {
  // Its body and whether it is on its way out change only with its lineage.
  const uint64_t lineage = c.gameObject().lineageStamp();
  if (!c.bodyKnown_ || c.bodyHierarchy_ != lineage) {
    c.foundBody_ = c.gameObject().GetComponentInParent<Rigidbody2D>();
    c.beingDestroyed_ = BeingDestroyed(c.gameObject());
    c.bodyHierarchy_ = lineage;
    c.bodyKnown_ = true;
  }
  Rigidbody2D* rb = c.foundBody_;
  // A disabled body takes its colliders out with it.
  const bool wanted = !c.beingDestroyed_ && (!rb || rb->body_);
  // The collider stays registered, so it comes back by itself once its rigidbody has a Box2D body
  // again.
  if (!wanted) {
    if (c.attached_) Detach(c, true);
    return;
  }
  if (!c.attached_ || c.body_ != rb) {
    // Not leaving: a touch that resumes on the new body in the next step goes on without an exit
    // and a second enter.
    if (c.attached_) Detach(c, false);
    Attach(c, rb);
  }
  const Transform& t = c.transform();
  const Collider2D::Material material{c.isTrigger, c.friction, c.bounciness, c.density};
  physics_detail::ShapeInput input = c.shapeInput();
  const bool unchanged = c.built_ && !t.ChangedSince(c.builtAt_) && material == c.material_ && input == c.shapeInput_;
  // Renewed only after ChangedSince has used the old stamp.
  c.builtAt_ = Transform::StampNow();
  if (unchanged) {
    // The layer is no part of the material or the shape input, so it is compared on its own; a new
    // layer needs no new fixtures.
    if (c.layer_ != c.gameObject().layer()) Refilter(c);
    return;
  }
  c.shapeInput_ = std::move(input);
  ++resyncs_;
  ShapeFrame frame;
  const Vec3 scale = t.lossyScale();
  frame.scale = {scale.x, scale.y};
  b2Body* target = nullptr;
  if (!rb) {
    target = c.staticBody_;
    const Vec2 p = t.position().xy();
    const float r = t.rotation();
    // A static collider's position and rotation live in its own body and its frame carries the
    // scale alone, so moving it needs no rebuild.
    if (p != c.staticPos_ || r != c.staticRot_) {
      target->SetTransform(ToB2(p), r * kDeg2Rad);
      c.staticPos_ = p;
      c.staticRot_ = r;
    }
  } else {
    target = rb->body_;
    if (&rb->gameObject() != &c.gameObject()) {  // on a child: placed relative to the body
      const Transform& bt = rb->transform();
      const float bodyRot = bt.rotation();
      const float rel = (t.rotation() - bodyRot) * kDeg2Rad;
      frame.cos = std::cos(rel);
      frame.sin = std::sin(rel);
      // The child's position in the body's axes. With the body at (5, 0) turned by 90 and the
      // child at (5, 2), the difference (0, 2) turned by -90 gives (2, 0).
      frame.translation = Rotate(t.position().xy() - bt.position().xy(), -bodyRot);
    }
  }
  std::vector<Shape> shapes;
  std::string problem = c.BuildShapes(frame, shapes);
  // A lasting problem is logged once. It is logged again only if the text changed in between, for
  // example to empty when the shape was mended.
  if (problem != c.problem_) {
    c.problem_ = problem;
    if (!problem.empty()) Log::Warning(problem + " (object '" + c.gameObject().name() + "')");
  }
  // A child of a moving body gets here after each move, but its shapes relative to the body come
  // out the same within the tolerance, so its fixtures and contacts are kept.
  if (!c.built_ || !(material == c.material_) || !SameShapes(shapes, c.shapes_, kShapeTolerance)) {
    Rebuild(c, *target, std::move(shapes));
  } else if (c.layer_ != c.gameObject().layer()) {
    Refilter(c);
  }
}

// Moved to another layer: its contacts are looked at again.
void World::Refilter(Collider2D& c) {
  // ShouldCollide reads layer_, so it is set before Box2D is told to filter again.
  c.layer_ = c.gameObject().layer();
  for (b2Fixture* f : c.fixtures_) f->Refilter();
}

// Box2D asks this before it lets two fixtures touch. The answer uses the layer stored in the
// collider, which follows the object's layer at the next sync.
bool World::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const Collider2D* ca = ColliderOf(*a);
  const Collider2D* cb = ColliderOf(*b);
  return ca && cb && owner_.LayersCollide(ca->layer_, cb->layer_);
}

void World::RefilterAll() {
  for (Collider2D* c : colliders_)
    for (b2Fixture* f : c->fixtures_) f->Refilter();
}

// With a rigidbody the fixtures go on its body, so noting it is enough. Without one the collider
// gets a static body at its own pose. Either way Rebuild adds the fixtures afterwards, as built_
// is false here.
void World::Attach(Collider2D& c, Rigidbody2D* rb) {
  c.attached_ = true;
  c.body_ = rb;
  if (rb) return;
  const Transform& t = c.transform();
  b2BodyDef def;
  def.type = b2_staticBody;
  c.staticPos_ = t.position().xy();
  c.staticRot_ = t.rotation();
  def.position = ToB2(c.staticPos_);
  def.angle = c.staticRot_ * kDeg2Rad;
  c.staticBody_ = world_.CreateBody(&def);
}

void World::Detach(Collider2D& c, bool leaving) {
  if (!c.fixtures_.empty()) {
    // Destroying a fixture calls EndContact at once, so the touch counts are already down when
    // Settle looks at them below.
    for (b2Fixture* f : c.fixtures_) f->GetBody()->DestroyFixture(f);  // ends its contacts
    c.fixtures_.clear();
    if (c.body_) c.body_->massDirty_ = true;
  }
  if (c.staticBody_) {
    world_.DestroyBody(c.staticBody_);
    c.staticBody_ = nullptr;
  }
  c.attached_ = false;
  c.body_ = nullptr;
  c.built_ = false;
  c.shapes_.clear();
  // Leaving the simulation ends its touches now; a collider that only moves to another body or gets
  // new shapes touches again in the next step, and then nothing is reported.
  if (leaving) Settle(c.serial_);
}

// Replaces all fixtures at once. Touches end with the old ones, but the pairs are not settled
// here, so a touch found again in the next step stays the same touch for the handlers.
void World::Rebuild(Collider2D& c, b2Body& target, std::vector<Shape> shapes) {
  for (b2Fixture* f : c.fixtures_) f->GetBody()->DestroyFixture(f);
  c.fixtures_.clear();
  c.material_ = {c.isTrigger, c.friction, c.bounciness, c.density};
  c.layer_ = c.gameObject().layer();
  b2FixtureDef def;
  // Box2D gets negative values as 0, while material_ keeps them as set, so the comparison in
  // SyncCollider still matches.
  def.friction = std::max(0.f, c.friction);
  def.restitution = std::max(0.f, c.bounciness);
  def.density = c.isTrigger ? 0.f : std::max(0.f, c.density);  // a trigger has no weight
  def.isSensor = c.isTrigger;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  for (const Shape& s : shapes) {
    // These may live on the stack: CreateFixture copies the shape it is given.
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    switch (s.kind) {
      case Shape::Kind::Circle:
        circle.m_p = ToB2(s.points[0]);
        circle.m_radius = s.radius;
        def.shape = &circle;
        break;
      case Shape::Kind::Polygon: {
        // A piece must have no more than b2_maxPolygonVertices points, the most a Box2D polygon
        // holds.
        b2Vec2 v[b2_maxPolygonVertices];
        for (size_t i = 0; i < s.points.size(); ++i) v[i] = ToB2(s.points[i]);
        polygon.Set(v, static_cast<int32>(s.points.size()));
        def.shape = &polygon;
        break;
      }
      case Shape::Kind::Edge:
        edge.SetTwoSided(ToB2(s.points[0]), ToB2(s.points[1]));
        def.shape = &edge;
        break;
    }
    c.fixtures_.push_back(target.CreateFixture(&def));
  }
  c.shapes_ = std::move(shapes);
  c.built_ = true;
  if (c.body_) c.body_->massDirty_ = true;
}

void World::WriteBack(Rigidbody2D& rb) {
  Transform& t = rb.transform();
  const b2Vec2 p = rb.body_->GetPosition();
  // Physics moves x and y only; the depth stays as it was.
  t.SetPosition({p.x, p.y, t.position().z});
  t.SetRotation(rb.body_->GetAngle() / kDeg2Rad);
  rb.syncedPos_ = t.position().xy();  // as the transform holds it, so the next step sees no move
  rb.syncedRot_ = t.rotation();
}

// ---------------------------------------------------------------- the step

void World::Step(float dt) {
  // Also refuses NaN. The moves below divide by dt, so it must be above 0; forces and moves
  // already asked for wait for the next real step.
  if (!(dt > 0)) return;
  Sync();
  struct Restore {
    b2Body* body;
    b2Vec2 velocity;
    float angularVelocity;
  };
  std::vector<Restore> restore;
  for (Rigidbody2D* rb : bodies_) {
    b2Body& body = *rb->body_;
    if (!body.IsEnabled()) continue;
    if (body.GetType() == b2_dynamicBody) {
      // Passing true wakes a sleeping body, which would otherwise ignore the force.
      if (rb->force_ != Vec2{}) body.ApplyForceToCenter(ToB2(rb->force_), true);
      if (rb->torque_ != 0) body.ApplyTorque(rb->torque_, true);
    }
    if (!rb->movePosition_ && !rb->moveRotation_) continue;
    if (body.GetType() == b2_kinematicBody) {  // travels there, pushing dynamic bodies aside
      restore.push_back({&body, body.GetLinearVelocity(), body.GetAngularVelocity()});
      // The velocity that covers the way in exactly one step: from x 0 to 1 with dt 0.02 it is 50.
      if (rb->movePosition_) body.SetLinearVelocity(b2Vec2((rb->moveTarget_.x - body.GetPosition().x) / dt,
                                                           (rb->moveTarget_.y - body.GetPosition().y) / dt));
      if (rb->moveRotation_) body.SetAngularVelocity((rb->moveAngle_ * kDeg2Rad - body.GetAngle()) / dt);
    } else {  // put there, through its transform
      Transform& t = rb->transform();
      if (rb->movePosition_) t.SetPosition({rb->moveTarget_.x, rb->moveTarget_.y, t.position().z});
      if (rb->moveRotation_) t.SetRotation(rb->moveAngle_);
      // The Sync above has already run, so the new pose is passed to Box2D here, before the step.
      SyncBody(*rb);
    }
  }
  // Without a rigidbody every Box2D body is a collider's static one, and two static bodies never
  // touch: the step would find nothing (and cost its timers).
  if (!bodies_.empty()) world_.Step(dt, owner_.velocityIterations, owner_.positionIterations);
  // Without this the body would travel on past its target. Handlers run only later, in Deliver, so
  // the saved body pointers still hold.
  for (const Restore& r : restore) {
    r.body->SetLinearVelocity(r.velocity);
    r.body->SetAngularVelocity(r.angularVelocity);
  }
  // Forces and move requests last for one step, also on a disabled body.
  for (Rigidbody2D* rb : bodies_) {
    rb->force_ = {};
    rb->torque_ = 0;
    rb->movePosition_ = rb->moveRotation_ = false;
    if (rb->body_->IsEnabled() && rb->body_->GetType() != b2_staticBody) WriteBack(*rb);
  }
  // Only after the step does a count of 0 mean a parting: a rebuilt collider has had its chance to
  // touch again. Delivery comes last, with the transforms written back.
  Settle(0);
  Deliver();
}

// ---------------------------------------------------------------- contacts

void World::BeginContact(b2Contact* contact) {
  // Called by Box2D during its step, when the world is locked, so it only records. A pair is keyed
  // by the two serials, smaller first, so the order in which Box2D names the fixtures does not
  // matter.
  b2Fixture& fa = *contact->GetFixtureA();
  b2Fixture& fb = *contact->GetFixtureB();
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b || a == b) return;
  const bool trigger = fa.IsSensor() || fb.IsSensor();
  const bool aFirst = a->serial_ < b->serial_;
  const PairKey key = aFirst ? PairKey{a->serial_, b->serial_} : PairKey{b->serial_, a->serial_};
  auto [it, fresh] = pairs_.try_emplace(key);
  Pair& pair = it->second;
  if (fresh) {
    pair.lo = aFirst ? a : b;
    pair.hi = aFirst ? b : a;
  }
  // The pair is left from before a rebuild that switched isTrigger. Its exit is queued with the
  // old kind, so that each kind's enter gets its own exit, and a new enter follows.
  if (pair.touching == 0 && pair.announced && pair.trigger != trigger) {  // became (or stopped being) a trigger
    QueueExit(pair);
    pair.announced = false;
  }
  // One count per touching pair of fixtures: a polygon of three pieces lying on a box can reach 3,
  // with one enter at the first and an exit once all have ended.
  ++pair.touching;
  if (pair.announced) return;  // the same touch through another fixture, or a rebuilt one
  pair.announced = true;
  pair.trigger = trigger;

  Event e;
  e.enter = true;
  e.trigger = trigger;
  // Box2D's order, not the pair's, because the contact normal points from a to b.
  e.a = a;
  e.b = b;
  e.bodyA = a->body_;
  e.bodyB = b->body_;
  if (!trigger) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
      e.points.push_back({FromB2(manifold.points[i]), FromB2(manifold.normal), manifold.separations[i]});
  }
  // Velocities are taken now, since the solver may change them before delivery. With contact
  // points they include the turning of the body at the first one.
  if (e.points.empty()) {
    e.velocityA = FromB2(fa.GetBody()->GetLinearVelocity());
    e.velocityB = FromB2(fb.GetBody()->GetLinearVelocity());
  } else {
    const b2Vec2 at = ToB2(e.points[0].point);
    e.velocityA = FromB2(fa.GetBody()->GetLinearVelocityFromWorldPoint(at));
    e.velocityB = FromB2(fb.GetBody()->GetLinearVelocityFromWorldPoint(at));
  }
  events_.push_back(std::move(e));
}

// Comes from a parting, a destroyed fixture or a disabled body. Only the count changes here;
// Settle decides whether the touch is over.
void World::EndContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(*contact->GetFixtureA());
  Collider2D* b = ColliderOf(*contact->GetFixtureB());
  if (!a || !b || a == b) return;
  const PairKey key = a->serial_ < b->serial_ ? PairKey{a->serial_, b->serial_} : PairKey{b->serial_, a->serial_};
  auto it = pairs_.find(key);
  if (it != pairs_.end() && it->second.touching > 0) --it->second.touching;  // reported once settled
}

Vec2 World::VelocityAt(const Collider2D& c, Vec2 point) const {
  if (!c.body_ || !c.body_->body_) return {};
  return FromB2(c.body_->body_->GetLinearVelocityFromWorldPoint(ToB2(point)));
}

// Nothing is queued once either collider has been freed. As no contact point is left, the
// velocities are taken at the objects' positions.
void World::QueueExit(const Pair& pair) {
  Collider2D* a = pair.lo.get();
  Collider2D* b = pair.hi.get();
  if (!a || !b) return;
  Event e;
  e.enter = false;
  e.trigger = pair.trigger;
  e.a = a;
  e.b = b;
  e.bodyA = a->body_;
  e.bodyB = b->body_;
  e.velocityA = VelocityAt(*a, a->transform().position().xy());
  e.velocityB = VelocityAt(*b, b->transform().position().xy());
  events_.push_back(std::move(e));
}

// Drops the pairs that nothing touches any more and queues an exit for those that had an enter.
// Serial 0 takes in every pair; another value limits it to the pairs of one collider.
void World::Settle(uint64_t serial) {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    const bool mine = serial == 0 || it->first.lo == serial || it->first.hi == serial;
    if (mine && it->second.touching <= 0) {
      if (it->second.announced) QueueExit(it->second);
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
}

void World::Deliver() {
  // A handler may cause another delivery; the outer call then picks up its events in the next
  // round.
  if (delivering_) return;
  delivering_ = true;
  for (int round = 0; round < kDeliveryRounds && !events_.empty(); ++round) {
    std::vector<Event> batch;
    // Handlers can queue events, for example by disabling a touching collider. Swapping the list
    // out keeps this loop on a fixed batch; new events go to the next round, and those left after
    // the last round wait for the next delivery.
    batch.swap(events_);
    for (const Event& e : batch) {
      DeliverSide(e, true);
      DeliverSide(e, false);
    }
  }
  delivering_ = false;
}

void World::DeliverSide(const Event& e, bool sideA) {
  // Looked up anew for each side, as a handler on the first side may have freed a collider.
  Collider2D* self = (sideA ? e.a : e.b).get();
  Collider2D* other = (sideA ? e.b : e.a).get();
  if (!self || !other) return;
  Rigidbody2D* selfBody = (sideA ? e.bodyA : e.bodyB).get();
  Collision2D info;
  if (!e.trigger) {
    info.collider = other;
    info.ownCollider = self;
    info.gameObject = &other->gameObject();
    info.rigidbody = (sideA ? e.bodyB : e.bodyA).get();
    info.relativeVelocity = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    // The stored normal points from a to b, so side a gets it negated.
    for (const ContactPoint2D& p : e.points)
      info.contacts.push_back({p.point, sideA ? -p.normal : p.normal, p.separation});  // from the other to self
    if (!info.contacts.empty()) {
      info.point = info.contacts[0].point;
      info.normal = info.contacts[0].normal;
    }
  }
  GameObject* targets[2] = {&self->gameObject(), nullptr};
  // A body on the collider's own object is left out, or that object would get the event twice.
  if (selfBody && &selfBody->gameObject() != targets[0]) targets[1] = &selfBody->gameObject();
  for (GameObject* object : targets) {
    if (!object) continue;
    std::vector<Ref<Component>> components;  // handlers may add components
    for (const auto& c : object->components()) components.emplace_back(c.get());
    for (const Ref<Component>& ref : components) {
      Component* component = ref.get();
      // Tested again before each call, because an earlier handler may have destroyed the object or
      // disabled the component.
      if (!component || BeingDestroyed(*object) || !component->isActiveAndEnabled()) continue;
      auto* handler = dynamic_cast<ICollisionHandler2D*>(component);
      if (!handler) continue;
      Guard([&] { return std::string("a contact handler of ") + typeid(*component).name() + " on '" + object->name() + "'"; },
            [&] {
              if (e.trigger) {
                if (e.enter)
                  handler->OnTriggerEnter2D(*other);
                else
                  handler->OnTriggerExit2D(*other);
              } else if (e.enter) {
                handler->OnCollisionEnter2D(info);
              } else {
                handler->OnCollisionExit2D(info);
              }
            });
    }
  }
}

// ---------------------------------------------------------------- queries

Collider2D* World::Accept(b2Fixture& fixture, uint32_t mask) const {
  Collider2D* c = ColliderOf(fixture);
  if (!c) return nullptr;
  if (fixture.IsSensor() && !owner_.queriesHitTriggers) return nullptr;
  if (!(mask & LayerBit(c->gameObject().layer()))) return nullptr;
  return c;
}

// Smallest z first, and of equals the collider made last: z -1 comes before z 0, and index 7
// before index 3. The front is what OverlapPoint and OverlapCircle return.
void World::SortByDepth(std::vector<Collider2D*>& colliders) const {
  std::stable_sort(colliders.begin(), colliders.end(), [](Collider2D* x, Collider2D* y) {
    const float zx = x->transform().position().z, zy = y->transform().position().z;
    if (zx != zy) return zx < zy;
    return x->creationIndex() > y->creationIndex();
  });
}

// A tiny box round the point finds the candidates, then TestPoint decides. A collider with several
// fixtures is listed once.
std::vector<Collider2D*> World::OverlapPointAll(Vec2 point, uint32_t mask) {
  struct Query final : b2QueryCallback {
    const World* world;
    b2Vec2 point;
    uint32_t mask;
    std::vector<Collider2D*> found;
    bool ReportFixture(b2Fixture* fixture) override {
      Collider2D* c = world->Accept(*fixture, mask);
      if (c && fixture->TestPoint(point) && std::find(found.begin(), found.end(), c) == found.end())
        found.push_back(c);
      return true;
    }
  } query;
  query.world = this;
  query.point = ToB2(point);
  query.mask = mask;
  b2AABB box;
  box.lowerBound = query.point - b2Vec2(b2_epsilon, b2_epsilon);
  box.upperBound = query.point + b2Vec2(b2_epsilon, b2_epsilon);
  world_.QueryAABB(&query, box);
  SortByDepth(query.found);
  return query.found;
}

std::vector<Collider2D*> World::OverlapCircleAll(Vec2 centre, float radius, uint32_t mask) {
  // A zero, negative or NaN radius becomes a point query.
  if (!(radius > 0)) return OverlapPointAll(centre, mask);
  struct Query final : b2QueryCallback {
    const World* world;
    b2CircleShape circle;
    b2Transform at;
    uint32_t mask;
    std::vector<Collider2D*> found;
    bool ReportFixture(b2Fixture* fixture) override {
      Collider2D* c = world->Accept(*fixture, mask);
      if (!c || std::find(found.begin(), found.end(), c) != found.end()) return true;
      const b2Shape* shape = fixture->GetShape();
      for (int32 child = 0; child < shape->GetChildCount(); ++child)
        if (b2TestOverlap(&circle, 0, shape, child, at, fixture->GetBody()->GetTransform())) {
          found.push_back(c);
          break;
        }
      return true;
    }
  } query;
  query.world = this;
  query.circle.m_radius = radius;
  query.at.Set(ToB2(centre), 0);
  query.mask = mask;
  b2AABB box;
  box.lowerBound = ToB2(centre) - b2Vec2(radius, radius);
  box.upperBound = ToB2(centre) + b2Vec2(radius, radius);
  world_.QueryAABB(&query, box);
  SortByDepth(query.found);
  return query.found;
}

std::vector<RaycastHit2D> World::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask) {
  std::vector<RaycastHit2D> hits;
  const float length = direction.Length();
  if (!(length > 1e-12f)) {  // no direction: what is at the origin
    for (Collider2D* c : OverlapPointAll(origin, mask)) hits.push_back({c, origin, {}, 0, 0});
    return hits;
  }
  const Vec2 dir = direction / length;
  const bool endless = !std::isfinite(distance);
  float reach = endless ? 0.f : std::max(distance, 0.f);
  if (endless) {  // far enough to leave every shape behind
    // Box2D needs a finite end point. The farthest corner of the enabled shapes' boxes plus 1
    // serves: corners up to 30 away give a reach of 31. With no shapes the reach stays 0 and
    // nothing is cast.
    for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext()) {
      if (!b->IsEnabled()) continue;
      for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
          const b2AABB& box = f->GetAABB(child);
          for (Vec2 corner : {FromB2(box.lowerBound), FromB2(box.upperBound), Vec2{box.lowerBound.x, box.upperBound.y},
                              Vec2{box.upperBound.x, box.lowerBound.y}})
            reach = std::max(reach, Vec2::Distance(origin, corner) + 1);
        }
    }
  }
  // One entry per collider; a later hit replaces it only when strictly nearer.
  auto keep = [&hits](const RaycastHit2D& hit) {
    auto it = std::find_if(hits.begin(), hits.end(), [&](const RaycastHit2D& h) { return h.collider == hit.collider; });
    if (it == hits.end())
      hits.push_back(hit);
    else if (hit.distance < it->distance)
      *it = hit;
  };
  // These go in first with distance 0, so no hit of the cast can replace them. The normal faces
  // back along the ray.
  if (owner_.queriesStartInColliders)
    for (Collider2D* c : OverlapPointAll(origin, mask)) keep({c, origin, -dir, 0, 0});
  if (reach > 0) {
    struct Cast final : b2RayCastCallback {
      const World* world;
      uint32_t mask;
      float reach;
      std::function<void(const RaycastHit2D&)> keep;
      float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = world->Accept(*fixture, mask);
        if (!c) return -1;  // filtered out: the ray goes on unclipped
        keep({c, FromB2(point), FromB2(normal), fraction * reach, 0});
        return 1;  // every hit, the nearest per collider is kept
      }
    } cast;
    cast.world = this;
    cast.mask = mask;
    cast.reach = reach;
    cast.keep = keep;
    world_.RayCast(&cast, ToB2(origin), ToB2(origin + dir * reach));
  }
  // The cast's fraction was of reach; this one is of the distance asked for, so a hit at 2.5 on a
  // ray of 10 gives 0.25. An endless or zero ray gets 0.
  for (RaycastHit2D& h : hits) h.fraction = endless || distance <= 0 ? 0 : h.distance / distance;
  // Stable, so colliders at the origin, all at distance 0, keep the depth order of
  // OverlapPointAll.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit2D& x, const RaycastHit2D& y) { return x.distance < y.distance; });
  return hits;
}

}  // namespace physics_detail

// ---------------------------------------------------------------- the system

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
GameObject* RaycastHit2D::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

PhysicsWorld2D::PhysicsWorld2D() : world_(std::make_unique<physics_detail::World>(*this)) {}
PhysicsWorld2D::~PhysicsWorld2D() = default;

// Adds the system on first use, so enabling a collider is enough to bring physics into an engine.
PhysicsWorld2D& PhysicsWorld2D::Of(Engine& engine) {
  if (auto* world = engine.GetSystem<PhysicsWorld2D>()) return *world;
  return engine.AddSystem<PhysicsWorld2D>();
}

Vec2 PhysicsWorld2D::gravity() const { return physics_detail::FromB2(world_->box2d().GetGravity()); }
void PhysicsWorld2D::SetGravity(Vec2 gravity) {
  world_->box2d().SetGravity(physics_detail::ToB2(gravity));
  for (b2Body* b = world_->box2d().GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);  // resting bodies feel it
}

void PhysicsWorld2D::FixedStep(float dt) { world_->Step(dt); }
void PhysicsWorld2D::SyncTransforms() { world_->Sync(); }

PhysicsWorld2D::SyncedQueries::SyncedQueries(PhysicsWorld2D& world) : world_(world) {
  // The sync has to come before the hold, which would make it return at once. The hold is a count,
  // so these can nest; moves made meanwhile stay unseen until the outermost one ends.
  world_.world_->Sync();
  ++world_.world_->syncHolds;
}
PhysicsWorld2D::SyncedQueries::~SyncedQueries() { --world_.world_->syncHolds; }
int PhysicsWorld2D::bodyCount() const { return world_->BodyCount(); }
long long PhysicsWorld2D::colliderResyncCount() const { return world_->ResyncCount(); }

Collider2D* PhysicsWorld2D::OverlapPoint(Vec2 point, uint32_t layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}
std::vector<Collider2D*> PhysicsWorld2D::OverlapPointAll(Vec2 point, uint32_t layerMask) {
  world_->Sync();
  return world_->OverlapPointAll(point, layerMask);
}
Collider2D* PhysicsWorld2D::OverlapCircle(Vec2 centre, float radius, uint32_t layerMask) {
  auto all = OverlapCircleAll(centre, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}
std::vector<Collider2D*> PhysicsWorld2D::OverlapCircleAll(Vec2 centre, float radius, uint32_t layerMask) {
  world_->Sync();
  return world_->OverlapCircleAll(centre, radius, layerMask);
}
// Collects the hits of all colliders and takes the nearest, so it costs as much as RaycastAll.
RaycastHit2D PhysicsWorld2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
  auto all = RaycastAll(origin, direction, distance, layerMask);
  return all.empty() ? RaycastHit2D{} : all.front();
}
std::vector<RaycastHit2D> PhysicsWorld2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                     uint32_t layerMask) {
  world_->Sync();
  return world_->RaycastAll(origin, direction, distance, layerMask);
}

// ---------------------------------------------------------------- the layer matrix

namespace {
bool IsLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
}  // namespace

// Reading one row is enough, as IgnoreLayerCollision writes both.
bool PhysicsWorld2D::LayersCollide(int a, int b) const {
  // Objects outside the 32 layers have no row in the matrix: they touch everything.
  if (!IsLayer(a) || !IsLayer(b)) return true;
  return (layerCollisionMasks_[static_cast<size_t>(a)] & LayerBit(b)) != 0;
}

void PhysicsWorld2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!IsLayer(a) || !IsLayer(b)) {
    Log::Warning("physics: no layer pair (" + std::to_string(a) + ", " + std::to_string(b) +
                 "): layers are 0 to 31");
    return;
  }
  if (LayersCollide(a, b) == !ignore) return;
  // Run for both rows: ignoring layers 1 and 3 clears bit 3 in row 1 and bit 1 in row 3.
  auto set = [&](int row, int column) {
    uint32_t& mask = layerCollisionMasks_[static_cast<size_t>(row)];
    mask = ignore ? mask & ~LayerBit(column) : mask | LayerBit(column);
  };
  set(a, b);
  set(b, a);
  // Contacts that already exist keep their earlier answer until they are filtered again.
  world_->RefilterAll();
}

// A layer out of range gives all layers, in line with LayersCollide.
uint32_t PhysicsWorld2D::GetLayerCollisionMask(int layer) const {
  return IsLayer(layer) ? layerCollisionMasks_[static_cast<size_t>(layer)] : kAllLayers;
}

}  // namespace engine

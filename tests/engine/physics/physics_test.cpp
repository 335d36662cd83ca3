/*
 * Builds small scenes in a real Engine, runs whole frames and compares motion, contact callbacks
 * and queries with values worked out by hand. Tests on the Physics fixture each get a new engine
 * and its PhysicsWorld2D; the layer tests at the end also make engines of their own. ContactLog
 * components record what the world delivers, while the static Physics2D queries are asked between
 * frames. Transforms, colliders and layers are changed directly, and the tests expect the next
 * query or step to take the change in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// One RunFrame is expected to advance the simulation by exactly one step of this length; the force
// test computes its speeds from that.
constexpr float kDt = 1.f / 60.f;

// Counts what arrives through the contact interface and keeps the first collision of each kind.
struct ContactLog : Component, ICollisionHandler2D {
  int enters = 0, exits = 0, triggerEnters = 0, triggerExits = 0;
  Collision2D firstEnter;
  std::string firstOtherTag;
  std::vector<Collider2D*> triggerOthers;
  // Lets a test act from inside the callback, for example destroy the object that is listening.
  // Left empty, it is skipped.
  std::function<void(const Collision2D&)> onEnter;

  void OnCollisionEnter2D(const Collision2D& c) override {
    if (enters++ == 0) {
      firstEnter = c;
      // Copied as a string now, since the other object may be gone by the time the test reads it.
      firstOtherTag = c.gameObject->tag();
    }
    // Runs after the counting, so a touch is counted even if the hook destroys this component's
    // object.
    if (onEnter) onEnter(c);
  }
  void OnCollisionExit2D(const Collision2D&) override { ++exits; }
  void OnTriggerEnter2D(Collider2D& other) override {
    ++triggerEnters;
    triggerOthers.push_back(&other);
  }
  void OnTriggerExit2D(Collider2D&) override { ++triggerExits; }
};

class Physics : public ::testing::Test {
 protected:
  Engine engine;
  // Must stay declared after engine, as members are initialised in order and the world is fetched
  // from the engine.
  PhysicsWorld2D& world = PhysicsWorld2D::Of(engine);

  // The position is local to the parent: a foot at (0, -1) under a rig at (0, 3) stands at height
  // 2.
  GameObject& Object(const std::string& name, Vec2 at, Transform* parent = nullptr) {
    GameObject& o = engine.CreateObject(name, parent);
    o.transform().SetLocalPosition(at);
    return o;
  }
  // The size is the full width and height, so a box 1 high at y = 0 has its top at 0.5. With no
  // Rigidbody2D on the object or above it, the box is static.
  BoxCollider2D& Box(GameObject& o, Vec2 size) {
    auto& box = o.AddComponent<BoxCollider2D>();
    box.size = size;
    return box;
  }
  // A dynamic ball of radius r.
  Rigidbody2D& Ball(GameObject& o, float r, float bounciness = 0) {
    auto& body = o.AddComponent<Rigidbody2D>();
    auto& circle = o.AddComponent<CircleCollider2D>();
    circle.radius = r;
    circle.bounciness = bounciness;
    return body;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame();
  }
};

TEST_F(Physics, BallFallsBouncesAndReportsEveryTouchOnce) {
  auto& floor = Object("floor", {0, 0});
  floor.SetTag("Floor");
  Box(floor, {20, 1});  // top at y = 0.5
  auto& floorLog = floor.AddComponent<ContactLog>();
  auto& ballObject = Object("ball", {0, 5});
  Rigidbody2D& ball = Ball(ballObject, 0.5f, 0.8f);
  auto& ballLog = ballObject.AddComponent<ContactLog>();

  int bounces = 0;
  // lowest starts at the drop height and peak at 0, so the first frame sets peak to about 5.
  float lowest = 5, previousVy = 0, peak = 0;
  std::vector<float> peaks;
  for (int frame = 0; frame < 600; ++frame) {
    engine.RunFrame();
    const float y = ballObject.transform().position().y, vy = ball.velocity().y;
    lowest = std::min(lowest, y);
    // A bounce is a change from clearly falling to clearly rising between two frames. The margin
    // of 0.3 keeps the small jitter of a ball coming to rest from counting.
    if (previousVy < -0.3f && vy > 0.3f) {
      ++bounces;
      // A peak is stored when the next bounce ends it. At the first bounce peak still holds the
      // drop height, which is no rebound, so it is left out.
      if (bounces > 1) peaks.push_back(peak);
      peak = y;
    }
    peak = std::max(peak, y);
    previousVy = vy;
    if (frame == 30) {
      EXPECT_LT(y, 4.f) << "it falls";
    }
  }
  // Has to stop the test on failure, because peaks.front() below needs an element. Four bounces
  // give three peaks, enough for two ratios.
  ASSERT_GE(bounces, 4);
  EXPECT_GT(lowest, 0.95f) << "it never sinks into the floor";
  // Each rebound loses height by the square of the restitution.
  for (size_t i = 1; i < peaks.size() && i < 4; ++i)
    EXPECT_NEAR((peaks[i] - 1) / (peaks[i - 1] - 1), 0.64f, 0.05f) << "bounce " << i;
  // Heights count from the resting centre at 1. The drop of 4 comes back to about 1 + 4 * 0.64 =
  // 3.56, with 0.64 being 0.8 squared.
  EXPECT_LT(peaks.front(), 5.f);

  // One enter per touch: every bounce, plus the last touch the ball now rests in; one exit per bounce.
  EXPECT_EQ(ballLog.enters, bounces + 1);
  EXPECT_EQ(ballLog.exits, bounces);
  EXPECT_EQ(floorLog.enters, bounces + 1);
  EXPECT_EQ(floorLog.exits, bounces);
  // Floor top 0.5 plus radius 0.5.
  EXPECT_NEAR(ballObject.transform().position().y, 1.f, 0.02f);

  // The first touch, as each side sees it.
  EXPECT_EQ(ballLog.firstOtherTag, "Floor");
  EXPECT_NEAR(ballLog.firstEnter.normal.x, 0, 1e-4f);
  EXPECT_NEAR(ballLog.firstEnter.normal.y, 1, 1e-4f) << "from the floor towards the ball";
  EXPECT_NEAR(ballLog.firstEnter.point.y, 0.5f, 0.02f);
  // The velocity is the other side's minus one's own: the still floor minus a falling ball points
  // up. The floor sees the same value with the opposite sign, as it does the normal.
  EXPECT_GT(ballLog.firstEnter.relativeVelocity.y, 8.f) << "the floor rushes up at the ball";
  EXPECT_EQ(floorLog.firstOtherTag, "Untagged");
  EXPECT_NEAR(floorLog.firstEnter.normal.y, -1, 1e-4f);
  EXPECT_LT(floorLog.firstEnter.relativeVelocity.y, -8.f);
  EXPECT_EQ(ballLog.firstEnter.rigidbody, nullptr) << "the floor has no body";
  EXPECT_EQ(floorLog.firstEnter.rigidbody, &ball);
}

TEST_F(Physics, PointQueryFindsTheColliderUnderThePointAndHonoursLayerMasks) {
  auto& slot = Object("slot", {0, 0});
  slot.SetLayer(3);
  // A trigger pushes nothing, yet point queries must still find it.
  Box(slot, {2, 2}).isTrigger = true;
  auto& coin = Object("coin", {1, 0});  // overlaps the slot's right half, made later
  coin.SetLayer(5);
  coin.AddComponent<CircleCollider2D>().radius = 1;

  struct Case {
    Vec2 point;
    uint32_t mask;
    const char* expected;  // "" for nothing
  };
  // The slot covers x -1 to 1 and the coin 0 to 2, so x = 0.5 lies in both and -0.5 in the slot
  // alone. The point (1.9, 0.9) is 1.27 away from the coin's centre, outside its radius of 1.
  const Case cases[] = {
      {{0.5f, 0}, kAllLayers, "coin"},  // equal depth: the later collider is on top
      {{0.5f, 0}, LayerBit(3), "slot"},
      {{0.5f, 0}, LayerBit(5), "coin"},
      {{0.5f, 0}, LayerBit(7), ""},
      {{-0.5f, 0}, kAllLayers, "slot"},
      {{-0.5f, 0}, LayerBit(5), ""},
      {{1.9f, 0.9f}, kAllLayers, ""},  // past the slot and beyond the coin's rim
      {{5, 5}, kAllLayers, ""},
  };
  for (const Case& c : cases) {
    Collider2D* hit = Physics2D::OverlapPoint(c.point, c.mask);
    EXPECT_EQ(hit ? hit->gameObject().name() : "", c.expected) << c.point.x << "," << c.point.y << " mask " << c.mask;
  }
  auto all = Physics2D::OverlapPointAll({0.5f, 0});
  // Must stop here if the count is wrong, as both entries are indexed below. The list starts with
  // the collider the single query returns.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->gameObject().name(), "coin");
  EXPECT_EQ(all[1]->gameObject().name(), "slot");
  // A ray without direction is the same point query.
  EXPECT_EQ(Physics2D::Raycast({0.5f, 0}, {0, 0}).collider, all[0]);

  // Nearer the camera wins over creation order.
  coin.transform().SetLocalPosition({1, 0, 1});
  // A larger z is farther from the camera, so the coin at z = 1 falls behind the slot at z = 0
  // although it was made later.
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0})->gameObject().name(), "slot");

  // Disabled and deactivated colliders are out of every query, and come back.
  slot.GetComponent<BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({-0.5f, 0}), nullptr);
  slot.GetComponent<BoxCollider2D>()->SetEnabled(true);
  EXPECT_NE(Physics2D::OverlapPoint({-0.5f, 0}), nullptr);
  coin.SetActive(false);
  // This point lies in the coin but not in the slot, so an empty answer shows that the coin itself
  // is gone.
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0}), nullptr);
}

TEST_F(Physics, KinematicBodyTurnedDynamicIsPushedForOneStepOnly) {
  // Without gravity the force below is the only thing that can change the speed.
  world.SetGravity({0, 0});
  struct Case {
    bool autoMass;
    float density;
    float expectedMass;
  };
  const float r = 0.5f;
  // Without auto mass the 2 set by hand counts. With it the mass is density times area, 3 * pi *
  // 0.25 = 2.356, and the 2 is overruled.
  const Case cases[] = {{false, 1, 2.f}, {true, 3, 3 * kPi * r * r}};
  for (const Case& c : cases) {
    // In the launcher the kinematic ball follows its parent.
    auto& launcher = Object("launcher", {0, 0});
    auto& o = Object("ball", {0, 0}, &launcher.transform());
    Rigidbody2D& body = Ball(o, r);
    o.GetComponent<CircleCollider2D>()->density = c.density;
    body.SetBodyType(RigidbodyType2D::Kinematic);
    // Set while the body is kinematic; the value has to survive the switch to dynamic, where it is
    // first checked.
    body.SetMass(2);
    body.SetUseAutoMass(c.autoMass);
    Frames(3);
    launcher.transform().SetLocalPosition({2, 1});
    engine.RunFrame();
    // The ball sits at its parent's origin, so moving the launcher to (2, 1) must carry both the
    // body and the transform there.
    EXPECT_EQ(body.position(), Vec2(2, 1));
    EXPECT_EQ(o.transform().position().xy(), Vec2(2, 1));

    // Detached before it turns dynamic, so the launcher no longer carries it. The ball has to keep
    // its place in the world, since the start checked below is near (2, 1).
    o.transform().SetParent(nullptr);
    body.SetBodyType(RigidbodyType2D::Dynamic);
    EXPECT_NEAR(body.mass(), c.expectedMass, 1e-4f);
    const Vec2 force{60, 30};
    body.AddForce(force);
    engine.RunFrame();
    // For mass 2 this is (60, 30) / 2 / 60 = (0.5, 0.25).
    const Vec2 v = force / c.expectedMass * kDt;
    EXPECT_NEAR(body.velocity().x, v.x, 1e-5f);
    EXPECT_NEAR(body.velocity().y, v.y, 1e-5f);
    const Vec2 start = o.transform().position().xy();
    // The step moves the body with its new speed, so the first frame already covers v * kDt.
    // Moving with the old speed would leave it at 2.
    EXPECT_NEAR(start.x, 2 + v.x * kDt, 1e-6f) << "F/m * dt^2";
    EXPECT_NEAR(start.y, 1 + v.y * kDt, 1e-6f);

    // If the force were kept after its step, ten more frames would raise 0.5 to 5.5.
    Frames(10);  // no force any more: the speed stays
    EXPECT_NEAR(body.velocity().x, v.x, 1e-5f);
    EXPECT_NEAR(body.velocity().y, v.y, 1e-5f);
    EXPECT_NEAR(o.transform().position().x, start.x + 10 * v.x * kDt, 1e-5f);
    EXPECT_NEAR(o.transform().position().y, start.y + 10 * v.y * kDt, 1e-5f);
    // The ball is no longer the launcher's child, so both are destroyed by name. The frame after
    // that completes the removal before the next case builds at the same spot.
    engine.Destroy(o);
    engine.Destroy(launcher);
    engine.RunFrame();
  }
}

TEST_F(Physics, TriggerReportsEnterAndExitWithoutPushing) {
  auto& zone = Object("zone", {0, 0});
  Box(zone, {4, 1}).isTrigger = true;
  auto& zoneLog = zone.AddComponent<ContactLog>();
  auto& ballObject = Object("ball", {0, 3});
  Rigidbody2D& ball = Ball(ballObject, 0.25f);
  auto& ballLog = ballObject.AddComponent<ContactLog>();
  // The control: same height, size and start frame, but with no zone in its way. That allows exact
  // comparison below, where even a tiny push would show.
  auto& twinObject = Object("twin", {10, 3});  // falls freely beside it
  Rigidbody2D& twin = Ball(twinObject, 0.25f);

  Frames(60);  // through the zone and out below it
  ASSERT_LT(ballObject.transform().position().y, -1.f);
  EXPECT_EQ(ball.velocity().y, twin.velocity().y) << "the trigger did not touch the ball's motion";
  EXPECT_EQ(ballObject.transform().position().y, twinObject.transform().position().y);
  EXPECT_EQ(ballLog.triggerEnters, 1);
  EXPECT_EQ(ballLog.triggerExits, 1);
  EXPECT_EQ(zoneLog.triggerEnters, 1);
  EXPECT_EQ(zoneLog.triggerExits, 1);
  // A touch with a trigger must arrive through the trigger callbacks alone, never as a collision
  // as well.
  EXPECT_EQ(ballLog.enters + zoneLog.enters, 0);
  ASSERT_EQ(zoneLog.triggerOthers.size(), 1u);
  // Each side is handed the other's collider, not its own.
  EXPECT_EQ(zoneLog.triggerOthers[0], ballObject.GetComponent<Collider2D>());
  EXPECT_EQ(ballLog.triggerOthers[0], zone.GetComponent<Collider2D>());
}

TEST_F(Physics, DestroyingAnObjectInItsOwnContactHandlerIsSafe) {
  auto& goal = Object("goal", {-1, 0});
  goal.SetTag("Goal");
  // The goal spans x -2 to 0 and the pit 0 to 2, both with their top at 0.5. The ball at x = 0
  // reaches down to 0.95 - 0.5 = 0.45, so it overlaps both by 0.05 from the start.
  Box(goal, {2, 1});
  auto& goalLog = goal.AddComponent<ContactLog>();
  auto& pit = Object("pit", {1, 0});
  pit.SetTag("Destroy");
  Box(pit, {2, 1});
  auto& pitLog = pit.AddComponent<ContactLog>();

  // The ball starts touching both, so both touches are delivered after the same step.
  auto& ballObject = Object("ball", {0, 0.95f});
  Ball(ballObject, 0.5f);
  auto& ballLog = ballObject.AddComponent<ContactLog>();
  int caught = 0;
  ballLog.onEnter = [&](const Collision2D& c) {
    if (c.gameObject->CompareTag("Goal") || c.gameObject->CompareTag("Destroy")) {
      ++caught;
      // Called while the step's touches are still being handed out, with the ball's second one
      // outstanding.
      engine.Destroy(ballLog.gameObject());
    }
  };
  // A Ref turns false once its object is freed, where a plain reference would dangle. The test
  // needs that to ask about the ball afterwards.
  Ref<GameObject> ball = &ballObject;

  Frames(5);
  EXPECT_FALSE(ball) << "freed at the end of the frame";
  EXPECT_EQ(caught, 1) << "a destroyed object hears no more";
  EXPECT_EQ(goalLog.enters, 1);
  // The other side still hears its touch, although the ball was already marked for destruction by
  // the first one or the second. The order of the two does not matter to the counts.
  EXPECT_EQ(pitLog.enters, 1);
  // The goal and the pit remain; each counts as a body although neither has a Rigidbody2D.
  EXPECT_EQ(world.bodyCount(), 2);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0.95f}), nullptr);
}

// Within SyncedQueries the world is the one synced at its making; after it, queries sync again.
TEST_F(Physics, SyncedQueriesSeeTheWorldAsItWasWhenTheyBegan) {
  auto& wall = Object("wall", {5, 0});
  Box(wall, {1, 1});
  // The wall is 1 wide, so a ray from the origin hits 0.5 before its centre: at 8 that gives 7.5,
  // at 3 it gives 2.5.
  auto hitAt = [&] { return Physics2D::Raycast({0, 0}, {1, 0}, 20).distance; };
  {
    wall.transform().SetLocalPosition({8, 0});  // before the hold: seen
    // The hold lasts as long as this object, so the braces around it decide when queries see moves
    // again.
    PhysicsWorld2D::SyncedQueries synced(world);
    EXPECT_NEAR(hitAt(), 7.5f, 1e-4f);
    wall.transform().SetLocalPosition({3, 0});
    EXPECT_NEAR(hitAt(), 7.5f, 1e-4f);
  }
  EXPECT_NEAR(hitAt(), 2.5f, 1e-4f);
}

TEST_F(Physics, RaycastHitsTheNearestColliderAtItsDistance) {
  auto& nearBox = Object("near", {5, 0});
  Box(nearBox, {1, 1});  // faces the origin at x = 4.5
  auto& farBox = Object("far", {10, 0});
  farBox.SetLayer(2);
  Box(farBox, {1, 1});
  auto& ring = Object("ring", {0, 5});
  ring.AddComponent<CircleCollider2D>().radius = 1;

  constexpr float kEndless = std::numeric_limits<float>::infinity();
  struct Case {
    Vec2 origin, direction;
    float distance;
    uint32_t mask;
    const char* expected;
    float hitDistance;
    Vec2 normal;
    float fraction;
  };
  // Distances are in world units whatever the direction's length: along (3, 0) the hit is still at
  // 4.5, not 1.5. The fraction is distance over maximum length, thus 0 for an endless ray. A ray
  // starting inside a collider hits it at distance 0 with a normal against the ray, and a length
  // of 4 stops short of the face at 4.5.
  const Case cases[] = {
      {{0, 0}, {1, 0}, 20, kAllLayers, "near", 4.5f, {-1, 0}, 4.5f / 20},
      {{0, 0}, {1, 0}, 20, LayerBit(2), "far", 9.5f, {-1, 0}, 9.5f / 20},
      {{0, 0}, {1, 0}, 4, kAllLayers, "", 0, {}, 0},
      {{0, 0}, {3, 0}, kEndless, kAllLayers, "near", 4.5f, {-1, 0}, 0},
      {{0, 0}, {0, 1}, 10, kAllLayers, "ring", 4, {0, -1}, 0.4f},
      {{20, 0}, {-1, 0}, 30, kAllLayers, "far", 9.5f, {1, 0}, 9.5f / 30},
      {{5, 0}, {1, 0}, 20, kAllLayers, "near", 0, {-1, 0}, 0},  // starts inside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("towards ") + c.expected + " from " + std::to_string(c.origin.x));
    RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask);
    ASSERT_EQ(hit ? hit.gameObject()->name() : "", c.expected);
    // A miss has nothing further to compare, and its row holds only fillers.
    if (!hit) continue;
    EXPECT_NEAR(hit.distance, c.hitDistance, 1e-4f);
    EXPECT_NEAR(hit.fraction, c.fraction, 1e-5f);
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-5f);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-5f);
    // The direction is normalised first, as the rows may give one that is not of unit length.
    const Vec2 expectedPoint = c.origin + c.direction / c.direction.Length() * c.hitDistance;
    EXPECT_NEAR(hit.point.x, expectedPoint.x, 1e-4f);
    EXPECT_NEAR(hit.point.y, expectedPoint.y, 1e-4f);
  }
  auto all = Physics2D::RaycastAll({0, 0}, {1, 0}, 20);
  // Nearest first. The ring covers y 4 to 6 and is not on this ray.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].gameObject()->name(), "near");
  EXPECT_EQ(all[1].gameObject()->name(), "far");
}

TEST_F(Physics, CollidersFollowTransformsAndScale) {
  auto& wall = Object("wall", {5, 0});
  wall.transform().SetLocalScale({2, 2, 1});
  Box(wall, {1, 1});  // x 4..6, y -1..1
  EXPECT_NE(Physics2D::OverlapPoint({5.9f, 0.9f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({6.1f, 0}), nullptr);
  wall.transform().SetLocalPosition({20, 0});
  wall.transform().SetLocalRotation(45);
  EXPECT_EQ(Physics2D::OverlapPoint({5.9f, 0.9f}), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({20, 1.4f}), nullptr) << "a corner turned up: half diagonal 1.41";
  // This was a corner of the square before the turn. The turned square reaches 1.41 along the axes
  // but only 1 along the diagonals, so the point is now outside.
  EXPECT_EQ(Physics2D::OverlapPoint({21, 1}), nullptr);
}

// Colliders at rest are left alone by the steps; any change that moves or reshapes one is followed.
TEST_F(Physics, OnlyAMovedOrReshapedColliderIsBroughtUpToDate) {
  auto& holder = Object("holder", {0, 0});
  auto& plate = Object("plate", {0, 0}, &holder.transform());
  BoxCollider2D& box = Box(plate, {1, 1});
  auto& other = Object("other", {10, 0});
  Box(other, {1, 1});
  auto& elsewhere = Object("elsewhere", {0, 20});
  // Lets the new colliders be brought into the world first, so the count taken next is a settled
  // one.
  Frames(2);
  const long long atRest = world.colliderResyncCount();
  Frames(30);
  EXPECT_NE(Physics2D::OverlapPoint({10, 0}), nullptr);
  EXPECT_EQ(world.colliderResyncCount(), atRest) << "nothing moved";

  struct Step {
    const char* change;
    std::function<void()> make;
    Vec2 inside, outside;  // a point now in the plate, and one no longer in it
  };
  // The steps build on each other, so their order matters. After the offset step the plate is 2 by
  // 6 around (3, 2), because the scale of 2 applies to size and offset alike. Turned by 90
  // degrees, the offset (0, 2) becomes (-2, 0), which gives 6 by 2 around (1, 0). Under the last
  // parent the scale is gone and the centre is (-1, 20).
  const Step steps[] = {
      {"its parent moved", [&] { holder.transform().SetLocalPosition({3, 0}); }, {3.4f, 0}, {0, 0}},
      {"its parent scaled", [&] { holder.transform().SetLocalScale({2, 2, 1}); }, {3.9f, 0}, {4.1f, 0}},
      {"its size changed", [&] { box.size = {1, 3}; }, {3, 2.5f}, {3, 3.2f}},
      {"its offset changed", [&] { box.offset = {0, 1}; }, {3, 4.5f}, {3, -1.2f}},
      {"turned", [&] { plate.transform().SetLocalRotation(90); }, {-1.5f, 0}, {3, 3.2f}},
      {"moved to another parent", [&] { plate.transform().SetParent(&elsewhere.transform(), false); }, {-1, 20},
       {-1.5f, 0}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.change);
    const long long before = world.colliderResyncCount();
    step.make();
    Frames(3);
    // One resync across three frames: the first takes the change in, the other two must find
    // nothing to do, and the untouched box must not be counted.
    EXPECT_EQ(world.colliderResyncCount(), before + 1) << "the plate alone, once";
    EXPECT_EQ(Physics2D::OverlapPoint(step.inside), &box);
    EXPECT_EQ(Physics2D::OverlapPoint(step.outside), nullptr);
  }
}

// The body a collider moves with is remembered, and found anew when one is added above it.
TEST_F(Physics, AColliderJoinsABodyAddedAboveItLater) {
  auto& floor = Object("floor", {0, 0});
  Box(floor, {10, 1});
  auto& rig = Object("rig", {0, 3});
  auto& foot = Object("foot", {0, -1}, &rig.transform());
  BoxCollider2D& box = Box(foot, {1, 0.5f});
  Frames(10);
  // By now the answer "no body" has been used for ten frames, so the body added below must replace
  // a remembered result.
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
  EXPECT_NEAR(foot.transform().position().y, 2, 1e-4f) << "static: it stays";
  // Fixed rotation keeps the foot straight below the rig, so the resting heights can be worked
  // out.
  rig.AddComponent<Rigidbody2D>().SetFixedRotation(true);
  Frames(120);
  // Floor top 0.5 plus half the foot's height, 0.25.
  EXPECT_NEAR(foot.transform().position().y, 0.75f, 0.03f) << "it fell with the body and rests on the floor";
}

TEST_F(Physics, ColliderOnAChildMovesWithTheBodyOnItsParent) {
  auto& floor = Object("floor", {0, 0});
  Box(floor, {10, 1});  // top at 0.5
  auto& rig = Object("rig", {0, 3});
  rig.AddComponent<Rigidbody2D>().SetFixedRotation(true);
  auto& rigLog = rig.AddComponent<ContactLog>();
  auto& foot = Object("foot", {0, -1}, &rig.transform());
  Box(foot, {1, 0.5f});
  auto& footLog = foot.AddComponent<ContactLog>();

  Frames(120);
  // The foot rests on the floor: its centre 0.25 above it, the rig 1 above the foot.
  EXPECT_NEAR(foot.transform().position().y, 0.75f, 0.03f);
  EXPECT_NEAR(rig.transform().position().y, 1.75f, 0.03f);
  // One touch is reported to the collider's own object and to the object with the body, once each.
  EXPECT_EQ(footLog.enters, 1);
  EXPECT_EQ(rigLog.enters, 1) << "the body's object hears its colliders' contacts";
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0.75f})->gameObject().name(), "foot");
  EXPECT_EQ(Physics2D::OverlapPoint({0, 1.75f}), nullptr) << "the rig itself has no shape";
}

TEST_F(Physics, PolygonAndEdgeShapes) {
  // An L, given clockwise: the notch at the top right is empty.
  auto& ell = Object("ell", {0, 0});
  // The shape is concave, which a single Box2D polygon cannot be, so it has to be built from
  // several. Filling in the hull instead would make the notch at (1.5, 1.5) a hit.
  ell.AddComponent<PolygonCollider2D>().points = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  // A twelve-sided disc: more points than one Box2D polygon takes.
  auto& disc = Object("disc", {10, 0});
  auto& discShape = disc.AddComponent<PolygonCollider2D>();
  // Corners lie 30 degrees apart at radius 2, so one is at (12, 0) and one at (10, 2). The points
  // tested just inside them fail if corners are dropped.
  for (int i = 0; i < 12; ++i)
    discShape.points.push_back({2 * std::cos(i * kPi / 6), 2 * std::sin(i * kPi / 6)});
  struct Case {
    Vec2 point;
    const char* expected;
  };
  const Case cases[] = {{{0.5f, 1.5f}, "ell"}, {{1.5f, 0.5f}, "ell"}, {{1.5f, 1.5f}, ""},
                        {{10, 0}, "disc"},     {{11.8f, 0}, "disc"},  {{10, 1.9f}, "disc"},
                        {{11.9f, 1.9f}, ""}};
  for (const Case& c : cases) {
    Collider2D* hit = Physics2D::OverlapPoint(c.point);
    EXPECT_EQ(hit ? hit->gameObject().name() : "", c.expected) << c.point.x << "," << c.point.y;
  }

  // An edge holds a falling ball, from either side.
  auto& line = Object("line", {20, 0});
  line.AddComponent<EdgeCollider2D>().points = {{-2, 0}, {2, 0}};
  auto& above = Object("above", {20, 2});
  Ball(above, 0.25f);
  auto& below = Object("below", {20, -2});
  // A gravity scale of -1 makes this ball fall upwards, so it meets the edge from below.
  Ball(below, 0.25f).SetGravityScale(-1);
  Frames(90);
  // An edge has no thickness: each ball's centre rests one radius, 0.25, from the line.
  EXPECT_NEAR(above.transform().position().y, 0.25f, 0.02f);
  EXPECT_NEAR(below.transform().position().y, -0.25f, 0.02f);

  // A shape that cannot be built is reported and left out.
  test_support::LogCapture log;
  auto& bad = Object("bad", {30, 0});
  auto& badShape = bad.AddComponent<PolygonCollider2D>();
  badShape.points = {{0, 0}, {1, 1}};
  // Both this question and the frame below meet the unusable shape, but the warning may appear
  // just once.
  EXPECT_FALSE(badShape.IsInSimulation());
  engine.RunFrame();
  ASSERT_EQ(log.warnings().size(), 1u) << "once, not every step";
  EXPECT_EQ(log.warnings()[0], "PolygonCollider2D needs at least 3 distinct points (object 'bad')");
}

// ---------------------------------------------------------------- layers

// A ball on layer 1 dropped through a trigger on layer 3 onto a floor on layer 2, with some layer
// pairs ignored: whether it comes to rest on the floor and how often the trigger saw it.
struct LayerDrop {
  // True if the ball's centre is still above 0 at the end. Held by the floor it rests at about 1;
  // let through, it has fallen far below.
  bool rests = false;
  int triggerEnters = 0;
};
LayerDrop DropAcrossLayers(const std::vector<std::pair<int, int>>& ignored) {
  // An engine of its own for each call, so the pairs ignored in one case cannot reach the next.
  Engine engine;
  PhysicsWorld2D& world = PhysicsWorld2D::Of(engine);
  for (auto [a, b] : ignored) world.IgnoreLayerCollision(a, b);
  GameObject& floor = engine.CreateObject("floor");
  floor.SetLayer(2);
  floor.AddComponent<BoxCollider2D>().size = {20, 1};
  GameObject& sensor = engine.CreateObject("sensor");
  sensor.SetLayer(3);
  // The zone covers y 2.25 to 2.75, between the ball's start at 5 and the floor's top at 0.5, so
  // the ball passes it whether or not the floor holds.
  sensor.transform().SetPosition({0, 2.5f, 0});
  auto& zone = sensor.AddComponent<BoxCollider2D>();
  zone.size = {20, 0.5f};
  zone.isTrigger = true;
  auto& sensorLog = sensor.AddComponent<ContactLog>();
  GameObject& ball = engine.CreateObject("ball");
  ball.SetLayer(1);
  ball.transform().SetPosition({0, 5, 0});
  ball.AddComponent<Rigidbody2D>();
  ball.AddComponent<CircleCollider2D>().radius = 0.5f;
  for (int i = 0; i < 120; ++i) engine.RunFrame();
  return {ball.transform().position().y > 0, sensorLog.triggerEnters};
}

TEST(PhysicsLayers, TheLayerMatrixDecidesWhichCollidersTouch) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> ignored;
    bool rests;
    int triggerEnters;
  };
  // The pairs that matter are ball and floor (1, 2) and ball and trigger (1, 3). The last row
  // ignores two others, which must change nothing, and {2, 1} must act like {1, 2}.
  const Case cases[] = {
      {"EveryLayerTouchesEveryLayerAtFirst", {}, true, 1},
      {"AnIgnoredPairPassesThrough", {{1, 2}}, false, 1},
      {"ThePairIsIgnoredBothWays", {{2, 1}}, false, 1},
      {"TriggersAreFilteredToo", {{1, 3}}, true, 0},
      {"OtherPairsStayAsTheyWere", {{2, 3}, {0, 1}}, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LayerDrop drop = DropAcrossLayers(c.ignored);
    EXPECT_EQ(drop.rests, c.rests);
    EXPECT_EQ(drop.triggerEnters, c.triggerEnters);
  }
}

TEST_F(Physics, ALayerChangeOrAMatrixChangeLetsATouchGo) {
  // Ignored before anything falls, so that for the first ball only its change of layer can end the
  // touch. The second ball keeps its layer and is let go by a matrix change alone.
  world.IgnoreLayerCollision(4, 2);
  auto& floor = Object("floor", {0, 0});
  floor.SetLayer(2);
  Box(floor, {20, 1});
  auto& first = Object("first", {-3, 2});
  first.SetLayer(1);
  Ball(first, 0.5f);
  auto& firstLog = first.AddComponent<ContactLog>();
  auto& second = Object("second", {3, 2});
  second.SetLayer(5);
  Ball(second, 0.5f);
  Frames(90);
  ASSERT_EQ(firstLog.enters, 1);
  // Shows that the second ball is still held, otherwise its fall at the end would prove nothing.
  ASSERT_GT(second.transform().position().y, 0);

  first.SetLayer(4);  // a layer that does not touch the floor's
  Frames(60);
  EXPECT_LT(first.transform().position().y, -1);
  // Ending a touch through the layers must report an exit just as moving apart does.
  EXPECT_EQ(firstLog.exits, 1);

  world.IgnoreLayerCollision(5, 2);
  Frames(60);
  EXPECT_LT(second.transform().position().y, -1);
}

TEST(PhysicsLayers, TheMatrixIsSymmetricAndRefusesLayersOutsideIt) {
  Engine engine;
  PhysicsWorld2D& world = PhysicsWorld2D::Of(engine);
  EXPECT_EQ(world.GetLayerCollisionMask(7), kAllLayers);
  // 31 is the highest layer a 32-bit mask can hold, so this also covers the top bit. One call has
  // to clear a bit in both layers' rows.
  world.IgnoreLayerCollision(7, 31);
  EXPECT_TRUE(world.GetIgnoreLayerCollision(31, 7));
  EXPECT_EQ(world.GetLayerCollisionMask(7), kAllLayers & ~LayerBit(31));
  EXPECT_EQ(world.GetLayerCollisionMask(31), kAllLayers & ~LayerBit(7));
  // Passing false undoes the ignoring, here with the layers in the other order.
  world.IgnoreLayerCollision(31, 7, false);
  EXPECT_EQ(world.GetLayerCollisionMask(7), kAllLayers);

  int warnings = 0;
  auto id = Log::messages().Subscribe([&](LogLevel level, const std::string&) { warnings += level == LogLevel::Warning; });
  // -1 and 32 lie just outside the valid layers 0 to 31, one as the first argument and one as the
  // second.
  world.IgnoreLayerCollision(-1, 3);
  world.IgnoreLayerCollision(3, 32);
  // The handler refers to the local count, so it must be removed before the test returns.
  Log::messages().Unsubscribe(id);
  EXPECT_EQ(warnings, 2);
  // A refused call must leave the valid layer's row as it was too.
  EXPECT_EQ(world.GetLayerCollisionMask(3), kAllLayers);
  EXPECT_TRUE(world.LayersCollide(40, 3));  // no row in the matrix: touches everything
}

}  // namespace

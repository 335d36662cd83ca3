/*
 * Steps SmoothDamp at 60 frames per second and checks that it closes in on a fixed goal without
 * passing it. The velocity is passed by reference and carries the motion from one call to the
 * next, so each glide needs its own.
 */
#include <gtest/gtest.h>

#include "engine/core/SmoothDamp.h"

using namespace engine;

namespace {

TEST(SmoothDampTest, GlidesToTheGoalWithoutOvershooting) {
  // 0.005 s is shorter than one frame, where a large step could easily overshoot.
  for (float smoothTime : {0.005f, 0.3f, 2.f}) {
    Vec3 at{}, velocity{};
    const Vec3 goal{10, -4, 2};
    float lastGap = Vec3::Distance(at, goal);
    for (int frame = 0; frame < 60 * 20; ++frame) {
      at = SmoothDamp(at, goal, velocity, smoothTime, 1.f / 60);
      const float gap = Vec3::Distance(at, goal);
      ASSERT_LE(gap, lastGap) << smoothTime;
      ASSERT_LE(at.x, goal.x);
      lastGap = gap;
    }
    EXPECT_LT(lastGap, 1e-3f) << smoothTime;
  }
  Vec3 velocity{1, 1, 1};
  // A zero time step must change neither position nor velocity.
  EXPECT_EQ(SmoothDamp({1, 2, 3}, {5, 5, 5}, velocity, 0.3f, 0), Vec3(1, 2, 3));
  EXPECT_EQ(velocity, Vec3(1, 1, 1));
}

// Floats settle the same way, from either side.
TEST(SmoothDampTest, AFloatSettlesFromEitherSideWithoutPassingTheGoal) {
  for (float start : {-50.f, 80.f}) {
    float at = start, velocity = 0;
    for (int frame = 0; frame < 60 * 5; ++frame) {
      at = SmoothDamp(at, 10.f, velocity, 0.2f, 1.f / 60);
      ASSERT_TRUE(start < 10 ? at <= 10 : at >= 10) << start << " reached " << at;
    }
    EXPECT_NEAR(at, 10.f, 1e-3f) << start;
  }
}

}  // namespace

#include "RenderFixture.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleBurst.h"

namespace render_test {
namespace {

TEST_F(RenderFixture, ABurstLivesItsLifetimeFallsAndFinishes) {
  Random::Seed(7);
  MakeCamera("cam", {0, 0, -10}, 5);
  GameObject& o = engine.CreateObject("burst");
  ParticleBurst& burst = o.AddComponent<ParticleBurst>();
  burst.burstCount = 30;
  burst.lifetime = {1, 1};
  burst.duration = 0.2f;
  burst.speed = {2, 2};
  burst.direction = 0;
  burst.spread = 0;  // all to the right
  burst.gravity = 4;
  burst.startColor = kRed;
  burst.endColor = kRed;
  EXPECT_EQ(burst.aliveCount(), 0);  // it plays at the next frame, with these settings
  engine.RunFrame();
  EXPECT_EQ(burst.aliveCount(), 30);
  EXPECT_TRUE(burst.isPlaying());

  for (int i = 1; i < 30; ++i) engine.RunFrame();  // half a second at 60 frames a second
  EXPECT_EQ(burst.aliveCount(), 30);
  EXPECT_FALSE(burst.isPlaying());
  // Half a second: one unit to the right, half a unit down (s = g t^2 / 2).
  Rect bounds = burst.WorldBounds();
  EXPECT_NEAR(bounds.Center().x, 1, 0.05f);
  EXPECT_NEAR(bounds.Center().y, -0.5f, 0.05f);
  EXPECT_TRUE(Near(PixelAfterDraw(Camera::All().front()->WorldToScreenPoint({1, -0.5f, 0}).xy()), kRed, 0.1f));

  for (int i = 0; i < 31; ++i) engine.RunFrame();  // just past the one-second lifetime
  EXPECT_EQ(burst.aliveCount(), 0);
}

TEST_F(RenderFixture, ATrailEmitsAtItsRateWhilePlaying) {
  GameObject& o = engine.CreateObject("trail");
  ParticleBurst& trail = o.AddComponent<ParticleBurst>();
  trail.playOnEnable = false;
  trail.burstCount = 0;
  trail.emissionRate = 60;
  trail.duration = 10;
  trail.lifetime = {5, 5};
  trail.Play();
  for (int i = 0; i < 60; ++i) engine.RunFrame();
  EXPECT_NEAR(trail.aliveCount(), 60, 1);
  trail.Stop();
  for (int i = 0; i < 60; ++i) engine.RunFrame();
  EXPECT_NEAR(trail.aliveCount(), 60, 1);
}

}  // namespace
}  // namespace render_test

/*
 * Runs two small components frame by frame to show that one counts scaled game time and the other
 * ignores the time scale.
 */
#include <gtest/gtest.h>

#include "engine/core/DestroyAfter.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Spin.h"

using namespace engine;

namespace {

TEST(OneOffComponents, DestroyAfterRemovesItsObjectOnceItsGameTimeIsUp) {
  Engine engine;
  GameObject& effect = engine.CreateObject("Effect");
  effect.AddComponent<DestroyAfter>().seconds = 0.5f;
  Ref<GameObject> alive(&effect);
  // 25 frames of 1/60 s make about 0.42 s, short of 0.5; the 10 after the pause bring it to about
  // 0.58.
  for (int frame = 0; frame < 25; ++frame) engine.RunFrame();
  ASSERT_TRUE(alive.get());
  engine.time().timeScale = 0;  // stopped game time keeps it
  for (int frame = 0; frame < 60; ++frame) engine.RunFrame();
  ASSERT_TRUE(alive.get());
  engine.time().timeScale = 1;
  for (int frame = 0; frame < 10; ++frame) engine.RunFrame();
  EXPECT_FALSE(alive.get());
}

TEST(OneOffComponents, SpinTurnsInUnscaledTime) {
  Engine engine;
  GameObject& rays = engine.CreateObject("Rays");
  rays.AddComponent<Spin>().degreesPerSecond = 18;
  engine.time().timeScale = 0;
  // 120 frames at 18 degrees per second give 36 degrees.
  for (int frame = 0; frame < 120; ++frame) engine.RunFrame();  // two seconds
  EXPECT_NEAR(rays.transform().localRotation(), 36.f, 0.01f);
}

}  // namespace

/*
 * Plays one burst effect from a pooled template and checks where its parts end up. The fixture
 * builds an engine with a pool, the test takes a burst from it, and running frames moves the
 * animation on. Once finished, the burst is switched off and the next request gets the same object
 * back, so the second half checks that nothing is left over from the first play.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/MySpawnPool.h"
#include "effects/BurstEffect.h"
#include "engine/core/Engine.h"
#include "engine/render/Image.h"

namespace chipmerge {
namespace {

using engine::GameObject;
using engine::Vec3;

// A glow and four pieces; every second piece flies half as far.
const engine::Template kBurst{"Burst", [](GameObject& root) {
  // The glow is created before the pieces, and the test relies on that order: child 0 is the glow
  // and children 1 to 4 are the pieces.
  GameObject& glow = root.engine().CreateObject("Glow", &root.transform());
  glow.AddComponent<engine::Image>().color = engine::Color(1, 1, 1, 0.5f);
  for (int i = 0; i < 4; ++i) root.engine().CreateObject("Piece", &root.transform());
  auto& burst = root.AddComponent<BurstEffect>();
  burst.duration = 0.5f;
  burst.distance = 100;
  burst.oddDistance = 50;
  burst.turn = 0;
  burst.pieces = {1, 0.5f, engine::Ease::Linear};
  burst.glow = true;
  burst.glowScaling = {0.4f, 2, engine::Ease::Linear};
  burst.glowShare = 0.5f;
  burst.fadeGlow = true;
}};

class Burst : public ::testing::Test {
 protected:
  Burst() {
    engine.BeginBuild();
    pool = &engine.CreateObject("Pool").AddComponent<MySpawnPool>();
    pool->ui2ItemParent = &engine.CreateObject("UI2").transform();
    engine.EndBuild();
    engine.RunFrame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame();
  }
  engine::Engine engine;
  MySpawnPool* pool = nullptr;
};

void ExpectAt(const engine::Transform& t, float x, float y) {
  EXPECT_NEAR(t.localPosition().x, x, 0.01f) << t.gameObject().name();
  EXPECT_NEAR(t.localPosition().y, y, 0.01f) << t.gameObject().name();
}

TEST_F(Burst, PiecesFlyRoundTheGlowWhichSwellsAndFadesThenTheBurstGoesBackToThePool) {
  engine::Transform& burst = pool->GetItem(MySpawnPool::ItemType::UI2, kBurst);
  const std::vector<engine::Transform*> parts = burst.children();
  Frames(31);  // just past half a second
  ExpectAt(*parts[0], 0, 0);
  EXPECT_NEAR(parts[0]->localScale().x, 2, 0.01f);
  EXPECT_NEAR(parts[0]->gameObject().GetComponent<engine::Image>()->color.a, 0, 0.01f);
  // Four pieces stand 360 / 4 = 90 degrees apart from the positive x axis, and the second and
  // fourth use oddDistance, hence 50 instead of 100.
  ExpectAt(*parts[1], 100, 0);
  ExpectAt(*parts[2], 0, 50);
  ExpectAt(*parts[3], -100, 0);
  ExpectAt(*parts[4], 0, -50);
  EXPECT_NEAR(parts[1]->localScale().x, 0.5f, 0.01f);
  Frames(2);
  EXPECT_FALSE(burst.gameObject().activeSelf());

  // Handed out again, it plays again from the middle, its glow as bright as built.
  EXPECT_EQ(&pool->GetItem(MySpawnPool::ItemType::UI2, kBurst), &burst);
  // Checked before any frame runs, so the reset has to happen while the burst is handed out.
  EXPECT_NEAR(parts[1]->localPosition().x, 0, 0.01f);
  EXPECT_NEAR(parts[0]->gameObject().GetComponent<engine::Image>()->color.a, 0.5f, 0.01f);
  Frames(31);
  ExpectAt(*parts[1], 100, 0);
}

}  // namespace
}  // namespace chipmerge

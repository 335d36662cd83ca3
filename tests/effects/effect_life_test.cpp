#include <gtest/gtest.h>

#include <algorithm>

#include "core/MySpawnPool.h"
#include "effects/AnimationEffect.h"
#include "effects/MyAutoDestroy.h"
#include "effects/MyInstanciatePrefab.h"
#include "effects/MyParticleEffect.h"
#include "effects/MyParticlePoolItem.h"
#include "effects/MyStrikeEffect.h"
#include "effects/ParticleAutoDestroy.h"
#include "effects/PowerTextEffect.h"
#include "effects/RandomEase.h"
#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Canvas.h"
#include "engine/render/Layout.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RectTransform.h"
#include "support/Clips.h"
#include "ui/ContentAnimator.h"

namespace chipmerge {
namespace {

using engine::GameObject;
using engine::Vec3;

// A burst of two systems; the longer one lasts 0.2 + 0.5 s.
const engine::Template kSparks{"Sparks", [](GameObject& root) {
  for (float life : {0.3f, 0.5f}) {
    auto& system = root.engine().CreateObject("System", &root.transform()).AddComponent<engine::ParticleBurst>();
    system.duration = 0.2f;
    system.lifetime = {life / 2, life};
  }
  root.AddComponent<MyParticleEffect>();
}};

const engine::Template kSelfPlayingSparks{"SelfPlayingSparks", [](GameObject& root) {
  root.AddComponent<engine::ParticleBurst>().duration = 0.4f;
  root.AddComponent<MyParticlePoolItem>();
}};

const engine::Template kStrike{"Strike", [](GameObject& root) { root.AddComponent<MyStrikeEffect>(); }};

// A one-second clip "Effect" and the effect that plays it.
template <class Effect>
void ClipEffect(GameObject& root) {
  root.AddComponent<engine::Animation>();
  root.AddComponent<ContentAnimator>().AddClip("Effect", test_support::LineClip("Effect", engine::AnimatedProperty::Scale, 1, 0, 1));
  root.AddComponent<Effect>();
}
const engine::Template kPooledClip{"PooledClip", [](GameObject& root) { ClipEffect<AnimationEffectPool>(root); }};
const engine::Template kClip{"Clip", [](GameObject& root) { ClipEffect<AnimationEffect>(root); }};

class Effects : public ::testing::Test {
 protected:
  Effects() {
    engine.BeginBuild();
    pool = &engine.CreateObject("Pool").AddComponent<MySpawnPool>();
    pool->ui2ItemParent = &engine.CreateObject("UI2").transform();
    engine.EndBuild();
    engine.RunFrame();
  }
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.RunFrame();
  }
  template <class T>
  T& Take(const engine::Template& tmpl, MySpawnPool::ItemType type = MySpawnPool::ItemType::Other) {
    return *pool->GetItem(type, tmpl).gameObject().GetComponent<T>();
  }

  engine::Engine engine;
  MySpawnPool* pool = nullptr;
};

TEST_F(Effects, APooledEffectGoesBackOnceCompleteAndIsTheOneHandedOutNext) {
  auto& burst = Take<MyParticleEffect>(kSparks);
  EXPECT_FLOAT_EQ(burst.time, 0.7f);
  burst.transform().SetPosition({3, 4, 0});
  burst.Play();
  Seconds(0.1);
  int alive = 0;
  for (auto* system : burst.ps) alive += system->aliveCount();
  EXPECT_GT(alive, 0);
  Seconds(0.5);
  EXPECT_TRUE(burst.isSpawned);
  Seconds(0.2);
  EXPECT_FALSE(burst.isSpawned);
  EXPECT_FALSE(burst.gameObject().activeSelf());

  // Handed out again it is the same instance, playing afresh from where it is put.
  auto& again = Take<MyParticleEffect>(kSparks);
  EXPECT_EQ(&again, &burst);
  again.Play();
  Seconds(0.1);
  EXPECT_TRUE(again.isSpawned);
  EXPECT_EQ(pool->InstanceCount(), 1);

  // An effect that plays itself when handed out goes back the same way.
  auto& self = Take<MyParticlePoolItem>(kSelfPlayingSparks);
  Seconds(0.1);
  EXPECT_TRUE(self.GetComponent<engine::ParticleBurst>()->isPlaying());
  Seconds(self.duration);
  EXPECT_FALSE(self.isSpawned);
  EXPECT_EQ(&Take<MyParticlePoolItem>(kSelfPlayingSparks), &self);
}

TEST_F(Effects, AClipEffectReachesAfterItsClipAndThePoolForgetsWhatTheLastUseAskedFor) {
  auto& effect = Take<AnimationEffectPool>(kPooledClip);
  int reached = 0;
  effect.onReach = [&] { ++reached; };
  effect.aniAfterDelay = 0.5f;
  effect.Play();
  Seconds(0.9);
  EXPECT_EQ(reached, 0);
  Seconds(0.3);
  EXPECT_EQ(reached, 1);
  EXPECT_FALSE(effect.isComplete);  // the wait after the clip
  Seconds(0.5);
  EXPECT_FALSE(effect.isSpawned);
  EXPECT_FALSE(effect.isComplete);

  auto& again = Take<AnimationEffectPool>(kPooledClip);
  ASSERT_EQ(&again, &effect);
  again.aniAfterDelay = 0;
  again.Play();
  Seconds(1.3);
  EXPECT_EQ(reached, 1);  // last use's callback is gone
  EXPECT_FALSE(again.isSpawned);
}

TEST_F(Effects, EffectsEndedMidPlayLeaveNothingBehind) {
  const int before = LiveEffects::alive;
  // Non-pooled: destroyed by its watcher once complete, or by anyone before that.
  GameObject& done = engine.Instantiate(kClip);
  bool killed = false;
  done.GetComponent<AnimationEffect>()->OnBeforeKill = [&] { killed = true; };
  done.GetComponent<AnimationEffect>()->Play();
  GameObject& cut = engine.Instantiate(kClip);
  int cutReached = 0;
  cut.GetComponent<AnimationEffect>()->onReach = [&] { ++cutReached; };
  cut.GetComponent<AnimationEffect>()->Play();
  EXPECT_EQ(LiveEffects::alive, before + 2);
  Seconds(0.5);
  engine.Destroy(cut);
  Seconds(1);
  EXPECT_TRUE(killed);
  EXPECT_EQ(cutReached, 0);
  EXPECT_EQ(LiveEffects::alive, before);

  // Pooled, killed mid-flight: back in the pool at once, its tween gone, its arrival never called.
  auto& strike = Take<MyStrikeEffect>(kStrike);
  int reached = 0;
  strike.onReach = [&] { ++reached; };
  strike.SetTarget({0, 0, 0}, {10, 0, 0}, 1, engine::Ease::Linear);
  strike.Play();
  Seconds(0.5);
  const float x = strike.transform().position().x;
  EXPECT_GT(x, 2);
  EXPECT_LT(x, 8);
  strike.Kill();
  EXPECT_FALSE(strike.isSpawned);
  Seconds(1);
  EXPECT_EQ(reached, 0);
  EXPECT_EQ(strike.transform().localPosition().x, 0);  // reset on return, and nothing moved it since
  EXPECT_EQ(pool->SpawnedCount(), 0);

  // The pool taking everything back ends the effects' routines too.
  auto& second = Take<MyStrikeEffect>(kStrike);
  EXPECT_EQ(&second, &strike);
  second.SetTarget({0, 0, 0}, {10, 0, 0}, 1, engine::Ease::Linear);
  second.Play();
  Seconds(0.2);
  pool->DespawnAll();
  Seconds(1.5);
  EXPECT_EQ(reached, 0);
  EXPECT_FALSE(second.gameObject().activeSelf());
}

TEST_F(Effects, AStrikeWithoutChildrenOrClipsCompletesRightAfterItsFlightOnAListedCurveWhenUnset) {
  auto& strike = Take<MyStrikeEffect>(kStrike);
  Vec3 arrivedAt;
  strike.onReach = [&] { arrivedAt = strike.transform().position(); };
  engine::Random::Seed(3);
  strike.SetTarget({1, 1, 0}, {5, -3, 0}, 0.5f, engine::Ease::Unset);
  const auto& curves = RandomEase::kFlightCurves;
  EXPECT_NE(std::find(curves.begin(), curves.end(), strike.tweenType), curves.end());
  strike.Play();
  Seconds(0.5 + 2.0 / 60);  // the first frame at the start, the flight, the frame its end is seen
  EXPECT_NEAR(arrivedAt.x, 5, 1e-4);
  EXPECT_NEAR(arrivedAt.y, -3, 1e-4);
  EXPECT_NEAR(strike.startPosition.x, 1, 1e-4);
  Seconds(2.0 / 60);
  EXPECT_FALSE(strike.isSpawned);
}

TEST_F(Effects, TemplateMadePiecesDestroyThemselves) {
  engine.BeginBuild();  // as a template makes them: set up before they wake
  GameObject& sparks = engine.CreateObject("Sparks");
  auto& system = sparks.AddComponent<engine::ParticleBurst>();
  system.duration = 0.3f;
  system.lifetime = {0.2f, 0.2f};
  sparks.AddComponent<ParticleAutoDestroy>();
  GameObject& leftover = engine.CreateObject("Leftover");
  leftover.AddComponent<MyAutoDestroy>().delay = 10;
  GameObject& timed = engine.CreateObject("Timed");
  auto& destroyLater = timed.AddComponent<MyAutoDestroy>();
  destroyLater.delay = 0.5f;
  engine.EndBuild();
  engine::Ref<GameObject> sparksRef(&sparks), leftoverRef(&leftover), timedRef(&timed);

  Seconds(0.55);
  EXPECT_TRUE(sparksRef);  // 0.5 s of particles and a tenth more
  EXPECT_FALSE(timedRef);
  leftover.SetActive(false);  // disabled: gone at once
  Seconds(0.1);
  EXPECT_FALSE(sparksRef);
  EXPECT_FALSE(leftoverRef);
}

TEST_F(Effects, AnInstancedBurstComesEachTimeItsPageShowsAndGoesWithIt) {
  GameObject& page = engine.CreateObject("Page");
  page.SetActive(false);
  auto& made = engine.CreateObject("Celebration", &page.transform()).AddComponent<MyInstanciatePrefab>();
  made.prefab = &kPooledClip;
  made.destroyOnDisable = true;

  page.SetActive(true);
  engine::Ref<GameObject> first = made.instanciatedGo;
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->transform().IsChildOf(made.transform()));
  page.SetActive(false);
  engine.RunFrame();
  EXPECT_FALSE(first);

  // Shown again: a new one, which plays through and goes by itself (no pool made it).
  page.SetActive(true);
  engine::Ref<GameObject> second = made.instanciatedGo;
  ASSERT_TRUE(second);
  second->GetComponent<AnimationEffectPool>()->Play();
  Seconds(1.3);
  EXPECT_FALSE(second);
}

// A payout's amount rises 64 points, as the game's clip has it; under a ceiling (the top bar, the
// income readout) it is held at the ceiling's lower edge, elsewhere it rises in full.
TEST_F(Effects, APayoutRisesUntilTheCeilingAboveItAndNoFurther) {
  engine.BeginBuild();
  GameObject& canvas = engine.CreateObject("UI");
  canvas.AddComponent<engine::Canvas>();
  engine::RectTransform::Of(canvas);
  GameObject& bar = engine.CreateObject("Readout", &canvas.transform());
  engine::layout::At(bar, 12, 12, 250, 148);  // its lower edge 160 points from the top
  pool->uiItemParent = &canvas.transform();
  engine.EndBuild();
  const auto rise = test_support::Clip(
      R"({"name": "Rise", "length": 0.9, "wrap": "once",
          "curves": [{"path": "Root", "property": "position.y", "keys": [[0, 0], [0.9, 64]]}]})");
  const engine::Template payout{"PowerText", [&](GameObject& root) {
    engine::RectTransform::Of(root).Place({0.5f, 0.5f}, {146, 44});
    root.AddComponent<engine::Animation>();
    root.AddComponent<ContentAnimator>().AddClip(PowerTextEffect::kAwakeClip, rise);
    GameObject& riser = engine.CreateObject("Root", &root.transform());
    engine::RectTransform::Of(riser).Stretch();
    auto& effect = root.AddComponent<PowerTextEffect>();
    effect.riser = &riser.transform();
    effect.ceilings = {&bar.transform()};
  }};
  const float ceiling = 1280 - 160, start = 1280 - 200;  // the text's middle 40 points under the edge
  auto top = [](PowerTextEffect& text) {
    const engine::Rect rect = text.riser->gameObject().GetComponent<engine::RectTransform>()->WorldRect();
    return rect.y + rect.h;
  };
  auto& under = Take<PowerTextEffect>(payout, MySpawnPool::ItemType::UI);
  under.SetData({140, start, 0}, "+18");
  auto& beside = Take<PowerTextEffect>(payout, MySpawnPool::ItemType::UI);
  beside.SetData({500, start, 0}, "+18");
  float highest = 0, highestBeside = 0;
  for (int frame = 0; frame < 54; ++frame) {  // to the clip's end
    engine.RunFrame();
    highest = std::max(highest, top(under));
    highestBeside = std::max(highestBeside, top(beside));
    if (frame == 45) {
      EXPECT_NEAR(top(under), ceiling, 0.01f);  // it got there and stopped
    }
  }
  EXPECT_LE(highest, ceiling + 0.01f);
  EXPECT_NEAR(highestBeside, start + 22 + 64, 1.f);
}

}  // namespace
}  // namespace chipmerge

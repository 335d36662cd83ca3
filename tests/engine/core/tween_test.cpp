/*
 * Drives tweens through whole engine frames and checks values, callbacks and lifetimes. The Tweens
 * functions take no engine argument, so they rely on one being alive, and a TweenHandle may
 * outlast both its tween and that engine. Nearly all tests start a tween, run a number of 1/60 s
 * frames and compare the target with a value worked out by hand. Where a test runs one frame more
 * than the duration needs, rounding in the summed steps cannot decide the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"

using namespace engine;

namespace {

// Stores a colour and nothing else. ColorComponent returns the component itself, which gives the
// tween something whose destruction it can follow.
struct Tint : Component, ColorTarget {
  engine::Color color = engine::Color::White();
  engine::Color GetColor() const override { return color; }
  void SetColor(engine::Color c) override { color = c; }
  Component& ColorComponent() override { return *this; }
};

// Counts the callbacks of one tween.
struct Calls {
  int complete = 0, kill = 0, step = 0, update = 0;
  // The callbacks capture this, so a Calls object must stay in place and outlive the callbacks of
  // the tween it watches. The handle is returned so that the call can wrap a chain.
  TweenHandle Watch(TweenHandle h) {
    return h.OnComplete([this] { ++complete; })
        .OnKill([this] { ++kill; })
        .OnStepComplete([this] { ++step; })
        .OnUpdate([this] { ++update; });
  }
};

class TweenTest : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame();
  }
  Transform& Make(const char* name, Vec3 at = {}) {
    Transform& t = engine.CreateObject(name).transform();
    t.SetLocalPosition(at);
    return t;
  }
  Engine engine;  // 1/60 s per frame
};

// Each kind of tween lands exactly on its end value after its duration, and calls OnComplete once.
TEST_F(TweenTest, EveryKindLandsExactlyOnItsEndAndCompletesOnce) {
  // start creates the tween with a duration of 1 s and atEnd tests its final value; each uses only
  // the arguments its kind needs.
  struct Case {
    const char* name;
    std::function<TweenHandle(Transform&, Tint&, float&)> start;
    std::function<bool(Transform&, Tint&, float)> atEnd;
  };
  Transform& parent = Make("parent", {5, 5, 0});
  // A moved and scaled parent makes world and local values differ: local x 0.1 is world 5.2, and
  // world 9.1 is local 2.05. A world tween that wrote local values would fail.
  parent.SetLocalScale({2, 2, 1});
  const Case cases[] = {
      {"Move", [](Transform& t, Tint&, float&) { return Tweens::Move(t, {0.3f, 0.7f, -0.9f}, 1); },
       // world values go through the scaled parent, so they round by an ulp or so
       [](Transform& t, Tint&, float) { return Vec3::Distance(t.position(), {0.3f, 0.7f, -0.9f}) < 1e-5f; }},
      {"MoveX", [](Transform& t, Tint&, float&) { return Tweens::MoveX(t, 9.1f, 1); },
       [](Transform& t, Tint&, float) {
         return std::abs(t.position().x - 9.1f) < 1e-5f && std::abs(t.localPosition().y - 0.2f) < 1e-5f;
       }},
      {"LocalMoveY", [](Transform& t, Tint&, float&) { return Tweens::LocalMoveY(t, -3.3f, 1); },
       [](Transform& t, Tint&, float) { return t.localPosition() == Vec3(0.1f, -3.3f, 0); }},
      {"Scale", [](Transform& t, Tint&, float&) { return Tweens::Scale(t, 0.35f, 1); },
       [](Transform& t, Tint&, float) { return t.localScale() == Vec3(0.35f, 0.35f, 0.35f); }},
      {"Rotate", [](Transform& t, Tint&, float&) { return Tweens::Rotate(t, 370.3f, 1); },
       [](Transform& t, Tint&, float) { return std::abs(t.rotation() - 370.3f) < 1e-4f; }},
      {"LocalRotate", [](Transform& t, Tint&, float&) { return Tweens::LocalRotate(t, -45.7f, 1); },
       [](Transform& t, Tint&, float) { return t.localRotation() == -45.7f; }},
      {"Fade", [](Transform&, Tint& c, float&) { return Tweens::Fade(c, 0.13f, 1); },
       [](Transform&, Tint& c, float) { return c.color == engine::Color(1, 1, 1, 0.13f); }},
      {"Color", [](Transform&, Tint& c, float&) { return Tweens::Color(c, {0.1f, 0.2f, 0.3f, 0.4f}, 1); },
       [](Transform&, Tint& c, float) { return c.color == engine::Color(0.1f, 0.2f, 0.3f, 0.4f); }},
      {"Float", [](Transform&, Tint&, float& v) { return Tweens::Float(0.1f, 0.7f, 1, [&v](float x) { v = x; }); },
       [](Transform&, Tint&, float v) { return v == 0.7f; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Transform& t = Make(c.name, {0.1f, 0.2f, 0});
    t.SetParent(&parent, false);
    Tint& tint = t.gameObject().AddComponent<Tint>();
    float value = 0;
    Calls calls;
    // The elastic curve swings around the end value before settling, so a tween that merely
    // stopped near its end would not pass the exact comparisons.
    TweenHandle h = calls.Watch(c.start(t, tint, value).SetEase(Ease::OutElastic));
    Frames(59);
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(c.atEnd(t, tint, value));
    Frames(2);
    EXPECT_TRUE(c.atEnd(t, tint, value));
    EXPECT_TRUE(h.IsComplete());
    EXPECT_FALSE(h.IsActive());
    Frames(10);
    // The ten extra frames show that a finished tween is not ticked again. OnKill is called on a
    // natural end too, not just after Kill.
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(calls.kill, 1);
    EXPECT_EQ(calls.step, 1);
    EXPECT_TRUE(c.atEnd(t, tint, value));
  }
}

TEST(Tween, AFrameLongerThanTheRestClampsToTheExactEnd) {
  // Three steps reach 0.9 s and the fourth would reach 1.2. Without clamping, the OutBack curve
  // would be evaluated past its end, and Elapsed would exceed the duration.
  Engine engine(std::make_unique<FixedStepClock>(0.3));
  Transform& t = engine.CreateObject("o").transform();
  auto h = Tweens::LocalMove(t, {1.1f, 2.2f, 3.3f}, 1).SetEase(Ease::OutBack);
  for (int i = 0; i < 3; ++i) engine.RunFrame();
  EXPECT_NE(t.localPosition(), Vec3(1.1f, 2.2f, 3.3f));
  engine.RunFrame();  // 1.2 s elapsed
  EXPECT_EQ(t.localPosition(), Vec3(1.1f, 2.2f, 3.3f));
  EXPECT_FLOAT_EQ(h.Elapsed(), 1.f);
}

TEST_F(TweenTest, LoopKinds) {
  struct Case {
    LoopType type;
    int loops;
    float mid, end;  // x halfway through the second loop, and at the end
  };
  // At 0.75 s the second 0.5 s loop is half done. Restart and Yoyo are both at 5 then, while
  // Incremental adds the finished loop: 10 + 5 = 15. An even number of Yoyo loops ends back at 0,
  // an odd one at 10.
  const Case cases[] = {
      {LoopType::Restart, 3, 5, 10},
      {LoopType::Yoyo, 2, 5, 0},
      {LoopType::Yoyo, 3, 5, 10},
      {LoopType::Incremental, 3, 15, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
    Transform& t = Make("o");
    Calls calls;
    calls.Watch(Tweens::LocalMoveX(t, 10, 0.5f).SetLoops(c.loops, c.type).SetEase(Ease::Linear));
    Frames(45);  // 0.75 s
    EXPECT_NEAR(t.localPosition().x, c.mid, 1e-3f);
    EXPECT_EQ(calls.step, 1);
    // A loop takes 30 frames and 45 have run, so two loops need 16 more here and three need 46,
    // counting the spare frame.
    Frames(30 * c.loops - 45 + 1);
    EXPECT_EQ(t.localPosition().x, c.end);
    EXPECT_EQ(calls.step, c.loops);
    EXPECT_EQ(calls.complete, 1);
  }
}

TEST_F(TweenTest, YoyoPlaysTheCurveBackwards) {
  Transform& t = Make("o");
  Tweens::LocalMoveX(t, 1, 1).SetLoops(2, LoopType::Yoyo).SetEase(Ease::InQuad);
  Frames(75);  // a quarter into the way back: InQuad at 0.75 remains
  // 0.75 squared is 0.5625. Easing the way back afresh from the far end would give 1 - 0.25
  // squared, or 0.9375.
  EXPECT_NEAR(t.localPosition().x, 0.5625f, 1e-3f);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  Transform& t = Make("o");
  Calls calls;
  TweenHandle h = calls.Watch(Tweens::LocalMoveX(t, 1, 0.1f).SetLoops(-1, LoopType::Yoyo));
  Frames(300);
  EXPECT_TRUE(h.IsPlaying());
  EXPECT_FALSE(h.IsComplete());
  // 300 frames are 5 s, or about 50 loops of 0.1 s; the bound leaves one loop for rounding.
  EXPECT_GE(calls.step, 49);
  EXPECT_EQ(calls.complete, 0);
  h.Kill();
  EXPECT_FALSE(h.IsActive());
  EXPECT_EQ(calls.kill, 1);
  EXPECT_EQ(calls.complete, 0);
}

TEST_F(TweenTest, KillWithAndWithoutComplete) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    Transform& t = Make("o");
    Calls calls;
    TweenHandle h = calls.Watch(Tweens::LocalMove(t, {4, 4, 0}, 1));
    Frames(30);
    // A plain Kill leaves the target where the last frame put it, while Kill(true) first moves it
    // to the end value and reports completion.
    const Vec3 halfway = t.localPosition();
    h.Kill(complete);
    Frames(60);
    EXPECT_EQ(t.localPosition(), complete ? Vec3(4, 4, 0) : halfway);
    EXPECT_EQ(calls.complete, complete ? 1 : 0);
    EXPECT_EQ(h.IsComplete(), complete);
    EXPECT_EQ(calls.kill, 1);
    h.Kill(true);  // a gone tween ignores everything
    h.Restart();
    h.Goto(0.2f);
    EXPECT_EQ(calls.complete, complete ? 1 : 0);
  }
}

TEST_F(TweenTest, ADestroyedTargetKillsItsTweensSilently) {
  GameObject& mover = engine.CreateObject("mover");
  GameObject& painted = engine.CreateObject("painted");
  Tint& tint = painted.AddComponent<Tint>();
  Calls move, fade, tied;
  TweenHandle moving = move.Watch(Tweens::Move(mover.transform(), {1, 1, 0}, 1));
  TweenHandle fading = fade.Watch(Tweens::Fade(tint, 0, 1));
  float seen = 0;
  // A Float tween writes through a function and has no object of its own; SetTarget ties its life
  // to mover.
  TweenHandle tiedFloat = tied.Watch(Tweens::Float(0, 1, 1, [&](float v) { seen = v; }).SetTarget(mover));
  Frames(10);
  // Read before Destroy because tweens on a destroyed object must stop at once, even in the frame
  // in which the object still exists. The count for the component is read one frame later, since
  // it may still update until the component is freed.
  const int updates = move.update;
  engine.Destroy(mover);  // marked at once, freed at the end of the next frame
  engine.Destroy(tint);   // only the component, which lives to the end of the next frame
  Frames(1);
  const int fadeUpdates = fade.update;
  Frames(100);
  EXPECT_EQ(move.update, updates);
  EXPECT_EQ(tied.update, updates);
  EXPECT_EQ(fade.update, fadeUpdates);
  // Losing the target calls neither OnComplete nor OnKill, so cleanup placed in OnKill does not
  // run in this case.
  for (const Calls* c : {&move, &fade, &tied}) {
    EXPECT_EQ(c->complete, 0);
    EXPECT_EQ(c->kill, 0);
  }
  EXPECT_FALSE(moving.IsActive());
  EXPECT_FALSE(fading.IsActive());
  EXPECT_FALSE(tiedFloat.IsActive());
  EXPECT_LT(seen, 0.5f);
  moving.Complete();  // harmless on a dead target
  fading.Kill(true);
  EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeButNotUnscaledTweensOrDelays) {
  Transform& game = Make("game");
  Transform& real = Make("real");
  Tweens::LocalMoveX(game, 1, 0.5f);
  Tweens::LocalMoveX(real, 1, 0.5f).SetUpdate(true);
  int delayed = 0;
  Tweens::Delay(0.5f, [&] { ++delayed; }).SetUpdate(true);
  // Set after the tweens were created, so the scale has to be applied as frames run and not fixed
  // at the start.
  engine.time().timeScale = 0;
  Frames(31);
  EXPECT_EQ(game.localPosition().x, 0.f);
  EXPECT_EQ(real.localPosition().x, 1.f);
  EXPECT_EQ(delayed, 1);
  engine.time().timeScale = 2;  // twice as fast
  // At double speed 16 frames count as about 0.53 s, enough for the whole 0.5 s move that had been
  // frozen until now.
  Frames(16);
  EXPECT_EQ(game.localPosition().x, 1.f);
}

TEST_F(TweenTest, DelaysWaitBeforeTheStartValueIsRead) {
  Transform& t = Make("o");
  std::vector<float> values;
  Tweens::Float(2, 4, 1, [&](float v) { values.push_back(v); }).SetDelay(0.5f).SetEase(Ease::Linear);
  auto move = Tweens::LocalMoveX(t, 1, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
  int called = 0;
  Tweens::Delay(0.25f, [&] { ++called; });
  Frames(14);
  EXPECT_EQ(called, 0);
  Frames(1);
  EXPECT_EQ(called, 1);
  t.SetLocalPosition({0.5f, 0, 0});  // moved before the delayed move starts: it starts from here
  Frames(14);
  EXPECT_TRUE(values.empty());
  EXPECT_EQ(t.localPosition().x, 0.5f);
  // Frame 45 is 0.75 s, so the move is half done: from 0.5 towards 1 gives 0.75. Had the start
  // been read at creation, x would be 0.5.
  Frames(16);  // 0.25 s into the move
  EXPECT_NEAR(t.localPosition().x, 0.75f, 1e-3f);
  Frames(50);
  ASSERT_GE(values.size(), 59u);
  EXPECT_GE(values.front(), 2.f);  // the first frame past the delay starts at the start value
  EXPECT_LT(values.front(), 2.05f);
  EXPECT_EQ(values.back(), 4.f);
  for (size_t i = 1; i < values.size(); ++i) EXPECT_GT(values[i], values[i - 1]);
  EXPECT_EQ(called, 1);
}

TEST_F(TweenTest, RelativeAndFrom) {
  Transform& a = Make("a", {1, 1, 0});
  // A relative end is added to the start: (1, 1, 0) + (2, -1, 0) = (3, 0, 0).
  Tweens::LocalMove(a, {2, -1, 0}, 0.5f).SetRelative();
  Transform& b = Make("b");
  b.SetLocalScale({3, 3, 3});
  // From swaps the ends, so the scale runs from 0.5 to the 3 it had before. The Float below
  // likewise runs from 5 down to 1.
  Tweens::Scale(b, 0.5f, 0.5f).From();
  EXPECT_EQ(b.localScale(), Vec3(0.5f, 0.5f, 0.5f));  // jumps to the given value at once
  float v = -1;
  Tweens::Float(1, 5, 0.5f, [&](float x) { v = x; }).From();
  Frames(31);
  EXPECT_EQ(a.localPosition(), Vec3(3, 0, 0));
  EXPECT_EQ(b.localScale(), Vec3(3, 3, 3));
  EXPECT_EQ(v, 1.f);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensIncludingTheirOwn) {
  Transform& t = Make("o");
  Calls self;
  TweenHandle h;
  h = self.Watch(Tweens::LocalMoveX(t, 1, 1));
  h.OnUpdate([&] {
    // The tween is killed from inside its own update, and the count staying at 5 over 70 frames
    // shows that no update follows.
    if (++self.update == 5) h.Kill();
  });
  Frames(70);
  EXPECT_EQ(self.update, 5);
  EXPECT_EQ(self.kill, 1);
  EXPECT_EQ(self.complete, 0);

  // OnComplete starts a follow-up (ticking only from the next frame) and kills a sibling.
  std::vector<long long> followUpFrames;
  Calls sibling;
  // Killed by its handle and then covered by KillAll in the same callback, yet its OnKill must be
  // counted once.
  TweenHandle other = sibling.Watch(Tweens::LocalMoveY(t, 1, 1));
  Tweens::Delay(0.1f, [&] {
    Tweens::Float(0, 1, 1, [&](float) { followUpFrames.push_back(engine.time().frameCount); });
    other.Kill();
    Tweens::KillAll();  // kills the follow-up too, and is safe inside a callback
    Tweens::Float(0, 1, 1, [&](float) { followUpFrames.push_back(engine.time().frameCount); });
  });
  // The 0.1 s delay ends in the sixth of these frames. The Float created after KillAll first ticks
  // in the seventh, so two more frames give two entries; four would mean that the earlier Float
  // had survived.
  Frames(6);
  const long long completedAt = engine.time().frameCount;
  Frames(2);
  EXPECT_EQ(sibling.kill, 1);
  ASSERT_EQ(followUpFrames.size(), 2u);
  EXPECT_EQ(followUpFrames.front(), completedAt + 1);
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyStarted) {
  // The shakes draw random values, so a fixed seed keeps the spreads measured below repeatable.
  Random::Seed(7);
  Transform& t = Make("o", {1, 2, 0});
  t.SetLocalScale({1, 1, 1});
  t.SetLocalRotation(30);
  Tweens::PunchPosition(t, {0, 1, 0}, 1, 5, 0.5f);
  Tweens::ShakeScale(t, 1, {0.4f, 0.4f, 0});
  Tweens::ShakeRotation(t, 1, 20);
  float highest = 0, lowest = 0, scaleSpread = 0, turnSpread = 0;
  // Stops one frame before the 1 s end, so the limits are checked while the effects still run; the
  // exact return to the start is checked after two more frames.
  for (int i = 0; i < 59; ++i) {
    engine.RunFrame();
    highest = std::max(highest, t.localPosition().y - 2);
    lowest = std::min(lowest, t.localPosition().y - 2);
    EXPECT_EQ(t.localPosition().x, 1.f);
    scaleSpread = std::max({scaleSpread, std::abs(t.localScale().x - 1), std::abs(t.localScale().y - 1)});
    turnSpread = std::max(turnSpread, std::abs(t.localRotation() - 30));
    // The limit applies to the length of the offset. With x and y each swinging by 0.4 on their
    // own, it could reach about 0.57.
    EXPECT_LE(Vec3::Distance(t.localScale(), {1, 1, 1}), 0.4f + 1e-5f);
    EXPECT_LE(std::abs(t.localRotation() - 30), 20 + 1e-4f);
  }
  EXPECT_NEAR(highest, 1, 0.05f);       // the first swing reaches the punch
  EXPECT_NEAR(lowest, -0.4f, 0.05f);    // the swing back: 0.8 of the punch, halved by the elasticity
  EXPECT_GT(scaleSpread, 0.1f);
  EXPECT_GT(turnSpread, 5.f);
  Frames(2);
  EXPECT_EQ(t.localPosition(), Vec3(1, 2, 0));
  EXPECT_EQ(t.localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(t.localRotation(), 30.f);
}

TEST_F(TweenTest, KillByObjectIdOrAllAndCountThePlayingOnes) {
  Transform& a = Make("a");
  Transform& b = Make("b");
  Tweens::LocalMoveX(a, 1, 1);
  Tweens::Scale(a, 2, 1);
  Tweens::Float(0, 1, 1, [](float) {}).SetTarget(a.gameObject());
  Tweens::LocalMoveX(b, 1, 1).SetId("b-move");
  Calls last;
  last.Watch(Tweens::LocalMoveY(b, 7, 1));
  Tweens::Float(0, 1, 1, [](float) {}).Pause();
  // Six tweens exist, but the paused one is not counted as playing.
  EXPECT_EQ(Tweens::PlayingCount(), 5);
  Frames(3);
  // The object's two transform tweens and the Float tied to it by SetTarget make three. They are
  // gone at once, so the repeated call finds none.
  EXPECT_EQ(Tweens::Kill(a.gameObject()), 3);
  EXPECT_EQ(Tweens::Kill(a.gameObject()), 0);
  EXPECT_EQ(Tweens::Kill("b-move"), 1);
  EXPECT_EQ(Tweens::PlayingCount(), 1);
  // Covers the paused Float as well as the remaining move, hence 2 although only one was playing.
  // Passing true puts y on its end value of 7.
  EXPECT_EQ(Tweens::KillAll(true), 2);
  EXPECT_EQ(b.localPosition().y, 7.f);
  EXPECT_EQ(last.complete, 1);
  EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweenTest, PausePlayGotoRestart) {
  Transform& t = Make("o");
  TweenHandle h = Tweens::LocalMoveX(t, 1, 1).SetEase(Ease::Linear);
  Frames(30);
  h.Pause();
  const float paused = t.localPosition().x;
  Frames(30);
  EXPECT_EQ(t.localPosition().x, paused);
  EXPECT_FALSE(h.IsPlaying());
  // Goto writes the value at once, with no frame in between, even on a paused tween. Playing on
  // for 15 frames then adds another 0.25.
  h.Goto(0.25f);
  EXPECT_FLOAT_EQ(t.localPosition().x, 0.25f);
  h.Play();
  Frames(15);
  EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-3f);
  // Puts the target back on its start value immediately, after which the full second has to run
  // again.
  h.Restart();
  EXPECT_EQ(t.localPosition().x, 0.f);
  Frames(61);
  EXPECT_EQ(t.localPosition().x, 1.f);
  EXPECT_TRUE(h.IsComplete());
}

TEST_F(TweenTest, BadInputIsRefusedWithAClearMessage) {
  Transform& t = Make("o");
  // A NaN duration has to be refused up front: comparisons with NaN are false, so elapsed time
  // could not be seen to reach it.
  EXPECT_THROW(Tweens::Move(t, {}, std::nanf("")), std::invalid_argument);
  EXPECT_THROW(Tweens::Float(0, 1, 1, nullptr), std::invalid_argument);
  TweenHandle none;  // an empty handle is harmless
  none.SetEase(Ease::InBack).Kill(true);
  EXPECT_FALSE(none.IsActive());
}

TEST_F(TweenTest, AThrowingCallbackKillsOnlyItsOwnTween) {
  Transform& a = Make("a");
  Transform& b = Make("b");
  // The exception must not escape RunFrame, or the frame loop below would end and the second tween
  // would stay short of its goal.
  TweenHandle bad = Tweens::LocalMoveX(a, 1, 1).OnUpdate([] { throw std::runtime_error("boom"); });
  Tweens::LocalMoveX(b, 1, 0.5f);
  Frames(31);
  EXPECT_FALSE(bad.IsActive());
  EXPECT_EQ(b.localPosition().x, 1.f);
}

TEST(Tween, HandlesOutliveTheirEngineAndTeardownIsSilent) {
  // Declared outside the engine's scope, like the counter that the OnKill callbacks capture, so
  // that both can be used after teardown. The engine's end drops the tweens without calling
  // OnKill, and the later calls on the handles do nothing.
  TweenHandle move, value;
  int kills = 0;
  {
    Engine engine;
    move = Tweens::LocalMoveX(engine.CreateObject("o").transform(), 1, 1).OnKill([&] { ++kills; });
    value = Tweens::Float(0, 1, 1, [](float) {}).OnKill([&] { ++kills; });
    engine.RunFrame();
  }
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(value.IsActive());
  move.Complete();
  value.Restart();
  value.Goto(0.5f);
  move.Kill();
  EXPECT_EQ(kills, 0);
  EXPECT_EQ(Tweens::PlayingCount(), 0);  // no engine runs: nothing to count
}

}  // namespace

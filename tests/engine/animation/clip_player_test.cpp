/*
 * Plays clips through the Animation component and checks the pose, the clock and the order of
 * events. Clips come from JSON text, are registered with AddClip and are started by name; most
 * tests then choose manual mode and call Step, so that time is exact and independent of frames.
 * One clip moves several targets at once to test the final pose, another is a loop with three
 * events to test crossings. The last tests let the engine run at time scale 0 to show which clocks
 * continue.
 */
#include <gtest/gtest.h>

#include "AnimationTestKit.h"
#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"

using namespace engine;
using namespace animation_test;

namespace {

// Moves, scales, fades and finally switches off a child: every kind of target at once.
const char* kFadeOut = R"({
  "name": "FadeOut", "length": 0.7,
  "curves": [
    {"path": "", "property": "position.x", "keys": [[0, 0, "OutBack"], [0.7, 1.7]]},
    {"path": "", "property": "position.y", "keys": [[0, 0], [0.35, 4, "InQuad"], [0.7, -0.3]]},
    {"path": "", "property": "scale", "keys": [[0, 1, "OutElastic"], [0.7, 0.3]]},
    {"path": "Icon", "property": "alpha", "keys": [[0, 1, "InOutSine"], [0.7, 0.1]]},
    {"path": "Icon", "property": "active", "keys": [[0, 1], [0.7, 0]]}
  ]})";

// The order of the members matters: they are initialised from top to bottom, and each object or
// component needs the one it is attached to.
struct ClipPlayer : ::testing::Test {
  Engine engine;
  GameObject& root = engine.CreateObject("panel");
  GameObject& icon = engine.CreateObject("Icon", &root.transform());
  Tint& tint = icon.AddComponent<Tint>();
  Animation& anim = root.AddComponent<Animation>();

  // Position, scale and alpha are compared exactly, not within a tolerance. The end has to be the
  // key's own value, free of any rounding left by the eases. The one scale curve drives all three
  // axes.
  void ExpectLastFrame() {
    EXPECT_EQ(root.transform().localPosition(), Vec3(1.7f, -0.3f, 0));
    EXPECT_EQ(root.transform().localScale(), Vec3(0.3f, 0.3f, 0.3f));
    EXPECT_EQ(tint.color.a, 0.1f);
    EXPECT_FALSE(icon.activeSelf());
  }
};

TEST_F(ClipPlayer, SampledAtItsEndTheObjectIsExactlyAtTheLastKey) {
  anim.AddClip(Clip(kFadeOut));
  // Sample writes the pose for a moment without starting playback, which is why isPlaying is false
  // afterwards.
  ASSERT_TRUE(anim.Sample("FadeOut", 0.7));
  ExpectLastFrame();
  EXPECT_FALSE(anim.isPlaying());
  EXPECT_FALSE(anim.Sample("Nope", 0.7));
}

TEST_F(ClipPlayer, PlayedOnceItStopsOnTheLastKeyWhateverTheStepSize) {
  anim.AddClip(Clip(kFadeOut));
  // Must be manual, so that the only time that passes is what Step is given.
  anim.updateMode = AnimationUpdateMode::Manual;
  ASSERT_TRUE(anim.Play("FadeOut"));
  EXPECT_EQ(root.transform().localScale(), Vec3::One());  // the first frame is applied at once
  anim.Step(0.3f);
  EXPECT_TRUE(anim.IsPlaying("FadeOut"));
  anim.Step(0.3f);
  // The steps add up to 0.9 s of a 0.7 s clip; the clock stops at the length rather than keeping
  // the extra 0.2 s.
  anim.Step(0.3f);  // overshoots the end
  EXPECT_FALSE(anim.isPlaying());
  EXPECT_DOUBLE_EQ(anim.time(), anim.length());
  ExpectLastFrame();
  EXPECT_FALSE(anim.Play("Nope"));
}

// Between two keys the value follows the first key's ease.
struct EaseCase {
  const char* ease;
  float expected;  // at the middle of 0 -> 8
};

class KeyEase : public ::testing::TestWithParam<EaseCase> {};

TEST_P(KeyEase, MidValueFollowsTheEaseOfTheEarlierKey) {
  // The ease's name is spliced into the JSON of the first key. The keys sit at 1 s and 3 s, which
  // leaves room to evaluate before and after them.
  auto clip = Clip(std::string(R"({"name": "c", "curves": [{"property": "position.x", "keys": [[1, 0, ")") +
                   GetParam().ease + R"("], [3, 8]]}]})");
  EXPECT_FLOAT_EQ(clip->curves[0].Evaluate(2), GetParam().expected);
  EXPECT_EQ(clip->curves[0].Evaluate(0), 0);  // before the first key: its value
  EXPECT_EQ(clip->curves[0].Evaluate(9), 8);  // after the last: its value
}

INSTANTIATE_TEST_SUITE_P(Eases, KeyEase,
                         ::testing::Values(EaseCase{"Linear", 4}, EaseCase{"InQuad", 2}, EaseCase{"OutQuad", 6},
                                           EaseCase{"InCubic", 1}, EaseCase{"Step", 0}));

// A loop with events at 0.1, 0.2 and 0.3 of 0.4 s.
const char* kTicks = R"({
  "name": "Ticks", "length": 0.4, "wrap": "loop",
  "curves": [{"property": "rotation", "keys": [[0, 0], [0.4, 360]]}],
  "events": [{"time": 0.3, "function": "C", "arg": "x"}, {"time": 0.1, "function": "A", "arg": 7},
             {"time": 0.2, "function": "B", "arg": 0.5}]})";

// The clip lists its events as C, A, B, but they are heard by time. The second pass starts at 0.4,
// so A comes again at 0.5, while B would be due at 0.6, after the last step.
TEST_F(ClipPlayer, EachEventFiresOncePerPassWithItsArgument) {
  auto& listener = root.AddComponent<Listener>(std::vector<std::string>{"A", "B", "C"});
  anim.AddClip(Clip(kTicks));
  anim.updateMode = AnimationUpdateMode::Manual;
  anim.Play("Ticks");
  for (int i = 0; i < 55; ++i) anim.Step(0.01f);  // 0 .. 0.55: a pass and a bit
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"A(7)", "B(0.50)", "C(x)", "A(7)"}));
}

// The crossings are 0.1, 0.2, 0.3, then 0.5, 0.6, 0.7, then 0.9: seven events from one call. Two
// full passes take 0.8 s, which leaves 0.15 s and a rotation of 135 degrees.
TEST_F(ClipPlayer, OneBigStepRaisesEveryEventItCrossesInOrder) {
  auto& listener = root.AddComponent<Listener>(std::vector<std::string>{"A", "B", "C"});
  anim.AddClip(Clip(kTicks));
  anim.updateMode = AnimationUpdateMode::Manual;
  anim.Play("Ticks");
  anim.Step(0.95f);  // passes 0.1 .. 0.9
  EXPECT_EQ(listener.heard,
            (std::vector<std::string>{"A(7)", "B(0.50)", "C(x)", "A(7)", "B(0.50)", "C(x)", "A(7)"}));
  EXPECT_FLOAT_EQ(root.transform().localRotation(), 0.15f / 0.4f * 360);
}

TEST_F(ClipPlayer, PingPongMeetsEventsBackwardsOnTheWayBackAndTheTurnOnce) {
  auto& listener = root.AddComponent<Listener>(std::vector<std::string>{"a", "turn"});
  anim.AddClip(Clip(R"({"name": "Swing", "length": 1, "wrap": "pingPong",
      "curves": [{"property": "position.x", "keys": [[0, 0], [1, 10]]}],
      "events": [{"time": 0.25, "function": "a"}, {"time": 1, "function": "turn"}]})"));
  anim.updateMode = AnimationUpdateMode::Manual;
  anim.Play("Swing");
  // Event a is met at 0.25, at 1.75 on the way back and at 2.25 on the way out again. The turn at
  // 1 is both the end of one leg and the start of the next, but is raised once. At 2.5 the
  // position is halfway, at 5.
  anim.Step(2.5f);  // out, back, and half way out again
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"a", "turn", "a", "a"}));
  EXPECT_FLOAT_EQ(root.transform().localPosition().x, 5);
}

// The step of 0.35 s would cross B at 0.2 and C at 0.3 as well. Once A's receiver has started
// another clip, neither may fire, and the 0.25 s left over is not spent on the new clip, whose
// clock stays at 0. The clip's name is the same before and after, so the length of 0.7 is what
// proves the change.
TEST_F(ClipPlayer, AReceiverThatSwitchesClipsEndsTheRestOfTheOldPass) {
  auto& listener = root.AddComponent<Listener>(std::vector<std::string>{"B", "C"});
  root.GetComponent<Listener>()->DefineMessage("A", [this](const MessageArg&) {
    anim.AddClip(Clip(kFadeOut), "Ticks");  // replaces the clip being played
    anim.Play("Ticks");
  });
  anim.AddClip(Clip(kTicks));
  anim.updateMode = AnimationUpdateMode::Manual;
  anim.Play("Ticks");
  anim.Step(0.35f);
  EXPECT_TRUE(listener.heard.empty());
  EXPECT_TRUE(anim.IsPlaying("Ticks"));
  EXPECT_DOUBLE_EQ(anim.time(), 0);
  EXPECT_FLOAT_EQ(anim.length(), 0.7f);
}

// A panel's clip stepped by hand with the frame's real time.
struct HandStepper : Component {
  // Must be set before the first frame, as Update uses it without a check.
  Animation* anim = nullptr;
  void Update() override { anim->Step(Engine::Current().time().unscaledDeltaTime); }
};

TEST_F(ClipPlayer, SteppedByHandWithUnscaledTimeItRunsWhileTheGameIsPaused) {
  anim.AddClip(Clip(kFadeOut));
  anim.updateMode = AnimationUpdateMode::Manual;
  root.AddComponent<HandStepper>().anim = &anim;
  engine.time().timeScale = 0;
  anim.Play("FadeOut");
  // At 1/60 s a frame the 0.7 s clip needs about 42 frames. The limit of 60 keeps the test from
  // hanging if the clip never ends.
  for (int i = 0; i < 60 && anim.isPlaying(); ++i) engine.RunFrame();
  EXPECT_FALSE(anim.isPlaying());
  ExpectLastFrame();
  EXPECT_EQ(engine.time().time, 0);
}

struct ModeCase {
  AnimationUpdateMode mode;
  double expectedTime;  // after 30 frames of 1/60 s at time scale 0
};

class UpdateMode : public ::testing::TestWithParam<ModeCase> {};

// Thirty frames make 0.5 s of real time. The clip is a 0.4 s loop, so the expected 0.5 also shows
// that time counts on across passes instead of wrapping to 0.1. Manual mode stays at 0 because
// nothing here calls Step.
TEST_P(UpdateMode, OnlyUnscaledTimeAdvancesAtTimeScaleZero) {
  Engine engine;
  GameObject& o = engine.CreateObject("o");
  auto& anim = o.AddComponent<Animation>();
  anim.AddClip(Clip(kTicks));
  anim.updateMode = GetParam().mode;
  anim.Play("Ticks");
  engine.time().timeScale = 0;
  for (int i = 0; i < 30; ++i) engine.RunFrame();
  EXPECT_NEAR(anim.time(), GetParam().expectedTime, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Modes, UpdateMode,
                         ::testing::Values(ModeCase{AnimationUpdateMode::GameTime, 0},
                                           ModeCase{AnimationUpdateMode::UnscaledTime, 0.5},
                                           ModeCase{AnimationUpdateMode::Manual, 0}));

}  // namespace

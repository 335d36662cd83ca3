/*
 * Drives an Animator through a small controller and checks which state it is in, how far along it
 * is and which events it raised. Controllers are parsed from JSON, their states are linked to
 * clips by name, and the finished controller is shared as const. Some tests let the engine's
 * frames of 1/60 s advance the animator; others switch it to manual and call Step, to land at
 * exact moments inside a clip. Parameters are only requests: the state changes on a later frame or
 * step, whereas Play acts at once.
 */
#include <gtest/gtest.h>

#include "AnimationTestKit.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"

using namespace engine;
using namespace animation_test;

namespace {

// Idle (1 s loop) and Wave (0.5 s loop) both end each cycle with "CycleEnd"; Hit is a one-shot.
const char* kActor = R"({
  "clips": [
    {"name": "Idle", "length": 1, "wrap": "loop",
     "curves": [{"property": "position.x", "keys": [[0, 0], [1, 1]]}],
     "events": [{"time": 1, "function": "CycleEnd"}]},
    {"name": "Wave", "length": 0.5, "wrap": "loop",
     "curves": [{"property": "position.y", "keys": [[0, 0], [0.5, 5]]}],
     "events": [{"time": 0.5, "function": "CycleEnd"}]},
    {"name": "Hit", "length": 0.5,
     "curves": [{"property": "rotation", "keys": [[0, 0], [0.5, 90]]}]}
  ],
  "controllers": [{
    "name": "Actor",
    "parameters": [{"name": "Ani", "type": "int"}, {"name": "hit", "type": "trigger"}],
    "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Wave", "clip": "Wave"},
               {"name": "Hit", "clip": "Hit", "returnToDefault": true}],
    "default": "Idle",
    "select": {"parameter": "Ani", "states": {"0": "Idle", "2": "Wave"}},
    "transitions": [{"from": "any", "to": "Hit", "conditions": [{"parameter": "hit"}]}]
  }]})";

// Parsed states carry only a clip name, so each is matched here to the clip of that name. The
// clips are copied into shared pointers because the parsed data is gone when the function returns.
std::shared_ptr<const AnimatorController> ActorController() {
  AnimationData data = Data(kActor);
  AnimatorController c = data.controllers.at(0);
  for (auto& s : c.states)
    for (auto& clip : data.clips)
      if (clip.name == s.clipName) s.clip = std::make_shared<const AnimationClip>(clip);
  return std::make_shared<const AnimatorController>(std::move(c));
}

struct AnimatorTest : ::testing::Test {
  Engine engine;
  std::shared_ptr<const AnimatorController> controller = ActorController();

  // The listener must be present on each actor, because Cycles reads its list without checking for
  // null.
  Animator& Actor(const std::string& name, float speed = 1) {
    GameObject& o = engine.CreateObject(name);
    o.AddComponent<Listener>(std::vector<std::string>{"CycleEnd"});
    auto& animator = o.AddComponent<Animator>();
    animator.SetController(controller);
    animator.speed = speed;
    return animator;
  }
  static size_t Cycles(Animator& a) { return a.GetComponent<Listener>()->heard.size(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame();
  }
};

// At speed 1, 5.25 s completes five loops of 1 s. At speed 2 the same time covers 10.5 loops and
// so ten ends. The normalized time keeps the whole passes in front of the fraction instead of
// wrapping to 0.5. A disabled animator raises nothing.
TEST_F(AnimatorTest, AtSpeedTwoTheCycleEndComesTwiceAsOften) {
  Animator& normal = Actor("normal");
  Animator& fast = Actor("fast", 2);
  Animator& off = Actor("off");
  off.SetEnabled(false);
  Frames(315);  // 5.25 s
  EXPECT_EQ(Cycles(normal), 5u);
  EXPECT_EQ(Cycles(fast), 10u);
  EXPECT_EQ(Cycles(off), 0u);
  EXPECT_NEAR(fast.GetCurrentState().normalizedTime, 10.5, 1e-3);
}

TEST_F(AnimatorTest, TheIntParameterChoosesTheStateFromTheNextFrame) {
  Animator& a = Actor("a");
  Frames(10);
  // The parameter reads back as 2 immediately, while the state remains Idle until a frame has run.
  a.SetInteger("Ani", 2);
  EXPECT_EQ(a.GetInteger("Ani"), 2);
  EXPECT_TRUE(a.GetCurrentState().IsName("Idle"));
  Frames(1);
  AnimatorStateInfo state = a.GetCurrentState();
  EXPECT_TRUE(state.IsName("Wave"));
  // The frame that switches also advances the new state: 1/60 s of a 0.5 s clip is 0.0333, which
  // puts y at 5 * 0.0333 = 0.167.
  EXPECT_NEAR(state.normalizedTime, (1 / 60.0) / 0.5, 1e-5);  // started from its beginning
  EXPECT_NEAR(a.transform().localPosition().y, 5 * (1 / 60.0) / 0.5, 1e-4);

  a.SetInteger("Ani", 1);  // no state is mapped to 1: the current one goes on
  Frames(1);
  EXPECT_TRUE(a.GetCurrentState().IsName("Wave"));
  a.SetInteger("Ani", 0);
  Frames(1);
  EXPECT_TRUE(a.GetCurrentState().IsName("Idle"));
}

TEST_F(AnimatorTest, ATriggerPlaysTheOneShotWhichHandsBackToTheDefaultStateAtItsEnd) {
  Animator& a = Actor("a");
  a.updateMode = AnimationUpdateMode::Manual;
  a.Step(0.3f);
  a.SetTrigger("hit");
  a.SetInteger("Ani", 2);  // asks for Wave, but the one-shot is not cut short by it
  a.Step(0.2f);
  EXPECT_TRUE(a.GetCurrentState().IsName("Hit"));
  EXPECT_FALSE(a.GetBool("hit"));  // taken by the transition
  // The whole step of 0.2 s goes to Hit: 0.2 / 0.5 * 90 = 36 degrees.
  EXPECT_FLOAT_EQ(a.transform().localRotation(), 36);
  // Withdraws the request for Wave before the one-shot ends, so that the default state is the one
  // to follow.
  a.SetInteger("Ani", 0);
  a.Step(0.45f);  // 0.3 s to its end, then 0.15 s in the default state
  // The step crosses the end of Hit, yet its last key is still written. Idle has no rotation
  // curve, so the 90 degrees stay.
  EXPECT_FLOAT_EQ(a.transform().localRotation(), 90);
  AnimatorStateInfo state = a.GetCurrentState();
  EXPECT_TRUE(state.IsName("Idle"));
  EXPECT_NEAR(state.normalizedTime, 0.15, 1e-5);
}

TEST_F(AnimatorTest, ALoopLeavesByItsExitTimeOnlyWhereAPassEndsEvenWhenAskedMidPass) {
  AnimationData data = Data(R"({
    "clips": [
      {"name": "Breathe", "length": 1, "wrap": "loop",
       "curves": [{"property": "position.x", "keys": [[0, 0], [1, 1]]}],
       "events": [{"time": 1, "function": "CycleEnd"}]},
      {"name": "Look", "length": 1, "curves": [{"property": "rotation", "keys": [[0, 0], [1, 30]]}],
       "events": [{"time": 1, "function": "CycleEnd"}]}
    ],
    "controllers": [{
      "name": "Idle",
      "parameters": [{"name": "IdleInt", "type": "int"}],
      "states": [{"name": "Breathe", "clip": "Breathe"}, {"name": "Look", "clip": "Look", "returnToDefault": true}],
      "transitions": [{"from": "Breathe", "to": "Look", "exitTime": 1, "conditions": [{"parameter": "IdleInt", "value": 1}]}]
    }]})");
  // The same linking by name as in ActorController, for this test's own data.
  AnimatorController c = data.controllers.at(0);
  for (auto& s : c.states)
    for (auto& clip : data.clips)
      if (clip.name == s.clipName) s.clip = std::make_shared<const AnimationClip>(clip);
  GameObject& o = engine.CreateObject("idler");
  o.AddComponent<Listener>(std::vector<std::string>{"CycleEnd"});
  auto& a = o.AddComponent<Animator>();
  a.SetController(std::make_shared<const AnimatorController>(std::move(c)));
  a.updateMode = AnimationUpdateMode::Manual;

  // Traced in seconds: 2.4 is 0.4 into the third pass, 2.7 is still inside it, and 3.2 lies 0.2
  // past its end, so Look has been playing for 0.2. CycleEnd came at 1, 2 and 3.
  a.Step(2.4f);  // in the third pass
  a.SetInteger("IdleInt", 1);
  a.Step(0.3f);
  EXPECT_TRUE(a.GetCurrentState().IsName("Breathe"));  // not cut in the middle of a pass
  a.Step(0.5f);  // 0.3 s to the pass's end, then 0.2 s of the look
  AnimatorStateInfo state = a.GetCurrentState();
  EXPECT_TRUE(state.IsName("Look"));
  EXPECT_NEAR(state.normalizedTime, 0.2, 1e-5);
  EXPECT_EQ(Cycles(a), 3u);  // every pass ended, the one it left by too
  // Cleared so that the loop is not asked to leave again once Look hands back.
  a.SetInteger("IdleInt", 0);
  // Look goes from 0.2 to its end at 1 and raises the fourth CycleEnd; the remaining 0.1 s belongs
  // to Breathe.
  a.Step(0.9f);  // the look plays to its end and hands back
  EXPECT_TRUE(a.GetCurrentState().IsName("Breathe"));
  EXPECT_EQ(Cycles(a), 4u);
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndUnknownNamesChangeNothing) {
  Animator& a = Actor("a");
  // The second argument is a fraction of the clip, not seconds: half of 0.5 s is 0.25 s, where y
  // is 2.5. The pose is written without a frame or step.
  EXPECT_TRUE(a.Play("Wave", 0.5f));
  EXPECT_FLOAT_EQ(a.transform().localPosition().y, 2.5f);
  EXPECT_FALSE(a.Play("Nope"));
  a.SetInteger("Nope", 3);  // warned, ignored
  // Setting an unknown parameter must not create it.
  EXPECT_FALSE(a.HasParameter("Nope"));
  EXPECT_TRUE(a.GetCurrentState().IsName("Wave"));
}

}  // namespace

/*
 * Tests the random choice of idle states, first by calling the draw directly and then through a
 * component that feeds its draws to an animator's integer parameter. Both tests seed the shared
 * effect random generator first, so their draws are the same in each run.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "effects/EffectRandom.h"
#include "effects/MyRandomAniBase.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "support/Clips.h"

namespace chipmerge {
namespace {

TEST(RandomIdle, DrawsByWeightNeverRepeatingAStateButTheDefaultAndGivesUpOnEntryZero) {
  EffectRandom().Seed(11);
  const std::vector<IdleStateInfo> infos{{0, 2, 1}, {1, 1, 1}, {2, 1, 1}};
  std::map<int, int> drawn;
  size_t previous = 0;
  for (int i = 0; i < 4000; ++i) {
    const int before = infos[previous].stateValue;
    // The 4 is the sum of the weights, 2 + 1 + 1, and has to match the list.
    const size_t next = MyRandomAniBase::DrawIdle(infos, 4, previous, before);
    // State 0 is the default and may follow itself; the others may not.
    if (before != 0) {
      EXPECT_NE(infos[next].stateValue, before);
    }
    ++drawn[infos[next].stateValue];
    previous = next;
  }
  EXPECT_EQ(drawn.size(), 3u);
  EXPECT_GT(drawn[0], drawn[1]);  // twice the weight

  // Every entry shows the state just shown, and it is not the default: the redraws end on entry 0.
  const std::vector<IdleStateInfo> same{{5, 1, 1}, {5, 1, 1}};
  // The last shown entry is 1, with state 5, and entry 0 has state 5 too, so no redraw can find a
  // different state; the result is still a valid index.
  EXPECT_EQ(MyRandomAniBase::DrawIdle(same, 2, 1, 5), 0u);
}

TEST(RandomIdle, TheAnimatorMovesThroughTheDrawnStatesUntilDestroyed) {
  EffectRandom().Seed(5);
  engine::Engine engine;
  engine.BeginBuild();
  engine::GameObject& actor = engine.CreateObject("Actor");
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "Idle";
  controller->parameters = {{"IdleInt", engine::AnimatorParameterType::Int}, {"destroy", engine::AnimatorParameterType::Trigger}};
  engine::AnimatorState rest;
  rest.name = "Rest";
  rest.clip = test_support::LineClip("Rest", engine::AnimatedProperty::Rotation, 1, 0, 0);
  controller->states = {rest};
  actor.AddComponent<engine::Animator>().SetController(controller);
  auto& idle = actor.AddComponent<MyBlockRandomAni>();
  // Set before EndBuild, so the list is in place when the component wakes.
  idle.idleInfos = {{0, 1, 0.2f}, {1, 1, 0.2f}, {2, 1, 0.2f}};
  engine.EndBuild();

  std::set<int> seen;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    engine.RunFrame();
    seen.insert(actor.GetComponent<engine::Animator>()->GetInteger("IdleInt"));
  }
  // Exact equality: each listed state turned up within the 1200 frames, and no other value was
  // ever seen.
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));

  idle.SetState(MyRandomAniBase::StateType::Destroy);
  // Taken after the switch to Destroy; 300 further frames, longer than the idle states lasted
  // above, must not draw again.
  const int last = actor.GetComponent<engine::Animator>()->GetInteger("IdleInt");
  for (int frame = 0; frame < 60 * 5; ++frame) engine.RunFrame();
  EXPECT_EQ(actor.GetComponent<engine::Animator>()->GetInteger("IdleInt"), last);
  idle.SetState(MyRandomAniBase::StateType::Idle);  // ignored once destroyed
  EXPECT_EQ(idle.curEvent, MyRandomAniBase::StateType::Destroy);
}

}  // namespace
}  // namespace chipmerge

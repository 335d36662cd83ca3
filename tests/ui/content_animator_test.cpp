/*
 * Checks that ContentAnimator plays clips by logical name, and that EventContentSound turns an
 * event inside such a clip into a sound. The fixture builds one panel whose "show" and "hide"
 * clips move it along x, so its position tells how much clip time has passed. The tests start a
 * clip, step the engine by a counted number of frames and compare position, state or sound count.
 * Those counts rest on a frame of 1/60 s: 15 frames are a quarter second, half of a clip.
 */
#include "ui/ContentAnimator.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "support/Clips.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "ui/AudioAssistant.h"
#include "ui/ContentSound.h"
#include "ui/EventContentSound.h"
#include "ui/IAnimated.h"

namespace chipmerge {
namespace {

// Moves the object from x 0 to x 1 in half a second.
std::shared_ptr<engine::AnimationClip> Slide(const std::string& name) {
  return test_support::LineClip(name, engine::AnimatedProperty::PositionX, 0.5f, 0, 1);
}

// A component that plays the object's clips, as the game's components do.
struct Player : engine::Component, IAnimated {
  std::vector<std::string> GetAnimationNames() const override { return {"show", "hide", "show"}; }
  // The name is taken by value because the routine keeps its own copy across the wait; a reference
  // could dangle once the caller has returned. The flag is set only when PlayAndWait no longer
  // asks to wait.
  engine::Routine WaitFor(std::string name) {
    co_await engine::WaitWhile(GetComponent<ContentAnimator>()->PlayAndWait(name));
    waited = true;
  }
  bool waited = false;
};
// A second user on the same object. No clip is stored under its name, which shows that
// GetClipNames asks the components and not the stored clips.
struct OtherUser : engine::Component, IAnimated {
  std::vector<std::string> GetAnimationNames() const override { return {"bounce"}; }
};

class ContentAnimatorTest : public ::testing::Test {
 protected:
  ContentAnimatorTest() {
    engine.BeginBuild();
    object = &engine.CreateObject("panel");
    object->AddComponent<engine::Animation>();
    animator = &object->AddComponent<ContentAnimator>();
    animator->AddClip("show", Slide("PanelShow"));
    animator->AddClip("hide", Slide("PanelHide"));
    animator->AddClip("empty", std::shared_ptr<const engine::AnimationClip>{});  // skipped
    player = &object->AddComponent<Player>();
    object->AddComponent<OtherUser>();
    engine.EndBuild();
    engine.RunFrame();
  }
  float X() const { return object->transform().localPosition().x; }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }

  // GoogleTest builds a new fixture for each test, so no playing clip carries over. The pointers
  // below refer to things made through this engine and are of use only while it lives.
  engine::Engine engine;
  engine::GameObject* object;
  ContentAnimator* animator;
  Player* player;
};

TEST_F(ContentAnimatorTest, LogicalNamesPlayTheirClips) {
  animator->Play("show");
  EXPECT_EQ(animator->current_clip, "show");
  EXPECT_TRUE(animator->IsPlaying("show"));
  EXPECT_TRUE(animator->player()->IsPlaying("PanelShow"));
  Frames(15);  // a quarter second
  EXPECT_NEAR(X(), 0.5f, 0.02f);

  animator->Play("show");  // goes on where it is
  EXPECT_NEAR(X(), 0.5f, 0.02f);
  // Rewinding takes effect at once: x is back at 0 before another frame runs.
  animator->RewindAndPlay("show");
  EXPECT_EQ(X(), 0);
  EXPECT_TRUE(animator->IsPlaying());

  animator->Stop("hide");  // not the one playing
  EXPECT_TRUE(animator->IsPlaying("show"));
  animator->Stop("show");
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_EQ(animator->current_clip, "");
}

TEST_F(ContentAnimatorTest, UnknownNamesAreIgnored) {
  test_support::LogCapture log;
  // A known clip runs throughout, so a bad name that stopped or replaced it would show in
  // current_clip.
  animator->Play("show");
  for (const char* name : {"nothing", "empty"}) {
    animator->Play(name);
    animator->RewindAndPlay(name);
    animator->Stop(name);
    EXPECT_FALSE(animator->IsPlaying(name)) << name;
    EXPECT_EQ(animator->current_clip, "show") << name;
  }
  EXPECT_TRUE(animator->IsPlaying("show"));
  EXPECT_TRUE(log.errors().empty());
}

TEST_F(ContentAnimatorTest, PlayAndWaitHoldsARoutineUntilTheClipEnds) {
  player->StartRoutine(player->WaitFor("hide"));
  EXPECT_EQ(animator->current_clip, "hide");
  // 20 frames are 0.33 s of the 0.5 s clip; 12 more make 0.53 s, just past its end.
  Frames(20);
  EXPECT_FALSE(player->waited);
  Frames(12);
  EXPECT_TRUE(player->waited);
  EXPECT_EQ(X(), 1);

  player->waited = false;
  player->StartRoutine(player->WaitFor("nothing"));
  EXPECT_TRUE(player->waited);  // an unknown clip holds nobody
}

struct TimeScaleCase {
  bool ignoreTimeScale;
  float expectedX;  // after a quarter second at time scale 0
};
void PrintTo(const TimeScaleCase& c, std::ostream* os) { *os << "ignoreTimeScale " << c.ignoreTimeScale; }

class PausedPage : public ContentAnimatorTest, public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(PausedPage, OnlyAnimatorsThatIgnoreTheTimeScaleRunAtScaleZero) {
  animator->ignoreTimeScale = GetParam().ignoreTimeScale;
  engine.time().timeScale = 0;
  animator->Play("show");
  Frames(15);
  EXPECT_NEAR(X(), GetParam().expectedX, 0.02f);
  // Back at normal speed no frame is stepped twice.
  engine.time().timeScale = 1;
  const float before = X();
  engine.RunFrame();
  if (GetParam().ignoreTimeScale) {
    // The clip covers 1 unit in 0.5 s, so one frame of 1/60 s moves the object 2/60 = 1/30. A
    // doubled step would give 1/15.
    EXPECT_NEAR(X() - before, 1.f / 30.f, 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(IgnoreTimeScale, PausedPage,
                         ::testing::Values(TimeScaleCase{true, 0.5f}, TimeScaleCase{false, 0}),
                         [](const auto& param_info) { return param_info.param.ignoreTimeScale ? "Ignored" : "Obeyed"; });

TEST_F(ContentAnimatorTest, ClipNamesOfTheObjectsUsersAreSortedAndUnique) {
  // Player gives show, hide, show and OtherUser gives bounce: four names, three left once the
  // repeat is dropped.
  EXPECT_EQ(animator->GetClipNames(), (std::vector<std::string>{"bounce", "hide", "show"}));
}

TEST(EventContentSound, AnAnimationEventPlaysTheEventSound) {
  test_support::TempDataFolder data;
  engine::Engine engine;
  engine.AddSystem<engine::AudioSystem>(engine::AudioOutput::Dummy);
  engine.BeginBuild();
  auto& audio = engine.CreateObject("Audio").AddComponent<AudioAssistant>();
  auto& object = engine.CreateObject("worker");
  object.AddComponent<engine::Animation>();
  auto& animator = object.AddComponent<ContentAnimator>();
  auto clip = Slide("WorkerHit");
  // The event sits at 0.25 s. The first 10 frames reach 0.17 s and stay silent; 20 frames reach
  // 0.33 s, so the sound falls in the second loop.
  clip->events.push_back({0.25f, EventContentSound::kMessage, {}});
  animator.AddClip("hit", clip);
  object.AddComponent<ContentSound>().clips = {{"event", "pop"}};
  auto& events = object.AddComponent<EventContentSound>();
  engine.EndBuild();
  EXPECT_EQ(object.GetComponent<ContentSound>()->GetClipNames(), std::vector<std::string>{"event"});
  EXPECT_EQ(events.GetSoundNames(), std::vector<std::string>{"event"});

  animator.Play("hit");
  for (int frame = 0; frame < 10; ++frame) engine.RunFrame();
  EXPECT_EQ(audio.playedEffects(), 0);
  for (int frame = 0; frame < 10; ++frame) engine.RunFrame();
  EXPECT_EQ(audio.playedEffects(), 1);
}

}  // namespace
}  // namespace chipmerge

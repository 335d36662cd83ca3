// The sounds the build synthesizes and the clips the game ships, loaded through the engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationClips.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimationTestKit.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"

namespace {

using namespace engine;
using animation_test::Listener;

TEST(ShippedContent, EveryGeneratedSoundIsFoundByItsNameAndDecodes) {
  AudioSystem audio(AudioOutput::Dummy);
  // The names the game plays, letter for letter, and our interface sounds.
  const char* names[] = {"UIButton", "Open",   "Buy",   "upgrade", "coin",   "getitem", "chip destroy",
                         "slot drop", "add slot awake", "slot nomatch", "Item", "click", "pop",
                         "merge",    "whoosh", "error", "levelup", "reward"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    auto clip = AudioClips::Get(name);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), name);
    EXPECT_EQ(clip->file().filename().string(), std::string(name) + ".wav");
    EXPECT_EQ(AudioClips::Get(name), clip);  // found once, shared after
    ASSERT_TRUE(clip->Load());
    EXPECT_GE(clip->length(), 0.05);
    EXPECT_LE(clip->length(), 1.5);
  }
  auto theme = AudioClips::Get("theme");
  ASSERT_TRUE(theme && theme->Load());
  EXPECT_NEAR(theme->length(), 24.0, 0.01);
}

TEST(ShippedContent, TheShippedClipsLoadWithoutErrors) {
  AnimationClips::Clear();
  EXPECT_TRUE(AnimationClips::LoadFolder(AnimationClips::AnimationFolder()));
  for (const char* name : {"PanelShow", "PanelHide", "Bounce", "CharacterIdle"})
    EXPECT_NE(AnimationClips::Get(name), nullptr) << name;
  EXPECT_NE(AnimationClips::GetController("Character"), nullptr);
  AnimationClips::Clear();
}

// The shipped characters: the int "Ani" picks a cycle, each cycle ends with AnimationFinish.
TEST(ShippedContent, TheCharacterControllerRunsTheShippedClips) {
  AnimationClips::Clear();
  ASSERT_TRUE(AnimationClips::LoadFolder(AnimationClips::AnimationFolder()));
  Engine engine;
  GameObject& character = engine.CreateObject("character");
  GameObject& body = engine.CreateObject("Body", &character.transform());
  GameObject& arm = engine.CreateObject("Arm", &body.transform());
  engine.CreateObject("Head", &body.transform());
  auto& listener = character.AddComponent<Listener>(std::vector<std::string>{"AnimationFinish"});
  auto& animator = character.AddComponent<Animator>();
  ASSERT_TRUE(animator.SetController("Character"));
  animator.SetInteger("Ani", 1);
  animator.updateMode = AnimationUpdateMode::Manual;
  animator.Step(0);
  ASSERT_TRUE(animator.GetCurrentState().IsName("Work"));
  const float length = animator.GetCurrentState().length;
  for (int i = 0; i < 3; ++i) animator.Step(length);
  EXPECT_EQ(listener.heard.size(), 3u);
  EXPECT_FLOAT_EQ(arm.transform().localRotation(), 0);  // back at the pose the cycle starts from
  AnimationClips::Clear();
}

}  // namespace

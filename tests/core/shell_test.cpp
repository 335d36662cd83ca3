/*
 * Checks the main pointer that ComponentAssistant keeps for a component type, and the default
 * field values of Project. The first test builds two objects in one batch, lets one read the
 * other's main while waking, then destroys the second; the other test adds a Project and reads it
 * back.
 */
#include <gtest/gtest.h>

#include "core/ComponentAssistant.h"
#include "core/Project.h"
#include "engine/core/Engine.h"

namespace chipmerge {
namespace {

struct Late : ComponentAssistant<Late> {
  int value = 42;
};
struct Early : ComponentAssistant<Early> {
  int seen = -1;
  void Awake() override { seen = Late::main->value; }
};

TEST(ComponentAssistant, EveryMainIsSetBeforeAnyAwakeAndForgottenOnDestruction) {
  engine::Engine engine;
  engine.BeginBuild();
  // Early is added before Late exists, so its Awake can read 42 only if waking waits for EndBuild,
  // when both components are there.
  auto& early = engine.CreateObject("early").AddComponent<Early>();
  auto& lateObject = engine.CreateObject("late");
  auto& late = lateObject.AddComponent<Late>();
  EXPECT_EQ(Late::main, &late);  // set by the constructor, before the build wakes anything
  engine.EndBuild();
  EXPECT_EQ(early.seen, 42);

  engine.Destroy(lateObject);
  engine.RunFrame();
  EXPECT_EQ(Late::main.get(), nullptr);
  EXPECT_THROW(Late::main->value, std::logic_error);
}

TEST(Project, DefaultsAreTheShippedTuning) {
  engine::Engine engine;
  auto& project = engine.CreateObject("Project").AddComponent<Project>();
  EXPECT_EQ(Project::main, &project);
  EXPECT_EQ(project.ShowInterialAdCount, 3);
  EXPECT_FLOAT_EQ(project.chipDropTime, 0.6f);
  EXPECT_EQ(project.MaxOfflineEarnHour, 2);
  EXPECT_EQ(project.initalPower, "20000");
  EXPECT_FLOAT_EQ(project.slot_offset, 0.7f);
  EXPECT_FLOAT_EQ(project.slotTraistionTime, 0.2f);
  EXPECT_FLOAT_EQ(project.music_volume_max, 1.0f);
  EXPECT_EQ(project.iosAppID, "");
  EXPECT_EQ(project.internalAppLink(), "https://play.google.com/store/apps/details?id=com.velmora.chipmerge");
}

}  // namespace
}  // namespace chipmerge

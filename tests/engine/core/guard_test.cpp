// The engine's calls into game code are guarded: whatever a handler throws is logged, and the
// frame loop, the other handlers and the rest of the frame go on.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Its count shows that components were still updated in every frame despite the failure.
struct Counter : Component {
  void Update() override { ++frames; }
  int frames = 0;
};

struct ThrowingSystem : EngineSystem {
  void Update() override { throw std::runtime_error("boom"); }
};

// Each case arranges one kind of engine call into game code that throws "boom", on a fresh engine.
struct Case {
  const char* name;
  const char* logged;  // what the error line names
  std::function<void(Engine&)> arrange;
};

class GuardedCalls : public ::testing::TestWithParam<Case> {};

TEST_P(GuardedCalls, AFailureIsLoggedAndTheGameGoesOn) {
  Engine engine;
  // Capturing starts before the arrangement, so an error logged while arranging is seen as well as
  // one from a later frame.
  test_support::LogCapture log;
  GameObject& counted = engine.CreateObject("counter");
  // Some cases load a scene, which replaces the objects of the old one; without this the counter
  // would go with them and stop counting.
  engine.DontDestroyOnLoad(counted);
  Counter& counter = counted.AddComponent<Counter>();
  GetParam().arrange(engine);
  // Scene switches and preparation steps are carried out by frames, not by the request, so the
  // failure may come only here.
  for (int i = 0; i < 3; ++i) ASSERT_NO_THROW(engine.RunFrame());
  EXPECT_EQ(counter.frames, 3) << "the frames went on";
  ASSERT_FALSE(log.errors().empty());
  // Only the first error is read, because ThrowingSystem fails again in each frame.
  EXPECT_NE(log.errors()[0].find(GetParam().logged), std::string::npos) << log.errors()[0];
  EXPECT_NE(log.errors()[0].find("failed: boom"), std::string::npos) << log.errors()[0];
}

// Case names become part of the test names, so they must stay unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    EngineCalls, GuardedCalls,
    ::testing::Values(
        Case{"SystemUpdate", "Update of", [](Engine& e) { e.AddSystem<ThrowingSystem>(); }},
        Case{"PauseHandler", "the application's pause",
             [](Engine& e) {
               e.applicationPause.Subscribe([](bool) { throw std::runtime_error("boom"); });
               e.SetPaused(true);
             }},
        Case{"SceneBuilder", "building the scene 'broken'",
             [](Engine& e) {
               e.RegisterScene("broken", {[](Engine&) { throw std::runtime_error("boom"); }, {}});
               e.LoadScene("broken");
             }},
        Case{"PreloadStep", "a preparation step of the scene 'slow'",
             [](Engine& e) {
               // The builder does nothing here, which leaves the preparation step as the only
               // thing that can fail.
               e.RegisterScene("slow", {[](Engine&) {}, {[] { throw std::runtime_error("boom"); }}});
               e.LoadSceneAsync("slow");
             }},
        Case{"SceneLoadedHandler", "the scene load",
             [](Engine& e) {
               e.sceneLoaded.Subscribe([](const std::string&) { throw std::runtime_error("boom"); });
               e.RegisterScene("plain", {[](Engine&) {}, {}});
               e.LoadScene("plain");
             }}),
    [](const ::testing::TestParamInfo<Case>& c) { return std::string(c.param.name); });

// The throwing handler is subscribed first, so the second hears 7 only if the call survives the
// first one's exception.
TEST(Guard, TheNextHandlerOfAnEngineNotificationIsStillCalled) {
  Notification<int> raised;
  int heard = 0;
  raised.Subscribe([](int) { throw std::logic_error("first"); });
  raised.Subscribe([&](int value) { heard = value; });
  test_support::LogCapture log;
  raised.InvokeGuarded("a test handler", 7);
  EXPECT_EQ(heard, 7);
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_EQ(log.errors()[0], "a test handler failed: first");
}

// Guard returns whether the call completed. An int carries no message, so a fixed text replaces
// it.
TEST(Guard, ThrowsNothingWhateverIsThrown) {
  test_support::LogCapture log;
  EXPECT_FALSE(Guard("throwing an int", [] { throw 42; }));
  // The label may be a function, asked for only when there is a failure to report. This one would
  // throw if it were called on success.
  EXPECT_TRUE(Guard([]() -> std::string { throw std::runtime_error("never asked"); }, [] {}));
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_EQ(log.errors()[0], "throwing an int failed: an exception that is not a std::exception");
}

}  // namespace

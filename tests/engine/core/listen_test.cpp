#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

// A source of its own (as a button is) and a listener that listens whenever it is enabled.
struct Source : Component {
  Notification<int> changed;
};

struct Listener : Component {
  explicit Listener(Notification<int>& source, std::vector<int>& heard) : source_(source), heard_(heard) {}
  void OnEnable() override { Listen(source_, [this](int v) { heard_.push_back(v); }); }
  Notification<int>& source_;
  std::vector<int>& heard_;
};

struct Links : ::testing::Test {
  std::vector<int> heard;  // outlives the engine, whose teardown may still report
  Engine engine;
  GameObject& sourceObject = engine.CreateObject("source");
  Source& source = sourceObject.AddComponent<Source>();
  GameObject& listenerObject = engine.CreateObject("listener");
  Listener& listener = listenerObject.AddComponent<Listener>(source.changed, heard);
};

TEST_F(Links, ALinkLastsWhileTheListenerIsEnabled) {
  source.changed.Invoke(1);
  listener.SetEnabled(false);
  source.changed.Invoke(2);
  listener.SetEnabled(true);  // listens again in OnEnable
  source.changed.Invoke(3);
  listenerObject.SetActive(false);
  source.changed.Invoke(4);
  EXPECT_EQ(heard, (std::vector<int>{1, 3}));
  EXPECT_EQ(source.changed.Count(), 0u);
}

TEST_F(Links, AListenerDestroyedWhileSubscribedIsNeverCalledAgain) {
  engine.Destroy(listenerObject);
  engine.RunFrame();  // frees it
  source.changed.Invoke(1);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(source.changed.Empty());
}

TEST_F(Links, TheSourceMayBeDestroyedBeforeItsListener) {
  engine.Destroy(sourceObject);
  engine.RunFrame();
  listener.SetEnabled(false);  // cuts a link whose source is gone
  engine.Destroy(listenerObject);
  engine.RunFrame();
}

TEST_F(Links, AHandlerMayDisableItsOwnListenerWhileTheSourceIsRaised) {
  auto& other = engine.CreateObject("other").AddComponent<Listener>(source.changed, heard);
  source.changed.Subscribe([&](int) { other.SetEnabled(false); });  // called before other's handler
  other.SetEnabled(false);
  other.SetEnabled(true);  // its link now comes after the one that disables it
  source.changed.Invoke(1);
  source.changed.Invoke(2);
  EXPECT_EQ(heard, (std::vector<int>{1, 2}));  // only the first listener heard both
}

TEST_F(Links, AnInactiveComponentCannotListen) {
  listener.SetEnabled(false);
  listener.Listen(source.changed, [&](int v) { heard.push_back(v); });
  source.changed.Invoke(1);
  EXPECT_TRUE(heard.empty());
}

}  // namespace

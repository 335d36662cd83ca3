/*
 * Exercises a callback list by changing it from inside its own handlers: unsubscribing,
 * subscribing, raising again and even freeing the source halfway through a raise. The handlers log
 * into locals captured by reference, and the expected log shows which of them ran and in what
 * order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Notification.h"

using namespace engine;

TEST(Notification, StartsEmptyAndRaisingItIsHarmless) {
  Notification<int> n;
  EXPECT_TRUE(n.Empty());
  n.Invoke(1);
}

TEST(Notification, AHandlerMayUnsubscribeItselfAndOthersWhileBeingCalled) {
  Notification<int> n;
  std::vector<int> calls;
  // Declared first because the first handler captures both by reference, and third gets its id
  // only after that handler is subscribed.
  SubscriptionId self = 0, third = 0;
  self = n.Subscribe([&](int v) {
    calls.push_back(v);
    n.Unsubscribe(self);
    n.Unsubscribe(third);
  });
  n.Subscribe([&](int v) { calls.push_back(v * 10); });
  third = n.Subscribe([&](int v) { calls.push_back(v * 100); });
  // Logs 1, then 10; the third handler is removed before its turn, so 100 is missing. The second
  // raise leaves only 20.
  n.Invoke(1);
  n.Invoke(2);
  EXPECT_EQ(calls, (std::vector<int>{1, 10, 20}));
  EXPECT_EQ(n.Count(), 1u);
  EXPECT_FALSE(n.Unsubscribe(self));
}

TEST(Notification, HandlersAddedWhileRaisingRunFromTheNextRaise) {
  Notification<> n;
  int late = 0;
  n.Subscribe([&] { n.Subscribe([&] { ++late; }); });
  n.Invoke();
  EXPECT_EQ(late, 0);
  // Runs the handler added by the first raise and adds one more, which stays silent, so late is 1.
  n.Invoke();
  EXPECT_EQ(late, 1);
}

TEST(Notification, ASubscriptionUnsubscribesWhenItGoesAway) {
  Notification<> n;
  int calls = 0;
  {
    Subscription s(n, [&] { ++calls; });
    n.Invoke();
  }
  n.Invoke();
  EXPECT_EQ(calls, 1);
}

TEST(Notification, ASubscriptionMayOutliveItsSource) {
  Subscription outlives;
  {
    Notification<> n;
    outlives = Subscription(n, [] {});
  }
  outlives.Reset();  // the source is gone: nothing left to cut
}

TEST(Notification, AHandlerMayFreeItsOwnSourceWhileItIsRaised) {
  auto n = std::make_unique<Notification<int>>();
  std::vector<int> calls;
  n->Subscribe([&](int v) {
    calls.push_back(v);
    n.reset();
  });
  n->Subscribe([&](int v) { calls.push_back(v * 10); });  // its source is gone before its turn
  n->Invoke(1);
  EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST(Notification, AOnceHandlerHearsOnlyTheNextRaise) {
  Notification<int> n;
  std::vector<int> calls;
  n.SubscribeOnce([&](int v) {
    calls.push_back(v);
    n.Invoke(v + 1);  // raised again from inside: already gone
  });
  const SubscriptionId dropped = n.SubscribeOnce([&](int v) { calls.push_back(v * 10); });
  EXPECT_TRUE(n.Unsubscribe(dropped));
  n.Invoke(1);
  n.Invoke(5);
  EXPECT_EQ(calls, (std::vector<int>{1}));
  EXPECT_TRUE(n.Empty());
}

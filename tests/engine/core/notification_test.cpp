#include <gtest/gtest.h>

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
  SubscriptionId self = 0, third = 0;
  self = n.Subscribe([&](int v) {
    calls.push_back(v);
    n.Unsubscribe(self);
    n.Unsubscribe(third);
  });
  n.Subscribe([&](int v) { calls.push_back(v * 10); });
  third = n.Subscribe([&](int v) { calls.push_back(v * 100); });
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

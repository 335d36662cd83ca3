#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Ease.h"

using namespace engine;

namespace {

bool Monotonic(Ease e) {
  switch (e) {
    case Ease::InElastic: case Ease::OutElastic: case Ease::InOutElastic:
    case Ease::InBack: case Ease::OutBack: case Ease::InOutBack:
    case Ease::InBounce: case Ease::OutBounce: case Ease::InOutBounce:
      return false;
    default:
      return true;  // the flash curves too, at their default of one flash
  }
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndMeetsItsEnds) {
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease e = static_cast<Ease>(i);
    SCOPED_TRACE(Name(e));
    EXPECT_EQ(Evaluate(e, 0), 0.f);
    EXPECT_EQ(Evaluate(e, 1), 1.f);
    EXPECT_EQ(Evaluate(e, -0.5f), 0.f);  // clamped
    EXPECT_EQ(Evaluate(e, 1.5f), 1.f);
    // The formula itself meets the ends: no jump hidden by the exact endpoints.
    EXPECT_NEAR(Evaluate(e, 1e-6f), 0.f, 0.01f);
    EXPECT_NEAR(Evaluate(e, 1 - 1e-6f), 1.f, 0.01f);
    if (!Monotonic(e)) continue;
    float previous = 0;
    for (int k = 1; k <= 200; ++k) {
      const float v = Evaluate(e, static_cast<float>(k) / 200);
      EXPECT_GE(v, previous - 1e-6f) << "at " << k / 200.0;
      EXPECT_LE(v, 1.f);
      previous = v;
    }
  }
}

TEST(Ease, KnownValues) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InQuint, 0.5f, 0.03125f},     {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
      {Ease::InOutSine, 0.5f, 0.5f},       {Ease::InOutCubic, 0.5f, 0.5f},
      {Ease::InOutQuart, 0.5f, 0.5f},      {Ease::InOutQuint, 0.75f, 0.984375f},
      {Ease::InExpo, 0.5f, 0.03125f},      {Ease::InOutExpo, 0.5f, 0.5f},
      {Ease::OutCirc, 0.5f, std::sqrt(0.75f)}, {Ease::InOutCirc, 0.5f, 0.5f},
      {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.5f, 0.5f},     {Ease::InOutElastic, 0.5f, 0.5f},
      {Ease::Unset, 0.5f, 0.75f},          // the tweens' default, OutQuad
  };
  for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << Name(c.ease);
}

TEST(Ease, BackAndElasticLeaveTheRange) {
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.f);   // undershoots early
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.f);  // overshoots late
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f, 3.f), Evaluate(Ease::InBack, 0.2f));  // more overshoot, deeper
  EXPECT_NEAR(Evaluate(Ease::InBack, 0.2f, 0.f), 0.008f, 1e-6f);               // no overshoot: a cubic
  float peak = 0;
  for (int k = 0; k <= 100; ++k) peak = std::max(peak, Evaluate(Ease::OutElastic, k / 100.f, 1.f, 0.3f));
  EXPECT_GT(peak, 1.2f);
}

TEST(Ease, FlashesEndAtOneWhenOddAndAtZeroWhenEven) {
  for (Ease e : {Ease::Flash, Ease::InFlash, Ease::OutFlash, Ease::InOutFlash}) {
    SCOPED_TRACE(Name(e));
    for (int n = 1; n <= 4; ++n) {
      EXPECT_EQ(Evaluate(e, 1, static_cast<float>(n)), n % 2 == 1 ? 1.f : 0.f) << n;
      EXPECT_EQ(EndValue(e, static_cast<float>(n)), n % 2 == 1 ? 1.f : 0.f);
      EXPECT_NEAR(Evaluate(e, 1 - 1e-5f, static_cast<float>(n)), n % 2 == 1 ? 1.f : 0.f, 1e-3f);
    }
    EXPECT_EQ(Evaluate(e, 1, 2.7f), 0.f);  // the whole part counts
  }
  // Three even flashes: up at 1/3, down at 2/3, up at the end.
  EXPECT_NEAR(Evaluate(Ease::Flash, 1 / 3.f, 3), 1.f, 1e-5f);
  EXPECT_NEAR(Evaluate(Ease::Flash, 2 / 3.f, 3), 0.f, 1e-5f);
  EXPECT_NEAR(Evaluate(Ease::Flash, 0.5f, 3), 0.5f, 1e-5f);
  // Decay above 0 lifts the trough towards the end value; below 0 the first peak is weak.
  EXPECT_NEAR(Evaluate(Ease::Flash, 2 / 3.f, 3, 1), 2 / 3.f, 1e-5f);
  EXPECT_NEAR(Evaluate(Ease::Flash, 1 / 3.f, 3, -1), 1 / 3.f, 1e-5f);
  EXPECT_NEAR(Evaluate(Ease::Flash, 1 / 3.f, 3, -1), Evaluate(Ease::Flash, 1 / 3.f, 3, -7), 1e-6f);  // clamped
  // Pacing: with the default single flash the curves are linear, in, out and in-out quadratic.
  EXPECT_NEAR(Evaluate(Ease::Flash, 0.4f), 0.4f, 1e-6f);
  EXPECT_NEAR(Evaluate(Ease::InFlash, 0.5f), 0.25f, 1e-6f);
  EXPECT_NEAR(Evaluate(Ease::OutFlash, 0.5f), 0.75f, 1e-6f);
  EXPECT_NEAR(Evaluate(Ease::InOutFlash, 0.25f), 0.125f, 1e-6f);
}

TEST(Ease, OrderAndNamesAreFixed) {
  // The game draws curves by index: these positions must not move.
  EXPECT_EQ(static_cast<int>(Ease::Linear), 1);
  EXPECT_EQ(static_cast<int>(Ease::InOutSine), 4);
  EXPECT_EQ(static_cast<int>(Ease::InQuad), 5);
  EXPECT_EQ(static_cast<int>(Ease::InOutFlash), 35);
  EXPECT_EQ(kEaseCount, 36);
  EXPECT_STREQ(Name(Ease::InOutBounce), "InOutBounce");
  EXPECT_STREQ(Name(static_cast<Ease>(99)), "?");
  for (int i = 0; i < kEaseCount; ++i) EXPECT_EQ(EaseFromName(Name(static_cast<Ease>(i))), static_cast<Ease>(i));
  EXPECT_FALSE(EaseFromName("inquad").has_value());
}

}  // namespace

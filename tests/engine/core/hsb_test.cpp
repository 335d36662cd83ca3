// Hue, saturation and brightness of colours, and back.
#include <gtest/gtest.h>

#include "engine/core/Hsb.h"

namespace engine {
namespace {

// The tolerance absorbs float rounding from converting there and back.
void ExpectColor(Color a, Color b) {
  EXPECT_NEAR(a.r, b.r, 1e-5f);
  EXPECT_NEAR(a.g, b.g, 1e-5f);
  EXPECT_NEAR(a.b, b.b, 1e-5f);
  EXPECT_NEAR(a.a, b.a, 1e-5f);
}

TEST(Hsb, KnownColoursHaveTheirHueSaturationAndBrightnessAndComeBack) {
  const struct {
    Color color;
    Hsb hsb;
  } cases[] = {
      {{1, 0, 0}, {0, 1, 1}},          {{0, 1, 0}, {1.f / 3, 1, 1}}, {{0, 0, 1}, {2.f / 3, 1, 1}},
      {{1, 0, 1}, {5.f / 6, 1, 1}},    {{0.5f, 0.5f, 0.5f}, {0, 0, 0.5f}}, {{0, 0, 0}, {0, 0, 0}},
      {{1, 0.5f, 0}, {1.f / 12, 1, 1}}, {{0.2f, 0.4f, 0.4f}, {0.5f, 0.5f, 0.4f}},
  };
  for (const auto& c : cases) {
    const Hsb hsb = ToHsb(c.color);
    EXPECT_NEAR(hsb.h, c.hsb.h, 1e-5f);
    EXPECT_NEAR(hsb.s, c.hsb.s, 1e-5f);
    EXPECT_NEAR(hsb.b, c.hsb.b, 1e-5f);
    ExpectColor(FromHsb(hsb), c.color);
  }
}

TEST(Hsb, ShiftingWrapsTheHueClampsTheRestAndKeepsTheAlpha) {
  // Magenta's hue 5/6 plus 1/6 reaches 1, which is red again at 0.
  ExpectColor(ShiftHsb({1, 0, 1, 0.5f}, 1.f / 6 + 1e-7f, 0, 0), {1, 0, 0, 0.5f});  // magenta past red
  ExpectColor(ShiftHsb({0.5f, 0.5f, 0.5f}, 0, -1, 0.9f), {1, 1, 1});             // brightness held at 1
  // Halving the saturation lifts the lowest channel from 0 to 0.5 and the middle one from 0.5 to
  // 0.75.
  ExpectColor(ShiftHsb({1, 0.5f, 0}, 0, -0.5f, 0), {1, 0.75f, 0.5f});
}

}  // namespace
}  // namespace engine

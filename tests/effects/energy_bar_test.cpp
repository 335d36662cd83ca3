/*
 * Checks an energy bar drawn with two fill images, where one jumps to the new value and the other
 * follows over tweenTime. The fixture wires both images to the component before it wakes, and the
 * tests set values, step frames and compare the fills at once, midway and after the tween.
 */
#include <gtest/gtest.h>

#include "effects/MyEnergyBarUI.h"
#include "engine/core/Engine.h"
#include "engine/render/Image.h"

namespace chipmerge {
namespace {

class EnergyBar : public ::testing::Test {
 protected:
  EnergyBar() {
    engine.BeginBuild();
    engine::GameObject& root = engine.CreateObject("Bar");
    bar = &root.AddComponent<MyEnergyBarUI>();
    bar->bar = &engine.CreateObject("Fill", &root.transform()).AddComponent<engine::Image>();
    bar->burn = &engine.CreateObject("Burn", &root.transform()).AddComponent<engine::Image>();
    bar->tweenTime = 0.5f;
    engine.EndBuild();
    engine.RunFrame();
  }
  void Seconds(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.25 s is 15 frames, 0.1 s is 6.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.RunFrame();
  }

  engine::Engine engine;
  MyEnergyBarUI* bar = nullptr;
};

TEST_F(EnergyBar, ARiseGrowsTheBarIntoTheBurnAndAFallLetsTheBurnShrinkAfterTheBar) {
  const struct {
    float from, to;
    float barAtOnce, burnAtOnce;  // right after SetF
    float barHalfway, burnHalfway;
    float settled;  // both, once the tween is over
  } cases[] = {
      {0.2f, 0.8f, 0.2f, 0.8f, 0.5f, 0.8f, 0.8f},   // rise
      {0.8f, 0.2f, 0.2f, 0.8f, 0.2f, 0.5f, 0.2f},   // fall
      {0.4f, 1.7f, 0.4f, 1.0f, 0.7f, 1.0f, 1.0f},   // clamped above
      {0.4f, -2.f, 0.0f, 0.4f, 0.0f, 0.2f, 0.0f},   // clamped below
  };
  for (const auto& c : cases) {
    bar->SetImmediateF(c.from);
    bar->SetF(c.to);
    EXPECT_FLOAT_EQ(bar->bar->fillAmount, c.barAtOnce) << c.from << " -> " << c.to;
    EXPECT_FLOAT_EQ(bar->burn->fillAmount, c.burnAtOnce) << c.from << " -> " << c.to;
    // Half of the 0.5 s tween, so the moving image is midway: from 0.2 to 0.8 it shows 0.5. The
    // tolerance of 0.02 is what one frame adds to that rise, 0.6 / 30.
    Seconds(0.25);
    EXPECT_NEAR(bar->bar->fillAmount, c.barHalfway, 0.02f) << c.from << " -> " << c.to;
    EXPECT_NEAR(bar->burn->fillAmount, c.burnHalfway, 0.02f) << c.from << " -> " << c.to;
    // 0.65 s in all, past the end of the tween, so exact values can be expected.
    Seconds(0.4);
    EXPECT_FLOAT_EQ(bar->bar->fillAmount, c.settled);
    EXPECT_FLOAT_EQ(bar->burn->fillAmount, c.settled);
    EXPECT_FLOAT_EQ(bar->toPercent, c.settled);
  }
}

TEST_F(EnergyBar, TheSameValueAgainChangesNothingAndANewValueMidwayStartsFromWhereTheLastWasGoing) {
  bar->SetImmediateF(0.5f);
  bar->SetF(0.5f);
  Seconds(0.25);
  EXPECT_FLOAT_EQ(bar->bar->fillAmount, 0.5f);
  EXPECT_FLOAT_EQ(bar->burn->fillAmount, 0.5f);

  bar->SetF(1.f);
  Seconds(0.1);
  // The bar is drawn well below 0.9 at this moment, but the new value is compared with the old
  // target of 1, which makes this a fall.
  bar->SetF(0.9f);  // the rise to 1 is taken as done; the bar drops to 0.9, the burn follows
  EXPECT_FLOAT_EQ(bar->bar->fillAmount, 0.9f);
  EXPECT_FLOAT_EQ(bar->burn->fillAmount, 1.f);
  Seconds(0.6);
  EXPECT_FLOAT_EQ(bar->burn->fillAmount, 0.9f);
}

}  // namespace
}  // namespace chipmerge

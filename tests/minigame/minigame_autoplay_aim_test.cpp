// The autoplay's aim: tried through the predicted path, it finds a throw that rescues a pig.
#include <gtest/gtest.h>

#include "autoplay/AutoPlayMinigame.h"
#include "minigame/minigame_scene.h"

namespace chipmerge {
namespace {

TEST(MinigameAutoplayAim, TheAimTriedThroughThePredictedPathRescuesAPig) {
  testing::MinigameScene scene;
  scene.Seed();
  scene.Start();
  for (const int index : {0, 1}) {  // a lob onto a ledge, and over a wall off a ramp
    SCOPED_TRACE("level " + std::to_string(index + 1));
    MiniGamePigLevel& level = scene.Open(index);
    scene.StartWithDiamonds();
    const MinigameAim aim = ChooseMinigameAim(level);
    EXPECT_LT(aim.distance, 0.5f);
    level.AimAlong(AimDirection(aim.degrees));
    scene.Seconds(0.05);
    scene.menu().Fire();
    for (int i = 0; i < 16 && scene.ThrownAlive() > 0; ++i) scene.Seconds(0.25);
    EXPECT_EQ(scene.menu().rescueCount(), 1) << "aimed " << aim.degrees << " degrees";
  }
}

}  // namespace
}  // namespace chipmerge

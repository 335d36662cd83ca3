// The turbo's tally of taps on the board.
#include <gtest/gtest.h>

#include "board/board_scene.h"
#include "boosters/TurboManager.h"
#include "core/CurrentUser.h"

namespace chipmerge {
namespace {

using testing::BoardScene;

TEST(TapTally, IsKeptInTheProfileAcrossARestart) {
  BoardScene scene;
  scene.Start();
  ASSERT_TRUE(TurboManager::main);
  EXPECT_EQ(TurboManager::main->touchCount, 0);
  TurboManager::main->touchCount = TurboManager::main->touchCount + 41;
  EXPECT_EQ(CurrentUser::main->GetText(TurboManager::kTouchCountSaveKey), "41");
  scene.Quit();
  scene.Start();
  EXPECT_EQ(TurboManager::main->touchCount, 41);
}

}  // namespace
}  // namespace chipmerge

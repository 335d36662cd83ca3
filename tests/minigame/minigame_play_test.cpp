// Playing the minigame on the real levels: starting a game, throws under gravity that bounce,
// goals, destroyers and lifetimes, the end of a game, the result and the scenery coming back.
#include <gtest/gtest.h>

#include <vector>

#include "board/ItemCounter.h"
#include "board/LevelRoot.h"
#include "core/BigInteger.h"
#include "effects/BurstEffect.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "minigame/MinigamePigResult.h"
#include "minigame/MinigamePiglLevelBtn.h"
#include "minigame/minigame_scene.h"
#include "ui/CPanel.h"

namespace chipmerge {
namespace {

using engine::Vec2;
using testing::MinigameScene;

class MinigamePlay : public ::testing::Test {
 protected:
  MinigamePlay() {
    scene.Seed();
    scene.Start();
  }
  // The launcher moved over a point of the level's field (local units) and turned to `aim`.
  void LauncherAt(Vec2 local, Vec2 aim) {
    MiniGamePigLevel& level = scene.level();
    level.ballRoot->SetLocalPosition({local.x, local.y, 0});
    level.AimAlong(aim);
    scene.Seconds(0.05);
  }
  MiniGamPigBall* Fire() {
    MiniGamPigBall* ball = scene.level().ball.get();
    scene.menu().Fire();
    return ball;
  }
  bool BurstShown() {
    for (BurstEffect* burst : scene.engine().FindObjectsOfType<BurstEffect>())
      if (burst->gameObject().name().rfind("MiniGamPigBallBurst", 0) == 0 && burst->gameObject().activeInHierarchy()) return true;
    return false;
  }
  MinigameScene scene;
};

TEST_F(MinigamePlay, TheLevelTakesTheSceneryPlaceAndTheSceneryComesBackAfterwards) {
  ASSERT_TRUE(LevelRoot::main->curPlayer.get());
  scene.Open(2);
  EXPECT_FALSE(LevelRoot::main->curPlayer.get());
  ASSERT_TRUE(scene.manager().SpawnedLevelGo.get());
  EXPECT_EQ(scene.manager().SpawnedLevelGo->transform().parent(), LevelRoot::main->playerRoot);
  EXPECT_EQ(scene.menu().diffLbl->text, "120");

  UIAssistant::main->ShowPreviousPage();  // back to the level menu: the minigame is left
  scene.Seconds(1);
  EXPECT_FALSE(scene.manager().SpawnedLevelGo.get());
  ASSERT_TRUE(LevelRoot::main->curPlayer.get());
  EXPECT_TRUE(LevelRoot::main->curPlayer->activeInHierarchy());
  EXPECT_EQ(LevelRoot::main->curLevel, 3);
}

TEST_F(MinigamePlay, ADiamondStartCostsFiveDiamondsAndNoEnergyAndNeedsThem) {
  scene.Open(0);
  scene.user().SetCount(ItemID::Diamond, 4);
  ItemCounter::RefreshAll();
  EXPECT_FALSE(scene.menu().startDiamondBtn->IsInteractable());
  scene.menu().StartWithDiamonds();
  EXPECT_FALSE(scene.menu().isPlayGame);
  EXPECT_EQ(scene.user().GetCount(ItemID::Diamond), 4);

  scene.user().SetCount(ItemID::Diamond, 7);
  ItemCounter::RefreshAll();
  EXPECT_TRUE(scene.menu().startDiamondBtn->IsInteractable());
  scene.menu().StartWithDiamonds();
  EXPECT_TRUE(scene.menu().isPlayGame);
  EXPECT_EQ(scene.user().GetCount(ItemID::Diamond), 2);
  EXPECT_EQ(scene.user().GetCount(ItemID::MinigamePig), 5);
  EXPECT_TRUE(scene.manager().task->HasNext());
  EXPECT_TRUE(scene.menu().fireBtn->gameObject().activeSelf());
  EXPECT_FALSE(scene.menu().startBtnGroup->activeSelf());
}

TEST_F(MinigamePlay, WithoutAnAdvertisementTheEnergyStartDoesNothing) {
  scene.Open(0);
  scene.menu().StartWithAds();
  scene.Seconds(1);
  EXPECT_FALSE(scene.menu().isPlayGame);
  EXPECT_EQ(scene.user().GetCount(ItemID::MinigamePig), 5);
}

TEST_F(MinigamePlay, ThreeThrowsFlyUnderGravityBounceAndTheGameEndsWhenTheLastBallIsGone) {
  scene.Open(0);
  scene.StartWithDiamonds();
  MiniGamePigLevel& level = scene.level();
  // Straight up from the launcher: the ball climbs, slows and falls back onto the spikes.
  LauncherAt({-2.6f, -3.0f}, {0, 1});
  MiniGamPigBall* first = Fire();
  ASSERT_TRUE(first && first->IsThrown());
  EXPECT_EQ(first->rigid->bodyType(), engine::RigidbodyType2D::Dynamic);
  scene.Seconds(0.1);
  const float launch = first->rigid->velocity().y;
  EXPECT_NEAR(launch, 500.f / 0.75f / 60.f - 9.81f * 0.1f, 0.3f);  // force / mass x one step, less gravity since
  scene.Seconds(0.5);
  EXPECT_NEAR(first->rigid->velocity().y, launch - 9.81f * 0.5f, 0.2f);
  EXPECT_NEAR(first->rigid->velocity().x, 0, 0.01f);

  // The other two into the right wall: they bounce back to the left.
  LauncherAt({-2.6f, -3.0f}, {1, 0.35f});
  const engine::Ref<MiniGamPigBall> second = Fire();
  scene.Seconds(0.05);
  LauncherAt({-2.6f, -3.0f}, {1, 0.3f});
  Fire();
  EXPECT_EQ(level.ballCount, 0);
  EXPECT_FALSE(level.ballRoot->gameObject().activeSelf());
  EXPECT_FALSE(scene.menu().fireBtn->gameObject().activeSelf());
  EXPECT_EQ(scene.menu().lifeCountLbl->text, "X 0");
  EXPECT_EQ(scene.ThrownAlive(), 3);
  EXPECT_TRUE(scene.menu().isPlayGame);  // all thrown, none gone yet: the game goes on

  bool cameBack = false;
  for (int frame = 0; frame < 120 && second.get() && !cameBack; ++frame) {
    scene.Seconds(1.0 / 60);
    if (MiniGamPigBall* ball = second.get(); ball && ball->rigid->velocity().x < 0) cameBack = true;
  }
  EXPECT_TRUE(cameBack);
  EXPECT_GE(level.bounces, 1);

  // Every ball ends on the spikes or in the pen: then the game is over and the result shows.
  for (int i = 0; i < 15 && scene.ThrownAlive() > 0; ++i) scene.Seconds(1);
  EXPECT_EQ(scene.ThrownAlive(), 0);
  EXPECT_FALSE(scene.menu().isPlayGame);
  EXPECT_EQ(scene.Page(), MinigamePigResult::kPage);
  EXPECT_TRUE(scene.menu().startBtnGroup->activeSelf());
}

TEST_F(MinigamePlay, AGoalRescuesAPigADestroyerOrTheEndOfItsLifetimeLosesTheBall) {
  scene.Open(0);
  scene.StartWithDiamonds();
  // Dropped onto the pen of the first level (at 2.6, -0.1): rescued.
  LauncherAt({2.6f, 1.2f}, {0, -1});
  Fire();
  scene.Seconds(1);
  EXPECT_EQ(scene.menu().rescueCount(), 1);
  EXPECT_EQ(scene.ThrownAlive(), 0);
  EXPECT_FALSE(BurstShown());
  EXPECT_EQ(scene.menu().rescueLbl->text, "X 0");  // the label follows the flying pig
  scene.Seconds(2.5);
  EXPECT_EQ(scene.menu().rescueLbl->text, "X 1");

  // Dropped onto the spikes: lost, with its burst.
  LauncherAt({-2.6f, -3.6f}, {0, -1});
  Fire();
  scene.Seconds(0.5);
  EXPECT_EQ(scene.ThrownAlive(), 0);
  EXPECT_TRUE(BurstShown());
  EXPECT_EQ(scene.menu().rescueCount(), 1);

  // Its time out in the air: lost when its lifetime runs out, blinking near the end.
  LauncherAt({-2.6f, -3.0f}, {0, 1});
  const engine::Ref<MiniGamPigBall> last = Fire();
  last->lifeTime = 2;
  scene.Seconds(1.05);
  EXPECT_TRUE(last->isBlink);
  EXPECT_TRUE(last->lAnim[0]->enabled());
  EXPECT_EQ(scene.ThrownAlive(), 1);
  scene.Seconds(1);
  EXPECT_EQ(scene.ThrownAlive(), 0);
  EXPECT_EQ(scene.Page(), MinigamePigResult::kPage);
  EXPECT_EQ(MinigamePigResult::RescueCount, 1);
}

TEST_F(MinigamePlay, ABallThatComesToRestIsLostThirteenSecondsAfterItsThrowBlinkingFromTheEighth) {
  scene.Open(4);
  scene.StartWithDiamonds();
  // Dropped onto the ledge left of the windmill level's pen, where it comes to rest.
  LauncherAt({1.75f, 2.0f}, {0, -1});
  const engine::Ref<MiniGamPigBall> ball = Fire();
  scene.Seconds(7.9);
  ASSERT_TRUE(ball.get());
  EXPECT_FALSE(ball->isBlink);
  EXPECT_NEAR(ball->rigid->velocity().Length(), 0, 0.05f);
  scene.Seconds(0.2);
  EXPECT_TRUE(ball->isBlink);
  scene.Seconds(4.8);
  EXPECT_TRUE(ball.get());
  EXPECT_FALSE(BurstShown());
  scene.Seconds(0.2);
  EXPECT_FALSE(ball.get());
  EXPECT_TRUE(BurstShown());
  EXPECT_EQ(scene.menu().rescueCount(), 0);
}

TEST_F(MinigamePlay, TheResultPaysRescuedTimesIncomeTimesSecondsOnce) {
  scene.Open(1);  // 90 s a pig
  scene.StartWithDiamonds();
  ChipManager::main->timeWarpPowerPerSec = BigInteger(1234567);
  scene.menu().SetRescueCount(3);
  scene.menu().GameOver();
  scene.Seconds(1);
  ASSERT_EQ(scene.Page(), MinigamePigResult::kPage);
  auto* result = scene.engine().FindObjectOfType<MinigamePigResult>();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->reward, BigInteger(3) * BigInteger(1234567) * BigInteger(90));
  EXPECT_EQ(result->rescueCountLbl->text, "(3)");
  EXPECT_EQ(result->diffLbl->text, "90");

  const BigInteger before = scene.user().power();
  result->Close();
  result->Close();
  EXPECT_EQ(scene.user().power(), before + result->reward);
  scene.Seconds(1);
  EXPECT_EQ(scene.Page(), MiniGamePigManager::kPage);

  // None rescued: nothing paid.
  scene.StartWithDiamonds();
  scene.menu().GameOver();
  scene.Seconds(1);
  const BigInteger now = scene.user().power();
  scene.engine().FindObjectOfType<MinigamePigResult>()->Close();
  EXPECT_EQ(scene.user().power(), now);
}

TEST_F(MinigamePlay, TheBackButtonPausesAGameWithoutEndingIt) {
  scene.Open(0);
  scene.StartWithDiamonds();
  scene.menu().Back();
  scene.Seconds(1);
  EXPECT_EQ(scene.Page(), MiniGamePigMenu::kPausePage);
  EXPECT_TRUE(scene.menu().isPlayGame);
  EXPECT_EQ(scene.engine().time().timeScale, 0);
}

TEST_F(MinigamePlay, ALevelButtonPressedDuringAPanelClipChangesNothing) {
  UIAssistant::main->ShowPage(scenes::kMinigameLevelsPage);
  scene.Seconds(1);
  std::vector<MinigamePiglLevelBtn*> buttons = scene.engine().FindObjectsOfType<MinigamePiglLevelBtn>();
  ASSERT_EQ(buttons.size(), 5u);
  scene.manager().curLevelIndex = 0;
  CPanel::uiAnimation += 1;
  buttons[3]->OnClick();
  CPanel::uiAnimation -= 1;
  EXPECT_EQ(scene.manager().curLevelIndex, 0);
  buttons[3]->OnClick();
  EXPECT_EQ(scene.manager().curLevelIndex, buttons[3]->levelIndex);
  scene.Seconds(1);
  EXPECT_EQ(scene.Page(), MiniGamePigManager::kPage);
}

// The same throw in two runs: the same flight, to the bit.
TEST(MinigameReplay, AThrowInAFixedDirectionFliesTheSameEveryRun) {
  std::vector<std::vector<Vec2>> runs;
  for (int run = 0; run < 2; ++run) {
    MinigameScene scene;
    scene.Seed();
    scene.Start();
    scene.Open(4);  // the windmill: moving and turning parts
    scene.StartWithDiamonds();
    scene.level().AimAlong({0.45f, 1});
    scene.Seconds(0.05);
    MiniGamPigBall* ball = scene.level().ball.get();
    scene.menu().Fire();
    std::vector<Vec2> path;
    for (int i = 0; i < 90 && ball && scene.ThrownAlive() > 0; ++i) {
      scene.Seconds(1.0 / 60);
      if (scene.ThrownAlive() > 0) path.push_back(ball->transform().position().xy());
    }
    path.push_back({static_cast<float>(scene.menu().rescueCount()), static_cast<float>(scene.level().bounces)});
    runs.push_back(path);
  }
  ASSERT_GT(runs[0].size(), 10u);
  EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
}  // namespace chipmerge

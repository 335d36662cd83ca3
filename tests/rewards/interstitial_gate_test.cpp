// When the board may show an interstitial: not in a new profile's first ten minutes of play (the
// play time counted by the saves and this session's), never while a help runs or a reward lands;
// and while one covers the screen no popup opens on the board.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/ChipManager.h"
#include "board/ChipStore.h"
#include "board/ItemCounter.h"
#include "board/board_scene.h"
#include "rewards/level_six_board.h"
#include "core/CurrentUser.h"
#include "core/DataObject.h"
#include "engine/ui/Button.h"
#include "core/TrueTime.h"
#include "lifecycle/InterstitialGate.h"
#include "lifecycle/PlayTime.h"
#include "lifecycle/ProfileAssistant.h"
#include "rewards/LevelUpRewardManager.h"
#include "rewards/LevelUpRewardWindow.h"
#include "scenes/Scenes.h"
#include "services/MyAdvertising.h"
#include "services/SandboxAdProvider.h"
#include "shell/HelpManager.h"
#include "shell/MyGameAssistant.h"
#include "support/TempFolder.h"

namespace chipmerge::testing {
namespace {

const engine::Template kStep{"HelpGateStep", [](engine::GameObject&) {}};

TEST(InterstitialGate, HoldsInAYoungProfileWhileAHelpRunsAndWhileARewardLands) {
  BoardScene scene;
  scene.StoredBoard(2);
  scene.Start();
  InterstitialGate::Install();
  ASSERT_TRUE(MyAdvertising::holdInterstitials);
  EXPECT_LT(PlayedSeconds(), 5);
  EXPECT_TRUE(MyAdvertising::holdInterstitials()) << "a new profile";

  // This session has been played for ten minutes.
  ProfileAssistant::main->startTime = TrueTime::UtcNow() - engine::TimeSpan::FromSeconds(InterstitialGate::kQuietPlaySeconds);
  EXPECT_GE(PlayedSeconds(), InterstitialGate::kQuietPlaySeconds);
  EXPECT_FALSE(MyAdvertising::holdInterstitials());

  HelpManager::Help help;
  help.key = "Gate";
  help.helpGos.push_back({false, 0, nullptr, false, &kStep});
  HelpManager::main->lHelps.push_back(std::move(help));
  HelpManager::main->MakeHelpFirst("Gate");
  EXPECT_TRUE(MyAdvertising::holdInterstitials()) << "a help runs";
  HelpManager::main->CurHelpClick();
  scene.Seconds(0.5);
  EXPECT_FALSE(MyAdvertising::holdInterstitials());

  UIAssistant::ProtectPreviousPage = true;  // a reward sequence runs
  EXPECT_TRUE(MyAdvertising::holdInterstitials()) << "a reward landing";
  UIAssistant::ProtectPreviousPage = false;
  EXPECT_FALSE(MyAdvertising::holdInterstitials());
  scene.Quit();
  MyAdvertising::holdInterstitials = nullptr;
}

TEST(InterstitialGate, NoPopupOpensOnTheBoardWhileAnAdvertisementCoversIt) {
  BoardScene scene;
  scene.StoredBoard(2);
  scene.Start();
  scene.ui->ShowPage(UIAssistant::kFieldPage);
  ASSERT_TRUE(MyGameAssistant::CanPopup);
  MyAdvertising::onCoverScreen.Invoke(true);
  EXPECT_FALSE(MyGameAssistant::CanPopup);
  MyAdvertising::onCoverScreen.Invoke(false);
  EXPECT_TRUE(MyGameAssistant::CanPopup);
  scene.Quit();
}


TEST_F(LevelSixBoard, EveryThirdStoreVisitOnceTheProfileIsTenMinutesOldAndNeverUnderARewardPopup) {
  Start(true);
  ASSERT_EQ(Page(), UIAssistant::kFieldPage);
  for (int visit = 0; visit < 4; ++visit) VisitStore();
  EXPECT_FALSE(AdShowing()) << "a young profile";

  ProfileAssistant::main->startTime = TrueTime::UtcNow() - engine::TimeSpan::FromSeconds(InterstitialGate::kQuietPlaySeconds);
  VisitStore();  // the opportunities counted meanwhile are kept
  ASSERT_TRUE(AdShowing());
  // A new level while the advertisement covers the board: its reward waits until it is gone.
  ChipManager::main->lastLevel = 7;
  ItemCounter::RefreshAll();
  Seconds(3);
  EXPECT_EQ(Page(), UIAssistant::kFieldPage);
  CloseAd();
  Seconds(2);
  EXPECT_EQ(Page(), LevelUpRewardWindow::kPage);
  UIAssistant::main->ShowPage(UIAssistant::kFieldPage);  // as its close does, once it has paid
  Seconds(3);

  for (int visit = 1; visit <= 3; ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit));
    ASSERT_EQ(Page(), UIAssistant::kFieldPage);
    VisitStore();
    EXPECT_EQ(AdShowing(), visit == 3);
  }
}

}  // namespace
}  // namespace chipmerge::testing

// When the board may show an interstitial: not in a new profile's first ten minutes of play (the
// play time counted by the saves and this session's), never while a help runs; and while one
// covers the screen no popup opens on the board.
#include <gtest/gtest.h>

#include "board/board_scene.h"
#include "core/TrueTime.h"
#include "lifecycle/InterstitialGate.h"
#include "lifecycle/ProfileAssistant.h"
#include "services/MyAdvertising.h"
#include "shell/HelpManager.h"
#include "shell/MyGameAssistant.h"

namespace chipmerge::testing {
namespace {

const engine::Template kStep{"HelpGateStep", [](engine::GameObject&) {}};

TEST(InterstitialGate, HoldsInAYoungProfileAndWhileAHelpRuns) {
  BoardScene scene;
  scene.StoredBoard(2);
  scene.Start();
  InterstitialGate::Install();
  ASSERT_TRUE(MyAdvertising::holdInterstitials);
  EXPECT_LT(InterstitialGate::PlayedSeconds(), 5);
  EXPECT_TRUE(MyAdvertising::holdInterstitials()) << "a new profile";

  // This session has been played for ten minutes.
  ProfileAssistant::main->startTime = TrueTime::UtcNow() - engine::TimeSpan::FromSeconds(InterstitialGate::kQuietPlaySeconds);
  EXPECT_GE(InterstitialGate::PlayedSeconds(), InterstitialGate::kQuietPlaySeconds);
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

}  // namespace
}  // namespace chipmerge::testing

// The helps that introduce the missions and achievements: a step waits for a tap on it (ignored
// while a panel clip runs) and holds popups back meanwhile; a help that has run never comes back
// after a restart; the one-time hint shows only the first time.
#include <gtest/gtest.h>

#include <string>

#include "board/board_scene.h"
#include "core/CurrentUser.h"
#include "engine/ui/Button.h"
#include "rewards/LevelUpRewardManager.h"
#include "scenes/ProgressPages.h"
#include "shell/CurHelpClick.h"
#include "shell/HelpIndicator.h"
#include "shell/HelpManager.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge::testing {
namespace {

class HelpGame {
 public:
  HelpGame(int lastLevel, const std::string& granted) {
    scene.extend = [this](engine::Engine& e, engine::GameObject& canvas) {
      e.CreateObject("LocalizationAssistant").AddComponent<LocalizationAssistant>();
      pages = scenes::BuildProgressPages(e, canvas, *scene.ui);
    };
    scene.StoredBoard(lastLevel);
    scene.StoredText(LevelUpRewardManager::kSaveKey, granted);
    scene.Start();
    scene.ui->ShowPage(UIAssistant::kFieldPage);
  }
  // The tap area of the step shown, or null.
  engine::Button* Step() {
    for (CurHelpClick* click : scene.engine().FindObjectsOfType<CurHelpClick>())
      if (auto* button = click->gameObject().GetComponent<engine::Button>()) return button;
    return nullptr;
  }

  BoardScene scene;
  scenes::ProgressPages pages;
};

TEST(Helps, AStepWaitsForATapIgnoredWhileAPanelClipRunsAndNeverReturnsAfterARestart) {
  {
    HelpGame game(2, "1");  // level 2's step was granted just before: the missions help starts now
    HelpManager::main->MakeHelpFirst("Missions");
    game.scene.Seconds(0.5);
    ASSERT_TRUE(HelpManager::IsHelping);
    ASSERT_NE(game.Step(), nullptr);
    ++CPanel::uiAnimation;  // a panel clip runs: the tap is ignored
    game.Step()->onClick.Invoke();
    game.scene.Seconds(0.2);
    --CPanel::uiAnimation;
    EXPECT_TRUE(HelpManager::IsHelping);
    game.Step()->onClick.Invoke();
    game.scene.Seconds(0.3);
    EXPECT_FALSE(HelpManager::IsHelping);
    EXPECT_EQ(game.Step(), nullptr);
    game.scene.Quit();
  }
  HelpGame again(2, "1");
  again.scene.Seconds(3);
  EXPECT_TRUE(again.pages.missionsButton->activeSelf());  // the unlocked button is back at once
  EXPECT_FALSE(HelpManager::IsHelping);
  EXPECT_EQ(again.Step(), nullptr);
}

TEST(Helps, TheOneTimeHintShowsTheFirstTimeOnly) {
  for (const bool seen : {false, true}) {
    SCOPED_TRACE(seen ? "seen before" : "first time");
    BoardScene scene;
    if (seen) scene.StoredText("HintKey", "1");
    scene.Start();
    engine::GameObject& hint = scene.engine().CreateObject("Hint");
    auto& indicator = hint.AddComponent<HelpIndicator>();
    indicator.saveKey = "HintKey";
    indicator.delay = 2;
    scene.Seconds(0.5);
    EXPECT_EQ(scene.engine().Find("Hint") != nullptr, !seen);
    EXPECT_EQ(CurrentUser::main->GetText("HintKey"), "1");
    scene.Seconds(2);
    EXPECT_EQ(scene.engine().Find("Hint"), nullptr);
  }
}

}  // namespace
}  // namespace chipmerge::testing

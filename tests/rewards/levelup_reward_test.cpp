// The level-up rewards on the board: a step due opens the popup once, pays its lines, is granted
// and saved before the popup can close, and on close opens the slot its level unlocks; steps
// reached together come one after another.
#include <gtest/gtest.h>

#include <string>

#include "board/AutoActiveSlot.h"
#include "board/board_scene.h"
#include "core/CurrentUser.h"
#include "engine/ui/Button.h"
#include "rewards/LevelUpRewardManager.h"
#include "rewards/LevelUpRewardTable.h"
#include "rewards/LevelUpRewardWindow.h"
#include "rewards/RewardTable.h"
#include "scenes/ProgressPages.h"
#include "shell/HelpManager.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge::testing {
namespace {

constexpr int kSlotOfLevelSix = 27;

// The board with the progress pages, from a profile of `lastLevel` that has had `granted` steps
// (the stored text; empty: none stored).
class LevelUpGame {
 public:
  LevelUpGame(int lastLevel, const std::string& granted) {
    scene.extend = [this](engine::Engine& e, engine::GameObject& canvas) {
      e.CreateObject("LocalizationAssistant").AddComponent<LocalizationAssistant>();
      pages = scenes::BuildProgressPages(e, canvas, *scene.ui);
    };
    scene.StoredBoard(lastLevel);
    if (!granted.empty()) scene.StoredText(LevelUpRewardManager::kSaveKey, granted);
    scene.Start();
    scene.ui->ShowPage(UIAssistant::kFieldPage);
  }
  std::string Page() { return scene.ui->GetCurrentPage()->name; }
  int Diamonds() { return CurrentUser::main->GetCount(ItemID::Diamond); }
  std::string Granted() { return CurrentUser::main->GetText(LevelUpRewardManager::kSaveKey); }
  void Close() { pages.levelUpWindow->closeBtn->onClick.Invoke(); }

  BoardScene scene;
  scenes::ProgressPages pages;
};

// The diamonds of the shipped table's steps from `fromLevel` to `toLevel`.
int DiamondsOfSteps(int fromLevel, int toLevel) {
  int sum = 0;
  for (const auto& step : LevelUpRewardTable::Load(LevelUpRewardTable::DefaultFile()).steps)
    if (step.level >= fromLevel && step.level <= toLevel)
      for (const auto& line : step.lines)
        if (line.type == RewardType::Diamond) sum += line.count;
  return sum;
}

TEST(LevelUpRewards, ReachingAStepPaysItOnceAndClosingOpensTheSlotOfItsLevel) {
  LevelUpGame game(5, "4");  // levels 2 to 5 granted; the next step is level 6
  game.scene.Seconds(2.5);
  EXPECT_EQ(game.Page(), UIAssistant::kFieldPage);
  const BigInteger power = CurrentUser::main->power();

  game.scene.manager->lastLevel = 6;
  game.scene.Seconds(0.6);
  ASSERT_EQ(game.Page(), LevelUpRewardWindow::kPage);
  EXPECT_EQ(game.Diamonds(), DiamondsOfSteps(6, 6));
  EXPECT_GT(CurrentUser::main->power(), power);
  game.Close();  // refused while the step is being granted
  game.scene.Seconds(0.5);
  EXPECT_EQ(game.Page(), LevelUpRewardWindow::kPage);
  EXPECT_FALSE(game.scene.slot(kSlotOfLevelSix).gameObject().activeSelf());

  game.scene.Seconds(3);
  EXPECT_EQ(game.Granted(), "5");
  game.Close();
  game.scene.Seconds(1);
  EXPECT_EQ(game.Page(), UIAssistant::kFieldPage);
  EXPECT_TRUE(game.scene.slot(kSlotOfLevelSix).gameObject().activeSelf());

  // The level does not rise again at level 6: nothing more opens, nothing more is paid.
  game.scene.manager->lastLevel = 6;
  game.scene.Seconds(2);
  EXPECT_EQ(game.Page(), UIAssistant::kFieldPage);
  EXPECT_EQ(game.Diamonds(), DiamondsOfSteps(6, 6));
}

TEST(LevelUpRewards, StepsReachedTogetherAreGrantedOneAfterAnother) {
  LevelUpGame game(4, "");  // a profile of level 4 that has had no level-up reward yet
  EXPECT_EQ(game.Granted(), "0");
  for (int granted = 1; granted <= 3; ++granted) {
    game.scene.Seconds(granted == 1 ? 2.5 : 1);
    ASSERT_EQ(game.Page(), LevelUpRewardWindow::kPage) << "step " << granted;
    EXPECT_EQ(game.Diamonds(), DiamondsOfSteps(2, granted + 1));
    game.scene.Seconds(3.5);
    EXPECT_EQ(game.Granted(), std::to_string(granted));
    game.Close();
    if (granted <= 2) {
      // Levels 2 and 3 unlock the missions and the achievements and start their helps, which hold
      // the next popup back.
      game.scene.Seconds(2);
      EXPECT_TRUE(HelpManager::IsHelping);
      EXPECT_EQ(game.Page(), UIAssistant::kFieldPage);
      HelpManager::main->CurHelpClick();
    }
  }
  game.scene.Seconds(2);
  EXPECT_EQ(game.Page(), UIAssistant::kFieldPage);
  EXPECT_EQ(game.Diamonds(), DiamondsOfSteps(2, 4));
}

TEST(LevelUpRewards, AStoredCountPastTheStepsOrUnreadableIsHandled) {
  struct Case {
    const char* stored;
    const char* after;
    bool popup;
  } cases[] = {{"999", "999", false}, {"x7", "0", true}, {"-3", "0", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    LevelUpGame game(3, c.stored);
    EXPECT_EQ(game.Granted(), c.after);
    game.scene.Seconds(2.5);
    EXPECT_EQ(game.Page() == LevelUpRewardWindow::kPage, c.popup);
    EXPECT_EQ(LevelUpRewardManager::main->isMax, !c.popup);
  }
}

TEST(LevelUpRewardTable, EveryLevelLockedSlotOpensWithAStepOfItsLevel) {
  const auto table = LevelUpRewardTable::Load(LevelUpRewardTable::DefaultFile());
  BoardScene scene;
  scene.Start();
  for (const auto& hidden : scene.board.hiddenSlots) {
    if (!hidden.byLevel) continue;
    bool found = false;
    for (const auto& step : table.steps)
      for (const auto& line : step.lines)
        found = found || (step.level == hidden.requireLevel && line.type == RewardType::Slot);
    EXPECT_TRUE(found) << "no slot line at level " << hidden.requireLevel;
  }
}

TEST(LevelUpRewardTable, AMalformedTableIsRefusedNamingTheFault) {
  struct Case {
    const char* json;
    const char* fault;
  } cases[] = {
      {R"({"steps": [{"level": 3, "lines": [{"type": "Diamond", "count": 1}]}, {"level": 3, "lines": [{"type": "Diamond", "count": 1}]}]})",
       "step 2: the levels must rise"},
      {R"({"steps": [{"level": 2, "lines": [{"type": "Gold", "count": 1}]}]})", "must be Active, Slot, Diamond or Power"},
      {R"({"steps": [{"level": 2, "lines": [{"type": "Power", "power": "12e4"}]}]})", "\"power\" must be decimal digits"},
      {R"({"steps": [{"level": 2, "lines": []}]})", "step 1 has no lines"},
      {R"({"steps": [{"level": 2, "lines": [{"type": "Diamond", "count": 0}]}]})", "\"count\" must lie in 1.."},
  };
  for (const Case& c : cases) {
    try {
      LevelUpRewardTable::Parse(c.json, "t.json");
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const RewardTableError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace chipmerge::testing

// Merge missions: merges advance the mission of their level, a reached stage is collected for its
// diamonds and starts the count again, the sixth stage completes the mission; the marker follows
// what can be collected; a damaged stored list starts again; the window shows each stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_scene.h"
#include "core/CurrentUser.h"
#include "core/DataObject.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "rewards/LevelUpRewardManager.h"
#include "rewards/MissionManager.h"
#include "rewards/MissionWindow.h"
#include "rewards/MissionWindowItem.h"
#include "scenes/ProgressPages.h"
#include "support/LogCapture.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge::testing {
namespace {

// Runs the missions on a real board scene and checks them at three places: the live list in the
// manager, the list stored in the profile and the rows of the window. Stored texts go in before
// the scene starts, because the start reads them. After that a test drives merges through the chip
// manager, collects through the manager or a row's button, and reads the result. The live list and
// the profile are reached through static pointers, so the helpers work only once the scene has
// started.
class MissionGame {
 public:
  // The extend callback captures this and fills pages while the scene starts, so it has to be set
  // before Start and the object must stay where it was built. Without the stored "4" the level-up
  // popup would open over the field page and pay diamonds of its own, which would upset the exact
  // diamond counts below. An empty stored text writes no key at all, as for a new profile.
  explicit MissionGame(const std::string& stored = "") {
    scene.extend = [this](engine::Engine& e, engine::GameObject& canvas) {
      e.CreateObject("LocalizationAssistant").AddComponent<LocalizationAssistant>();
      pages = scenes::BuildProgressPages(e, canvas, *scene.ui);
    };
    scene.StoredBoard(5);
    scene.StoredText(LevelUpRewardManager::kSaveKey, "4");  // the level-up rewards up to level 5 are had
    if (!stored.empty()) scene.StoredText(MissionManager::kSaveKey, stored);
    scene.Start();
    scene.ui->ShowPage(UIAssistant::kFieldPage);
  }
  MissionManager& missions() { return *MissionManager::main; }
  // Levels count from 1 and the list from 0, so level 3 is entry 2. The reference is to the live
  // mission, which lets a test change it in place.
  MissionData& mission(int level) { return missions().lMissionData[static_cast<size_t>(level - 1)]; }
  bool Marker() { return missions().anounceGo && missions().anounceGo->activeSelf(); }
  int Diamonds() { return CurrentUser::main->GetCount(ItemID::Diamond); }
  // Reads the profile's text back instead of the live list, so a change that was never stored
  // shows up. A missing or unreadable text gives an empty list, which the size checks then catch.
  std::vector<MissionData> Stored() {
    return CurrentUser::GetDataObject<std::vector<MissionData>>(MissionManager::kSaveKey).value_or(std::vector<MissionData>{});
  }
  // Collects the mission's stage as its row's button does.
  void Collect(int level) {
    // The row carries only its mission, with no labels or buttons set, so Reward has to work on a
    // row without them.
    engine::GameObject& row = scene.engine().CreateObject("Row");
    auto& item = row.AddComponent<MissionWindowItem>();
    item.data = &mission(level);
    missions().Reward(item);
    scene.Seconds(0.6);  // the diamond's flight
  }
  void Merges(int level, int count) {
    for (int i = 0; i < count; ++i) scene.manager->CombineChip(level, true);
  }

  BoardScene scene;
  scenes::ProgressPages pages;
};

TEST(Missions, ANewProfileGetsOneFreshMissionPerChipLevelStoredAtOnce) {
  MissionGame game;
  const size_t levels = game.scene.manager->lChipInfos.size();
  ASSERT_EQ(game.missions().lMissionData.size(), levels);
  const std::vector<MissionData> stored = game.Stored();
  ASSERT_EQ(stored.size(), levels);
  for (size_t i = 0; i < levels; ++i) {
    EXPECT_EQ(stored[i].levelIndex, 0);
    EXPECT_EQ(stored[i].count, 0);
    EXPECT_EQ(game.missions().lMissionData[i].chipIndex, static_cast<int>(i));
  }
  EXPECT_FALSE(game.Marker());
}

// Each stage is approached from below and then passed by one. The first wants 5 merges: 4 leave it
// closed, 2 more make 6, and collecting sets the count to 0, not 1.
TEST(Missions, StagesAreCollectedInTurnUntilTheSixthCompletesTheMission) {
  MissionGame game;
  int paid = 0;
  for (size_t stage = 0; stage < MissionManager::RequireCount.size(); ++stage) {
    SCOPED_TRACE(stage);
    const int target = MissionManager::RequireCount[stage];
    game.Merges(3, target - 1);
    EXPECT_FALSE(game.mission(3).canReward);
    EXPECT_FALSE(game.Marker());
    game.Merges(3, 2);  // one past the target: the extra merge is not carried over
    EXPECT_TRUE(game.mission(3).canReward);
    EXPECT_TRUE(game.Marker());
    game.Collect(3);
    paid += MissionManager::RewardCount[stage];
    EXPECT_EQ(game.Diamonds(), paid);
    EXPECT_EQ(game.mission(3).count, 0);
    EXPECT_FALSE(game.Marker());
  }
  EXPECT_TRUE(game.mission(3).IsLocked);
  EXPECT_EQ(game.mission(3).levelIndex, 6);
  EXPECT_EQ(paid, 54);
  // A complete mission still counts merges, and never pays again.
  game.Merges(3, 300);
  // 300 lies above the last stage's target of 200, so the refusal that follows comes from the
  // mission being complete and not from too few merges.
  EXPECT_EQ(game.mission(3).count, 300);
  EXPECT_FALSE(game.mission(3).CheckReward());
  game.Collect(3);
  EXPECT_EQ(game.Diamonds(), paid);
  EXPECT_EQ(game.Stored()[2].levelIndex, 6);
}

TEST(Missions, ADamagedStoredListOrMissionIsLoggedAndStartsAgain) {
  MissionData kept, badStage, badCount;
  kept.levelIndex = 2;
  kept.count = 7;
  badStage.levelIndex = 99;
  badCount.count = -4;
  const struct Case {
    const char* name;
    std::string stored;
    int keptStage;  // of the first mission afterwards
  } cases[] = {
      {"unreadable list", "[{\"levelIndex\":", 0},
      {"one damaged mission", ToDataJson(std::vector<MissionData>{kept, badStage, badCount}), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The capture has to exist before the game does, since the stored list is read and its damage
    // logged during the start.
    test_support::LogCapture log;
    MissionGame game(c.stored);
    EXPECT_FALSE(log.Texts(engine::LogLevel::Error).empty());
    // Neither case stores a full list, so the start must also fill it up to one mission per chip
    // level and store the result.
    ASSERT_EQ(game.Stored().size(), game.scene.manager->lChipInfos.size());
    EXPECT_EQ(game.mission(1).levelIndex, c.keptStage);
    for (int level : {2, 3}) {
      EXPECT_EQ(game.mission(level).levelIndex, 0);
      EXPECT_EQ(game.mission(level).count, 0);
      EXPECT_EQ(game.Stored()[static_cast<size_t>(level - 1)].levelIndex, 0);
    }
  }
}

TEST(Missions, TheWindowListsTheReachedLevelsAndARowShowsItsStage) {
  MissionGame game;
  game.Merges(1, 5);
  game.scene.ui->ShowPage(MissionWindow::kPage);
  game.scene.Seconds(0.5);
  MissionWindow& window = *game.pages.missionWindow;
  ASSERT_EQ(window.lMissionData.size(), 5u);  // levels 1 to 5 reached
  // Cell 0 is the row of chip level 1, whose first stage wants 5 merges, so the five above fill it
  // exactly.
  auto* row = game.scene.engine().Find("UI/MissionPanel/Card/List/Content/Cell 0");
  ASSERT_NE(row, nullptr);
  MissionWindowItem& item = *row->GetComponent<MissionWindowItem>();
  EXPECT_EQ(item.missionCountLbl->text, "5/5");
  EXPECT_EQ(item.missionLbl->text, Phrase("Mission/CombineChip/title", 1, 5));
  EXPECT_EQ(item.rewardCountLbl->text, "1");
  EXPECT_TRUE(item.rewardBtn->gameObject().activeSelf());

  item.rewardBtn->onClick.Invoke();
  EXPECT_EQ(item.missionCountLbl->text, "0/10");
  EXPECT_FALSE(item.rewardBtn->gameObject().activeSelf());

  // A mission that completes while the window shows stays in it, complete.
  game.mission(1).levelIndex = 5;
  // Stage index 5 is the sixth and last, with a target of 200. CheckReward is called by hand
  // because no merge runs here to mark the stage as collectable.
  game.mission(1).count = 200;
  game.mission(1).CheckReward();
  item.rewardBtn->gameObject().SetActive(true);
  item.rewardBtn->onClick.Invoke();
  EXPECT_EQ(item.missionCountLbl->text, Phrase("Text/Complete"));
  // The stage index is now 6, one past the last target, so the title has to keep showing 200
  // instead of reading beyond the table.
  EXPECT_EQ(item.missionLbl->text, Phrase("Mission/CombineChip/title", 1, 200));
  EXPECT_EQ(item.rewardCountLbl->text, "0");
  EXPECT_FALSE(item.rewardBtn->gameObject().activeSelf());
}

}  // namespace
}  // namespace chipmerge::testing

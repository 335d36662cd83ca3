// What the board reports to: the merge missions and the tutorial's step order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_scene.h"
#include "core/CurrentUser.h"
#include "core/DataObject.h"
#include "rewards/MissionManager.h"
#include "shell/HelpManager.h"
#include "support/LogCapture.h"

namespace chipmerge {
namespace {

using testing::BoardScene;

TEST(Missions, EveryMergeIsCountedAndStoredAndAReachedTargetShowsTheMarker) {
  BoardScene scene;
  std::vector<MissionData> stored(3);
  stored[1].count = 4;
  stored[2].IsLocked = true;
  stored[2].levelIndex = 6;
  scene.Stored(MissionManager::kSaveKey, stored);
  scene.StoredBoard(10);  // merges below the highest level only count
  scene.Start();
  MissionManager& missions = *MissionManager::main;
  ASSERT_EQ(missions.lMissionData.size(), scene.manager->lChipInfos.size());  // extended, progress kept
  EXPECT_EQ(missions.lMissionData[1].count, 4);
  EXPECT_EQ(missions.lMissionData[39].chipIndex, 39);
  engine::GameObject& marker = scene.engine().CreateObject("Marker");
  marker.SetActive(false);
  missions.anounceGo = &marker;

  scene.manager->CombineChip(2, true);  // two level-2 chips merged: mission 1 reaches its first target
  EXPECT_EQ(missions.lMissionData[1].count, 5);
  EXPECT_TRUE(missions.lMissionData[1].canReward);
  EXPECT_TRUE(marker.activeSelf());
  scene.manager->CombineChip(3, true);  // a complete mission still counts, never to collect again
  EXPECT_EQ(missions.lMissionData[2].count, 1);
  EXPECT_FALSE(missions.lMissionData[2].canReward);
  scene.manager->CombineChip(41, true);  // beyond the last mission: nothing
  const auto saved = CurrentUser::GetDataObject<std::vector<MissionData>>(MissionManager::kSaveKey);
  ASSERT_TRUE(saved);
  EXPECT_EQ((*saved)[1].count, 5);
  EXPECT_EQ((*saved)[2].count, 1);
  EXPECT_EQ(CurrentUser::main->GetText(MissionManager::kSaveKey).substr(0, 80),
            R"([{"IsLocked":false,"canReward":false,"chipIndex":0,"levelIndex":0,"count":0},{"I)");

  missions.lMissionData[1].Addlevel();  // collected: the extra merges are not carried over
  EXPECT_EQ(missions.lMissionData[1].count, 0);
  EXPECT_EQ(missions.lMissionData[1].levelIndex, 1);
}

TEST(Tutorial, StepsMustComeInOrderAndAWrongRequestIsRefusedWithAnError) {
  BoardScene scene;
  scene.Start();
  HelpManager& help = *HelpManager::main;
  test_support::LogCapture log;
  struct Case {
    const char* key;
    int step;
    const char* error;  // empty: accepted
  };
  const Case cases[] = {
      {"ChipSwap", 1, "처음 시작하는 Help는 인덱스가 0이어야 한다ChipSwap"},
      {"NoSuchHelp", 0, "Help를 찾을수 없다 NoSuchHelp"},
      {"ChipSwap", 0, ""},
      {"Turbo", 0, "진행중인 help와 다른 키가 들어 왔다Turbo  stepIndex0"},
      {"ChipSwap", 2, "진행중인 help의 바로 다음 스탭을 호출해야 한다, 즉 순서대로 도움말 요청이 되어야 한다ChipSwap  stepIndex 2"},
  };
  for (const Case& c : cases) {
    log.Clear();
    help.MakeHelp(c.key, c.step);
    scene.Seconds(0.05);
    if (*c.error)
      EXPECT_EQ(log.errors(), std::vector<std::string>{c.error});
    else
      EXPECT_TRUE(log.errors().empty());
  }
  log.Clear();
  EXPECT_TRUE(HelpManager::IsHelping);
  EXPECT_EQ(help.curHelp->curIndex, 0);
  ASSERT_NE(help.curHelp->curHelpGo, nullptr);  // the first step's overlay is up

  help.MakeHelp("ChipSwap", 1);
  scene.Seconds(0.1);
  EXPECT_EQ(help.lHelps[0].curIndex, 1);
  EXPECT_TRUE(HelpManager::IsHelping);
  scene.Seconds(0.6);  // the last step closes by itself
  EXPECT_FALSE(HelpManager::IsHelping);
  EXPECT_TRUE(help.lHelps[0].isFinish);
  EXPECT_TRUE(log.errors().empty());
}

}  // namespace
}  // namespace chipmerge

/*
 * Turns merges on the board into mission progress and pays reached stages in diamonds. A merge
 * passes through Count into the MissionData at that chip index, which may raise the marker; Reward
 * later settles the stage, advances the mission and works the marker out again. lMissionData is
 * the shared state: a mission's position in it is its chip index, and its levelIndex selects the
 * entry in both RequireCount and RewardCount. Start sizes and repairs the list, and until then
 * merges fall outside it and are ignored.
 */
#include "rewards/MissionManager.h"

#include "board/ChipManager.h"
#include "core/CurrentUser.h"
#include "core/DebugPanel.h"
#include "core/DataObject.h"
#include "board/ItemCounter.h"
#include "core/BigInteger.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "rewards/AchievementManager.h"
#include "rewards/MissionWindowItem.h"
#include "rewards/RewardMultiplyer.h"
#include "services/MyAdvertising.h"
#include "shell/MyGameAssistant.h"
#include "core/Ledger.h"

namespace chipmerge {

// At stage 2 the target is 20, so a count of 19 gives false and 20 gives true. A locked mission
// returns early and keeps its fields.
bool MissionData::CheckReward() {
  if (IsLocked) return false;
  if (levelIndex >= 0 && levelIndex < static_cast<int>(MissionManager::RequireCount.size())) {
    canReward = count >= MissionManager::RequireCount[static_cast<size_t>(levelIndex)];
    return canReward;
  }
  // A stage outside the table has no target to compare with, so the mission is closed as complete.
  IsLocked = true;
  canReward = false;
  return false;
}

bool MissionData::AddCount(int add) {
  count += add;
  return CheckReward();
}

// Leaving stage 5 makes levelIndex 6, the size of the table, and that locks the mission. Leaving
// stage 0 with 8 merges starts stage 1 at 0 of 10.
void MissionData::Addlevel() {
  ++levelIndex;
  if (levelIndex >= static_cast<int>(MissionManager::RequireCount.size())) IsLocked = true;
  canReward = false;
  count = 0;
}

void MissionManager::Awake() {
  countMerge_ = engine::Subscription(ChipManager::OnCountMerge, [this](int chipIndex) { AddMissionCount(chipIndex); });
  // Captures nothing and looks main up when it is pressed, so the debug entry does not depend on
  // this particular object.
  DebugPanel::AddDelegate("Test Mission", [] {
    if (MissionManager* manager = main) manager->TestAddMissionCount(0);
  });
}

void MissionManager::Start() {
  ShowMarker(false);
  const size_t levels = ChipManager::main ? ChipManager::main->lChipInfos.size() : 0;
  std::optional<std::vector<MissionData>> stored;
  if (CurrentUser::main) {
    try {
      stored = CurrentUser::GetDataObject<std::vector<MissionData>>(saveKey);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("MissionManager: the missions are unreadable and start again: ") + e.what());
    }
  }
  // Empty both when nothing was stored and when reading threw, so either way a fresh mission is
  // made for each chip level.
  if (!stored) {
    lMissionData.assign(levels, MissionData{});
    Store();
  } else {
    lMissionData = std::move(*stored);
    // The list only grows: added chip levels get new missions at the end, and a longer stored list
    // is kept whole.
    if (lMissionData.size() < levels) {
      lMissionData.resize(levels);
      Store();
    }
  }
  bool repaired = false;
  for (size_t i = 0; i < lMissionData.size(); ++i) {
    MissionData& mission = lMissionData[i];
    // Stages 0 to 6 are valid; 6 is one past the table and means complete, hence the inclusive
    // upper bound.
    const bool stageKnown = mission.levelIndex >= 0 && mission.levelIndex <= static_cast<int>(RequireCount.size());
    if (!stageKnown || mission.count < 0) {
      engine::Log::Error("MissionManager: the mission of level " + std::to_string(i + 1) + " (stage " +
                         std::to_string(mission.levelIndex) + ", " + std::to_string(mission.count) +
                         " merges) is damaged; it starts again");
      mission = MissionData{};
      repaired = true;
    }
    // Derived from the position whatever was stored, since new and repaired entries carry the
    // default 0.
    mission.chipIndex = static_cast<int>(i);
  }
  if (repaired) Store();
  CheckMarker();
}

void MissionManager::AddMissionCount(int chipIndex) { Count(chipIndex, 1); }
void MissionManager::TestAddMissionCount(int chipIndex) { Count(chipIndex, 30); }

void MissionManager::Count(int chipIndex, int add) {
  if (chipIndex < 0 || chipIndex >= static_cast<int>(lMissionData.size())) return;
  MissionData& mission = lMissionData[static_cast<size_t>(chipIndex)];
  // AddCount has to stand first in the condition: behind the marker test it would be skipped while
  // the marker shows, and those merges would be lost.
  if (mission.AddCount(add) && !(anounceGo && anounceGo->activeSelf())) ShowMarker(true);
  Store();
}

void MissionManager::Reward(MissionWindowItem& item) {
  MissionData* mission = item.data;
  // canReward is set only for a stage inside the table, so this test also guards the index into
  // RewardCount. After a payment Addlevel clears it, so a second click does not pay the same stage
  // again.
  if (!mission || mission->IsLocked || !mission->canReward) return;
  const int n = RewardCount[static_cast<size_t>(mission->levelIndex)];
  MyAdvertising* ads = MyAdvertising::main;
  // Rewards of 1 and 3 are not above kmultiplyAbove and are paid directly. From 5 upwards, with a
  // rewarded advertisement ready, about half of the collections go to RewardMultiplyer instead,
  // and then no diamonds are added here.
  const bool offerDouble = ads && ads->CountOfReadyAds(AdType::Rewarded) > 0 && engine::Random::Value() < 0.5f &&
                           n > kMultiplyAbove;
  if (offerDouble) {
    RewardMultiplyer::SetReward(ItemID::Diamond, BigInteger(n), 2);
  } else {
    const Ledger::Account account("missions");
    if (CurrentUser::main) (*CurrentUser::main)[ItemID::Diamond] += n;
    MyGameAssistant* assistant = MyGameAssistant::main;
    const engine::Vec3 from = item.rewardBtn ? item.rewardBtn->transform().position() : item.transform().position();
    const engine::Vec3 to = assistant && assistant->diamondLbl ? assistant->diamondLbl->position() : from;
    MyGameAssistant::SpawnCollectionItem(ItemID::Diamond, from, to, nullptr, kFlightSeconds, std::to_string(n),
                                         [] { ItemCounter::RefreshAll(); });
  }
  // Comes after n was read, because it changes the levelIndex that n depends on. The stage is used
  // up on both branches.
  mission->Addlevel();
  Store();
  CheckMarker();
  if (AchievementManager* achievements = AchievementManager::main) achievements->AddMissionComplete();
  if (CurrentUser::main) CurrentUser::main->Save();  // diamonds paid: kept at once
}

bool MissionManager::AnyReward() const {
  for (const MissionData& mission : lMissionData)
    if (!mission.IsLocked && mission.canReward) return true;
  return false;
}

void MissionManager::CheckMarker() {
  bool any = false;
  for (MissionData& mission : lMissionData) any = mission.CheckReward() || any;  // every one: the call updates it
  ShowMarker(any);
}

void MissionManager::ShowMarker(bool show) {
  if (anounceGo) anounceGo->SetActive(show);
}

void MissionManager::Store() {
  if (CurrentUser::main) CurrentUser::SaveDataObject(saveKey, lMissionData);
}

}  // namespace chipmerge

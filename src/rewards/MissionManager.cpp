#include "rewards/MissionManager.h"

#include "board/ChipManager.h"
#include "core/CurrentUser.h"
#include "core/DataObject.h"
#include "engine/core/Log.h"

namespace chipmerge {

bool MissionData::CheckReward() {
  if (IsLocked) return false;
  if (levelIndex >= 0 && levelIndex < static_cast<int>(MissionManager::RequireCount.size())) {
    canReward = count >= MissionManager::RequireCount[static_cast<size_t>(levelIndex)];
    return canReward;
  }
  IsLocked = true;
  canReward = false;
  return false;
}

bool MissionData::AddCount(int add) {
  count += add;
  return CheckReward();
}

void MissionData::Addlevel() {
  ++levelIndex;
  if (levelIndex >= static_cast<int>(MissionManager::RequireCount.size())) IsLocked = true;
  canReward = false;
  count = 0;
}

void MissionManager::Awake() {
  countMerge_ = engine::Subscription(ChipManager::OnCountMerge, [this](int chipIndex) { AddMissionCount(chipIndex); });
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
  if (!stored) {
    lMissionData.assign(levels, MissionData{});
    Store();
  } else {
    lMissionData = std::move(*stored);
    if (lMissionData.size() < levels) {
      lMissionData.resize(levels);
      Store();
    }
  }
  for (size_t i = 0; i < lMissionData.size(); ++i) lMissionData[i].chipIndex = static_cast<int>(i);
  CheckMarker();
}

void MissionManager::AddMissionCount(int chipIndex) { Count(chipIndex, 1); }
void MissionManager::TestAddMissionCount(int chipIndex) { Count(chipIndex, 30); }

void MissionManager::Count(int chipIndex, int add) {
  if (chipIndex < 0 || chipIndex >= static_cast<int>(lMissionData.size())) return;
  MissionData& mission = lMissionData[static_cast<size_t>(chipIndex)];
  if (mission.AddCount(add) && !(anounceGo && anounceGo->activeSelf())) ShowMarker(true);
  Store();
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

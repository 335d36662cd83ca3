#include "rewards/AchievementManager.h"

#include <climits>

#include "core/CurrentUser.h"
#include "engine/core/Log.h"

namespace chipmerge {

using Tier = AchievementManager::DefaultAchievement;

void Tier::Inital(std::vector<DefaultAchievement>& group, int index) {
  aGroup = &group;
  groupIndex = index;
  saveKey += std::to_string(index);
  key_aComplete = saveKey + "complete";
  key_reward = saveKey + "reward";
  key_achieveNum = saveKey + "num";
  if (!CurrentUser::main) return;
  aData.isAchieveComplete = CurrentUser::main->GetIntValue(key_aComplete) == 1;
  aData.isRewardComplete = CurrentUser::main->GetIntValue(key_reward) == 1;
  aData.curAchieveNum = CurrentUser::main->GetIntValue(key_achieveNum);
}

void Tier::SetAchieveComplete() {
  aData.isAchieveComplete = true;
  Save();
}

bool Tier::SetCurAchieveNumber(int ca) {
  if (aData.isAchieveComplete) return true;
  aData.curAchieveNum = ca;
  if (ca >= targetNum) {
    aData.curAchieveNum = targetNum;
    aData.isAchieveComplete = true;
  }
  Save();
  return ca >= targetNum;
}

void Tier::SetAchieveInfoUI() { curAchieveIndex = groupIndex; }

void Tier::Save() const {
  if (!CurrentUser::main) return;
  CurrentUser::main->SetIntValue(key_aComplete, aData.isAchieveComplete ? 1 : 0);
  CurrentUser::main->SetIntValue(key_reward, aData.isRewardComplete ? 1 : 0);
  CurrentUser::main->SetIntValue(key_achieveNum, aData.curAchieveNum);
}

std::vector<Tier> AchievementManager::Tiers(const std::string& saveKey, const std::string& titleKey,
                                            const std::vector<int>& targets, const std::vector<int>& rewards) {
  std::vector<Tier> tiers(targets.size());
  for (size_t i = 0; i < targets.size(); ++i) {
    tiers[i].saveKey = saveKey;
    tiers[i].lKeyTitle = titleKey;
    tiers[i].targetNum = targets[i];
    tiers[i].rewardNum = i < rewards.size() ? rewards[i] : 0;
  }
  return tiers;
}

void AchievementManager::Awake() {
  achieveGroups = {&totalTuningPartMachineDrawing, &totalUpgrades, &completedMission, &totalPlayTime, &totalTunings,
                   &speedBooster, &moneyBooster, &balloon, &rat, &zombie, &customerGift, &maxStageLevel,
                   &maxStationLevel};
}

const std::vector<const char*>& AchievementManager::GroupNames() {
  static const std::vector<const char*> names = {
      "totalTuningPartMachineDrawing", "totalUpgrades", "completedMission", "totalPlayTime", "totalTunings",
      "speedBooster", "moneyBooster", "balloon", "rat", "zombie", "customerGift", "maxStageLevel", "maxStationLevel"};
  return names;
}

std::vector<Tier>* AchievementManager::Group(const std::string& name) {
  const std::vector<const char*>& names = GroupNames();
  for (size_t i = 0; i < names.size() && i < achieveGroups.size(); ++i)
    if (name == names[i]) return achieveGroups[i];
  return nullptr;
}

void AchievementManager::Start() {
  if (started_) return;
  for (std::vector<Tier>* group : achieveGroups) {
    for (size_t i = 0; i < group->size(); ++i) (*group)[i].Inital(*group, static_cast<int>(i));
    ChooseShown(*group);
  }
  started_ = true;
}

void AchievementManager::ChooseShown(std::vector<Tier>& group) {
  if (group.empty()) return;
  for (Tier& tier : group) {
    if (tier.GetAchieveComplete() && tier.GetRewardComplete()) continue;
    tier.SetAchieveInfoUI();
    if (tier.GetAchieveComplete() && !waitRewardAchieve) waitRewardAchieve = &tier;
    return;
  }
  group.back().SetAchieveInfoUI();
}

void AchievementManager::AddAchievement(std::vector<Tier>& group, int amount) {
  if (group.empty()) {
    engine::Log::Warning("AchievementManager: a counter group has no tiers");
    return;
  }
  if (!started_) Start();  // a report before the start step still counts
  const Tier& last = group.back();
  if (last.GetAchieveComplete()) return;
  const long long next = static_cast<long long>(last.GetCurAchieveNumber()) + amount;
  SetAchivement(group, static_cast<int>(next > INT_MAX ? INT_MAX : next));
}

void AchievementManager::SetAchivement(std::vector<Tier>& group, int n) {
  for (Tier& tier : group) {
    if (tier.SetCurAchieveNumber(n) && !tier.GetRewardComplete() && !waitRewardAchieve) waitRewardAchieve = &tier;
  }
  ChooseShown(group);
}

void AchievementManager::AddTuningPartDrawMachine() { AddAchievement(totalTuningPartMachineDrawing, 1); }
void AchievementManager::AddMissionComplete() { AddAchievement(completedMission, 1); }
void AchievementManager::AddPlayTime(int sessionTime) { AddAchievement(totalPlayTime, sessionTime); }
void AchievementManager::AddTunings() { AddAchievement(totalTunings, 1); }
void AchievementManager::AddSpeedBooster() { AddAchievement(speedBooster, 1); }
void AchievementManager::AddMoneyBooster() { AddAchievement(moneyBooster, 1); }
void AchievementManager::AddBalloon() { AddAchievement(balloon, 1); }
void AchievementManager::AddRat() { AddAchievement(rat, 1); }
void AchievementManager::AddZombie() { AddAchievement(zombie, 1); }
void AchievementManager::AddCustomerGift() { AddAchievement(customerGift, 1); }

void AchievementManager::CheckMaxStageLevel(int stagelevel) {
  AddAchievement(totalUpgrades, 1);
  RaiseTo(maxStageLevel, stagelevel);
}

void AchievementManager::CheckMaxStationLevel(int stationLevel) { RaiseTo(maxStationLevel, stationLevel); }

void AchievementManager::RaiseTo(std::vector<Tier>& group, int level) {
  if (group.empty()) return;
  if (!started_) Start();
  const Tier& last = group.back();
  if (!last.GetAchieveComplete() && last.GetCurAchieveNumber() < level) SetAchivement(group, level);
}

}  // namespace chipmerge

/*
 * Counts what the player does against groups of tiers, remembers which tier each group shows and
 * pays for collected ones. A report reads the group's counter from its last tier, writes the new
 * count to the whole group, then picks the shown tier and updates the badge. `waitRewardAchieve`
 * holds a single complete tier for the window to scroll to, while the badge looks at all tiers. A
 * collected tier goes through Reward and Payout, which use UIAssistant::ProtectPreviousPage as a
 * lock so that payouts don't overlap.
 */
#include "rewards/AchievementManager.h"

#include <algorithm>
#include <climits>

#include "board/AddPowerClickSlot.h"
#include "board/ChipManager.h"
#include "board/ItemCounter.h"
#include "boosters/BuildingBoosterManager.h"
#include "boosters/PermanentBooster.h"
#include "core/CurrentUser.h"
#include "core/DebugPanel.h"
#include "core/MySpawnPool.h"
#include "effects/MyCollectionEffect.h"
#include "engine/core/Log.h"
#include "rewards/AchieveUIItem.h"
#include "rewards/AchievementManagerWindow.h"
#include "shell/MyGameAssistant.h"
#include "ui/CPanel.h"
#include "ui/UIAssistant.h"
#include "core/Ledger.h"

namespace chipmerge {

using Tier = AchievementManager::DefaultAchievement;

void Tier::Inital(std::vector<DefaultAchievement>& group, int index) {
  aGroup = &group;
  groupIndex = index;
  // The index is appended in place, so this may run only once per tier: "ach_playtime" becomes
  // "ach_playtime1" for index 1, and a second run would make it "ach_playtime11" and lose the
  // stored progress. `started_` in Start keeps it to one run.
  saveKey += std::to_string(index);
  key_aComplete = saveKey + "complete";
  key_reward = saveKey + "reward";
  key_achieveNum = saveKey + "num";
  if (!CurrentUser::main) return;
  // A damaged entry is logged and read as 0 (and written so), the tier's other entries stay.
  auto read = [](const std::string& key) {
    try {
      return CurrentUser::main->GetIntValue(key);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("AchievementManager: ") + e.what() + "; it is reset to 0");
      CurrentUser::main->SetIntValue(key, 0);
      return 0;
    }
  };
  aData.isAchieveComplete = read(key_aComplete) == 1;
  aData.isRewardComplete = read(key_reward) == 1;
  aData.curAchieveNum = read(key_achieveNum);
  // A count outside the range is pulled back and saved at once: 700 for a target of 600 becomes
  // 600. The complete flag is left as stored.
  if (aData.curAchieveNum < 0 || aData.curAchieveNum > targetNum) {
    engine::Log::Error("AchievementManager: the stored count " + std::to_string(aData.curAchieveNum) + " of " +
                       key_achieveNum + " is outside 0.." + std::to_string(targetNum) + "; it is kept within");
    aData.curAchieveNum = std::clamp(aData.curAchieveNum, 0, targetNum);
    Save();
  }
}

void Tier::SetAchieveComplete() {
  aData.isAchieveComplete = true;
  Save();
}

bool Tier::SetCurAchieveNumber(int ca) {
  // A complete tier ignores `ca`, even a lower one, and still reports true.
  if (aData.isAchieveComplete) return true;
  aData.curAchieveNum = ca;
  if (ca >= targetNum) {
    aData.curAchieveNum = targetNum;
    aData.isAchieveComplete = true;
  }
  Save();
  return ca >= targetNum;
}

void Tier::SetAchieveInfoUI() {
  // This marks the tier as shown even while the window is closed and there is no row;
  // OnWindowVisible looks for the mark later.
  curAchieveIndex = groupIndex;
  if (aUIItem) aUIItem->SetInfo(this);
}

void Tier::SetRewardComplete() {
  // The diamond flies from the row's button, so a tier without a row can't be collected.
  if (!aData.isAchieveComplete || aData.isRewardComplete || !aUIItem || !AchievementManager::main) return;
  engine::Transform& from = aUIItem->rewardButtonTransform();
  // When another payout is running Reward refuses, and the tier stays collectable. Once it
  // accepts, the tier counts as collected before the diamond lands, so a second call during the
  // flight is turned away above.
  if (!AchievementManager::main->Reward(rewardNum, from)) return;
  aData.isRewardComplete = true;
  Save();
  AchievementManager& manager = *AchievementManager::main;
  // The slot is emptied before the next tier is looked at, since that tier can claim it only when
  // it is free.
  if (manager.waitRewardAchieve == this) manager.waitRewardAchieve = nullptr;
  if (aGroup && !IsLast()) {
    Tier& next = (*aGroup)[static_cast<size_t>(groupIndex + 1)];
    next.aUIItem = aUIItem;
    next.SetAchieveInfoUI();
    // The next tier may be complete already, because one counter serves the whole group: a count
    // of 4000 completes targets 600 and 3600 together.
    if (next.GetAchieveComplete() && !next.GetRewardComplete() && !manager.waitRewardAchieve) manager.waitRewardAchieve = &next;
  } else {
    // Nothing follows the last tier, so its own row is redrawn to disable the button and light the
    // last star.
    SetAchieveInfoUI();
  }
  manager.RefreshBadge();
}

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
    // A target without a matching reward pays 0; surplus rewards are ignored.
    tiers[i].rewardNum = i < rewards.size() ? rewards[i] : 0;
  }
  return tiers;
}

AchievementManager::AchievementManager() {
  // This order must match GroupNames, because Group pairs the two lists by index. The pointers are
  // to the member vectors themselves, so they stay valid when a group's tiers are replaced.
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

void AchievementManager::OnEnable() {
  // A new highest level reached in play (not the level the board loads with).
  Listen(ChipManager::OnChangeLastChipLevel, [this](int level) {
    if (ChipManager::main && ChipManager::main->isStarted) CheckMaxStageLevel(level);
  });
  Listen(AddPowerClickSlot::OnCollect, [this] { AddRat(); });
  Listen(PermanentBooster::OnChangeBooster, [this] { AddTunings(); });
  Listen(BuildingBoosterManager::OnBuildingBought, [this](int standing) { CheckMaxStationLevel(standing); });
}

void AchievementManager::Start() {
  // A report or the window may already have started the manager, and a second pass would append
  // the key indexes again.
  if (started_) return;
  for (std::vector<Tier>* group : achieveGroups) {
    for (size_t i = 0; i < group->size(); ++i) (*group)[i].Inital(*group, static_cast<int>(i));
    ChooseShown(*group);
  }
  started_ = true;
  DebugPanel::AddDelegate("Achievement Focus", [] {
    // Index 3 is totalPlayTime.
    if (AchievementManager* manager = main) manager->TestForcuse(3);
  });
  RefreshBadge();
}

// Shows the first tier that isn't both complete and collected, so an uncollected tier holds back
// those after it even if they are complete too. With everything collected the last tier stays on
// show.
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
  // The last tier has the highest target, so it alone carries the full count until the group is
  // finished. With targets 600 and 3600 and a count of 1000, the first tier is capped at 600 and
  // the last holds 1000; 60 more gives 1060.
  const Tier& last = group.back();
  if (last.GetAchieveComplete()) return;
  // The sum is made in 64 bits and capped at INT_MAX, as an int could overflow.
  const long long next = static_cast<long long>(last.GetCurAchieveNumber()) + amount;
  SetAchivement(group, static_cast<int>(next > INT_MAX ? INT_MAX : next));
}

void AchievementManager::SetAchivement(std::vector<Tier>& group, int n) {
  // Each tier gets the same count and caps it at its own target. If several complete at once, the
  // lowest uncollected one takes the waiting slot, provided it is free.
  for (Tier& tier : group) {
    if (tier.SetCurAchieveNumber(n) && !tier.GetRewardComplete() && !waitRewardAchieve) waitRewardAchieve = &tier;
  }
  ChooseShown(group);
  RefreshBadge();
}

// Scans the tiers instead of testing `waitRewardAchieve`, which holds one tier at most and is
// emptied once the window has scrolled to it.
bool AchievementManager::AnyReward() const {
  for (const std::vector<Tier>* group : achieveGroups)
    for (const Tier& tier : *group)
      if (tier.GetAchieveComplete() && !tier.GetRewardComplete()) return true;
  return false;
}

void AchievementManager::RefreshBadge() {
  if (anounceGo) anounceGo->SetActive(AnyReward());
}

bool AchievementManager::Reward(int diamondNum, engine::Transform& uiItem) {
  if (UIAssistant::ProtectPreviousPage) return false;
  // Payout releases this lock after the flight. The start position is passed by value, so the row
  // may disappear in the meantime.
  UIAssistant::ProtectPreviousPage = true;
  StartRoutine(Payout(diamondNum, uiItem.position()));
  return true;
}

engine::Routine AchievementManager::Payout(int diamondNum, engine::Vec3 from) {
  co_await engine::WaitForSeconds(0.1);
  MyGameAssistant* assistant = MyGameAssistant::main;
  const engine::Template* prefab = rewardItemPrefab ? rewardItemPrefab : assistant ? assistant->collectionEffect : nullptr;
  MySpawnPool* pool = MySpawnPool::main;
  MyCollectionEffect* effect = nullptr;
  if (pool && prefab) effect = pool->GetItem(MySpawnPool::ItemType::UI2, *prefab).gameObject().GetComponent<MyCollectionEffect>();
  if (effect) {
    effect->SetInfo(assistant ? assistant->GetItemSprite(ItemID::Diamond) : nullptr, "");
    // Without a `bottomDeep` to fly to, the diamond ends where it began.
    const engine::Vec3 to = assistant && assistant->bottomDeep ? assistant->bottomDeep->position() : from;
    effect->SetTarget(from, to, kFlightSeconds, engine::Ease::Unset);
    effect->Play();
    engine::Ref<MyCollectionEffect> flying(effect);
    // Landed, or taken back before it could (the pool emptied): the reward is paid either way.
    const auto landed = [flying] { return !flying || flying->IsComplete() || !flying->isSpawned; };
    co_await engine::WaitUntil(landed);
  } else {
    engine::Log::Warning("AchievementManager: no diamond can fly; the reward is paid at once");
  }
  // Both branches arrive here, so the lock is released even when nothing could fly.
  UIAssistant::ProtectPreviousPage = false;
  if (CurrentUser::main) {
    const Ledger::Account account("achievements");
    (*CurrentUser::main)[ItemID::Diamond] += diamondNum;
    CurrentUser::main->Save();
  }
  ItemCounter::RefreshAll();
  RefreshBadge();
}

void AchievementManager::OnWindowVisible(AchievementManagerWindow& window, bool visible) {
  // Before Start no tier carries the shown mark, and the rows would stay without a tier.
  if (!started_) Start();
  if (!visible) {
    // The window destroys its rows right after this call, so the tiers must let go of them first.
    for (std::vector<Tier>* group : achieveGroups)
      for (Tier& tier : *group) tier.aUIItem = nullptr;
    if (window_ == &window) window_ = nullptr;
    return;
  }
  window_ = &window;
  for (std::vector<Tier>* group : achieveGroups) {
    AchieveUIItem* row = window.GetUiItem();
    // Rows are made in group order; after a failure the remaining groups go without one.
    if (!row) break;
    for (Tier& tier : *group) {
      tier.aUIItem = row;
      // A tier collected earlier in the session keeps its mark, so several can match. Going
      // upwards, the last SetInfo leaves the furthest tier on the row.
      if (tier.curAchieveIndex == tier.groupIndex) row->SetInfo(&tier);
    }
  }
  StartRoutine(FocusWhenSettled());
}

// CenterItem measures positions on screen, and the window sets its content height only after
// OnWindowVisible returns, so the scroll waits 0.1 s and then for panel animations to end.
engine::Routine AchievementManager::FocusWhenSettled() {
  co_await engine::WaitForSeconds(0.1);
  const auto panelBusy = [] { return CPanel::uiAnimation > 0; };
  co_await engine::WaitWhile(panelBusy);
  ForcusNoticeUI();
}

void AchievementManager::ForcusNoticeUI() {
  // Without a row the tier keeps its place in the slot, and a later opening can still scroll to
  // it.
  if (!waitRewardAchieve || !waitRewardAchieve->aUIItem) return;
  waitRewardAchieve->aUIItem->CenterItem();
  waitRewardAchieve = nullptr;
}

void AchievementManager::TestForcuse(int index) {
  if (achieveGroups.empty()) return;
  std::vector<Tier>& group = *achieveGroups[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(achieveGroups.size()) - 1))];
  if (!group.empty()) waitRewardAchieve = &group.front();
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
  // Each call counts as one upgrade whatever the level, while the level itself only lifts
  // maxStageLevel.
  AddAchievement(totalUpgrades, 1);
  RaiseTo(maxStageLevel, stagelevel);
}

void AchievementManager::CheckMaxStationLevel(int stationLevel) { RaiseTo(maxStationLevel, stationLevel); }

void AchievementManager::RaiseTo(std::vector<Tier>& group, int level) {
  if (group.empty()) return;
  if (!started_) Start();
  const Tier& last = group.back();
  // After level 9 a report of 7 changes nothing, and neither does any report once the last tier is
  // complete.
  if (!last.GetAchieveComplete() && last.GetCurAchieveNumber() < level) SetAchivement(group, level);
}

}  // namespace chipmerge

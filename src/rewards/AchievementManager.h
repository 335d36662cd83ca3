#pragma once
// Achievements: groups of tiers with rising targets on one shared counter per group (total play
// time, speed boosters used, ...). A tier is complete when its counter reaches its target; its
// diamonds are collected in the achievements window. Progress is stored per tier in the profile
// under K + "complete", K + "reward" and K + "num", K being the tier's base key and its index.
// A complete tier is collected from its group's row of the page "AchievementManagerWindow" after a
// watched rewarded advertisement; the diamond flies off and is paid when it lands. The tiers are
// content (content/tables/achievements.json, AchievementTable).
//
//   AchievementManager::main->AddPlayTime(seconds);
#include <string>
#include <vector>

#include "core/ComponentAssistant.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"

namespace chipmerge {

class AchieveUIItem;
class AchievementManagerWindow;

struct AchieveData {
  bool isAchieveComplete = false;
  bool isRewardComplete = false;
  int curAchieveNum = 0;
};

class AchievementManager : public ComponentAssistant<AchievementManager> {
 public:
  // One tier of a group.
  class DefaultAchievement {
   public:
    std::string saveKey;      // base of the profile keys; the tier index is appended at start-up
    std::string achievemtName;
    std::string lKeyDescription;
    bool isRegistorGoogle = false;
    std::string lKeyTitle;
    int targetNum = 0;
    int rewardNum = 0;
    AchieveData aData;
    int groupIndex = 0;
    AchieveUIItem* aUIItem = nullptr;  // the row showing this tier's group while the window shows
    std::vector<DefaultAchievement>* aGroup = nullptr;
    std::string key_aComplete, key_reward, key_achieveNum;
    int curAchieveIndex = -1;  // equals groupIndex while this tier is the one shown for its group

    void Inital(std::vector<DefaultAchievement>& group, int index);
    bool GetAchieveComplete() const { return aData.isAchieveComplete; }
    void SetAchieveComplete();
    bool GetRewardComplete() const { return aData.isRewardComplete; }
    // Collected (after the advertisement): pays through the manager's payout, then shows the next tier.
    void SetRewardComplete();
    // Moves the counter to `ca` (capped at the target) unless complete; true when `ca` reaches the target.
    bool SetCurAchieveNumber(int ca);
    int GetCurAchieveNumber() const { return aData.curAchieveNum; }
    int GetAchieveTargetNumber() const { return targetNum; }
    void SetAchieveInfoUI();
    int GetGroupIndex() const { return groupIndex; }
    const AchieveData& GetAchieveData() const { return aData; }
    const std::string& GetTitle() const { return lKeyTitle; }
    bool IsLast() const { return aGroup && !aGroup->empty() && &aGroup->back() == this; }

   private:
    void Save() const;
  };

  // Tiers with these targets and diamond rewards under one base key (scene data).
  static std::vector<DefaultAchievement> Tiers(const std::string& saveKey, const std::string& titleKey,
                                               const std::vector<int>& targets, const std::vector<int>& rewards);

  AchievementManager();

  // The groups, in their fixed order.
  std::vector<DefaultAchievement> totalTuningPartMachineDrawing, totalUpgrades, completedMission, totalPlayTime,
      totalTunings, speedBooster, moneyBooster, balloon, rat, zombie, customerGift, maxStageLevel, maxStationLevel;
  std::vector<std::vector<DefaultAchievement>*> achieveGroups;
  // The group of this field name ("totalPlayTime"), or null.
  std::vector<DefaultAchievement>* Group(const std::string& name);
  static const std::vector<const char*>& GroupNames();  // in the order of achieveGroups
  DefaultAchievement* waitRewardAchieve = nullptr;  // a complete tier waiting for collection
  const engine::Template* rewardItemPrefab = nullptr;  // the flying diamond (the shell's icon when null)
  engine::GameObject* anounceGo = nullptr;  // the badge: some tier waits for collection
  static constexpr float kFlightSeconds = 0.5f;

  // The counters, one operation per group (each +1 unless it says otherwise).
  void AddTuningPartDrawMachine();   // a spin of the wheel
  void CheckMaxStageLevel(int stagelevel);  // a new highest chip level: totalUpgrades +1, maxStageLevel up to it
  void AddMissionComplete();         // a mission stage collected
  void AddPlayTime(int sessionTime);  // + seconds of play (at every profile save, since the previous one)
  void AddTunings();                 // a permanent booster level bought
  void AddSpeedBooster();            // a speed booster activated
  void AddMoneyBooster();            // a money booster activated
  void AddBalloon();                 // a bonus carrier collected
  void AddRat();                     // a bonus cell of the scenery tapped while awake
  void AddZombie();                  // a minigame round won
  void AddCustomerGift();            // a daily reward collected
  void CheckMaxStationLevel(int stationLevel);  // the highest building booster level

  // Starts the payout of `diamondNum` from `uiItem`; false while another payout runs.
  bool Reward(int diamondNum, engine::Transform& uiItem);
  // The window shows (rows are made, one per group) or hides (rows go).
  void OnWindowVisible(AchievementManagerWindow& window, bool visible);
  // Scrolls the window to the row of the tier waiting for collection, once.
  void ForcusNoticeUI();
  // Debug: marks the first tier of group min(index, 12) as waiting.
  void TestForcuse(int index);
  // Whether any tier is complete and not collected (what the badge shows).
  bool AnyReward() const;
  void RefreshBadge();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  engine::Routine Payout(int diamondNum, engine::Vec3 from);
  engine::Routine FocusWhenSettled();
  void AddAchievement(std::vector<DefaultAchievement>& group, int amount);
  // The group's counter up to `level` (a highest level reported), never down.
  void RaiseTo(std::vector<DefaultAchievement>& group, int level);
  void SetAchivement(std::vector<DefaultAchievement>& group, int n);
  void ChooseShown(std::vector<DefaultAchievement>& group);
  bool started_ = false;
  AchievementManagerWindow* window_ = nullptr;
};

}  // namespace chipmerge

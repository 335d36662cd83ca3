#pragma once
// Merge missions: one per chip level, counting the merges of two chips of that level through six
// stages of rising targets and diamond rewards. The board counts every merge (AddMissionCount);
// the list lives in the profile under "MissionManagerSaveKey" and is stored after every change.
// A reached stage is collected from its row of the page "MissionWindow" (Reward); the marker
// (anounceGo) shows while any stage is ready.
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "core/ComponentAssistant.h"
#include "core/DataField.h"
#include "engine/core/Notification.h"

namespace chipmerge {

struct MissionData {
  bool IsLocked = false;   // all six stages collected
  bool canReward = false;  // the current stage's target is reached
  int chipIndex = 0;       // the mission counts merges of level chipIndex + 1
  int levelIndex = 0;      // current stage 0..5; 6 once complete
  int count = 0;           // merges counted in the current stage

  // Whether the current stage can be collected; updates canReward and IsLocked.
  bool CheckReward();
  bool AddCount(int add);
  // On to the next stage: the count starts again and extra merges are not carried over.
  void Addlevel();

  static constexpr auto Fields() {
    return std::make_tuple(DataField("IsLocked", &MissionData::IsLocked), DataField("canReward", &MissionData::canReward),
                           DataField("chipIndex", &MissionData::chipIndex),
                           DataField("levelIndex", &MissionData::levelIndex), DataField("count", &MissionData::count));
  }
};

class MissionWindowItem;

class MissionManager : public ComponentAssistant<MissionManager> {
 public:
  static constexpr const char* kSaveKey = "MissionManagerSaveKey";
  static constexpr float kFlightSeconds = 0.5f;
  static constexpr int kMultiplyAbove = 3;  // rewards above this may be doubled for an advertisement
  static constexpr std::array<int, 6> RequireCount{5, 10, 20, 50, 100, 200};
  static constexpr std::array<int, 6> RewardCount{1, 3, 5, 10, 15, 20};

  engine::GameObject* anounceGo = nullptr;  // the marker: some stage is ready to collect
  std::vector<MissionData> lMissionData;
  std::string saveKey = kSaveKey;

  // One merge of two chips of level chipIndex + 1.
  void AddMissionCount(int chipIndex);
  // Debug: like AddMissionCount, 30 at once.
  void TestAddMissionCount(int chipIndex);
  // Collects the current stage of the row's mission (its collect button).
  void Reward(MissionWindowItem& item);
  // Whether any stage is ready to collect (what the marker shows).
  bool AnyReward() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Subscription countMerge_;
  void Count(int chipIndex, int add);
  void Store();
  void CheckMarker();
  void ShowMarker(bool show);
};

}  // namespace chipmerge

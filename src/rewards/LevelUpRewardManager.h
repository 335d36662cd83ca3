#pragma once
// Rewards for reaching chip levels: an ordered list of steps, each due at a highest chip level.
// When the board's highest level reaches the next step's level, the page "LevelUpRewardWindow"
// opens, pays the step's diamonds and power and, once closed, switches on the scene objects and
// raises the events its lines name (a slot opened by level among them). Steps are granted strictly
// one after another; the number granted is kept under "LevelUpRewardManagerSaveKey".
//
//   LevelUpRewardManager::main->lRewardData = LevelUpRewardTable::Load(file).steps;  // scene content
#include <cstdint>
#include <string>
#include <vector>

#include "core/ComponentAssistant.h"
#include "engine/core/Notification.h"
#include "engine/core/Routine.h"

namespace engine {
struct Sprite;
}

namespace chipmerge {

enum class RewardType : int32_t { Active = 0, Slot = 1, Diamond = 2, Power = 3 };

// An event with one text argument; its listeners are bound in the scene.
class MyEvent : public engine::Notification<const std::string&> {};

struct Detail {
  const engine::Sprite* icon = nullptr;
  RewardType rewardItem = RewardType::Active;
  int rewardCount = 0;      // diamonds (Diamond)
  std::string powerReward;  // decimal digits of the power (Power)
  std::string msgKey;       // phrase of the row's text (Active, Slot)
  engine::GameObject* activeGo = nullptr;  // switched on when the popup closes
  std::string eventString;                 // handed to OnEvent
  MyEvent* OnEvent = nullptr;
};

struct RewardData {
  int requireChipLevel = 0;
  std::vector<Detail> lDetails;
};

class LevelUpRewardManager : public ComponentAssistant<LevelUpRewardManager> {
 public:
  static constexpr const char* kSaveKey = "LevelUpRewardManagerSaveKey";

  std::vector<RewardData> lRewardData;  // ascending requireChipLevel; filled by the scene
  std::string saveKey = kSaveKey;
  int rewardedIndex = 0;  // steps granted so far: the index of the next one
  bool isMax = false;     // every step granted
  RewardData* targetRewardData = nullptr;

  // The board's highest level changed: opens the popup when the next step is due.
  void OnChangeChipLevel(int level);
  // The current step is granted; on to the next. Called by the popup.
  void NextTarget();
  // Whether the next step is due at the board's present level.
  bool IsDue() const;

 protected:
  void Start() override;

 private:
  engine::Routine StartUp();
  engine::Routine OpenWhenPanelsRest();
  void UpdateTarget();
  void ReadIndex();
  engine::Subscription levelChanged_;
  bool opening_ = false;
};

}  // namespace chipmerge

#pragma once
// A list of slots meant to open one after another by level, with the index of the next one kept in
// the profile ("SlotActiveManagerSaveKey", decimal text, "0" on a first start). It follows the
// highest chip level but opens nothing itself: the board's hidden slots open through their own
// covers (AutoActiveSlot, SlotActiveBtn).
#include <string>
#include <vector>

#include "core/ComponentAssistant.h"
#include "engine/core/Notification.h"
#include "engine/core/Object.h"

namespace chipmerge {

class SlotActiveManager : public ComponentAssistant<SlotActiveManager> {
 public:
  static constexpr const char* kSaveKey = "SlotActiveManagerSaveKey";

  struct TargetSlot {
    int requireLevel = 0;
    engine::GameObject* slot = nullptr;
    engine::GameObject* deActiveGo = nullptr;
  };

  std::vector<TargetSlot> lTargets;
  std::string saveKey = kSaveKey;
  int activeIndex = 0;
  bool isMax = false;                   // activeIndex is past the last target
  TargetSlot* targetSlot = nullptr;     // lTargets[activeIndex] unless isMax

 protected:
  void Start() override;

 private:
  void OnChangeLastChipLevel(int level);
  engine::Subscription levelChange_;
};

}  // namespace chipmerge

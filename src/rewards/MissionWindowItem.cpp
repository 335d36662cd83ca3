/*
 * Shows one mission and passes its collect click to MissionManager. Refresh derives the stage's
 * values from data and then raises refreshed, so listeners read finished values.
 */
#include "rewards/MissionWindowItem.h"

#include <string>

#include "board/ChipManager.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "rewards/MissionManager.h"

namespace chipmerge {

void MissionWindowItem::OnEnable() {
  if (rewardBtn)
    Listen(rewardBtn->onClick, [this] {
      if (MissionManager* manager = MissionManager::main) manager->Reward(*this);
      // Reward advances the mission behind data, so the row is read again to show the next stage.
      Refresh();
    });
  Refresh();
}

void MissionWindowItem::SetData(MissionData* value) {
  data = value;
  Refresh();
}

void MissionWindowItem::Refresh() {
  // An unbound row keeps its last look and raises nothing.
  if (!data) return;
  if (chipIcon && ChipManager::main) {
    const auto& pictures = ChipManager::main->chipUISprite;
    const size_t index = static_cast<size_t>(data->chipIndex);
    chipIcon->sprite = data->chipIndex >= 0 && index < pictures.size() ? pictures[index] : nullptr;
  }
  // Anything outside the table counts as complete, which keeps the two lookups below in range.
  complete = data->IsLocked || data->levelIndex < 0 ||
             data->levelIndex >= static_cast<int>(MissionManager::RequireCount.size());
  if (complete) {
    require = MissionManager::RequireCount.back();
    reward = 0;
    if (bar) bar->SetValueWithoutNotify(1);
    if (rewardBtn) rewardBtn->gameObject().SetActive(false);
  } else {
    require = MissionManager::RequireCount[static_cast<size_t>(data->levelIndex)];
    reward = MissionManager::RewardCount[static_cast<size_t>(data->levelIndex)];
    // The filled share of the stage: 5 merges of 20 give 0.25.
    if (bar) bar->SetValueWithoutNotify(static_cast<float>(data->count) / static_cast<float>(require));
    if (rewardBtn) rewardBtn->gameObject().SetActive(data->canReward);
  }
  refreshed.Invoke();
}

}  // namespace chipmerge

#include "rewards/MissionWindowItem.h"

#include <string>

#include "board/ChipManager.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "rewards/MissionManager.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {

void MissionWindowItem::OnEnable() {
  if (rewardBtn)
    Listen(rewardBtn->onClick, [this] {
      if (MissionManager* manager = MissionManager::main) manager->Reward(*this);
      Refresh();
    });
  Listen(LocalizationAssistant::OnChangeLanaguge, [this](Language) { Refresh(); });
  Refresh();
}

void MissionWindowItem::SetData(MissionData* value) {
  data = value;
  Refresh();
}

void MissionWindowItem::Refresh() {
  if (!data) return;
  if (chipIcon && ChipManager::main) {
    const auto& pictures = ChipManager::main->chipUISprite;
    const size_t index = static_cast<size_t>(data->chipIndex);
    chipIcon->sprite = data->chipIndex >= 0 && index < pictures.size() ? pictures[index] : nullptr;
  }
  const int last = MissionManager::RequireCount.back();
  const bool complete = data->IsLocked || data->levelIndex < 0 ||
                        data->levelIndex >= static_cast<int>(MissionManager::RequireCount.size());
  if (complete) {
    if (bar) bar->SetValueWithoutNotify(1);
    if (missionCountLbl) missionCountLbl->text = Phrase("Text/Complete");
    if (missionLbl) missionLbl->text = Phrase("Mission/CombineChip/title", data->chipIndex + 1, last);
    if (rewardCountLbl) rewardCountLbl->text = "0";
    if (rewardBtn) rewardBtn->gameObject().SetActive(false);
    return;
  }
  const int require = MissionManager::RequireCount[static_cast<size_t>(data->levelIndex)];
  if (bar) bar->SetValueWithoutNotify(static_cast<float>(data->count) / static_cast<float>(require));
  if (missionCountLbl) missionCountLbl->text = std::to_string(data->count) + "/" + std::to_string(require);
  if (missionLbl) missionLbl->text = Phrase("Mission/CombineChip/title", data->chipIndex + 1, require);
  if (rewardBtn) rewardBtn->gameObject().SetActive(data->canReward);
  if (rewardCountLbl)
    rewardCountLbl->text = std::to_string(MissionManager::RewardCount[static_cast<size_t>(data->levelIndex)]);
}

}  // namespace chipmerge

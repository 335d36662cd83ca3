/*
 * Compares the profile's MinigamePig count with the manager's rewardGameCount and passes the share
 * to the bar.
 */
#include "minigame/MiniGamePigEnergyBar.h"

#include "board/ItemCounter.h"
#include "core/CurrentUser.h"
#include "effects/MyEnergyBarUI.h"
#include "minigame/MiniGamePigManager.h"

namespace chipmerge {

void MiniGamePigEnergyBar::Awake() {
  if (!bar) bar = GetComponent<MyEnergyBarUI>();
}

void MiniGamePigEnergyBar::OnEnable() {
  if (!bar) return;
  bar->SetImmediateF(Share());
  Listen(ItemCounter::refresh, [this] { bar->SetF(Share()); });
}

float MiniGamePigEnergyBar::Share() const {
  const MiniGamePigManager* manager = MiniGamePigManager::main;
  const int full = manager ? manager->rewardGameCount : 0;
  // Without a profile or a refill size the bar is empty, which also avoids dividing by zero. 3
  // plays of 5 give 0.6.
  if (!CurrentUser::main || full <= 0) return 0;
  return static_cast<float>(CurrentUser::main->GetCount(ItemID::MinigamePig)) / static_cast<float>(full);
}

}  // namespace chipmerge

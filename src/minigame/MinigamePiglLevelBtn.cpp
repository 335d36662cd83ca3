/*
 * A press stores the level in the manager before asking for the page, so the choice is in place
 * when the page opens; without a manager or UI neither step happens.
 */
#include "minigame/MinigamePiglLevelBtn.h"

#include "engine/ui/Button.h"
#include "minigame/MiniGamePigManager.h"
#include "ui/CPanel.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

void MinigamePiglLevelBtn::OnEnable() {
  if (!button) button = GetComponent<engine::Button>();
  if (engine::Button* b = button.get()) Listen(b->onClick, [this] { OnClick(); });
}

void MinigamePiglLevelBtn::OnClick() {
  if (CPanel::uiAnimation > 0) return;
  MiniGamePigManager* manager = MiniGamePigManager::main;
  UIAssistant* ui = UIAssistant::main;
  if (!manager || !ui) return;
  manager->curLevelIndex = levelIndex;
  ui->ShowPage(MiniGamePigManager::kPage);
}

}  // namespace chipmerge

/*
 * Passes a button's presses to HelpManager, dropping those made during a panel clip; without a
 * button it does nothing.
 */
#include "shell/CurHelpClick.h"

#include "engine/ui/Button.h"
#include "shell/HelpManager.h"
#include "ui/CPanel.h"

namespace chipmerge {

void CurHelpClick::Start() {
  if (!button) button = GetComponent<engine::Button>();
  if (!button) return;
  button->onClick.Subscribe([] {
    if (CPanel::uiAnimation > 0) return;
    if (HelpManager* help = HelpManager::main) help->CurHelpClick();
  });
}

}  // namespace chipmerge

/*
 * A press looks up the manager at that moment, not on enabling, so the manager may appear after
 * the button; without one nothing happens.
 */
#include "outreach/InhouseAppBtn.h"

#include "engine/ui/Button.h"
#include "outreach/InhouseAdManager.h"

namespace chipmerge {

void InhouseAppBtn::OnEnable() {
  if (!btn) btn = GetComponent<engine::Button>();
  if (engine::Button* b = btn.get())
    Listen(b->onClick, [this] {
      InhouseAdManager* manager = InhouseAdManager::main;
      if (!manager) return;
      if (isAllGamePage)
        manager->OpenAllGamePage();
      else
        manager->OpenPage(pakage);
    });
}

}  // namespace chipmerge

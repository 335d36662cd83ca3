/*
 * Draws a new icon on each enabling, keeping the current one when the list is empty; a press is
 * dropped while back navigation is blocked or a panel clip runs.
 */
#include "outreach/InhouseWindowOpenBtn.h"

#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "ui/CPanel.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

void InhouseWindowOpenBtn::OnEnable() {
  if (icon && !iconSprites.empty())
    icon->sprite = iconSprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(iconSprites.size())))];
  if (engine::Button* b = openBtn.get())
    Listen(b->onClick, [this] {
      if (UIAssistant::ProtectPreviousPage || CPanel::uiAnimation > 0) return;
      if (UIAssistant* ui = UIAssistant::main) ui->ShowPage(inhousePage);
    });
}

}  // namespace chipmerge

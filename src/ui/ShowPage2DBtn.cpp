/*
 * Turns a click into a page change or a step back, and drops it while the navigation lock is set
 * or a panel clip runs.
 */
#include "ui/ShowPage2DBtn.h"

#include "engine/core/Log.h"
#include "ui/CPanel.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

void ShowPage2DBtn::OnClick() {
  if (UIAssistant::ProtectPreviousPage || CPanel::uiAnimation > 0) return;
  UIAssistant* ui = UIAssistant::main;
  if (!ui) {
    engine::Log::Warning("ShowPage2DBtn on '" + gameObject().name() + "': there is no UIAssistant in the scene");
    return;
  }
  if (isShowPreviousPage)
    ui->ShowPreviousPage();
  else
    ui->ShowPage(page);
}

}  // namespace chipmerge

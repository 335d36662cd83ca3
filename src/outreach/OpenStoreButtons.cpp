/*
 * Both buttons fall back to the Button on their own object and pass the press to the
 * ServiceAssistant found at that moment, which knows the links; without one the press does
 * nothing.
 */
#include "outreach/OpenStoreButtons.h"

#include "engine/ui/Button.h"
#include "outreach/ServiceAssistant.h"
#include "ui/CPanel.h"

namespace chipmerge {

void OpenCompanyBtn::OnEnable() {
  if (!btn) btn = GetComponent<engine::Button>();
  if (engine::Button* b = btn.get())
    Listen(b->onClick, [] {
      if (ServiceAssistant* service = ServiceAssistant::main) service->OpenCompanyPage();
    });
}

void OpenAppButton::OnEnable() {
  if (!btn) btn = GetComponent<engine::Button>();
  if (engine::Button* b = btn.get())
    Listen(b->onClick, [] {
      if (CPanel::uiAnimation > 0) return;
      if (ServiceAssistant* service = ServiceAssistant::main) service->OpenAppStore();
    });
}

}  // namespace chipmerge

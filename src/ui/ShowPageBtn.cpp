/*
 * Connects an interface button to the page manager: Awake settles which button counts, enabling
 * listens to it, and OnClick checks the locks before it plays the sound and changes the page.
 */
#include "ui/ShowPageBtn.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "ui/AudioAssistant.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

void ShowPageBtn::Awake() {
  // A button assigned before Awake is kept, even one on another object.
  if (!button) button = GetComponent<engine::Button>();
  if (!button) engine::Log::Warning("ShowPageBtn on '" + gameObject().name() + "' has no button to listen to");
}

void ShowPageBtn::OnEnable() {
  if (engine::Button* b = button.get()) Listen(b->onClick, [this] { OnClick(); });
}

void ShowPageBtn::OnClick() {
  if (UIAssistant::ProtectPreviousPage || CPanel::uiAnimation > 0) return;
  UIAssistant* ui = UIAssistant::main;
  if (!ui) {
    engine::Log::Warning("ShowPageBtn on '" + gameObject().name() + "': there is no UIAssistant in the scene");
    return;
  }
  AudioAssistant::Shot(UIAssistant::kPageSound);
  if (isShowPreviousPage)
    ui->ShowPreviousPage();
  else
    ui->ShowPage(page);
}

}  // namespace chipmerge

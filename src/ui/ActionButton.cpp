/*
 * Turns a tap into a click sound followed by OnButtonClicked, dropping both while the interface is
 * busy.
 */
#include "ui/ActionButton.h"

#include "ui/AudioAssistant.h"
#include "ui/CPanel.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

void ActionButton::Awake() { mTrans = &transform(); }

void ActionButton::OnClick() {
  if (UIAssistant::ProtectPreviousPage || CPanel::uiAnimation > 0) return;
  AudioAssistant::Shot(kClickSound);
  OnButtonClicked.Invoke();
}

}  // namespace chipmerge

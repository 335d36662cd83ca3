#include "ui/ShowPageBtn.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "ui/AudioAssistant.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

void ShowPageBtn::Awake() {
  if (!button) button = GetComponent<engine::Button>();
  if (!button) engine::Log::Warning("ShowPageBtn on '" + gameObject().name() + "' has no button to listen to");
}

void ShowPageBtn::OnEnable() {
  if (!button) return;
  listened_ = button;
  click_ = button->onClick.Subscribe([this] { OnClick(); });
}

void ShowPageBtn::OnDisable() {
  // The button may be gone already (another object destroyed first); then so is its list.
  if (engine::Button* b = listened_.get()) b->onClick.Unsubscribe(click_);
  listened_ = nullptr;
  click_ = 0;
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

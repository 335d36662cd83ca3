#include "ui/AndroidBackButton.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "ui/AudioAssistant.h"
#include "ui/CPanel.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

AndroidBackButton* AndroidBackButton::Top() { return lList.empty() ? nullptr : lList.back(); }

void AndroidBackButton::Awake() {
  if (!button) button = GetComponent<engine::Button>();
  if (!button) engine::Log::Warning("AndroidBackButton on '" + gameObject().name() + "' has no button to press");
}

void AndroidBackButton::OnEnable() {
  std::erase(lList, this);
  lList.push_back(this);
  // Without a page of its own the key only presses the button, whose own handlers act.
  if (isShowPreviousPage || !pageName.empty())
    if (engine::Button* b = button.get()) Listen(b->onClick, [this] { OnBackClick(); });
}

void AndroidBackButton::OnDisable() { std::erase(lList, this); }

void AndroidBackButton::OnDestroy() { std::erase(lList, this); }

void AndroidBackButton::OnBackClick() {
  if (CPanel::uiAnimation > 0 || UIAssistant::ProtectPreviousPage) return;
  UIAssistant* ui = UIAssistant::main;
  if (!ui) {
    engine::Log::Warning("AndroidBackButton on '" + gameObject().name() + "': there is no UIAssistant in the scene");
    return;
  }
  AudioAssistant::Shot(UIAssistant::kPageSound);
  if (isShowPreviousPage)
    ui->ShowPreviousPage();
  else
    ui->ShowPage(pageName);
}

void AndroidBackButton::Update() {
  if (Top() != this || !engine::Input::GetKeyDown(engine::Key::Escape)) return;
  // The click may disable this button and put another one on top, whose Update comes later
  // in this same frame: the press is used up here.
  const long long frame = engine::Input::frame();
  if (handledFrame_ == frame) return;
  if (CPanel::uiAnimation > 0 || UIAssistant::ProtectPreviousPage) return;
  handledFrame_ = frame;
  if (engine::Button* b = button.get()) b->onClick.Invoke();
}

}  // namespace chipmerge

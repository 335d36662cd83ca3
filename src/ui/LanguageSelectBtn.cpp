/*
 * Turns a button click into a change to one fixed language. Awake settles which button to use,
 * OnEnable subscribes to it and OnDisable drops the subscription, so clicks count only while the
 * component is enabled.
 */
#include "ui/LanguageSelectBtn.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {

void LanguageSelectBtn::Awake() {
  if (!selectBtn) selectBtn = GetComponent<engine::Button>();
  if (!selectBtn) engine::Log::Warning("LanguageSelectBtn on '" + gameObject().name() + "' has no button to listen to");
}

void LanguageSelectBtn::OnEnable() {
  if (selectBtn) click_ = engine::Subscription(selectBtn->onClick, [this] { Select(); });
}

void LanguageSelectBtn::OnDisable() { click_.Reset(); }

void LanguageSelectBtn::Select() {
  // The hook may be unset, and calling an empty std::function throws. A click during a clip is
  // dropped, not queued.
  if (panelClipRunning && panelClipRunning()) return;
  if (LocalizationAssistant* localization = LocalizationAssistant::main)
    localization->LearnLanguage(lang);
  else
    engine::Log::Warning("LanguageSelectBtn: there is no LocalizationAssistant in the scene");
}

}  // namespace chipmerge

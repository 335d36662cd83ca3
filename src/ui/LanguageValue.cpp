/*
 * Keeps a label showing the name of the current language. It refreshes on enabling, to pick up the
 * language already in use, and then on each announced change.
 */
#include "ui/LanguageValue.h"

#include "engine/render/Label.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {

void LanguageValue::OnEnable() {
  Refresh();
  Listen(LocalizationAssistant::OnChangeLanaguge, [this](Language) { Refresh(); });
}

void LanguageValue::Refresh() {
  engine::Label* label = GetComponent<engine::Label>();
  if (!label) return;
  // The listener's argument can be ignored because LearnLanguage sets current_language before it
  // announces. Korean alone is written in its own script here; other languages show their
  // LanguageName.
  const LocalizationAssistant* localization = LocalizationAssistant::main;
  const Language language = localization ? localization->current_language : Language::English;
  label->text = language == Language::Korean ? "한국어" : LanguageName(language);
}

}  // namespace chipmerge

/*
 * Steps through the offered languages from two optional buttons, which are listened to only while
 * the component is enabled. Each step switches the language through LocalizationAssistant and then
 * calls the shared onSelected hook, so that hook already sees the new phrases.
 */
#include "ui/LanguageSelector.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {

void LanguageSelector::OnEnable() {
  if (next) nextClick_ = engine::Subscription(next->onClick, [this] { Select(+1); });
  if (previous) previousClick_ = engine::Subscription(previous->onClick, [this] { Select(-1); });
}

void LanguageSelector::OnDisable() {
  nextClick_.Reset();
  previousClick_.Reset();
}

void LanguageSelector::Select(int d) {
  LocalizationAssistant* localization = LocalizationAssistant::main;
  if (!localization || localization->languages.empty()) {
    engine::Log::Warning("LanguageSelector: there is no language to select");
    return;
  }
  const auto& languages = localization->languages;
  const auto found = std::find(languages.begin(), languages.end(), localization->current_language);
  const int count = static_cast<int>(languages.size());
  // Starting at -1 makes both directions work for a language not in the list: forward gives 0, the
  // first, and back gives -2, which wraps to the last. With two languages, forward from 1 gives 2
  // and wraps to 0.
  int i = found == languages.end() ? -1 : static_cast<int>(found - languages.begin());
  i += d > 0 ? 1 : -1;
  if (i >= count) i = 0;
  if (i < 0) i = count - 1;
  localization->LearnLanguage(languages[static_cast<size_t>(i)]);
  if (onSelected) onSelected();
}

}  // namespace chipmerge

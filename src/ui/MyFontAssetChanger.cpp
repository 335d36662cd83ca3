/*
 * Keeps the fonts of a label and a world text on one object in step with the language. Enabling
 * subscribes to language changes and catches up with the current language; both ways end in Apply.
 */
#include "ui/MyFontAssetChanger.h"

#include "engine/render/Label.h"
#include "engine/render/TextRenderer.h"
#include "ui/LanguageAssetAssistant.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {

void MyFontAssetChanger::Awake() {
  uiText_ = GetComponent<engine::Label>();
  worldText_ = GetComponent<engine::TextRenderer>();
  own_ = GetComponent<LanguageAssetAssistant>();
}

void MyFontAssetChanger::OnEnable() {
  onChange_ = engine::Subscription(LocalizationAssistant::OnChangeLanaguge, [this](Language language) { Apply(language); });
  // A change made while this object was disabled reached no subscription, so the current language
  // is read here.
  if (LocalizationAssistant* localization = LocalizationAssistant::main) Apply(localization->current_language);
}

void MyFontAssetChanger::OnDisable() { onChange_.Reset(); }

void MyFontAssetChanger::Apply(Language language) {
  // An empty curLang equals no language, so the first call goes through.
  if (curLang == language) return;
  const engine::Font* font = TextFontOf(own_.get(), language);
  if (auto* label = uiText_.get()) label->font = font;
  if (auto* text = worldText_.get()) text->font = font;
  curLang = language;
}

}  // namespace chipmerge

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
  if (LocalizationAssistant* localization = LocalizationAssistant::main) Apply(localization->current_language);
}

void MyFontAssetChanger::OnDisable() { onChange_.Reset(); }

void MyFontAssetChanger::Apply(Language language) {
  if (curLang == language) return;
  const LanguageAssetAssistant* own = own_.get();
  const engine::Font* rich = own ? own->GetTMPFontAsset(language) : GlobalFonts::GetTMPFontAsset(language);
  const engine::Font* plain = own ? own->GetFontAsset(language) : GlobalFonts::GetFontAsset(language);
  const engine::Font* font = rich ? rich : plain;
  // Null keeps the engine's own choice (Latin, Korean for Hangul).
  if (auto* label = uiText_.get()) label->font = font;
  if (auto* text = worldText_.get()) text->font = font;
  curLang = language;
}

}  // namespace chipmerge

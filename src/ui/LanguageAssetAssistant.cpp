/*
 * Picks the font for a language by falling through tables: a label's own entry, then the game-wide
 * table, and there the language's entry before the English one. The rich and plain variants share
 * the same search and differ only in the LanguageAsset member they read.
 */
#include "ui/LanguageAssetAssistant.h"

#include "engine/render/Font.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {

namespace {

// The first entry for a language wins. The pointer refers into the table, so it lasts only while
// the table is unchanged.
const LanguageAsset* EntryFor(const std::vector<LanguageAsset>& table, Language language) {
  for (const auto& entry : table)
    if (entry.lang == language) return &entry;
  return nullptr;
}

// `field` is a pointer to member that selects the rich or plain font. An entry whose font is null
// counts as missing: a Korean entry without one yields the English font.
template <class Field>
const engine::Font* FromTable(const std::vector<LanguageAsset>& table, Language language, Field field) {
  if (const LanguageAsset* entry = EntryFor(table, language); entry && entry->*field) return entry->*field;
  const LanguageAsset* english = EntryFor(table, Language::English);
  return english ? english->*field : nullptr;
}

}  // namespace

const engine::Font* TMPFontAssetOf(const std::vector<LanguageAsset>& table, Language language) {
  return FromTable(table, language, &LanguageAsset::fontAsset);
}

const engine::Font* FontAssetOf(const std::vector<LanguageAsset>& table, Language language) {
  return FromTable(table, language, &LanguageAsset::font);
}

Language CurrentLanguage() {
  LocalizationAssistant* localization = LocalizationAssistant::main;
  return localization ? localization->current_language : Language::English;
}

const std::vector<LanguageAsset>& GlobalFonts::EngineFonts() {
  static const std::vector<LanguageAsset> fonts{
      {Language::English, &engine::Font::Latin(), &engine::Font::Latin()},
      {Language::Korean, &engine::Font::Korean(), &engine::Font::Korean()},
  };
  return fonts;
}

// Only the exact language is taken from the label's table, not its English entry: a label with
// just an English row, asked for Korean, gets the game-wide Korean font.
const engine::Font* LanguageAssetAssistant::GetTMPFontAsset(Language language) const {
  if (const LanguageAsset* entry = EntryFor(lLanguageAsset, language); entry && entry->fontAsset) return entry->fontAsset;
  return GlobalFonts::GetTMPFontAsset(language);
}

const engine::Font* LanguageAssetAssistant::GetFontAsset(Language language) const {
  if (const LanguageAsset* entry = EntryFor(lLanguageAsset, language); entry && entry->font) return entry->font;
  return GlobalFonts::GetFontAsset(language);
}

// Rich fonts are exhausted at both levels before a plain one is tried, so a game-wide rich font
// wins over the label's own plain font.
const engine::Font* TextFontOf(const LanguageAssetAssistant* own, Language language) {
  const engine::Font* rich = own ? own->GetTMPFontAsset(language) : GlobalFonts::GetTMPFontAsset(language);
  return rich ? rich : own ? own->GetFontAsset(language) : GlobalFonts::GetFontAsset(language);
}

}  // namespace chipmerge

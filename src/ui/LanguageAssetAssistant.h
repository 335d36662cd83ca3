#pragma once
// Fonts per language. The game-wide table belongs to the shell (MyGameAssistant's lLanguageAsset);
// a label may carry its own table (LanguageAssetAssistant) that overrides it.
//
// The engine's labels (interface Label and world TextRenderer) are the game's rich texts, so they
// take `fontAsset`; `font`, the plain font, serves where a table gives no rich font.
#include <functional>
#include <vector>

#include "core/ComponentAssistant.h"
#include "engine/core/Object.h"
#include "ui/LocalizationInfo.h"

namespace engine {
class Font;
}

namespace chipmerge {

struct LanguageAsset {
  Language lang = Language::English;
  const engine::Font* fontAsset = nullptr;  // rich-text font
  const engine::Font* font = nullptr;       // plain font
};

// A table's rich-text font for the language: that of the first entry for the language when it
// has one, else that of the first English entry; null when neither gives one.
const engine::Font* TMPFontAssetOf(const std::vector<LanguageAsset>& table, Language language);
// The same with the plain font.
const engine::Font* FontAssetOf(const std::vector<LanguageAsset>& table, Language language);

// The language in use: LocalizationAssistant's, English while there is none.
Language CurrentLanguage();

// The game-wide font table.
class GlobalFonts {
 public:
  // Set by the shell to its font table (MyGameAssistant::lLanguageAsset) while it lives; empty,
  // the engine's fonts serve: DejaVu Sans, and NanumGothic for Korean.
  static inline std::function<const std::vector<LanguageAsset>&()> table;

  static const std::vector<LanguageAsset>& EngineFonts();
  static const std::vector<LanguageAsset>& Table() { return table ? table() : EngineFonts(); }
  // The fonts for a language, the current one by default.
  static const engine::Font* GetTMPFontAsset(Language language = CurrentLanguage()) {
    return TMPFontAssetOf(Table(), language);
  }
  static const engine::Font* GetFontAsset(Language language = CurrentLanguage()) {
    return FontAssetOf(Table(), language);
  }
};

// A label's own fonts per language.
class LanguageAssetAssistant : public engine::Component {
 public:
  // When not empty, it holds an entry for every language the player can choose.
  std::vector<LanguageAsset> lLanguageAsset;

  // The label's font for a language (the current one by default), else the game-wide one.
  const engine::Font* GetTMPFontAsset(Language language = CurrentLanguage()) const;
  const engine::Font* GetFontAsset(Language language = CurrentLanguage()) const;
};

// The font a text of the language is drawn with: from `own` when given, else the game-wide one;
// the rich-text font when there is one, else the plain one. Null keeps the engine's own choice.
const engine::Font* TextFontOf(const LanguageAssetAssistant* own, Language language);

}  // namespace chipmerge

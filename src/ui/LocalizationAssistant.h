#pragma once
// Phrases in the player's language.
//
// Every text shown to the player is looked up by a slash-separated key, and always with the key
// written as a string literal at the place of use, in one of these forms:
//
//   Phrase("OfflineEarn/Msg")                    the phrase (the key itself when unknown)
//   Phrase("OfflineEarn/Msg", timeText, hours)   the phrase with {0}, {1}, ... filled in
//   PhraseKey("notifications/DailyReward/title") a key kept as data and looked up later
//                                                (notification texts, scene labels, windows)
//   LocalizationAssistant::main->Get("Text/Complete")
//   (*LocalizationAssistant::main)["Text/Complete"]
//
// Keys in content tables live under the members "msgKey", "lKeyTitle" and "phraseKey".
// A test reads src/, scenes/ and content/ for exactly these forms and fails on any key that is
// missing from a phrase file, so a new text is added to content/Languages/English.xml and
// Korean.xml together with the code that shows it. A key built at run time escapes that check:
// don't build keys.
//
// Phrase files: content/Languages/<LanguageName>.xml (CHIPMERGE_CONTENT_DIR overrides content/),
//   <phrases>
//     <phrase key="OfflineEarn/Msg" text="You were away for {0}."/>
//   </phrases>
// Only the order of a phrase's attributes counts (first the key, then the text); a later phrase
// with the same key replaces an earlier one; other elements are ignored.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ComponentAssistant.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Notification.h"
#include "ui/LocalizationInfo.h"

namespace chipmerge {

class LocalizationAssistant : public ComponentAssistant<LocalizationAssistant> {
 public:
  using Phrases = std::unordered_map<std::string, std::string>;

  static constexpr const char* kLanguagePreference = "Language";

  // Raised after every change of language, with the new language.
  static inline engine::Notification<Language> OnChangeLanaguge;
  // The language in use is Korean.
  static inline bool IsKorean = false;

  // The languages offered, in the order the selector cycles through them; never empty.
  std::vector<Language> languages{Language::English, Language::Korean};
  Language current_language = Language::English;
  Language default_language = Language::English;
  // On a first start, take the device's language (when it is offered).
  bool use_system_language_by_default = true;
  Phrases phrases;

  // The phrase for the key. An unknown key becomes its own phrase (so it shows itself, and
  // keeps doing so until the next change of language). Assigning to the result replaces the
  // phrase in memory; the reference lasts until the next LearnLanguage.
  std::string& operator[](std::string_view key);
  std::string Get(std::string_view key) { return (*this)[key]; }

  // Switches to the language: remembers it under the "Language" preference, loads its phrases
  // and announces it.
  void LearnLanguage(Language language);

  // The phrase table of the language's phrase file; empty (and logged) when the file is
  // missing, empty or broken.
  static Phrases Load(Language language);
  // The phrase table of an XML text; `source` names it in log lines.
  static Phrases Parse(std::string_view xml, std::string_view source);
  // content/Languages/<name>.xml
  static std::filesystem::path PhraseFile(Language language);
  // The game's content folder (engine::ContentFolder).
  static std::filesystem::path ContentFolder();

  // The language chosen at creation: the player's last choice, else the device language when
  // that is wanted, else the default; one that is not offered falls back to the default, then
  // to the first offered language.
  Language ChooseLanguage() const;

 protected:
  void Awake() override;
};

// The phrase for a key, the key itself while there is no LocalizationAssistant.
std::string Phrase(std::string_view key);

// The phrase with its {0}, {1}, ... items filled in. A phrase that does not fit the arguments
// (a translation asking for more of them, a broken item) is logged and shown as it is.
template <class... Args>
  requires(sizeof...(Args) > 0)
std::string Phrase(std::string_view key, const Args&... args) {
  std::string pattern = Phrase(key);
  try {
    return engine::Format(pattern, args...);
  } catch (const engine::FormatError& error) {
    engine::Log::Error(std::string("phrase \"") + std::string(key) + "\" does not fit its arguments: " + error.what());
    return pattern;
  }
}

// Marks a key that is stored now and looked up later; it is the key itself.
constexpr const char* PhraseKey(const char* key) { return key; }

}  // namespace chipmerge

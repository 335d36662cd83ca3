#pragma once
// The game's languages and the text-per-language pairs of the few screens localized inline
// (the terms page and the update question of the title scene).
//
// Language numbers are the platform's system-language numbers the game has always stored and
// compared (English = 10, Korean = 23); the engine's own, smaller enumeration maps onto them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Application.h"

namespace chipmerge {

enum class Language : int {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
};

// The enumeration name ("English", "Korean"): the value of the "Language" preference and the
// phrase file's name.
const char* LanguageName(Language language);
// The language of an enumeration name (exact spelling); nothing for any other text.
std::optional<Language> ParseLanguage(std::string_view name);

Language FromSystemLanguage(engine::SystemLanguage language);
// Languages the engine does not know become engine::SystemLanguage::Unknown.
engine::SystemLanguage ToSystemLanguage(Language language);
// The device's language.
Language DeviceLanguage();

struct LocalizationInfo {
  Language lang = Language::English;
  std::string content;
};

// The content of the first entry for the language, or nothing when the list lacks it.
std::optional<std::string> ContentOf(const std::vector<LocalizationInfo>& infos, Language language);

}  // namespace chipmerge

/*
 * Chooses the player's language, loads its phrases from an XML file and serves them by key. Awake
 * picks a language and hands it to LearnLanguage, the same path a later switch takes: store the
 * preference, replace the phrase table, announce. Load and Parse report failures in the log and
 * return an empty table, after which lookups give back the keys themselves.
 */
#include "ui/LocalizationAssistant.h"

#include "engine/platform/AssetFolders.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include <pugixml.hpp>

#include "engine/platform/Preferences.h"

namespace chipmerge {

namespace {

struct NamedLanguage {
  Language language;
  const char* name;
};

// These names are stored in the player's preference and also form the phrase file names, so
// renaming one orphans both. The array size must equal the number of rows: a spare element would
// have a null name, which ParseLanguage cannot compare.
constexpr std::array<NamedLanguage, 43> kLanguages{{
    {Language::Afrikaans, "Afrikaans"},
    {Language::Arabic, "Arabic"},
    {Language::Basque, "Basque"},
    {Language::Belarusian, "Belarusian"},
    {Language::Bulgarian, "Bulgarian"},
    {Language::Catalan, "Catalan"},
    {Language::Chinese, "Chinese"},
    {Language::Czech, "Czech"},
    {Language::Danish, "Danish"},
    {Language::Dutch, "Dutch"},
    {Language::English, "English"},
    {Language::Estonian, "Estonian"},
    {Language::Faroese, "Faroese"},
    {Language::Finnish, "Finnish"},
    {Language::French, "French"},
    {Language::German, "German"},
    {Language::Greek, "Greek"},
    {Language::Hebrew, "Hebrew"},
    {Language::Hungarian, "Hungarian"},
    {Language::Icelandic, "Icelandic"},
    {Language::Indonesian, "Indonesian"},
    {Language::Italian, "Italian"},
    {Language::Japanese, "Japanese"},
    {Language::Korean, "Korean"},
    {Language::Latvian, "Latvian"},
    {Language::Lithuanian, "Lithuanian"},
    {Language::Norwegian, "Norwegian"},
    {Language::Polish, "Polish"},
    {Language::Portuguese, "Portuguese"},
    {Language::Romanian, "Romanian"},
    {Language::Russian, "Russian"},
    {Language::SerboCroatian, "SerboCroatian"},
    {Language::Slovak, "Slovak"},
    {Language::Slovenian, "Slovenian"},
    {Language::Spanish, "Spanish"},
    {Language::Swedish, "Swedish"},
    {Language::Thai, "Thai"},
    {Language::Turkish, "Turkish"},
    {Language::Ukrainian, "Ukrainian"},
    {Language::Vietnamese, "Vietnamese"},
    {Language::ChineseSimplified, "ChineseSimplified"},
    {Language::ChineseTraditional, "ChineseTraditional"},
    {Language::Unknown, "Unknown"},
}};

bool Offered(const std::vector<Language>& languages, Language language) {
  return std::find(languages.begin(), languages.end(), language) != languages.end();
}

}  // namespace

const char* LanguageName(Language language) {
  for (const auto& entry : kLanguages)
    if (entry.language == language) return entry.name;
  return "Unknown";
}

// The match is exact and case-sensitive, so "english" gives no value. "Unknown" is a listed name
// and parses to Language::Unknown, which is different from no value.
std::optional<Language> ParseLanguage(std::string_view name) {
  for (const auto& entry : kLanguages)
    if (name == entry.name) return entry.language;
  return std::nullopt;
}

Language FromSystemLanguage(engine::SystemLanguage language) {
  using engine::SystemLanguage;
  switch (language) {
    case SystemLanguage::English: return Language::English;
    case SystemLanguage::Korean: return Language::Korean;
    case SystemLanguage::Japanese: return Language::Japanese;
    case SystemLanguage::Chinese: return Language::Chinese;
    case SystemLanguage::German: return Language::German;
    case SystemLanguage::French: return Language::French;
    case SystemLanguage::Spanish: return Language::Spanish;
    case SystemLanguage::Italian: return Language::Italian;
    case SystemLanguage::Portuguese: return Language::Portuguese;
    case SystemLanguage::Russian: return Language::Russian;
    case SystemLanguage::Turkish: return Language::Turkish;
    case SystemLanguage::Unknown: return Language::Unknown;
  }
  // Reached only for a value outside the enumerators; the switch has no default, which lets
  // compilers warn when a new enumerator is not handled.
  return Language::Unknown;
}

// Not an exact inverse of FromSystemLanguage: ChineseSimplified and ChineseTraditional both become
// Chinese, and languages without a counterpart become Unknown.
engine::SystemLanguage ToSystemLanguage(Language language) {
  using engine::SystemLanguage;
  switch (language) {
    case Language::English: return SystemLanguage::English;
    case Language::Korean: return SystemLanguage::Korean;
    case Language::Japanese: return SystemLanguage::Japanese;
    case Language::Chinese:
    case Language::ChineseSimplified:
    case Language::ChineseTraditional: return SystemLanguage::Chinese;
    case Language::German: return SystemLanguage::German;
    case Language::French: return SystemLanguage::French;
    case Language::Spanish: return SystemLanguage::Spanish;
    case Language::Italian: return SystemLanguage::Italian;
    case Language::Portuguese: return SystemLanguage::Portuguese;
    case Language::Russian: return SystemLanguage::Russian;
    case Language::Turkish: return SystemLanguage::Turkish;
    default: return SystemLanguage::Unknown;
  }
}

Language DeviceLanguage() { return FromSystemLanguage(engine::Application::systemLanguage()); }

// The first entry for the language wins. No value means there is no entry, which callers can tell
// apart from an entry with empty content.
std::optional<std::string> ContentOf(const std::vector<LocalizationInfo>& infos, Language language) {
  for (const auto& info : infos)
    if (info.lang == language) return info.content;
  return std::nullopt;
}

// --- LocalizationAssistant ---

std::string& LocalizationAssistant::operator[](std::string_view key) {
  std::string text(key);
  // A missing key is inserted with itself as its text, so even a plain read can grow the table; an
  // existing phrase is left untouched.
  return phrases.try_emplace(text, text).first->second;
}

// The phrases must be in place before the announcement, because listeners may look texts up at
// once. The whole table is replaced, which discards phrases assigned in memory and ends references
// given out by operator[]. Nothing is skipped when the language is already current: the file is
// read and listeners are called again.
void LocalizationAssistant::LearnLanguage(Language language) {
  current_language = language;
  engine::Preferences::Instance().SetString(kLanguagePreference, LanguageName(language));
  phrases = Load(language);
  // Before the announcement, so listeners (labels showing the language) read the new state.
  IsKorean = language == Language::Korean;
  OnChangeLanaguge.Invoke(language);
}

Language LocalizationAssistant::ChooseLanguage() const {
  std::optional<Language> chosen;
  engine::Preferences& prefs = engine::Preferences::Instance();
  if (prefs.HasKey(kLanguagePreference)) {
    std::string stored = prefs.GetString(kLanguagePreference);
    chosen = ParseLanguage(stored);
    // The game writes this value itself, so a bad one is a fault worth seeing; the player
    // still gets a language, as on a first start.
    if (!chosen) engine::Log::Error("the preference \"Language\" holds \"" + stored + "\", which names no language");
  }
  if (!chosen) chosen = use_system_language_by_default ? DeviceLanguage() : default_language;
  // Applies to a stored choice as well as the device's. With English and Korean offered and
  // English as default, a German device gets English. If the default is not offered either, the
  // first offered language is taken; with an empty list the default stands.
  if (!Offered(languages, *chosen)) chosen = default_language;
  if (!Offered(languages, *chosen) && !languages.empty()) chosen = languages.front();
  return *chosen;
}

// LearnLanguage stores whatever was chosen here, so on later starts that preference decides and
// the device language is consulted only if the stored name does not parse.
void LocalizationAssistant::Awake() {
  if (languages.empty()) engine::Log::Error("LocalizationAssistant offers no language; using the default one");
  LearnLanguage(ChooseLanguage());
}

std::filesystem::path LocalizationAssistant::ContentFolder() {
  return engine::ContentFolder();
}

std::filesystem::path LocalizationAssistant::PhraseFile(Language language) {
  return ContentFolder() / "Languages" / (std::string(LanguageName(language)) + ".xml");
}

LocalizationAssistant::Phrases LocalizationAssistant::Load(Language language) {
  const std::filesystem::path file = PhraseFile(language);
  // Binary mode keeps the bytes as they are in the file, so the byte offset in a parse error
  // matches it.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::Log::Warning("no phrase file " + file.string() + "; texts show their keys");
    return {};
  }
  // The extra parentheses around the first argument keep this from being read as a function
  // declaration.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    engine::Log::Error("could not read the phrase file " + file.string() + "; texts show their keys");
    return {};
  }
  return Parse(text, file.string());
}

LocalizationAssistant::Phrases LocalizationAssistant::Parse(std::string_view xml, std::string_view source) {
  Phrases table;
  // Blank text would also fail the XML parse; catching it here gives a clearer message, and a
  // warning instead of an error.
  if (xml.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    engine::Log::Warning("the phrase file " + std::string(source) + " is empty; texts show their keys");
    return table;
  }
  pugi::xml_document document;
  pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) {
    std::ostringstream message;
    message << "the phrase file " << source << " is not valid XML (" << result.description() << " at byte "
            << result.offset << "); texts show their keys";
    engine::Log::Error(message.str());
    return table;
  }
  // The root element's name is not checked; only its direct children called "phrase" are read.
  for (pugi::xml_node node : document.document_element().children()) {
    if (node.type() != pugi::node_element || std::string_view(node.name()) != "phrase") continue;
    pugi::xml_attribute key = node.first_attribute();
    // pugixml returns an empty handle rather than failing when an attribute is absent, so a phrase
    // with no attributes at all also reaches the check below.
    pugi::xml_attribute text = key.next_attribute();
    // This tests that the second attribute exists, not that it has content: text="" is accepted as
    // an empty phrase, while a phrase with only key="A" is skipped and its key logged.
    if (!text) {
      engine::Log::Warning("a phrase in " + std::string(source) + " has no text" +
                           (key ? std::string(" (key \"") + key.value() + "\")" : std::string()) + "; it is skipped");
      continue;
    }
    table.insert_or_assign(key.value(), text.value());
  }
  return table;
}

// Returns a copy, so text already handed out does not follow a change of language. The formatting
// overload in the header uses this result as its pattern.
std::string Phrase(std::string_view key) {
  if (LocalizationAssistant* localization = LocalizationAssistant::main) return localization->Get(key);
  return std::string(key);
}

}  // namespace chipmerge

// Every phrase key the game looks up exists in both phrase files, and both files agree.
// The lookups are found as LocalizationAssistant.h describes: Phrase("…"), PhraseKey("…"),
// LocalizationAssistant::main->Get("…"), (*LocalizationAssistant::main)["…"] in src/ and scenes/,
// and the members "msgKey", "lKeyTitle" and "phraseKey" of the JSON tables in content/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = CHIPMERGE_SOURCE_DIR;

// A file that can't be opened yields an empty string, not an error, so callers must notice a
// missing file themselves.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The code without its comments (string literals kept, raw ones included), so a key in a comment
// or in commented-out code is not a lookup.
std::string WithoutComments(const std::string& code) {
  // Each pass consumes one whole comment, literal or plain character. Literals are copied in one
  // piece, so a "//" inside a string is never taken for a comment.
  std::string out;
  out.reserve(code.size());
  size_t i = 0;
  while (i < code.size()) {
    if (code.compare(i, 2, "//") == 0) {
      // Stops at the newline, which the next pass copies, so lines stay apart. A comment on an
      // unterminated last line ends the scan.
      i = code.find('\n', i);
      if (i == std::string::npos) break;
    } else if (code.compare(i, 2, "/*") == 0) {
      size_t end = code.find("*/", i + 2);
      i = end == std::string::npos ? code.size() : end + 2;
      out += ' ';
    } else if (code.compare(i, 2, "R\"") == 0) {
      size_t open = code.find('(', i + 2);
      if (open == std::string::npos) break;
      // A raw string ends only at its own delimiter: for R"re(...)re" the text between the quote
      // and the parenthesis is "re", so the search is for )re". Quotes and backslashes inside have
      // no meaning, which is why this branch is separate from the one for plain literals.
      std::string close = ")" + code.substr(i + 2, open - i - 2) + "\"";
      size_t end = code.find(close, open);
      end = end == std::string::npos ? code.size() : end + close.size();
      out.append(code, i, end - i);
      i = end;
    } else if (code[i] == '"' || code[i] == '\'') {
      const char quote = code[i];
      size_t j = i + 1;
      while (j < code.size() && code[j] != quote && code[j] != '\n') j += code[j] == '\\' ? 2 : 1;
      // Steps past the closing quote. Skipping two characters for a backslash can carry j beyond
      // the end of the code, so the result is capped at its size.
      j = std::min(j + 1, code.size());
      out.append(code, i, j - i);
      i = j;
    } else {
      out += code[i++];
    }
  }
  return out;
}

// Turns a literal as written in the source into the string the program holds, so that it can be
// compared with the keys of the phrase file. \n and \t are translated; any other escaped character
// stands for itself, so \" becomes a plain quote.
std::string Unescape(const std::string& literal) {
  std::string out;
  for (size_t i = 0; i < literal.size(); ++i) {
    if (literal[i] == '\\' && i + 1 < literal.size()) {
      const char c = literal[++i];
      out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    } else {
      out += literal[i];
    }
  }
  return out;
}

// key -> the files that look it up
using Uses = std::map<std::string, std::set<std::string>>;

void ScanCode(const fs::path& file, Uses& uses) {
  // Group 1 holds the key of the three call forms, group 2 that of the index form. Only a key
  // written as a literal matches. A call may go on with more arguments after it, while the index
  // form must close right after the key.
  static const std::regex lookup(
      R"re((?:\bPhrase|\bPhraseKey|LocalizationAssistant::main->Get)\(\s*"((?:[^"\\\n]|\\.)*)"|\(\*LocalizationAssistant::main\)\[\s*"((?:[^"\\\n]|\\.)*)"\s*\])re");
  const std::string text = ReadFile(file);
  // Every form in the pattern contains one of these two texts, so a file with neither can skip the
  // slower stripping and matching.
  if (text.find("Phrase") == std::string::npos && text.find("LocalizationAssistant::main") == std::string::npos) return;
  const std::string code = WithoutComments(text);
  for (std::sregex_iterator it(code.begin(), code.end(), lookup), end; it != end; ++it) {
    const std::string literal = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
    uses[Unescape(literal)].insert(fs::relative(file, kSource).string());
  }
}

void ScanJson(const nlohmann::json& value, const std::string& file, Uses& uses) {
  static const std::set<std::string> keyMembers{"msgKey", "lKeyTitle", "phraseKey"};
  if (value.is_object()) {
    for (const auto& [name, member] : value.items()) {
      // An empty key is not a lookup. The recursion below runs for matching members too, and does
      // nothing for a plain string.
      if (keyMembers.count(name) && member.is_string() && !member.get<std::string>().empty())
        uses[member.get<std::string>()].insert(file);
      ScanJson(member, file, uses);
    }
  } else if (value.is_array()) {
    for (const auto& item : value) ScanJson(item, file, uses);
  }
}

Uses GameLookups() {
  Uses uses;
  // The tests folder is left out on purpose of the scan: the sample keys written further down in
  // this file would otherwise count as lookups.
  for (const char* folder : {"src", "scenes"}) {
    if (!fs::exists(kSource / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
      const std::string extension = entry.path().extension().string();
      if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) ScanCode(entry.path(), uses);
    }
  }
  if (fs::exists(kSource / "content")) {
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "content")) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      const std::string file = fs::relative(entry.path(), kSource).string();
      // Our tables may carry // comments.
      nlohmann::json data = nlohmann::json::parse(ReadFile(entry.path()), nullptr, false, true);
      // With exceptions switched off, a parse error comes back as a discarded value. It fails the
      // test, yet the remaining tables are still scanned.
      if (data.is_discarded()) {
        ADD_FAILURE() << file << " is not valid JSON";
        continue;
      }
      ScanJson(data, file, uses);
    }
  }
  return uses;
}

// The shipped phrase file, read as the game reads it; a warning or error while reading fails.
LocalizationAssistant::Phrases Shipped(Language language) {
  const fs::path file = kSource / "content" / "Languages" / (std::string(LanguageName(language)) + ".xml");
  // Must exist before Parse runs, or the lines logged while parsing would be missed.
  test_support::LogCapture log;
  EXPECT_TRUE(fs::exists(file)) << file;
  auto phrases = LocalizationAssistant::Parse(ReadFile(file), file.string());
  for (const test_support::LogCapture::Line& line : log.lines)
    EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
  return phrases;
}

// The {…} items of a text ("{0}", "{1:n0}"), as a set of their texts.
std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex item(R"(\{[0-9]+(?:,[-0-9]+)?(?::[^}]*)?\})");
  // A multiset keeps repeats but not order: "{0} of {1}" equals "{1} / {0}", so a translation may
  // reorder its items, but "{0} {0}" differs from "{0}".
  std::multiset<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), item), end; it != end; ++it) found.insert(it->str());
  return found;
}

TEST(PhraseKeys, TheScanFindsEveryFormOfLookup) {
  const test_support::TempFolder temp("chipmerge-phrase-scan");
  const fs::path file = temp / "scan.cpp";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before ScanCode reads it. In the InString line a backslash stands between the parenthesis
  // and the quote, so the pattern does not match there.
  std::ofstream(file) << R"code(
    auto a = Phrase("Form/Plain");
    auto b = Phrase( "Form/Args", 3, x);
    const char* c = PhraseKey("Form/Kept");
    auto d = LocalizationAssistant::main->Get("Form/Get");
    auto e = (*LocalizationAssistant::main)["Form/Index"];
    // Phrase("Form/Commented")
    /* PhraseKey("Form/Block") */
    auto f = "// Phrase(\"Form/InString\") is not a lookup";
    auto g = Reference::Get("CurLevel");
  )code";
  Uses uses;
  ScanCode(file, uses);
  std::set<std::string> keys;
  for (const auto& [key, files] : uses) keys.insert(key);
  // Comparing whole sets catches both a form the scan misses and a text it wrongly takes for a
  // lookup.
  EXPECT_EQ(keys, (std::set<std::string>{"Form/Plain", "Form/Args", "Form/Kept", "Form/Get", "Form/Index"}));
}

TEST(PhraseKeys, EveryKeyTheGameLooksUpIsInEveryPhraseFile) {
  const Uses uses = GameLookups();
  for (Language language : {Language::English, Language::Korean}) {
    const auto phrases = Shipped(language);
    for (const auto& [key, files] : uses) {
      // A missing key is reported with the files that use it, and the loop goes on, so one run
      // lists all the gaps.
      if (phrases.count(key)) continue;
      std::string where;
      for (const auto& file : files) where += (where.empty() ? "" : ", ") + file;
      ADD_FAILURE() << "phrase \"" << key << "\" (used in " << where << ") is missing from "
                    << LanguageName(language) << ".xml";
    }
  }
}

TEST(PhraseKeys, BothFilesHoldTheSameKeysWithTheSamePlaceholders) {
  const auto english = Shipped(Language::English);
  const auto korean = Shipped(Language::Korean);
  // With no English phrases the loop below would have nothing to compare.
  ASSERT_FALSE(english.empty());
  for (const auto& [key, text] : english) {
    auto other = korean.find(key);
    if (other == korean.end()) {
      ADD_FAILURE() << "\"" << key << "\" is in English.xml but not in Korean.xml";
      continue;
    }
    EXPECT_EQ(Placeholders(text), Placeholders(other->second)) << "placeholders of \"" << key << "\" differ";
    EXPECT_FALSE(other->second.empty()) << "\"" << key << "\" has no Korean text";
    EXPECT_FALSE(text.empty()) << "\"" << key << "\" has no English text";
  }
  // Only the opposite direction is left to check; keys present in both files were compared above.
  for (const auto& [key, text] : korean)
    if (!english.count(key)) ADD_FAILURE() << "\"" << key << "\" is in Korean.xml but not in English.xml";
}

// A Korean player reads Korean: no Latin word is left in the Korean file but the names of the studio
// and of its games (placeholders aside).
TEST(PhraseKeys, TheKoreanFileIsWrittenInKorean) {
  const std::regex placeholder(R"(\{[^}]*\})");
  const std::regex names("Velmora|Bloom Blocks");
  const std::regex latin("[A-Za-z]+");
  for (const auto& [key, text] : Shipped(Language::Korean)) {
    // Placeholders go first, because one such as {1:n0} contains a Latin letter. The allowed names
    // go next, and whatever letters remain are a fault in the text.
    const std::string rest = std::regex_replace(std::regex_replace(text, placeholder, ""), names, "");
    // The match points into rest, so rest has to stay alive until word.str() has been read.
    std::smatch word;
    if (std::regex_search(rest, word, latin))
      ADD_FAILURE() << "\"" << key << "\" keeps the Latin \"" << word.str() << "\" in Korean: " << text;
  }
}

}  // namespace
}  // namespace chipmerge

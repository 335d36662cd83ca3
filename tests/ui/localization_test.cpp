/*
 * Checks how the game picks, loads and switches its language, and how labels, fonts, buttons and
 * objects follow. Make builds a LocalizationAssistant that settles on a language while the scene
 * is built, so a test must set the locale variable and stored preferences before calling it.
 * LearnLanguage then stores the choice, swaps the phrase table and tells the subscribers, in an
 * order that lets them read the new texts. Several hooks are static and outlive a test, which is
 * why the fixture clears them. The last tests cover font tables, the language mask and the enum
 * without the fixture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Font.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"
#include "ui/LanguageAssetAssistant.h"
#include "ui/LanguageSelectBtn.h"
#include "ui/LanguageSelector.h"
#include "ui/LanguageValue.h"
#include "ui/LocalizationAssistant.h"
#include "ui/MyFontAssetChanger.h"
#include "ui/SystemLanguageMask.h"

namespace chipmerge {
namespace {

using engine::Preferences;
using test_support::ScopedEnv;

// Fresh preferences, a content folder of our own with two small phrase files, and the
// statics of localization as a new process has them.
class Localization : public ::testing::Test {
 protected:
  Localization() : content_("CHIPMERGE_CONTENT_DIR", data_.path().string()) {
    std::filesystem::create_directories(data_.path() / "Languages");
    Write("English", R"(<phrases><phrase key="Hello" text="Hello"/></phrases>)");
    Write("Korean", R"(<phrases><phrase key="Hello" text="안녕하세요"/></phrases>)");
  }
  ~Localization() override {
    // These statics outlive the fixture, and the tests hang lambdas on them that capture local
    // variables by reference. Left in place, a language switch in a later test would call into
    // variables that no longer exist.
    LocalizationAssistant::OnChangeLanaguge.Clear();
    LocalizationAssistant::IsKorean = false;
    LanguageSelectBtn::panelClipRunning = nullptr;
    LanguageSelector::onSelected = nullptr;
  }

  void Write(const std::string& language, const std::string& xml) {
    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be loaded right after. Writing a language again replaces its file.
    std::ofstream(data_.path() / "Languages" / (language + ".xml")) << xml;
  }

  // The manager as a scene builds it: fields set before it wakes.
  LocalizationAssistant& Make(std::vector<Language> languages = {Language::English, Language::Korean},
                              bool useSystemLanguage = true) {
    engine.BeginBuild();
    auto& l = engine.CreateObject("Localization").AddComponent<LocalizationAssistant>();
    l.languages = std::move(languages);
    l.use_system_language_by_default = useSystemLanguage;
    engine.EndBuild();
    return l;
  }

  // The order of these members matters. content_ is built from the path of data_, so data_ must
  // come first; engine comes last and is therefore destroyed first, while the folder and the
  // variable are still there.
  test_support::TempDataFolder data_;
  ScopedEnv content_;
  engine::Engine engine;
};

TEST_F(Localization, ChoosesStoredChoiceThenDeviceThenDefaultThenFirstOffered) {
  struct Case {
    const char* name;
    // Empty means that nothing is stored, as on a first start.
    std::optional<std::string> stored;
    const char* locale;
    bool useSystemLanguage;
    std::vector<Language> offered;
    Language expected;
    bool error;
  };
  // Each row breaks one step of the search. In the fifth, the stored Korean is not offered, so the
  // default English is taken although the device is Korean too. In the sixth, English is both
  // choice and default but only Korean and Japanese are offered, so the first of them wins.
  const std::vector<Case> cases{
      {"first start takes the device language", {}, "ko_KR.UTF-8", true, {Language::English, Language::Korean},
       Language::Korean, false},
      {"device language not offered gives the default", {}, "ja_JP.UTF-8", true,
       {Language::English, Language::Korean}, Language::English, false},
      {"device language unwanted gives the default", {}, "ko_KR.UTF-8", false,
       {Language::English, Language::Korean}, Language::English, false},
      {"the player's choice beats the device", "Korean", "en_US.UTF-8", true,
       {Language::English, Language::Korean}, Language::Korean, false},
      {"a choice no longer offered gives the default", "Korean", "ko_KR.UTF-8", true, {Language::English},
       Language::English, false},
      {"neither choice nor default offered gives the first", "English", "en_US.UTF-8", true,
       {Language::Korean, Language::Japanese}, Language::Korean, false},
      {"an unreadable choice is an error, then as on a first start", "Klingon", "ko_KR.UTF-8", true,
       {Language::English, Language::Korean}, Language::Korean, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case ends with its language stored, as checked below. Without this the Korean of the
    // first row would count as the player's choice in the second.
    Preferences::Instance().DeleteAll();
    if (c.stored) Preferences::Instance().SetString("Language", *c.stored);
    ScopedEnv locale("LC_ALL", c.locale);
    test_support::LogCapture log;

    auto& l = Make(c.offered, c.useSystemLanguage);

    EXPECT_EQ(l.current_language, c.expected);
    // The outcome is written back even when it came from the device or the default, so the next
    // start finds it as a stored choice.
    EXPECT_EQ(Preferences::Instance().GetString("Language"), LanguageName(c.expected));
    EXPECT_EQ(LocalizationAssistant::IsKorean, c.expected == Language::Korean);
    EXPECT_EQ(!log.errors().empty(), c.error);
    // The cases share one engine, so this manager has to go before the next case builds its own.
    engine.Destroy(l.gameObject());
    engine.RunFrame();
  }
}

TEST_F(Localization, LearnLanguageStoresLoadsAndAnnounces) {
  ScopedEnv locale("LC_ALL", "en_US.UTF-8");
  auto& l = Make();
  ASSERT_EQ(l.Get("Hello"), "Hello");

  std::vector<Language> heard;
  std::vector<std::string> textsHeard;
  LocalizationAssistant::OnChangeLanaguge.Subscribe([&](Language language) {
    heard.push_back(language);
    textsHeard.push_back(LocalizationAssistant::main->Get("Hello"));  // the new table is in place
  });

  l.LearnLanguage(Language::Korean);
  EXPECT_EQ(Preferences::Instance().GetString("Language"), "Korean");
  EXPECT_TRUE(LocalizationAssistant::IsKorean);
  l.LearnLanguage(Language::English);
  EXPECT_FALSE(LocalizationAssistant::IsKorean);
  EXPECT_EQ(Preferences::Instance().GetString("Language"), "English");

  // One entry for each switch. The language chosen at the start is missing because the
  // subscription came after Make.
  EXPECT_EQ(heard, (std::vector<Language>{Language::Korean, Language::English}));
  EXPECT_EQ(textsHeard, (std::vector<std::string>{"안녕하세요", "Hello"}));
}

// The language's own name follows every switch, and stops listening once switched off.
TEST_F(Localization, TheLanguageValueNamesTheLanguageInItself) {
  ScopedEnv locale("LC_ALL", "en_US.UTF-8");
  auto& l = Make();
  engine::GameObject& value = engine.CreateObject("Value");
  auto& label = value.AddComponent<engine::Label>();
  // The label must already be on the object: its text is expected right after this call, with no
  // frame in between.
  value.AddComponent<LanguageValue>();
  EXPECT_EQ(label.text, "English");
  l.LearnLanguage(Language::Korean);
  EXPECT_EQ(label.text, "한국어");
  value.SetActive(false);
  l.LearnLanguage(Language::English);
  EXPECT_EQ(label.text, "한국어");
  // The switch to English was missed while the object was off, so enabling has to read the current
  // language again and not just resume listening.
  value.SetActive(true);
  EXPECT_EQ(label.text, "English");
}

TEST_F(Localization, UnknownKeysShowThemselvesUntilTheNextSwitch) {
  ScopedEnv locale("LC_ALL", "en_US.UTF-8");
  auto& l = Make();
  // Reading an unknown key also inserts it with itself as text, which is why the next line finds
  // it. The returned reference can be assigned to, and Phrase then uses the new text.
  EXPECT_EQ(l["OfflineEarn/Msg"], "OfflineEarn/Msg");
  EXPECT_EQ(l.phrases.count("OfflineEarn/Msg"), 1u);
  l["OfflineEarn/Msg"] = "Away for {0}";
  EXPECT_EQ(Phrase("OfflineEarn/Msg", "02:00:00"), "Away for 02:00:00");

  l.LearnLanguage(Language::Korean);
  EXPECT_EQ(l.phrases.count("OfflineEarn/Msg"), 0u);  // the table is replaced as a whole
  EXPECT_EQ(Phrase("OfflineEarn/Msg"), "OfflineEarn/Msg");
}

TEST_F(Localization, PhraseThatDoesNotFitItsArgumentsIsShownAsItIs) {
  ScopedEnv locale("LC_ALL", "en_US.UTF-8");
  auto& l = Make();
  l["Store/DiamondToPower/title"] = "{0} hours, {1} diamonds";
  test_support::LogCapture log;
  // The text needs two arguments and gets one. The result is the raw text, not a half-filled "4
  // hours, {1} diamonds", and the single error names the key so that the faulty entry can be
  // found.
  EXPECT_EQ(Phrase("Store/DiamondToPower/title", 4), "{0} hours, {1} diamonds");
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_NE(log.errors()[0].find("Store/DiamondToPower/title"), std::string::npos);
}

TEST(PhraseFile, EntriesByAttributeOrderLaterDuplicatesWin) {
  // The first attribute is the key and the second the text, whatever they are called, so the third
  // entry yields key "C". The note is skipped for its element name, "E" for its lack of a second
  // attribute, and the later "A" replaces the earlier. The character reference &#10; becomes a
  // real line break.
  const auto phrases = LocalizationAssistant::Parse(R"(<?xml version="1.0" encoding="utf-8"?>
<phrases>
  <phrase key="A" text="first"/>
  <phrase name="B" value="named otherwise"/>
  <phrase text="C" key="order, not names"/>
  <note key="D" text="not a phrase"/>
  <phrase key="E"/>
  <phrase key="A" text="second"/>
  <phrase key="Multi" text="line&#10;break"/>
</phrases>)",
                                                    "test");
  const LocalizationAssistant::Phrases expected{
      {"A", "second"}, {"B", "named otherwise"}, {"C", "order, not names"}, {"Multi", "line\nbreak"}};
  EXPECT_EQ(phrases, expected);
}

TEST_F(Localization, MissingEmptyOrBrokenFileGivesAnEmptyTable) {
  Write("Korean", "");
  // The phrase element is never closed, so the closing tag does not match and the XML is
  // malformed. Of the three files only this one logs an error; an empty or absent file gives an
  // empty table silently.
  Write("German", "<phrases><phrase key=\"A\" text=\"unclosed\"></phrases>");
  test_support::LogCapture log;
  EXPECT_TRUE(LocalizationAssistant::Load(Language::Korean).empty());
  EXPECT_TRUE(LocalizationAssistant::Load(Language::French).empty());  // no file
  EXPECT_TRUE(LocalizationAssistant::Load(Language::German).empty());
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_NE(log.errors()[0].find("German.xml"), std::string::npos);
}

TEST_F(Localization, SelectorWrapsAroundBothWays) {
  ScopedEnv locale("LC_ALL", "en_US.UTF-8");
  auto& l = Make({Language::English, Language::Korean, Language::Japanese});
  int refreshes = 0;
  LanguageSelector::onSelected = [&] { ++refreshes; };

  auto& object = engine.CreateObject("selector");
  auto& next = engine.CreateObject("next", &object.transform()).AddComponent<engine::Button>();
  auto& previous = engine.CreateObject("previous", &object.transform()).AddComponent<engine::Button>();
  engine.BeginBuild();
  auto& selector = object.AddComponent<LanguageSelector>();
  // Both buttons are set before EndBuild, so the selector has them when it wakes.
  selector.next = &next;
  selector.previous = &previous;
  engine.EndBuild();

  struct Step {
    Language from;
    engine::Button* press;
    Language to;
  };
  // With three languages offered, next goes from -1 to 0, English. Previous goes to -2, and
  // anything below zero means the last one, Japanese. Wrapping by remainder instead would give (-2
  // + 3) % 3 = 1, Korean, and fail the last step.
  const Language missing = Language::French;
  const std::vector<Step> steps{
      {Language::Japanese, &next, Language::English},      // past the end to the first
      {Language::English, &previous, Language::Japanese},  // before the first to the last
      {Language::English, &next, Language::Korean},
      {missing, &next, Language::English},  // a current language not offered counts as index -1
      {missing, &previous, Language::Japanese},
  };
  for (const Step& step : steps) {
    // Set directly and not through LearnLanguage, so the only refreshes counted are those of the
    // clicks: five steps, five refreshes.
    l.current_language = step.from;
    ASSERT_TRUE(step.press->Click());
    EXPECT_EQ(l.current_language, step.to) << LanguageName(step.from);
  }
  EXPECT_EQ(refreshes, 5);
}

TEST_F(Localization, SelectButtonWaitsForPanelClips) {
  ScopedEnv locale("LC_ALL", "en_US.UTF-8");
  auto& l = Make();
  bool clipRunning = true;
  // The lambda reads the local variable on each call, so changing clipRunning below changes what
  // the button is told.
  LanguageSelectBtn::panelClipRunning = [&] { return clipRunning; };
  auto& object = engine.CreateObject("korean");
  auto& button = object.AddComponent<engine::Button>();
  object.AddComponent<LanguageSelectBtn>().lang = Language::Korean;

  button.Click();
  EXPECT_EQ(l.current_language, Language::English);
  clipRunning = false;
  button.Click();
  EXPECT_EQ(l.current_language, Language::Korean);
}

TEST_F(Localization, LabelsTakeTheFontOfTheLanguage) {
  ScopedEnv locale("LC_ALL", "ko_KR.UTF-8");
  auto& l = Make();
  auto& plain = engine.CreateObject("label");
  auto& label = plain.AddComponent<engine::Label>();
  plain.AddComponent<MyFontAssetChanger>();
  EXPECT_EQ(label.font, &engine::Font::Korean());  // applied when enabled

  // A label's own table wins over the game-wide one, for the languages it names.
  const engine::Font display("Display", "");
  auto& own = engine.CreateObject("own");
  auto& ownLabel = own.AddComponent<engine::Label>();
  // The table names Korean only, so after the switch to English this label falls back to the
  // game-wide font. It is filled before the font changer is added because that one applies a font
  // as soon as it is enabled.
  own.AddComponent<LanguageAssetAssistant>().lLanguageAsset = {{Language::Korean, &display, nullptr}};
  own.AddComponent<MyFontAssetChanger>();
  EXPECT_EQ(ownLabel.font, &display);

  l.LearnLanguage(Language::English);
  EXPECT_EQ(label.font, &engine::Font::Latin());
  EXPECT_EQ(ownLabel.font, &engine::Font::Latin());
}

TEST(FontTable, LanguageWithoutItsOwnFontGetsTheEnglishOne) {
  const engine::Font latin("Latin", ""), korean("Korean", "");
  // Each row holds the language, the font TMPFontAssetOf returns and the one FontAssetOf returns.
  // Korean lacks only the first, so the fallback works per column: latin from one function, korean
  // from the other. Japanese has no row at all and takes the English one.
  const std::vector<LanguageAsset> table{{Language::English, &latin, &latin}, {Language::Korean, nullptr, &korean}};
  EXPECT_EQ(TMPFontAssetOf(table, Language::Korean), &latin);
  EXPECT_EQ(FontAssetOf(table, Language::Korean), &korean);
  EXPECT_EQ(TMPFontAssetOf(table, Language::Japanese), &latin);
}

TEST(SystemLanguageMaskTest, ShowsTheObjectsOfTheDeviceLanguageElseTheDefaults) {
  engine::Engine engine;
  auto& korean = engine.CreateObject("korean");
  auto& other = engine.CreateObject("other");
  auto& fallback = engine.CreateObject("fallback");
  auto& mask = engine.CreateObject("mask").AddComponent<SystemLanguageMask>();
  mask.lInfos = {{Language::Korean, {&korean}}, {Language::Japanese, {&other}}};
  mask.defaultGo = {&fallback};

  mask.Apply(Language::Korean);
  EXPECT_TRUE(korean.activeSelf());
  EXPECT_FALSE(other.activeSelf());
  EXPECT_FALSE(fallback.activeSelf());

  // No row names Dutch, so the defaults appear. Apply must also hide what the earlier call showed,
  // or both would be visible.
  mask.Apply(Language::Dutch);
  EXPECT_FALSE(korean.activeSelf());
  EXPECT_TRUE(fallback.activeSelf());
}

TEST(LanguageNumbers, AreTheGameStoredOnesAndMapToTheEngine) {
  // Pins the numeric values: a language inserted before these in the enum without explicit numbers
  // would shift them and fail here.
  EXPECT_EQ(static_cast<int>(Language::English), 10);
  EXPECT_EQ(static_cast<int>(Language::Korean), 23);
  EXPECT_EQ(ParseLanguage("Korean"), Language::Korean);
  // Names must match in case. A mismatch yields no value instead of some default, so the caller
  // can tell an unreadable name from a real language.
  EXPECT_EQ(ParseLanguage("korean"), std::nullopt);
  for (Language language : {Language::English, Language::Korean, Language::Japanese})
    EXPECT_EQ(FromSystemLanguage(ToSystemLanguage(language)), language);
  // The mapping does not cover every language: Dutch becomes Unknown and so cannot make the round
  // trip of the loop above.
  EXPECT_EQ(ToSystemLanguage(Language::Dutch), engine::SystemLanguage::Unknown);
}

}  // namespace
}  // namespace chipmerge

/*
 * Checks the answers the platform layer draws from its surroundings: links to open, locale
 * variables, a device id file, asset roots and the application description. The tests work on
 * state shared by the whole process, such as the URL opener, the environment, the data folder
 * override and the current description. They install their own values before calling the code, and
 * a scoped helper or a closing reset takes them out again, so that one test's setup does not
 * decide another's result.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AssetFolders.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/web/WebRequest.h"
#include "support/LogCapture.h"
#include "support/ScopedDescription.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test_support::ScopedEnv;

TEST(ApplicationTest, OpenUrlRefusesDangerousLinksAndPassesGoodOnesUnchanged) {
  std::vector<std::string> opened;
  // The replacement opener records what gets through instead of starting a browser. It holds a
  // reference to the local vector, so it has to be removed at the end of the test, before that
  // vector is destroyed.
  Application::SetUrlOpenerForTests([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  test_support::LogCapture log;

  // Refused here are other schemes, control characters inside an otherwise good https link (a
  // newline and 0x7f), a scheme with nothing after it, and text with no scheme.
  for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "https://example.com/\nrm -rf ~",
                              "https://example.com/\x7f", "ftp://example.com", "https:", "no scheme", ""}) {
    SCOPED_TRACE(refused);
    EXPECT_FALSE(Application::OpenURL(refused));
  }
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(log.warnings().size(), 8u);

  const std::vector<std::string> accepted = {
      "https://velmora.example/help?a=1&b='$(reboot)' ;|`x`", "HTTP://EXAMPLE.COM/",
      "mailto:support@velmora.example?subject=Chip%20Merge", "market://details?id=com.velmora.chipmerge"};
  for (const auto& url : accepted) EXPECT_TRUE(Application::OpenURL(url)) << url;
  EXPECT_EQ(opened, accepted);

  Application::SetUrlOpenerForTests(nullptr);
}

TEST(ApplicationTest, SystemLanguageComesFromTheFirstLocaleVariableSet) {
  struct Case {
    const char* all;
    const char* messages;
    const char* lang;
    SystemLanguage expected;
  };
  // LC_ALL is consulted before LC_MESSAGES, and that before LANG. The search ends at the first
  // non-empty one even if it names no language: C in LC_ALL gives English although LANG says
  // ko_KR. Region, encoding and modifier do not matter, so de_AT@euro is German. Dutch gives
  // Unknown, whereas no locale at all gives English.
  const Case cases[] = {
      {nullptr, nullptr, "ko_KR.UTF-8", SystemLanguage::Korean},
      {"", "", "ko_KR.UTF-8", SystemLanguage::Korean},  // empty counts as unset
      {"C", nullptr, "ko_KR.UTF-8", SystemLanguage::English},
      {nullptr, "ja_JP.eucJP", "ko_KR", SystemLanguage::Japanese},
      {"POSIX", "de_DE", nullptr, SystemLanguage::English},
      {nullptr, nullptr, nullptr, SystemLanguage::English},
      {nullptr, nullptr, "C.UTF-8", SystemLanguage::English},
      {"en_GB.UTF-8", nullptr, nullptr, SystemLanguage::English},
      {nullptr, nullptr, "zh_CN.GB18030", SystemLanguage::Chinese},
      {nullptr, nullptr, "de_AT@euro", SystemLanguage::German},
      {nullptr, nullptr, "fr", SystemLanguage::French},
      {nullptr, nullptr, "es_MX.UTF-8", SystemLanguage::Spanish},
      {nullptr, nullptr, "pt_BR.UTF-8", SystemLanguage::Portuguese},
      {nullptr, nullptr, "it_IT.UTF-8", SystemLanguage::Italian},
      {nullptr, nullptr, "ru_RU.KOI8-R", SystemLanguage::Russian},
      {nullptr, nullptr, "tr_TR.UTF-8", SystemLanguage::Turkish},
      {nullptr, nullptr, "nl_NL.UTF-8", SystemLanguage::Unknown},
  };
  for (const auto& c : cases) {
    // A null unsets the variable for this pass, so the locale of whoever runs the tests cannot
    // leak into a case.
    ScopedEnv all("LC_ALL", c.all), messages("LC_MESSAGES", c.messages), lang("LANG", c.lang);
    EXPECT_EQ(Application::systemLanguage(), c.expected)
        << (c.all ? c.all : "-") << " / " << (c.messages ? c.messages : "-") << " / " << (c.lang ? c.lang : "-");
  }
}

TEST(ApplicationTest, DeviceIdIsMadeOnceAndOutlivesThePreferences) {
  const test_support::TempFolder temp("chipmerge-app");
  ASSERT_TRUE(temp.ok());
  const fs::path& folder = temp.path();
  // Sends the id file to the temporary folder; the empty override at the end of the test undoes
  // this.
  DataFolder::Override(folder);
  const fs::path file = folder / "device-id";

  const std::string id = Application::deviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
  EXPECT_EQ(Application::deviceUniqueIdentifier(), id);

  // The preferences live in the same folder as the id, yet wiping and saving them must leave the
  // id alone because it has a file of its own.
  Preferences::Open(folder);
  Preferences::Instance().SetInt("coins", 5);
  Preferences::Instance().DeleteAll();
  ASSERT_TRUE(Preferences::Instance().Save());
  Preferences::Close();
  EXPECT_EQ(Application::deviceUniqueIdentifier(), id);

  // A damaged file gets a new id, which is then kept.
  std::ofstream(file, std::ios::trunc) << "not-an-id";
  // The temporary stream above closes at the end of its statement, so the damaged text is on disk
  // before this call. A different id here shows that the file is read again rather than a
  // remembered value returned.
  const std::string replaced = Application::deviceUniqueIdentifier();
  EXPECT_EQ(replaced.size(), 32u);
  EXPECT_NE(replaced, id);
  std::stringstream kept;
  kept << std::ifstream(file).rdbuf();
  EXPECT_EQ(kept.str(), replaced + "\n");
  EXPECT_EQ(Application::deviceUniqueIdentifier(), replaced);

  DataFolder::Override({});
}

TEST(ApplicationTest, AssetFoldersComeFromTheOverrideThenTheFirstRootHoldingThem) {
  const test_support::TempFolder temp("chipmerge-asset-roots");
  ASSERT_TRUE(temp.ok());
  const fs::path& base = temp.path();
  // The root named missing is not created, so the lookup has to step over a root that does not
  // exist.
  for (const char* folder : {"first/art", "second/art", "second/content", "override"})
    fs::create_directories(base / folder);
  AppDescription d;
  d.assetRoots = {base / "missing", base / "first", base / "second"};
  d.assetFolderVariables = {{"art", "ENGINE_TEST_ART_DIR"}};
  test_support::ScopedDescription described(d);

  struct Case {
    const char* folder;
    std::optional<std::string> variable;  // ENGINE_TEST_ART_DIR for the case; none: unset
    fs::path expected;
  };
  // The variable's value is taken as the folder itself: the result is base/override, not
  // base/override/art.
  const std::vector<Case> cases = {
      {"art", std::nullopt, base / "first" / "art"},           // the first root that has it
      {"content", std::nullopt, base / "second" / "content"},  // roots without it are passed over
      {"art", (base / "override").string(), base / "override"},  // the variable wins
      {"art", "", base / "first" / "art"},                     // an empty variable is no override
      {"sounds", std::nullopt, "sounds"},                      // nowhere: relative to the working folder
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + " / " + c.variable.value_or("-"));
    ScopedEnv variable("ENGINE_TEST_ART_DIR", c.variable ? c.variable->c_str() : nullptr);
    EXPECT_EQ(AssetFolder(c.folder), c.expected);
  }
  EXPECT_EQ(ContentFolder(), base / "second" / "content");
}

TEST(ApplicationTest, TheDescriptionNamesTheProductItsDataFolderAndItsUserAgent) {
  EXPECT_EQ(Application::productName(), "Engine Test");  // this binary's own description
  EXPECT_EQ(WebRequest::UserAgent(), "EngineTest/1.2.3");
  AppDescription d;
  d.productName = "Other Product";
  d.version = "2.0";
  d.dataFolderName = "other-product";
  d.userAgent = "Other/2";
  test_support::ScopedDescription described(d);
  EXPECT_EQ(Application::productName(), "Other Product");
  EXPECT_EQ(Application::version(), "2.0");
  EXPECT_EQ(WebRequest::UserAgent(), "Other/2");
  // Without an override the location is XDG_DATA_HOME followed by the description's
  // dataFolderName, so both must be in place before it is asked for.
  ScopedEnv xdg("XDG_DATA_HOME", "/nonexistent-xdg");
  DataFolder::Override({});
  EXPECT_EQ(DataFolder::Location(), fs::path("/nonexistent-xdg/other-product"));
}

}  // namespace
}  // namespace engine

// The studio's addresses come from one shipped file, and out of the box nothing is fetched.
#include "core/StudioConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "shell/MyTitleScene.h"
#include "core/Project.h"
#include "support/TempFolder.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "services/MyAdvertising.h"

namespace chipmerge {
namespace {

// A start on the shipped configuration checks nothing: no version file, no connection check. The
// links the player may open are there.
TEST(StudioConfig, TheShippedDefaultsFetchNothingAndKeepThePlayersLinks) {
  const StudioConfig& shipped = StudioConfig::Current();
  EXPECT_EQ(shipped.versionFileUrl, "");
  EXPECT_EQ(shipped.connectionCheckUrl, "");
  EXPECT_EQ(shipped.policySiteUrl, "https://velmora.games/");
  EXPECT_EQ(MyAdvertising::ConnectionCheckUrl(), "");
  engine::Engine engine;
  engine.BeginBuild();
  auto& title = engine.CreateObject("Title").AddComponent<MyTitleScene>();
  auto& project = engine.CreateObject("Project").AddComponent<Project>();
  engine.EndBuild();
  EXPECT_EQ(title._gameVersionUrl, "");
  EXPECT_EQ(title.policySiteUrl, shipped.policySiteUrl);
  EXPECT_EQ(project.internalAppLink(),
            "https://play.google.com/store/apps/details?id=" + engine::Application::identifier());
}

// Writes each case's text to a file in a temporary folder, loads it and compares the fields one by
// one, so a failure names the field.
TEST(StudioConfig, AFileReadsItsAddressesAndAnythingUnreadableCountsAsEmpty) {
  test_support::TempDataFolder folder;
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file
    // The strings are given in the order version file, connection check, policy site, Android, iOS
    // and other store link, developer page, publisher search; moving a field in StudioConfig would
    // shift the expected values.
    StudioConfig expected;
  };
  // The partial file shows that an unknown key is skipped and absent ones stay empty. In the wrong
  // kinds case a number, an array and a null stand where a string or an object belongs, and none
  // of them stops the load.
  const Case cases[] = {
      {"full",
       R"({"versionFileUrl":"http://127.0.0.1:8/v.txt","connectionCheckUrl":"http://127.0.0.1:8/",
           "policySiteUrl":"http://127.0.0.1:8/policy/","storeLinks":{"android":"a:","ios":"i:","other":"o:"},
           "developerPageUrl":"http://127.0.0.1:8/dev","publisherSearchUrl":"http://127.0.0.1:8/all"})",
       {"http://127.0.0.1:8/v.txt", "http://127.0.0.1:8/", "http://127.0.0.1:8/policy/", "a:", "i:", "o:",
        "http://127.0.0.1:8/dev", "http://127.0.0.1:8/all"}},
      {"partial", R"({"policySiteUrl":"http://127.0.0.1:8/policy/","extra":1})",
       {"", "", "http://127.0.0.1:8/policy/", "", "", "", "", ""}},
      {"wrong kinds", R"({"versionFileUrl":42,"storeLinks":["x"],"policySiteUrl":null})", {}},
      {"not an object", R"(["http://127.0.0.1:8/"])", {}},
      {"not JSON", "{\"versionFileUrl\":", {}},
      {"no file", nullptr, {}},
  };
  for (const Case& c : cases) {
    // Adds the case's name to failure messages, since the checks below are the same lines for each
    // case.
    SCOPED_TRACE(c.name);
    const auto file = folder.path() / (std::string(c.name) + ".json");
    // The stream is a temporary, so the file is closed and its text written out before Load opens
    // it. With a null text nothing is created and Load gets a path that does not exist.
    if (c.text) std::ofstream(file) << c.text;
    const StudioConfig read = StudioConfig::Load(file);
    EXPECT_EQ(read.versionFileUrl, c.expected.versionFileUrl);
    EXPECT_EQ(read.connectionCheckUrl, c.expected.connectionCheckUrl);
    EXPECT_EQ(read.policySiteUrl, c.expected.policySiteUrl);
    EXPECT_EQ(read.androidStoreLink, c.expected.androidStoreLink);
    EXPECT_EQ(read.iosStoreLink, c.expected.iosStoreLink);
    EXPECT_EQ(read.otherStoreLink, c.expected.otherStoreLink);
    EXPECT_EQ(read.developerPageUrl, c.expected.developerPageUrl);
    EXPECT_EQ(read.publisherSearchUrl, c.expected.publisherSearchUrl);
  }
}

}  // namespace
}  // namespace chipmerge

/*
 * Drives the title scene through a real engine, frame by frame, with a local web server supplying
 * the version file. The fixture registers a small title scene and a marker main scene; a test sets
 * stored preferences, calls Launch, then clicks buttons or presses keys and runs frames until main
 * is active, a question shows or a quit is requested. Links to open are collected in a list. The
 * device language comes from LC_ALL and has to be set before launch. Further tests cover the
 * language tables, the progress text, the connection probe and the splash scene.
 */
#include "shell/MyTitleScene.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/CheckInternetConnection.h"
#include "core/LoadSceneBtn.h"
#include "core/Project.h"
#include "core/TitleScene.h"
#include "core/VersionFile.h"
#include "core/title_test_server.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Label.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "shell/MyTermsOfUse.h"
#include "shell/UpdateQestion.h"
#include "support/InputPump.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"
#include "ui/AudioAssistant.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {
namespace {

using engine::GameObject;

// The served versions are built from the application's own number, so /same stays equal and /newer
// stays one higher when that number changes.
const float kLocal = *VersionFile::ReadLocalVersion(engine::Application::version());

// The rest is appended directly after the number, so callers start it with their own space, as in
// " must~false".
std::string Ver(float version, const char* rest = "") { return engine::Format("ver~{0}{1}", version, rest); }

GameObject& Child(GameObject& parent, const std::string& name) {
  return parent.engine().CreateObject(name, &parent.transform());
}

engine::Label& AddLabel(GameObject& parent, const std::string& name) {
  return Child(parent, name).AddComponent<engine::Label>();
}

engine::Button& AddButton(GameObject& parent, const std::string& name) {
  return Child(parent, name).AddComponent<engine::Button>();
}

// Pages as small as the controller needs: buttons, labels and texts in English and Korean.
const engine::Template kTerms{"Terms", [](GameObject& root) {
  engine::RectTransform::Of(root);
  auto& terms = root.AddComponent<MyTermsOfUse>();
  // The component's references are wired here while the instance is built; the tests later click
  // and read through these same fields.
  terms.confirmBtn = &AddButton(root, "Agree");
  terms.detailViewBtn = &AddButton(root, "Policy");
  terms.titleLbl = &AddLabel(root, "Title");
  terms.contentLbl = &AddLabel(root, "Content");
  terms.detailViewLbl = &AddLabel(root, "Detail");
  terms.agreeLbl = &AddLabel(root, "AgreeText");
  terms.title = {{Language::English, "Terms of Use"}, {Language::Korean, "이용약관"}};
  terms.content = {{Language::English, "Please read."}, {Language::Korean, "읽어 주세요."}};
  terms.detailView = {{Language::English, "Policy"}, {Language::Korean, "방침"}};
  terms.agree = {{Language::English, "Agree"}, {Language::Korean, "동의"}};
}};

const engine::Template kQuestion{"Question", [](GameObject& root) {
  engine::RectTransform::Of(root);
  auto& question = root.AddComponent<UpdateQestion>();
  question.okBtn = &AddButton(root, "Update");
  question.cancelBtn = &AddButton(root, "Later");
  question.titlelbl = &AddLabel(root, "Title");
  question.msglbl = &AddLabel(root, "Message");
  question.title = {{Language::English, "Update"}, {Language::Korean, "업데이트"}};
  question.msg = {{Language::English, "A new version is out."}};  // no Korean: English stands in
}};

// The device language is the test's choice: LC_ALL for as long as it lives.
struct DeviceLocale : test_support::ScopedEnv {
  explicit DeviceLocale(const char* locale) : ScopedEnv("LC_ALL", locale) {}
};

// Has no behaviour of its own; the connection probe test needs just some component on which to
// start its routine.
struct Host : engine::Component {};

constexpr double kAnswerSeconds = 1;  // how long the tests' web requests may wait for an answer

// The constructor registers the scenes but loads none, which leaves a test free to store
// preferences, change the locale or replace a scene before it calls Launch.
class TitleSceneTest : public ::testing::Test {
 protected:
  // The /garbage body is built with an explicit length because it contains a zero byte, where a
  // plain C string would end. The /oversized body begins with a newer version but is longer than
  // VersionFile::kMaxBytes, and the test expects no question from it.
  TitleSceneTest()
      : server({{"/same", Ver(kLocal)},
                {"/newer", Ver(kLocal + 1, " must~false")},
                {"/must", Ver(kLocal + 1, " must~TRUE")},
                {"/empty", ""},
                {"/garbage", std::string("\xFF\xFE\0ver\x01~~~\x80\nver~\x80\xFF" "1", 20)},
                {"/oversized", Ver(kLocal + 1) + " " + std::string(VersionFile::kMaxBytes, 'x')}},
               {"/silent"}) {
    // Input and the link opener are reached through static calls, not through this fixture's
    // engine, so both are set up afresh for each test.
    engine::Input::Reset();
    engine::Application::SetUrlOpenerForTests([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    keys = &engine.AddSystem<test_support::InputPump>();
    // The empty braces after the build function are the scene's preparation steps; the progress
    // test registers main again with five of them.
    engine.RegisterScene("main", {[](engine::Engine& e) { e.CreateObject("MainMarker"); }, {}});
    engine.RegisterScene("title", {[this](engine::Engine& e) { Build(e); }, {}});
  }
  // The installed opener captured this fixture, so it has to go before the fixture does; otherwise
  // a later call would write into a destroyed list.
  ~TitleSceneTest() override { engine::Application::SetUrlOpenerForTests({}); }

  // Runs again on each load of the title scene and points title at the new controller, so a test
  // that launches repeatedly must read title afresh and not keep an older pointer.
  void Build(engine::Engine& e) {
    e.CreateObject("Project").AddComponent<Project>();
    e.CreateObject("LocalizationAssistant").AddComponent<LocalizationAssistant>();
    GameObject& ui = e.CreateObject("UI");
    engine::RectTransform::Of(ui);
    GameObject& bar = Child(ui, "Bar");
    auto& slider = bar.AddComponent<engine::Slider>();
    // Starts hidden, so a bar seen active after the terms are accepted was shown by the
    // controller.
    bar.SetActive(false);
    auto& music = e.CreateObject("Music").AddComponent<TitleMusic>();
    // Starts switched off, so music found enabled after a launch was switched on by the running
    // scene and not by this setup.
    music.SetEnabled(false);
    title = &e.CreateObject("Title").AddComponent<MyTitleScene>();
    title->processBar = &slider;
    title->processLbl = &AddLabel(ui, "Status");
    title->termPrefab = &kTerms;
    title->questionPref = &kQuestion;
    title->termParent = &Child(ui, "Overlays").transform();
    title->music = &music;
    // Read while the scene is being built, which is why versionUrl must be set before the frame
    // that builds it.
    title->_gameVersionUrl = versionUrl;
    title->versionAnswerSeconds = kAnswerSeconds;
  }

  // Loads the title scene with the version file at that path of the server.
  void Launch(const std::string& path) {
    // A failed ASSERT returns from Launch alone; the calling test goes on with its next line.
    ASSERT_TRUE(server.ok());
    versionUrl = server.Url(path);
    engine.LoadScene("title");
    engine.RunFrame();  // the scene is built at the end of this frame
    engine.RunFrame();  // and starts in this one
  }

  // Frames until the condition holds; the short sleep lets the local server answer in real time.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 1200) {
    // The condition is checked before each frame, so one that already holds runs no frame. At the
    // default limit the sleeps alone add up to 1200 times 0.5 ms, or 0.6 s of real time.
    for (int i = 0; i < maxFrames && !done(); ++i) {
      engine.RunFrame();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    // Evaluated once more after the loop, so a condition that also records something must bear
    // being called again in the same frame.
    return done();
  }
  bool MainLoaded() const { return engine.activeSceneName() == "main"; }
  MyTermsOfUse* Terms() const { return engine.FindObjectOfType<MyTermsOfUse>(); }
  UpdateQestion* Question() const { return engine.FindObjectOfType<UpdateQestion>(); }
  // Goes through title, so call it only while the title scene is up; loops that wait for main test
  // MainLoaded first.
  std::string Status() const { return title->processLbl->text; }

  // Members are destroyed in reverse order: the engine goes before the server, the data folder and
  // the locale that it runs with.
  DeviceLocale locale{"C.UTF-8"};  // English, a language of no title screen of its own
  test_support::TempDataFolder data;
  testing::TitleTestServer server;
  engine::Engine engine;
  test_support::InputPump* keys = nullptr;
  MyTitleScene* title = nullptr;
  std::string versionUrl;
  std::vector<std::string> opened;
};

TEST_F(TitleSceneTest, FirstLaunchShowsTheTermsAndAcceptingThemLoadsTheMainScene) {
  Launch("/same");
  MyTermsOfUse* terms = Terms();
  ASSERT_NE(terms, nullptr);
  EXPECT_FALSE(title->isConfirmed);
  EXPECT_FALSE(title->processBar->gameObject().activeSelf());
  EXPECT_EQ(terms->titleLbl->text, "Terms of Use");
  EXPECT_EQ(terms->agreeLbl->text, "Agree");

  // Nothing moves on while the terms wait.
  for (int i = 0; i < 120; ++i) engine.RunFrame();
  EXPECT_FALSE(MainLoaded());

  // The checks that follow run no frame in between, so the click itself must store the acceptance,
  // hide the terms and start the version check.
  ASSERT_TRUE(terms->confirmBtn->Click());
  EXPECT_TRUE(title->isConfirmed);
  EXPECT_FALSE(terms->gameObject().activeSelf());
  EXPECT_TRUE(title->processBar->gameObject().activeSelf());
  EXPECT_EQ(Status(), "Check Version...");
  // The acceptance is on the disk at once, not only in memory.
  data.Reopen();
  EXPECT_EQ(engine::Preferences::Instance().GetInt("confirmKey"), 1);

  ASSERT_TRUE(RunUntil([&] { return MainLoaded(); }));
  EXPECT_NE(engine.Find("MainMarker"), nullptr);
  EXPECT_TRUE(opened.empty());
}

TEST_F(TitleSceneTest, OnlyAStoredOneSkipsTheTerms) {
  for (int stored : {1, 0, 2, -1}) {
    engine::Preferences::Instance().SetInt("confirmKey", stored);
    Launch("/same");
    EXPECT_EQ(Terms() != nullptr, stored != 1) << stored;
    EXPECT_EQ(title->isConfirmed, stored == 1) << stored;
    // A stored 1 goes on to main without a click. The other values leave the terms waiting, and
    // the next Launch loads a new title scene over them.
    if (stored == 1) {
      EXPECT_TRUE(RunUntil([&] { return MainLoaded(); }));
    }
  }
}

TEST_F(TitleSceneTest, TheBackKeyQuitsOnlyWhileTheTermsWait) {
  Launch("/silent");  // the title stays up while the version check waits
  Terms()->confirmBtn->Click();
  keys->PressBack(engine);
  // An extra frame gives an unwanted quit the chance to show before the check.
  engine.RunFrame();
  EXPECT_FALSE(engine.quitRequested());
  EXPECT_EQ(engine.activeSceneName(), "title");

  // Accepting the terms above stored a 1; without deleting it the second launch would skip them
  // and Terms() would be null.
  engine::Preferences::Instance().DeleteKey("confirmKey");
  Launch("/silent");
  ASSERT_NE(Terms(), nullptr);
  keys->PressBack(engine);
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(TitleSceneTest, ThePolicyButtonOpensTheDevicesPageUntilTheTermsAreAccepted) {
  Launch("/same");
  ASSERT_NE(Terms(), nullptr);
  Terms()->detailViewBtn->Click();
  title->TestDetailViewBtn(Language::Korean);
  // Dutch has no page of its own, so it gets the same index page as the English device in the
  // first click.
  title->TestDetailViewBtn(Language::Dutch);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://velmora.games/policy/index.html",
                                              "https://velmora.games/policy/privacy-korea.html",
                                              "https://velmora.games/policy/index.html"}));
  Terms()->confirmBtn->Click();
  // Called directly on the controller because accepting hides the terms and their button. The list
  // has to stay at the three links opened before.
  title->DetailViewBtn();
  title->TestDetailViewBtn(Language::Korean);
  EXPECT_EQ(opened.size(), 3u);
}

TEST(TitleTexts, LanguagesMapOntoTheTitleScreensOwn) {
  const std::pair<Language, const char*> pages[] = {
      {Language::English, "policy/index.html"},        {Language::French, "policy/privacy-france.html"},
      {Language::German, "policy/privacy-deutsch.html"}, {Language::Italian, "policy/privacy-italiano.html"},
      {Language::Japanese, "policy/privacy-japan.html"}, {Language::Korean, "policy/privacy-korea.html"},
      {Language::Portuguese, "policy/privacy-portugues.html"}, {Language::Russian, "policy/privacy-pyccknn.html"},
      {Language::Spanish, "policy/privacy-spanish.html"}, {Language::Turkish, "policy/privacy-turkce.html"},
      {Language::Dutch, "policy/index.html"},          {Language::Unknown, "policy/index.html"}};
  // PolicyPagePath is compared as a C string, by its characters; a plain equality check could
  // compare the addresses instead.
  for (const auto& [language, page] : pages) EXPECT_STREQ(PolicyPagePath(language), page) << LanguageName(language);
  EXPECT_EQ(TitleLanguage(Language::Dutch), Language::English);
  EXPECT_EQ(TitleLanguage(Language::Chinese), Language::English);
  EXPECT_EQ(TitleLanguage(Language::Turkish), Language::Turkish);

  // A list without the language shows its English text, else its first one.
  const std::vector<LocalizationInfo> texts{{Language::Korean, "안녕"}, {Language::English, "Hello"}};
  EXPECT_EQ(*InlineText(texts, Language::Korean), "안녕");
  EXPECT_EQ(*InlineText(texts, Language::French), "Hello");
  // The list is a temporary that lives until the end of this statement, so the result is
  // dereferenced here and not kept.
  EXPECT_EQ(*InlineText({{Language::Korean, "안녕"}}, Language::French), "안녕");
  // An empty list has no first text to fall back on and gives null, which callers must test before
  // reading.
  EXPECT_EQ(InlineText({}, Language::French), nullptr);
}

TEST_F(TitleSceneTest, AKoreanDeviceGetsTheKoreanTexts) {
  // Overrides the fixture's English locale and must come before Launch, because the terms fill
  // their labels while the scene starts up.
  DeviceLocale korean("ko_KR.UTF-8");
  Launch("/same");
  EXPECT_EQ(Terms()->titleLbl->text, "이용약관");
  Terms()->detailViewBtn->Click();
  EXPECT_EQ(opened, std::vector<std::string>{"https://velmora.games/policy/privacy-korea.html"});
  Terms()->confirmBtn->Click();
  EXPECT_EQ(Status(), "버전 확인 중...");  // the status line speaks the player's language too
  EXPECT_EQ(MyTitleScene::LoadingText(0.5f), "불러오는 중 50%");
}

// Every device language the title screens serve by itself reaches its own policy page.
TEST(TitleTexts, EveryTitleLanguageOfTheDeviceGetsItsOwnPolicyPage) {
  const std::pair<const char*, const char*> devices[] = {
      {"fr_FR.UTF-8", "policy/privacy-france.html"},    {"de_DE.UTF-8", "policy/privacy-deutsch.html"},
      {"it_IT.UTF-8", "policy/privacy-italiano.html"},  {"ja_JP.UTF-8", "policy/privacy-japan.html"},
      {"ko_KR.UTF-8", "policy/privacy-korea.html"},     {"pt_BR.UTF-8", "policy/privacy-portugues.html"},
      {"ru_RU.UTF-8", "policy/privacy-pyccknn.html"},   {"es_ES.UTF-8", "policy/privacy-spanish.html"},
      {"tr_TR.UTF-8", "policy/privacy-turkce.html"},    {"nl_NL.UTF-8", "policy/index.html"}};
  for (const auto& [locale, page] : devices) {
    // Lives for one pass of the loop, so each device language is set on its own and dropped before
    // the next.
    DeviceLocale device(locale);
    EXPECT_STREQ(PolicyPagePath(DeviceLanguage()), page) << locale;
  }
  // Counts through the enum by number, which relies on Unknown being its last value. Languages
  // that TitleLanguage maps to another one, such as Dutch to English, are skipped; the rest must
  // survive the trip to the system language and back, so no two of them may share one.
  for (int number = 0; number <= static_cast<int>(Language::Unknown); ++number) {
    const auto language = static_cast<Language>(number);
    if (TitleLanguage(language) != language) continue;
    EXPECT_EQ(FromSystemLanguage(ToSystemLanguage(language)), language) << LanguageName(language);
  }
}

// --- the version check and the update question

struct UpdateCase {
  // Becomes the last part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  const char* path;
  int answer;  // -1: no question expected
  bool storeOpened;
  // Follows from the must flag and not from the button: a mandatory update ends the game on both
  // answers, an optional one on neither.
  bool quits;
};

class UpdateQuestionFlow : public TitleSceneTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(UpdateQuestionFlow, AnswersLeadOnOrQuit) {
  const UpdateCase& c = GetParam();
  // Skips the terms, so the version check begins without a click.
  engine::Preferences::Instance().SetInt("confirmKey", 1);
  Launch(c.path);
  // Stops at whichever comes first. In a case that expects no question, one that appears ends the
  // wait early and fails the MainLoaded check below.
  ASSERT_TRUE(RunUntil([&] { return MainLoaded() || Question(); }));
  if (c.answer < 0) {
    EXPECT_TRUE(MainLoaded());
    EXPECT_TRUE(opened.empty());
    return;
  }
  UpdateQestion* question = Question();
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(title->isWaitQuestion);
  EXPECT_EQ(Status(), "new version");
  engine.RunFrame();  // the window binds its buttons and fills its labels when it starts
  EXPECT_EQ(question->msglbl->text, "A new version is out.");
  for (int i = 0; i < 60; ++i) engine.RunFrame();
  EXPECT_FALSE(MainLoaded());  // the question holds the loading

  // The update constant picks the OK button and the other answer picks cancel; the controller must
  // have taken the answer by the time Click returns.
  ASSERT_TRUE((c.answer == UpdateQestion::kUpdateNow ? question->okBtn : question->cancelBtn)->Click());
  EXPECT_EQ(title->qestionResult, c.answer);
  EXPECT_FALSE(title->isWaitQuestion);
  // The result is not asserted here because the next two checks tell the endings apart; if neither
  // came in time, one of them fails.
  RunUntil([&] { return MainLoaded() || engine.quitRequested(); }, 600);
  EXPECT_EQ(engine.quitRequested(), c.quits);
  EXPECT_EQ(MainLoaded(), !c.quits);
  const std::string store = "https://play.google.com/store/apps/details?id=" + engine::Application::identifier();
  EXPECT_EQ(opened, c.storeOpened ? std::vector<std::string>{store} : std::vector<std::string>{});
}

// For example, NewerUpdate opens the store and still goes on to main, while MandatoryUpdate opens
// the store and quits. The /must file writes its flag in capitals and still has to count as
// mandatory.
INSTANTIATE_TEST_SUITE_P(
    VersionFiles, UpdateQuestionFlow,
    ::testing::Values(UpdateCase{"SameVersion", "/same", -1, false, false},
                      UpdateCase{"NewerLater", "/newer", UpdateQestion::kLater, false, false},
                      UpdateCase{"NewerUpdate", "/newer", UpdateQestion::kUpdateNow, true, false},
                      UpdateCase{"MandatoryLater", "/must", UpdateQestion::kLater, false, true},
                      UpdateCase{"MandatoryUpdate", "/must", UpdateQestion::kUpdateNow, true, true},
                      // Bad or missing files ask nothing and the game goes on.
                      UpdateCase{"NotFound", "/missing", -1, false, false},
                      UpdateCase{"Empty", "/empty", -1, false, false},
                      UpdateCase{"Garbage", "/garbage", -1, false, false},
                      UpdateCase{"Oversized", "/oversized", -1, false, false},
                      UpdateCase{"NoAnswerInTime", "/silent", -1, false, false}),
    [](const ::testing::TestParamInfo<UpdateCase>& param) { return std::string(param.param.name); });

TEST_F(TitleSceneTest, AnUnreachableServerAsksNothing) {
  engine::Preferences::Instance().SetInt("confirmKey", 1);
  // Set by hand and loaded without Launch, which would overwrite the address with one of the
  // running server.
  versionUrl = "http://127.0.0.1:1/version.txt";  // nothing listens there
  engine.LoadScene("title");
  ASSERT_TRUE(RunUntil([&] { return MainLoaded(); }));
  EXPECT_TRUE(opened.empty());
}

// --- loading

TEST(TitleLoading, TheProgressTextIsTheWholePercentCutDown) {
  DeviceLocale english("C.UTF-8");
  test_support::TempDataFolder data;
  engine::Engine engine;
  engine.CreateObject("LocalizationAssistant").AddComponent<LocalizationAssistant>();
  // 0.225 gives 22, not 23, since the fraction is dropped. The float 0.9f lies slightly below 0.9
  // and must still read 90, so multiplying it by 100 in double precision and then cutting would
  // wrongly show 89.
  const std::pair<float, const char*> cases[] = {
      {0.f, "Loading 0%"}, {0.225f, "Loading 22%"}, {0.5f, "Loading 50%"}, {0.54f, "Loading 54%"},
      {0.899f, "Loading 89%"}, {0.8999f, "Loading 89%"}, {0.9f, "Loading 90%"}, {1.f, "Loading 100%"}};
  for (const auto& [progress, text] : cases) EXPECT_EQ(MyTitleScene::LoadingText(progress), text) << progress;
}

TEST_F(TitleSceneTest, TheBarAndTheLabelFollowTheLoad) {
  // A main scene that takes five frames to prepare.
  engine.RegisterScene("main", {[](engine::Engine& e) { e.CreateObject("MainMarker"); },
                                {[] {}, [] {}, [] {}, [] {}, [] {}}});
  engine::Preferences::Instance().SetInt("confirmKey", 1);
  Launch("/same");
  std::vector<std::string> labels;
  std::vector<float> bar;
  // The condition doubles as a recorder: it looks at the label before each frame and keeps the
  // text and the bar's value from the same moment. MainLoaded is tested first because Status needs
  // the title scene.
  RunUntil([&] {
    if (MainLoaded()) return true;
    const std::string status = Status();
    // The rfind at position 0 tests for a leading "Loading", which leaves out the version check's
    // text; comparing with the last entry keeps one record when a label stays for several frames.
    if (status.rfind("Loading", 0) == 0 && (labels.empty() || labels.back() != status)) {
      labels.push_back(status);
      bar.push_back(title->processBar->value());
    }
    return false;
  });
  ASSERT_TRUE(MainLoaded());
  // One frame per step: 0, then 0.18 more each; the frame of the last step switches the scene.
  EXPECT_EQ(labels, (std::vector<std::string>{"Loading 0%", "Loading 18%", "Loading 36%", "Loading 54%"}));
  ASSERT_EQ(bar.size(), 4u);
  for (size_t i = 0; i < labels.size(); ++i) {
    EXPECT_NEAR(bar[i], 0.18f * static_cast<float>(i), 1e-5f);
    // Rounding absorbs the tolerance allowed above: a bar at 0.359995 gives 36 with lround, while
    // a bare cast would cut it to 35.
    EXPECT_EQ(labels[i], engine::Format("Loading {0}%", static_cast<int>(std::lround(bar[i] * 100))));
  }
}

TEST_F(TitleSceneTest, TheTitleMusicPlaysOnlyAtTheFullMusicSetting) {
  // The empty entry stands for a player who never stored a volume, which has to count as full.
  const std::optional<float> settings[] = {std::nullopt, 1.f, 0.5f, 0.f};
  for (const auto& setting : settings) {
    engine::Preferences& prefs = engine::Preferences::Instance();
    // Removes the value of the previous pass; without it the missing setting could not be told
    // from an old one.
    prefs.DeleteKey(AudioAssistant::kMusicVolumeKey);
    if (setting) prefs.SetFloat(AudioAssistant::kMusicVolumeKey, *setting);
    Launch("/same");
    EXPECT_EQ(title->music->enabled(), !setting || *setting == 1) << setting.value_or(-1);
  }
}

// --- the small pieces of the family

TEST_F(TitleSceneTest, TheConnectionProbeTellsAnswersFromFailures) {
  struct Probe {
    std::string url;
    bool online;
  };
  // An answer alone is not enough: /missing replies with a 404 and counts as offline, just like a
  // refused connection and a path that stays silent past the time limit.
  const Probe probes[] = {{server.Url("/same"), true},
                          {server.Url("/missing"), false},
                          {"http://127.0.0.1:1/", false},
                          {server.Url("/silent"), false}};
  auto& component = engine.CreateObject("Owner").AddComponent<Host>();  // any component may run the probe
  for (const Probe& probe : probes) {
    // Starts empty so that no answer yet differs from offline, and an empty result fails the
    // comparison below for both expected values. The callback writes into this local, so the wait
    // has to come before the next probe.
    std::optional<bool> result;
    component.StartRoutine(CheckInternetConnection::CheckConnection(
        probe.url, [&](bool online) { result = online; }, kAnswerSeconds));
    EXPECT_TRUE(RunUntil([&] { return result.has_value(); }, 1000)) << probe.url;
    EXPECT_EQ(result, probe.online) << probe.url;
  }
}

TEST_F(TitleSceneTest, TheSplashWaitsItsDelayAndTheButtonLoadsAtOnce) {
  engine.RegisterScene("splash", {[](engine::Engine& e) {
                                    auto& splash = e.CreateObject("Splash").AddComponent<TitleScene>();
                                    splash.delayTime = 0.5f;
                                    splash.loadScenName = "main";
                                  },
                                  {}});
  engine.LoadScene("splash");
  engine.RunFrame();
  // The counts bracket the 0.5 s delay without fixing the exact frame: after 25 frames it must not
  // have passed, after 35 it must have.
  for (int i = 0; i < 25; ++i) engine.RunFrame();
  EXPECT_EQ(engine.activeSceneName(), "splash");
  for (int i = 0; i < 10; ++i) engine.RunFrame();
  EXPECT_TRUE(MainLoaded());

  GameObject& object = engine.CreateObject("Again");
  object.AddComponent<engine::Button>();
  // The target is set before the frame that starts the component, and the button is already on the
  // object for it to bind to.
  object.AddComponent<LoadSceneBtn>().loadScene = "splash";
  engine.RunFrame();  // the button is bound when it starts
  object.GetComponent<engine::Button>()->Click();
  // The click requests the load and this one frame must complete it; unlike the splash, the button
  // has no delay.
  engine.RunFrame();
  EXPECT_EQ(engine.activeSceneName(), "splash");
}

}  // namespace
}  // namespace chipmerge

/*
 * Runs UIAssistant, the page manager, in a small scene on a real engine and checks what a page
 * change does to panels, history, analytics, music and time scale. ShowPage and ShowPreviousPage
 * switch panels on and off; panels with clips raise the shared counter CPanel::uiAnimation while
 * they play, and page changes are refused until it is back to zero. Tests therefore either pass
 * true to switch without clips or call Settle before the next step. Buttons and the back key go
 * through the same manager and also respect the static lock ProtectPreviousPage.
 */
#include "ui/UIAssistant.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "services/TamselAnalytics.h"
#include "ui/ActionButton.h"
#include "support/Clips.h"
#include "support/InputPump.h"
#include "support/TempFolder.h"
#include "ui/AndroidBackButton.h"
#include "ui/ApplicationQuitBtn.h"
#include "ui/AudioAssistant.h"
#include "ui/CPanel.h"
#include "ui/ShowPage2DBtn.h"
#include "ui/ShowPageBtn.h"

namespace chipmerge {
namespace {

using Page = UIAssistant::Page;

using test_support::Fade;

// The page manager of a small scene, started on a real engine with the fixed 1/60 s clock:
//   Field (default): FieldPanel + Hud, tags " Popup ", "save"
//   Settings: SettingsPanel (clips), leaves Hud alone, music "theme", time scale 0
//   Shop: ShopPanel (clips, in a UImodules root) + Hud, tag "Ads"
//   ShopDetail: ShopPanel + DetailPanel (no clips) + Hud
//   Plain: FieldPanel, does not touch the time scale
class PagesTest : public ::testing::Test {
 protected:
  PagesTest() {
    // Input state is static, so it is cleared before and after each test to keep key presses from
    // reaching the next one.
    engine::Input::Reset();
    keys = &engine.AddSystem<test_support::InputPump>();
    engine.AddSystem<engine::AudioSystem>(engine::AudioOutput::Dummy);
    engine.BeginBuild();
    audio = &engine.CreateObject("Audio").AddComponent<AudioAssistant>();
    analytics = &engine.CreateObject("Analytics").AddComponent<TamselAnalytics>();
    engine::GameObject& uiObject = engine.CreateObject("UI");
    ui = &uiObject.AddComponent<UIAssistant>();
    field = &MakePanel(uiObject, "FieldPanel", false);
    hud = &MakePanel(uiObject, "Hud", false);
    settings = &MakePanel(uiObject, "SettingsPanel", true);
    detail = &MakePanel(uiObject, "DetailPanel", false);
    engine::GameObject& popups = engine.CreateObject("Popups");  // a root of its own
    shop = &MakePanel(popups, "ShopPanel", true);
    // ShopPanel is not below the UI object, so the manager finds it only through this list. It has
    // to be set before EndBuild, as the panels are collected at the start.
    ui->UImodules = {&popups.transform()};

    // Fields left out keep their defaults, and Field relies on that to bring the time scale back
    // to 1. The blanks and mixed case in the tags are there for the tag test.
    ui->AddPage({.name = "Field", .panels = {field, hud}, .tags = {" Popup ", "save"}, .default_page = true});
    ui->AddPage({.name = "Settings", .panels = {settings}, .ignoring_panels = {hud}, .soundtrack = "theme",
                 .timeScale = 0});
    ui->AddPage({.name = "Shop", .panels = {shop, hud}, .tags = {"Ads"}});
    ui->AddPage({.name = "ShopDetail", .panels = {shop, detail, hud}});
    ui->AddPage({.name = "Plain", .panels = {field}, .setTimeScale = false});
    engine.EndBuild();
    engine.RunFrame();  // start: panels collected, the default page shown without clips
  }
  ~PagesTest() override {
    // Static as well: a test that stops halfway with the lock on would otherwise block the page
    // buttons of the next.
    UIAssistant::ProtectPreviousPage = false;
    engine::Input::Reset();
  }

  CPanel& MakePanel(engine::GameObject& parent, const std::string& name, bool clips) {
    engine::GameObject& object = engine.CreateObject(name, &parent.transform());
    object.AddComponent<engine::CanvasGroup>();
    auto& player = object.AddComponent<engine::Animation>();
    player.AddClip(Fade("Show", 0.25f, 0, 1));
    player.AddClip(Fade("Hide", 0.2f, 1, 0));
    // Every panel's player holds both clips, but only a panel given their names plays them on a
    // page change. The others switch on and off at once and leave the animation counter alone.
    CPanel& panel = clips ? object.AddComponent<CPanel>("Show", "Hide") : object.AddComponent<CPanel>();
    // Panels start switched off, so the manager has to collect inactive objects too.
    object.SetActive(false);
    return panel;
  }
  engine::Button& MakeButton(CPanel& on, const std::string& name) {
    return engine.CreateObject(name, &on.transform()).AddComponent<engine::Button>();
  }
  // The result of FindPage is dereferenced unchecked, so the name must be one of the pages added.
  Page& PageNamed(const std::string& name) { return *ui->FindPage(name); }
  // Oldest page first; the last name is the current page.
  std::vector<std::string> History() const {
    std::vector<std::string> names;
    for (const Page* page : ui->history) names.push_back(page->name);
    return names;
  }
  static bool Shown(const CPanel* panel) { return panel->gameObject().activeSelf(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }
  // 20 frames are 0.33 s, against 0.25 s for Show and 0.2 s for Hide.
  void Settle() { Frames(20); }  // longer than any panel clip
  void PressBack() { keys->PressBack(engine); }

  test_support::TempDataFolder data;
  engine::Engine engine;
  test_support::InputPump* keys;
  AudioAssistant* audio;
  TamselAnalytics* analytics;
  UIAssistant* ui;
  CPanel *field, *hud, *settings, *detail, *shop;
};

TEST_F(PagesTest, StartCollectsEveryPanelAndShowsTheDefaultPageAtOnce) {
  std::vector<std::string> names;
  for (const auto& panel : ui->panels) names.push_back(panel->gameObject().name());
  // The panels below the UI object come first in the order they were made, then those of the extra
  // roots. ShopPanel is last for that reason.
  EXPECT_EQ(names, (std::vector<std::string>{"FieldPanel", "Hud", "SettingsPanel", "DetailPanel", "ShopPanel"}));

  EXPECT_EQ(History(), std::vector<std::string>{"Field"});
  EXPECT_EQ(ui->GetDefaultPage(), &PageNamed("Field"));
  EXPECT_TRUE(ui->IsFieldPage());
  EXPECT_TRUE(Shown(field) && Shown(hud));
  EXPECT_FALSE(Shown(settings) || Shown(shop));
  EXPECT_EQ(CPanel::uiAnimation, 0);
  ASSERT_EQ(analytics->sent.size(), 1u);
  EXPECT_EQ(analytics->sent[0].name, "Show Page");
  EXPECT_EQ(analytics->sent[0].parameters,
            (std::vector<std::pair<std::string, std::string>>{{"0", "Page Name:Field"}}));
}

TEST_F(PagesTest, TagsAreStoredTrimmedInUpperCaseAndMatchInAnyCase) {
  const Page& fieldPage = PageNamed("Field");
  EXPECT_EQ(fieldPage.tags, (std::vector<std::string>{"POPUP", "SAVE"}));
  for (const char* written : {"POPUP", "popup", "Popup", "sAvE"}) EXPECT_TRUE(fieldPage.HasTag(written)) << written;
  EXPECT_FALSE(fieldPage.HasTag("BGON"));
  EXPECT_TRUE(PageNamed("Shop").HasTag("ADS"));

  // The manager is already running here, so AddPage itself must clean the tags; the tab counts as
  // white space to trim.
  Page& late = ui->AddPage({.name = "Late", .tags = {"  bgOff\t"}});  // added after creation
  EXPECT_TRUE(late.HasTag("BGOFF"));
}

TEST_F(PagesTest, OnShowPageIsRaisedAfterThePanelsChangeAndBeforeAnalyticsMusicAndTimeScale) {
  std::vector<std::string> seen;
  engine::Subscription listen(UIAssistant::onShowPage, [&](const Page& page) {
    seen.push_back(page.name);
    EXPECT_EQ(ui->GetCurrentPage(), &page);
    EXPECT_TRUE(Shown(settings));
    EXPECT_FALSE(Shown(field));  // no hide clip: already gone
    EXPECT_TRUE(Shown(hud));     // left alone by the page
    // The three checks from here see the state of the old page: only the report for Field, no
    // track, normal time scale. The same values are checked after ShowPage returns, when they have
    // changed.
    EXPECT_EQ(analytics->sent.size(), 1u);
    EXPECT_EQ(audio->currentTrack, "");
    EXPECT_EQ(engine.time().timeScale, 1);
  });
  ui->ShowPage("Settings");
  EXPECT_EQ(seen, std::vector<std::string>{"Settings"});
  ASSERT_EQ(analytics->sent.size(), 2u);
  EXPECT_EQ(analytics->sent[1].parameters[0].second, "Page Name:Settings");
  EXPECT_EQ(audio->currentTrack, "theme");
  EXPECT_EQ(engine.time().timeScale, 0);

  // Without this the two calls below would be dropped because of the running clip, and would prove
  // nothing about repeated or unknown names.
  Settle();
  ui->ShowPage("Settings");  // already the last page
  ui->ShowPage("NoSuchPage");
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_EQ(History(), (std::vector<std::string>{"Field", "Settings"}));
  EXPECT_EQ(analytics->sent.size(), 2u);
}

// The game is paused on the page, yet its panels' clips play to their end in real time.
TEST_F(PagesTest, APageWithTimeScaleZeroStillFinishesItsClips) {
  ui->ShowPage("Settings");
  const double gameTime = engine.time().time;
  // Only SettingsPanel counts: FieldPanel leaves without a clip and the page ignores Hud.
  EXPECT_EQ(CPanel::uiAnimation, 1);
  // 15 frames are 0.25 s, the full length of the Show clip.
  Frames(15);
  EXPECT_EQ(CPanel::uiAnimation, 0);
  EXPECT_FLOAT_EQ(settings->GetComponent<engine::CanvasGroup>()->alpha, 1);
  EXPECT_EQ(engine.time().time, gameTime);

  // Plain has setTimeScale off, so the 0 left by Settings stays. Field sets the scale again and
  // ends the pause.
  ui->ShowPage("Plain", true);  // leaves the time scale as it is
  EXPECT_EQ(engine.time().timeScale, 0);
  ui->ShowPage("Field", true);
  EXPECT_EQ(engine.time().timeScale, 1);
}

TEST_F(PagesTest, PageChangesAreDroppedWhileAPanelClipRuns) {
  ui->ShowPage("Shop");
  ASSERT_GT(CPanel::uiAnimation, 0);
  // Asking for a switch without clips does not get past the running one either.
  ui->ShowPage("Settings", true);
  ui->ShowPreviousPage();
  EXPECT_EQ(History(), (std::vector<std::string>{"Field", "Shop"}));
  EXPECT_FALSE(Shown(settings));

  Settle();
  ui->ShowPage("Settings");
  EXPECT_EQ(History(), (std::vector<std::string>{"Field", "Shop", "Settings"}));
}

TEST_F(PagesTest, GoingBackShowsThePreviousPageAndForgetsTheOneLeft) {
  ui->ShowPage("Shop", true);
  ui->ShowPage("Settings", true);
  ui->ShowPreviousPage();
  EXPECT_EQ(History(), (std::vector<std::string>{"Field", "Shop"}));
  EXPECT_TRUE(ui->IsCurPageName("Shop"));
  // The history changes at once, but SettingsPanel stays active until its Hide clip has ended.
  Settle();
  EXPECT_FALSE(Shown(settings));
  EXPECT_TRUE(Shown(shop));

  ui->ShowPreviousPage();
  Settle();
  EXPECT_EQ(History(), std::vector<std::string>{"Field"});
  ui->ShowPreviousPage();  // one page: nowhere to go
  EXPECT_EQ(History(), std::vector<std::string>{"Field"});
  EXPECT_TRUE(Shown(field));
}

TEST_F(PagesTest, TheHistoryKeepsTheLatestHundredPages) {
  // Pages alternate because showing the current page again adds nothing. With Field from the start
  // the history would reach 102 entries, so the two oldest go: that first Field and the Shop of i
  // = 0. The front is then the Field of i = 1.
  for (int i = 0; i < 101; ++i) ui->ShowPage(i % 2 ? "Field" : "Shop", true);
  ASSERT_EQ(ui->history.size(), UIAssistant::kMaxHistory);
  EXPECT_EQ(ui->history.back()->name, "Shop");  // the 101st change
  EXPECT_EQ(ui->history.front()->name, "Field");
}

TEST_F(PagesTest, AFrozenPanelSurvivesPageChangesUntilItIsActivatedAgain) {
  ui->FreezPanel("FieldPanel", true);
  ui->FreezPanel("NoSuchPanel", true);
  ui->ShowPage("Shop", true);
  EXPECT_TRUE(Shown(field));

  // Hiding and showing by name activates the panel anew, which clears freez. The next page change
  // can then hide it like any other panel.
  ui->SetPanelVisible("FieldPanel", false, true);
  ui->SetPanelVisible("FieldPanel", true, true);
  ui->SetPanelVisible("NoSuchPanel", true, true);
  EXPECT_FALSE(field->freez);
  ui->ShowPage("Settings", true);
  EXPECT_FALSE(Shown(field));

  // Hud is still on here, since Settings leaves it alone; HideAll makes no such exception.
  ui->HideAll(true);
  for (const auto& panel : ui->panels) EXPECT_FALSE(Shown(panel.get())) << panel->gameObject().name();
}

TEST_F(PagesTest, PageButtonsDoNothingAndStaySilentWhileLockedOrAnimating) {
  auto& toShop = MakeButton(*hud, "ToShop");
  toShop.gameObject().AddComponent<ShowPageBtn>().page = "Shop";
  auto& back = MakeButton(*shop, "Back");
  back.gameObject().AddComponent<ShowPageBtn>().isShowPreviousPage = true;
  Frames(2);  // let the mix window of earlier effects close
  const long long played = audio->playedEffects();

  UIAssistant::ProtectPreviousPage = true;
  toShop.Click();
  EXPECT_TRUE(ui->IsFieldPage());
  UIAssistant::ProtectPreviousPage = false;

  // FieldPanel plays no clips on page changes, but one started by hand raises the same counter and
  // so blocks the buttons.
  field->Play("Show");  // a clip runs
  toShop.Click();
  EXPECT_TRUE(ui->IsFieldPage());
  EXPECT_EQ(audio->playedEffects(), played);
  Settle();

  toShop.Click();
  EXPECT_TRUE(ui->IsCurPageName("Shop"));
  EXPECT_EQ(audio->playedEffects(), played + 1);  // "Open"
  Settle();
  back.Click();
  EXPECT_TRUE(ui->IsFieldPage());
}

// Two back buttons: the one on the popup over the shop was enabled last and is on top. Its click
// hides it at once and puts the shop's button on top within the same frame; the one key press
// still goes back only one page.
TEST_F(PagesTest, TheBackKeyPressesTheLatestEnabledBackButtonOnce) {
  // Both buttons sit on panels that are still off, so neither is in the list until a page shows
  // its panel.
  auto& onDetail = MakeButton(*detail, "DetailBack").gameObject().AddComponent<AndroidBackButton>();
  onDetail.isShowPreviousPage = true;
  auto& onShop = MakeButton(*shop, "ShopBack").gameObject().AddComponent<AndroidBackButton>();
  onShop.pageName = "Field";
  ui->ShowPage("Shop", true);
  Frames(1);
  ui->ShowPage("ShopDetail", true);
  Frames(1);
  // The list is in the order of enabling, with the top button last. ShopPanel stays on when
  // ShopDetail is shown, so its button is not enabled again and keeps its lower place.
  ASSERT_EQ(AndroidBackButton::lList, (std::vector<AndroidBackButton*>{&onShop, &onDetail}));

  UIAssistant::ProtectPreviousPage = true;
  PressBack();
  EXPECT_TRUE(ui->IsCurPageName("ShopDetail"));
  UIAssistant::ProtectPreviousPage = false;

  // DetailPanel has no clips and ShopPanel stays, so no animation starts here that could hold back
  // a second page change. Only the rule of one button per press does.
  PressBack();
  EXPECT_EQ(History(), (std::vector<std::string>{"Field", "Shop"}));
  EXPECT_EQ(AndroidBackButton::Top(), &onShop);

  PressBack();  // the shop's button now: its page
  EXPECT_TRUE(ui->IsFieldPage());
  ASSERT_GT(CPanel::uiAnimation, 0);  // the shop is fading out
  PressBack();                        // ignored while it does
  EXPECT_TRUE(ui->IsFieldPage());
  Settle();
  EXPECT_TRUE(AndroidBackButton::lList.empty());
}

TEST_F(PagesTest, WorldButtonsShowPagesAndRunTheirAction) {
  engine::GameObject& object = engine.CreateObject("MapShop");
  auto& touch = object.AddComponent<ActionButton>();
  object.AddComponent<ShowPage2DBtn>().page = "Shop";
  UIAssistant::ProtectPreviousPage = true;
  // The click is raised directly on the object, with no pointer input involved.
  touch.OnClick();
  EXPECT_TRUE(ui->IsFieldPage());
  UIAssistant::ProtectPreviousPage = false;
  touch.OnClick();
  EXPECT_TRUE(ui->IsCurPageName("Shop"));

  engine::GameObject& plain = engine.CreateObject("Plain2D");
  auto& plainTouch = plain.AddComponent<ActionButton>();
  auto& button = plain.AddComponent<Button2D>();
  int calls = 0;
  plainTouch.OnClick();  // no action yet
  button.SetAction([&] { ++calls; });
  // Lets the Show clip of ShopPanel end, so that the next click is made with no panel clip
  // running.
  Settle();
  plainTouch.OnClick();
  EXPECT_EQ(calls, 1);

  auto& sprite = engine.CreateObject("Face", &plain.transform()).AddComponent<engine::SpriteRenderer>();
  auto& caption = engine.CreateObject("Caption", &plain.transform()).AddComponent<engine::TextRenderer>();
  engine::GameObject& badge = engine.CreateObject("Badge", &plain.transform());
  // The parts are assigned after the button was created, so each setter has to look them up when
  // called.
  button.btnSprite = {&sprite};
  button.text = &caption;
  button.notice = &badge;
  button.SetColor(false);
  EXPECT_EQ(sprite.color, button.offColor);
  button.SetColor(true);
  EXPECT_EQ(sprite.color, button.onColor);
  button.SetText("Map");
  EXPECT_EQ(caption.text, "Map");
  button.SetNotice(false);
  EXPECT_FALSE(badge.activeSelf());
}

TEST_F(PagesTest, TheQuitButtonEndsTheRun) {
  auto& quit = MakeButton(*hud, "Quit");
  quit.gameObject().AddComponent<ApplicationQuitBtn>();
  bool quitRaised = false;
  engine::Subscription listen(engine.applicationQuit, [&] { quitRaised = true; });
  quit.Click();
  // The click only asks for the end: the request is visible at once, while the engine goes on to
  // complete the next frame.
  EXPECT_TRUE(engine.quitRequested());
  engine.RunFrame();  // the run ends at the end of the frame, after the quit notifications
  EXPECT_TRUE(quitRaised);
}

}  // namespace
}  // namespace chipmerge

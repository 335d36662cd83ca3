// The first session's hints: a hint shows only on a board left free for a while (never under a
// page, a panel clip, another help, the navigation lock, a flying reward or an advertisement),
// holds popups back while it shows, goes on a tap, when its thing is done, when a page opens or
// after its time, comes once per profile even across a restart, and in the order of the list; in
// the game, only to a player in the first half hour of play.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/ItemCounter.h"
#include "board/board_scene.h"
#include "core/CurrentUser.h"
#include "core/TrueTime.h"
#include "effects/MyCollectionEffect.h"
#include "lifecycle/ProfileAssistant.h"
#include "rewards/level_six_board.h"
#include "engine/render/RectTransform.h"
#include "services/MyAdvertising.h"
#include "shell/GuideHints.h"
#include "shell/HelpManager.h"
#include "support/InputPump.h"
#include "support/LogCapture.h"
#include "ui/CPanel.h"

namespace chipmerge::testing {
namespace {

// The second page beside the field page. Opening it both holds a waiting hint back and ends one
// that is shown.
constexpr const char* kOtherPage = "Other";

// Each step is only an empty stretched root, so the tests tell that a step is up by finding an
// object with the template's name. The helps keep pointers to these templates, which therefore
// have to outlive every game; namespace scope gives them that.
const engine::Template kStepA{"HelpStepA", [](engine::GameObject& root) { engine::RectTransform::Of(root).Stretch(); }};
const engine::Template kStepB{"HelpStepB", [](engine::GameObject& root) { engine::RectTransform::Of(root).Stretch(); }};
const engine::Template kOtherStep{"HelpOther", [](engine::GameObject& root) { engine::RectTransform::Of(root).Stretch(); }};

// A board with two hints (A, then B) whose features are usable while `readyA` / `readyB` say so.
class GuideGame {
 public:
  // The callbacks set here capture `this`, so a GuideGame must stay where it was built. `storedA`
  // is the raw text to place in hint A's profile entry before the start; empty means that nothing
  // is written.
  explicit GuideGame(const std::string& storedA = "") {
    scene.extend = [this](engine::Engine& e, engine::GameObject& canvas) {
      engine::GameObject& panel = e.CreateObject("OtherPanel", &canvas.transform());
      UIAssistant::Page page;
      page.name = kOtherPage;
      page.panels.emplace_back(&panel.AddComponent<CPanel>());
      scene.ui->AddPage(std::move(page));
      HelpManager* help = HelpManager::main;
      // Keys "A" and "B" match the hints below. "Other" has no hint, so it runs only when a test
      // starts it by hand.
      for (const auto& [key, step] : {std::pair{"A", &kStepA}, std::pair{"B", &kStepB}, std::pair{"Other", &kOtherStep}}) {
        HelpManager::Help h;
        h.key = key;
        h.helpGos.push_back({false, 0, nullptr, false, step});
        help->lHelps.push_back(std::move(h));
      }
      hints = &e.CreateObject("GuideHints").AddComponent<GuideHints>();
      // The conditions read the fields when called, which lets a test flip `readyA` or `doneA` in
      // mid-game. B has no done condition and can end only in the other ways.
      hints->hints.push_back({"A", [this] { return readyA; }, {}, false, [this] { return doneA; }});
      hints->hints.push_back({"B", [this] { return readyB; }, {}, false, {}});
    };
    scene.StoredBoard(2);
    // This has to come before Start, because the entry is read while the game starts.
    if (!storedA.empty()) scene.StoredText("GuideHintA", storedA);
    scene.Start();
    scene.ui->ShowPage(UIAssistant::kFieldPage);
    input = &scene.engine().AddSystem<test_support::InputPump>();
  }
  // Takes the name of a step's template, such as "HelpStepA", not the key of the hint.
  bool Shown(const char* step) { return scene.engine().Find(step) != nullptr; }
  // Long enough for a free board to call a hint.
  void Quiet() { scene.Seconds(GuideHints::kQuietSeconds + 1); }

  BoardScene scene;
  GuideHints* hints = nullptr;
  test_support::InputPump* input = nullptr;
  bool readyA = true, readyB = true, doneA = false;
};

// One way to disturb the board and its undoing. The table of endings reuses it with an empty
// `off`, which must not be called: an empty std::function throws.
struct Blocker {
  const char* what;
  std::function<void(GuideGame&)> on, off;
};

TEST(GuideHints, AHintWaitsUntilNothingCoversTheBoard) {
  // Shared by reference between the two callbacks of the flying reward: `on` sets it anew for its
  // own game before `off` uses it, so a pointer left from an earlier game is not touched.
  engine::GameObject* flying = nullptr;
  const Blocker blockers[] = {
      {"another page", [](GuideGame& g) { g.scene.ui->ShowPage(kOtherPage); },
       [](GuideGame& g) { g.scene.ui->ShowPage(UIAssistant::kFieldPage); }},
      {"a panel clip", [](GuideGame&) { ++CPanel::uiAnimation; }, [](GuideGame&) { --CPanel::uiAnimation; }},
      {"another help", [](GuideGame&) { HelpManager::main->MakeHelpFirst("Other"); },
       [](GuideGame&) { HelpManager::main->CurHelpClick(); }},
      {"the navigation lock", [](GuideGame&) { UIAssistant::ProtectPreviousPage = true; },
       [](GuideGame&) { UIAssistant::ProtectPreviousPage = false; }},
      {"a reward flying",
       [&flying](GuideGame& g) {
         flying = &g.scene.engine().CreateObject("Flying");
         flying->AddComponent<MyCollectionEffect>();
       },
       [&flying](GuideGame&) { flying->SetActive(false); }},
      {"an advertisement", [](GuideGame&) { MyAdvertising::onCoverScreen.Invoke(true); },
       [](GuideGame&) { MyAdvertising::onCoverScreen.Invoke(false); }},
  };
  for (const Blocker& blocker : blockers) {
    SCOPED_TRACE(blocker.what);
    GuideGame game;
    blocker.on(game);
    // Twice the quiet time would be ample for a hint on a free board, so its absence is the
    // blocker's doing.
    game.scene.Seconds(2 * GuideHints::kQuietSeconds);
    EXPECT_FALSE(game.Shown("HelpStepA"));
    // Being held back must not use up the hint's single showing.
    EXPECT_FALSE(game.hints->WasShown("A"));
    blocker.off(game);
    // The wait counts from the moment the blocker goes: nothing at kQuietSeconds - 1, the hint by
    // kQuietSeconds + 1. Had the time under the blocker counted, the hint would already be up
    // here.
    game.scene.Seconds(GuideHints::kQuietSeconds - 1);
    EXPECT_FALSE(game.Shown("HelpStepA")) << "a free board is left alone for a while first";
    game.scene.Seconds(2);
    EXPECT_TRUE(game.Shown("HelpStepA"));
    EXPECT_TRUE(HelpManager::IsHelping);  // popups wait meanwhile
    game.scene.Quit();
  }
}

TEST(GuideHints, AShownHintGoesOnATapWhenDoneWhenAPageOpensOrAfterItsTime) {
  const Blocker endings[] = {
      {"a tap anywhere",
       [](GuideGame& g) {
         using Type = engine::InputEvent::Type;
         // Press and release are queued 0.1 seconds apart so that they arrive as two separate
         // steps of one tap; the release is handled in the wait after `on`.
         g.input->Queue(engine::InputEvent::Mouse(Type::MouseDown, {100, 100}));
         g.scene.Seconds(0.1);
         g.input->Queue(engine::InputEvent::Mouse(Type::MouseUp, {100, 100}));
       },
       {}},
      {"its thing done", [](GuideGame& g) { g.doneA = true; }, {}},
      {"a page opening", [](GuideGame& g) { g.scene.ui->ShowPage(kOtherPage); }, {}},
      {"its time", [](GuideGame& g) { g.scene.Seconds(GuideHints::kShowSeconds); }, {}},
  };
  for (const Blocker& ending : endings) {
    SCOPED_TRACE(ending.what);
    GuideGame game;
    // With B not ready, no second hint can take over, and IsHelping below speaks for A alone.
    game.readyB = false;
    game.Quiet();
    ASSERT_TRUE(game.Shown("HelpStepA"));
    // Shows that the hint does not leave by itself this early, so its going later is owed to the
    // ending.
    game.scene.Seconds(1);
    EXPECT_TRUE(game.Shown("HelpStepA")) << "it stays while nothing happens";
    ending.on(game);
    game.scene.Seconds(0.5);
    EXPECT_FALSE(game.Shown("HelpStepA"));
    EXPECT_FALSE(HelpManager::IsHelping);
    game.scene.Quit();
  }
}

TEST(GuideHints, HintsComeInTheirOrderAndNeverReturnAfterARestart) {
  {
    GuideGame game;
    game.readyA = false;  // B is ready but waits for A
    game.Quiet();
    game.Quiet();
    EXPECT_FALSE(game.Shown("HelpStepB"));
    game.readyA = true;
    // One second is enough here because the board has been free all along; a hint becoming ready
    // does not start the quiet time again.
    game.scene.Seconds(1);
    EXPECT_TRUE(game.Shown("HelpStepA"));
    game.scene.Seconds(GuideHints::kShowSeconds);
    EXPECT_FALSE(game.Shown("HelpStepA"));
    game.Quiet();
    EXPECT_TRUE(game.Shown("HelpStepB"));
    // The extra half second lets B run out its time before the game quits.
    game.scene.Seconds(GuideHints::kShowSeconds + 0.5);
    EXPECT_TRUE(game.hints->WasShown("A"));
    EXPECT_TRUE(game.hints->WasShown("B"));
    game.scene.Quit();
  }
  GuideGame again;
  again.Quiet();
  again.Quiet();
  EXPECT_FALSE(again.Shown("HelpStepA"));
  EXPECT_FALSE(again.Shown("HelpStepB"));
  EXPECT_FALSE(HelpManager::IsHelping);
}

TEST(GuideHints, ADamagedEntryIsLoggedSetAsideAndReadAsNotShown) {
  // The capture must exist before the game, whose constructor already reads the entry and logs the
  // damage.
  test_support::LogCapture log;
  GuideGame game("yes");
  EXPECT_EQ(log.Count("GuideHints"), 1);
  EXPECT_EQ(CurrentUser::main->GetText("GuideHintA.damaged"), "yes");
  EXPECT_FALSE(game.hints->WasShown("A"));
  game.Quiet();
  EXPECT_TRUE(game.Shown("HelpStepA"));
  // Showing the hint writes a valid "1" over the entry, while the damaged text stays under its own
  // key.
  EXPECT_EQ(CurrentUser::main->GetText("GuideHintA"), "1");
}

TEST_F(LevelSixBoard, OnlyANewPlayerIsShownTheHints) {
  Start(false);
  CurrentUser::main->power(BigInteger(1000000));  // the quick buy can be used
  ItemCounter::RefreshAll();
  // Moving the start of the session back 31 minutes puts the play time just past the 30-minute
  // limit without simulating it.
  ProfileAssistant::main->startTime = TrueTime::UtcNow() - engine::TimeSpan::FromMinutes(31);
  Seconds(2 * GuideHints::kQuietSeconds);
  EXPECT_EQ(engine_->Find("HelpQuickBuy"), nullptr) << "half an hour of play and more";
  ProfileAssistant::main->startTime = TrueTime::UtcNow();
  // The quiet time has long passed, so a second suffices once the play time is back to zero. This
  // shows that only the player's age held the hint back.
  Seconds(1);
  EXPECT_NE(engine_->Find("HelpQuickBuy"), nullptr) << "a new player";
}

}  // namespace
}  // namespace chipmerge::testing

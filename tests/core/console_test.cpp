/*
 * Drives the debug console through its static calls and checks the buttons and lines it builds
 * from them. AddDelegate and Log fill static tables, buttons by name and messages by name and
 * category, and a live DebugPanel shows each entry as a child of its line container. Later tests
 * cover locking, folding categories, engine log messages and sampled device lines. The last group
 * runs the profile's debug actions by name and checks their effect on the current user and the
 * stored data. The tables and the current user are static, so each test depends on the previous
 * one having left them empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/ItemCounter.h"
#include "core/CurrentUser.h"
#include "core/DebugPanel.h"
#include "core/UserUtils.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Canvas.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "lifecycle/ProfileAssistant.h"
#include "support/TempFolder.h"

namespace chipmerge {
namespace {

// The number of children of a container that are not on their way out.
int LiveChildren(const engine::Transform& container, bool buttons) {
  int n = 0;
  for (engine::Transform* child : container.children()) {
    const engine::GameObject& object = child->gameObject();
    // Buttons and text lines share one container, so the flag picks which kind to count: true for
    // children with a Button, false for those without. Destroyed objects can still be listed as
    // children and are skipped.
    if (!object.IsDestroyed() && (object.GetComponent<engine::Button>() != nullptr) == buttons) ++n;
  }
  return n;
}

class Console : public ::testing::Test {
 protected:
  // Created outside a BeginBuild and EndBuild pair; the tests use its containers straight away,
  // without running a frame first.
  Console() { console = &engine.CreateObject("DebugPanel").AddComponent<DebugPanel>(); }
  // The key is the name, an underscore and the category, such as "Speed_System". Using at() makes
  // a missing line fail the test instead of adding an empty one.
  const DebugPanel::Message& Line(const std::string& key) { return DebugPanel::messages.at(key); }

  // Declared before the engine so that it is destroyed after it: the data folder still stands
  // while the engine's objects are torn down.
  test_support::TempDataFolder folder;
  engine::Engine engine;
  DebugPanel* console = nullptr;
};

TEST(ConsoleAbsent, EveryStaticCallIsHarmless) {
  // The test only means something with no console alive, so a panel left by an earlier test stops
  // it here.
  ASSERT_EQ(DebugPanel::main, nullptr);
  int calls = 0;
  DebugPanel::AddDelegate("Add Diamond", [&] { ++calls; });
  DebugPanel::Log("FPS", "System", "60");
  DebugPanel::Log("plain", "value");
  DebugPanel::Clear();
  EXPECT_FALSE(DebugPanel::Run("Add Diamond"));
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(DebugPanel::buttons.empty());
  EXPECT_TRUE(DebugPanel::messages.empty());
  EXPECT_TRUE(DebugPanel::categories.empty());
}

TEST_F(Console, OneNameRegisteredTwiceIsOneButtonThatRunsBoth) {
  std::vector<int> ran;
  DebugPanel::AddDelegate("Test", [&] { ran.push_back(1); });
  DebugPanel::AddDelegate("Test", [&] { ran.push_back(2); });
  DebugPanel::AddDelegate("Other", [&] { ran.push_back(3); });

  EXPECT_EQ(DebugPanel::buttons.size(), 2u);
  EXPECT_EQ(LiveChildren(*console->lineContainer, true), 2);
  engine::Button* button = DebugPanel::buttons.at("Test").button.get();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetComponentInChildren<engine::Label>()->text, "Test");
  EXPECT_TRUE(button->Click());
  // The delegates run in the order they were registered.
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_TRUE(DebugPanel::Run("Other"));
  // An unknown name returns false and runs nothing, which the unchanged list below confirms.
  EXPECT_FALSE(DebugPanel::Run("Nothing"));
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(Console, OneNameAndCategoryIsOneLineUpdatedInPlace) {
  DebugPanel::Log("Speed", "System", "1");
  DebugPanel::Log("Speed", "System", "2");
  DebugPanel::Log("Speed", "Other", "3");
  DebugPanel::Log("Plain", "4");

  // Four calls leave three lines: the second "Speed" in "System" overwrites the first, while the
  // same name in "Other" gets its own. A call without a category is filed under "N/A".
  EXPECT_EQ(DebugPanel::messages.size(), 3u);
  EXPECT_EQ(LiveChildren(*console->lineContainer, false), 3);
  EXPECT_EQ(Line("Speed_System").line->text, "Speed: 2");
  EXPECT_EQ(Line("Speed_System").line->color, DebugPanel::systemColor);
  EXPECT_EQ(Line("Speed_Other").line->text, "Speed: 3");
  EXPECT_EQ(Line("Plain_N/A").category, "N/A");

  DebugPanel::Clear();
  engine.RunFrame();
  EXPECT_TRUE(DebugPanel::messages.empty());
  EXPECT_EQ(LiveChildren(*console->lineContainer, false), 0);
}

// Registers at its own creation, as the managers do, possibly before the console woke.
struct Registrar : engine::Component {
  int runs = 0;
  // The delegate captures this, so it may only be run while the registrar is alive.
  void Awake() override { DebugPanel::AddDelegate("Early", [this] { ++runs; }); }
};

TEST(ConsoleCreation, ARegistrationMadeAtCreationBeforeTheConsoleWokeGetsItsButton) {
  engine::Engine engine;
  engine.BeginBuild();
  // Created ahead of the console on purpose: the registration then comes before there is a panel
  // to put a button in, and the button must exist once EndBuild returns.
  auto& registrar = engine.CreateObject("first").AddComponent<Registrar>();
  engine.CreateObject("DebugPanel").AddComponent<DebugPanel>();
  engine.EndBuild();
  ASSERT_NE(DebugPanel::buttons.at("Early").button.get(), nullptr);
  EXPECT_TRUE(DebugPanel::buttons.at("Early").button->Click());
  EXPECT_EQ(registrar.runs, 1);
}

TEST_F(Console, LockingFadesTheConsoleLetsTouchesThroughAndHidesTheButtons) {
  DebugPanel::AddDelegate("Act", [] {});
  auto* group = console->consoleGroup->GetComponent<engine::CanvasGroup>();
  engine::GameObject& act = DebugPanel::buttons.at("Act").button->gameObject();

  console->Lock();
  EXPECT_TRUE(console->locked);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_FALSE(act.activeSelf());
  EXPECT_FALSE(console->controlPanel->activeSelf());
  EXPECT_TRUE(console->unlockPanel->activeSelf());
  EXPECT_TRUE(console->unlockButton->Click());  // the way back stays touchable

  EXPECT_FALSE(console->locked);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_TRUE(group->blocksRaycasts);
  EXPECT_TRUE(act.activeSelf());
  EXPECT_FALSE(console->unlockPanel->activeSelf());

  // The buttons form a category of their own, so folding it hides them even while the console is
  // unlocked.
  console->SetCategoryState(DebugPanel::kDelegates, false);
  EXPECT_FALSE(act.activeSelf());
}

// Built as the main scene builds it: locked, every category folded away. Its console group stays
// active only while it has something to show, so an empty glass never lies over the board and pages.
TEST(ConsoleLocked, ShowsItsGlassOnlyWhileALineIsShownOrItIsOpen) {
  test_support::TempDataFolder folder;
  engine::Engine engine;
  engine.BeginBuild();
  auto& console = engine.CreateObject("DebugPanel").AddComponent<DebugPanel>();
  console.lockOnStart = true;
  console.hideNewCategories = true;
  engine.EndBuild();
  const auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame();
  };
  frames(40);  // the frame rate and device lines arrive, folded away
  ASSERT_EQ(DebugPanel::messages.count("FPS_System"), 1u);
  EXPECT_FALSE(console.consoleGroup->activeSelf());
  EXPECT_TRUE(console.unlockPanel->activeSelf());

  // Unfolding a category is enough to bring the glass back, though the console is still locked.
  // Each change is followed by one frame before the check, which lets the group follow on the next
  // update and not within the call.
  console.SetCategoryState("System", true);
  frames(1);
  EXPECT_TRUE(console.consoleGroup->activeSelf());
  console.SetCategoryState("System", false);
  frames(1);
  EXPECT_FALSE(console.consoleGroup->activeSelf());

  EXPECT_TRUE(console.unlockButton->Click());
  frames(1);
  EXPECT_TRUE(console.consoleGroup->activeSelf());  // opened, its bars show with no line at all
  console.Lock();
  frames(1);
  EXPECT_FALSE(console.consoleGroup->activeSelf());
}

TEST_F(Console, TheEngineLogBecomesLinesByLevelUnlessIgnored) {
  engine::Log::Info("hello");
  engine::Log::Warning("careful");
  engine::Log::Error("broken");
  // A log message serves as both name and text, so the key is "hello_Log" and the line has no
  // "name: value" form. Info messages go under "Log".
  EXPECT_EQ(Line("hello_Log").text, "hello");
  EXPECT_EQ(Line("careful_Warning").line->color, DebugPanel::warningColor);
  EXPECT_EQ(Line("broken_Error").line->color, DebugPanel::errorColor);

  console->ToggleEngineLog();
  engine::Log::Info("unseen");
  EXPECT_EQ(DebugPanel::messages.count("unseen_Log"), 0u);
}

TEST_F(Console, FrameRateAndDeviceIdAreSampledEveryDelay) {
  console->fpsUpdateDelay = 0.5f;
  // At 60 frames a second, 20 frames are a third of a second, short of the 0.5 s delay; 20 more
  // make two thirds, enough for one sample.
  for (int i = 0; i < 20; ++i) engine.RunFrame();
  EXPECT_EQ(DebugPanel::messages.count("FPS_System"), 0u);
  for (int i = 0; i < 20; ++i) engine.RunFrame();
  EXPECT_EQ(Line("FPS_System").text, "FPS: 60");
  EXPECT_EQ(Line("DeviceID_System").text, "DeviceID: " + engine::Application::deviceUniqueIdentifier());

  // Folding hides the line but keeps its message in the table.
  console->SetCategoryState("System", false);
  EXPECT_FALSE(Line("FPS_System").line->gameObject().activeSelf());
}

// The profile's three debug actions, run as their buttons would.
class ProfileActions : public Console {
 protected:
  // The base fixture has already made the console, so the profile's actions find it when they
  // register.
  ProfileActions() { engine.CreateObject("Profile").AddComponent<ProfileAssistant>(); }
  // The current user is static and would carry this profile into the next test. This body runs
  // before the base class destroys the engine and the folder.
  ~ProfileActions() override { CurrentUser::main = nullptr; }
};

TEST_F(ProfileActions, AddSomeStuffAddsToEveryItemButNoads) {
  CurrentUser& user = *CurrentUser::main;
  user[ItemID::noads] = 1;
  // Starting from 1 tells adding from setting: 1 + 9999 gives 10000, while the items that start at
  // zero end at 9999.
  user[ItemID::Spin] = 1;
  int refreshes = 0;
  engine::Subscription counting(ItemCounter::refresh, [&] { ++refreshes; });

  ASSERT_TRUE(DebugPanel::Run("Add Some Stuff"));
  EXPECT_EQ(user.GetCount(ItemID::noads), 1);
  EXPECT_EQ(user.GetCount(ItemID::Spin), 10000);
  for (ItemID item : {ItemID::coin, ItemID::Diamond, ItemID::Power, ItemID::Chip, ItemID::randomChipBox,
                      ItemID::PowerBooster_5_Min, ItemID::PowerBooster_1_Hour, ItemID::PowerBooster_12_Hour,
                      ItemID::MinigamePig})
    EXPECT_EQ(user.GetCount(item), 9999) << static_cast<int>(item);
  // Spin and the nine items in the loop make ten.
  EXPECT_EQ(refreshes, 10);  // once per item added
}

TEST_F(ProfileActions, AddDiamondAddsAThousandAndRefreshesOnce) {
  int refreshes = 0;
  engine::Subscription counting(ItemCounter::refresh, [&] { ++refreshes; });
  ASSERT_TRUE(DebugPanel::Run("Add Diamond"));
  EXPECT_EQ(CurrentUser::main->GetCount(ItemID::Diamond), 1000);
  EXPECT_EQ(refreshes, 1);
}

TEST_F(ProfileActions, ClearDataStartsANewProfileDeletesEveryPreferenceAndQuits) {
  engine::Preferences::Instance().SetString("Language", "Korean");
  (*CurrentUser::main)[ItemID::Diamond] = 50;
  // Saved first, so that the old 50 diamonds are on the disk and clearing has something to replace
  // there, not just in memory.
  CurrentUser::main->Save();

  ASSERT_TRUE(DebugPanel::Run("Clear Data"));
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_EQ(CurrentUser::main->GetCount(ItemID::Diamond), 0);

  folder.Reopen();  // what the next start finds on the disk
  EXPECT_FALSE(engine::Preferences::Instance().HasKey("Language"));
  auto stored = UserUtils::ReadProfileFromDevice();
  EXPECT_EQ(stored->GetCount(ItemID::Diamond), 0);
  // 20000 is the power a new profile starts with, so what is read back is a fresh profile and not
  // the one saved above.
  EXPECT_EQ(stored->power().ToString(), "20000");
}

}  // namespace
}  // namespace chipmerge

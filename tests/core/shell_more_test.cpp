/*
 * Builds small scenes in code and checks how the shell's managers behave in them: paging and
 * popups, the start delay, flying icons, fonts, sprites, chips and camera conversion. Objects made
 * between BeginBuild and EndBuild wake together, so managers can be wired up first and can find
 * one another through their static `main` pointers. Time passes only when a test runs frames.
 * Tests that need several managers share the Shell fixture, while lookups and helpers use a bare
 * engine. Static state such as CurrentUser::main and the Reference hooks is put back to null,
 * because it outlives a scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/ChipManager.h"
#include "board/ItemCounter.h"
#include "core/CurrentUser.h"
#include "core/MySpawnPool.h"
#include "core/MyUtils.h"
#include "core/RectTransformUtils.h"
#include "core/Reference.h"
#include "effects/MyCollectionEffect.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "lifecycle/MyGameManager.h"
#include "lifecycle/ProfileAssistant.h"
#include "shell/MyGameAssistant.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "ui/LocalizationAssistant.h"
#include "ui/UIAssistant.h"

namespace chipmerge {
namespace {

using engine::Ease;
using engine::GameObject;
using engine::Vec3;

// A flying icon made the way the main scene makes it: an image and the effect.
const engine::Template kIcon{"Icon", [](GameObject& root) {
  engine::RectTransform::Of(root).Place({0.5f, 0.5f}, {64, 64});
  root.AddComponent<engine::Image>();
  root.AddComponent<MyCollectionEffect>();
}};

// The shell's managers in one scene with three pages; the profile lives in a private data folder.
class Shell : public ::testing::Test {
 protected:
  Shell() {
    // Waking is held back until EndBuild, so the fields assigned below are already in place when
    // the managers start to use them.
    engine.BeginBuild();
    GameObject& ui = engine.CreateObject("UI");
    auto& pages = ui.AddComponent<UIAssistant>();
    // The three pages differ in their tags: "POPUP", none, and " popup " with spaces and small
    // letters. The popup test walks through all three.
    AddPage(pages, "Field", {"POPUP"}, true);
    AddPage(pages, "Shop", {});
    AddPage(pages, "Reward", {" popup "});
    engine.CreateObject("Profile").AddComponent<ProfileAssistant>();
    pool = &engine.CreateObject("Pool").AddComponent<MySpawnPool>();
    pool->ui2ItemParent = &engine.CreateObject("UI2").transform();
    assistant = &engine.CreateObject("Assistant").AddComponent<MyGameAssistant>();
    // The pool later identifies icons by this address, so the template has to outlive the scene.
    // That is why kIcon stands at namespace scope and not inside a test.
    assistant->collectionEffect = &kIcon;
    manager = &engine.CreateObject("Manager").AddComponent<MyGameManager>();
    engine.CreateObject("Board").AddComponent<ChipManager>();
    // The assistant looks these objects up by tag. A missing one is logged as a scene error, which
    // would upset the tests that count errors.
    for (const char* tag : {"DiamondCountLbl", "PowerLbl", "BottomDeep", "center"})
      engine.CreateObject(tag).SetTag(tag);
    engine.EndBuild();
  }
  // The body runs before the members are destroyed, so the user is released while the engine and
  // the data folder still exist.
  ~Shell() override { CurrentUser::main = nullptr; }

  static void AddPage(UIAssistant& ui, std::string name, std::vector<std::string> tags, bool isDefault = false) {
    UIAssistant::Page page;
    page.name = std::move(name);
    page.tags = std::move(tags);
    page.default_page = isDefault;
    ui.AddPage(std::move(page));
  }
  // Advances the scene by whole frames at 60 a second, rounded to the nearest: 0.95 gives 57
  // frames and 0.4 gives 24. No real time is waited for.
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.RunFrame();
  }

  // Declared before the engine, so it is created first and removed last, and the scene has its
  // private folder for its whole life.
  test_support::TempDataFolder folder;
  engine::Engine engine;
  MySpawnPool* pool = nullptr;
  MyGameAssistant* assistant = nullptr;
  MyGameManager* manager = nullptr;
};

// Reads other managers' `main` from its own creation step, before any of them woke.
struct EarlyReader : engine::Component {
  std::vector<bool> seen;
  void Awake() override {
    // The answers are stored rather than tested on the spot, because they describe the moment of
    // waking and would be lost afterwards.
    seen = {MyGameAssistant::main.get() != nullptr, MyGameManager::main.get() != nullptr,
            ProfileAssistant::main.get() != nullptr, ChipManager::main.get() != nullptr};
  }
};

TEST(ShellScene, AManagerReadingAnotherInItsCreationStepFindsItSet) {
  test_support::TempDataFolder folder;
  // An unusual rate, set beforehand so that the 60 found at the end must have come from the game
  // manager.
  engine::Application::SetTargetFrameRate(25);
  engine::Engine engine;
  engine.BeginBuild();
  // Created ahead of the managers. If each `main` were set only when its own manager woke, in
  // order of creation, this reader would still find null.
  auto& reader = engine.CreateObject("first").AddComponent<EarlyReader>();
  engine.CreateObject("a").AddComponent<MyGameAssistant>();
  engine.CreateObject("m").AddComponent<MyGameManager>();
  engine.CreateObject("p").AddComponent<ProfileAssistant>();
  engine.CreateObject("c").AddComponent<ChipManager>();
  engine.EndBuild();
  EXPECT_EQ(reader.seen, (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);  // fixed by the game manager at creation
  CurrentUser::main = nullptr;
}

TEST_F(Shell, CanPopupFollowsThePopupTagOfEveryPageShown) {
  engine.RunFrame();  // the default page is shown at start
  EXPECT_TRUE(MyGameAssistant::CanPopup);
  EXPECT_EQ(assistant->curPageName, "Field");

  UIAssistant::main->ShowPage("Shop");
  EXPECT_FALSE(MyGameAssistant::CanPopup);
  EXPECT_EQ(assistant->curPageName, "Shop");

  // The tag matches although it has spaces around it and a different case. CanPopup goes from
  // false back to true, so this cannot be a value left over from the page before.
  UIAssistant::main->ShowPage("Reward");
  EXPECT_TRUE(MyGameAssistant::CanPopup);
  EXPECT_EQ(assistant->curPageName, "Reward");
}

TEST_F(Shell, IsStartStaysFalseForTheFirstSecondThenTheBoardPageIsShownAndCountersRefresh) {
  int refreshes = 0;
  bool startedAtRefresh = false;
  // Declared after the two locals that its callback writes to, so it is destroyed before them.
  engine::Subscription counting(ItemCounter::refresh, [&] {
    ++refreshes;
    // Records the flag at the moment of the refresh, to prove that IsStart is already true when
    // the counters are told to update.
    startedAtRefresh = manager->IsStart;
  });
  UIAssistant::main->AddPage({}).name = "Elsewhere";
  engine.RunFrame();
  // Moves away from the default page. Otherwise "Field" would be current anyway, and the final
  // check could not show that the manager brought it back.
  UIAssistant::main->ShowPage("Elsewhere");

  // One frame has run already, so this reaches 58 frames, just under a second. The 6 frames that
  // follow make 64 and cross the limit.
  Seconds(0.95);
  EXPECT_FALSE(manager->IsStart);
  EXPECT_EQ(refreshes, 0);
  Seconds(0.1);
  EXPECT_TRUE(manager->IsStart);
  EXPECT_EQ(UIAssistant::main->GetCurrentPage()->name, "Field");
  EXPECT_EQ(refreshes, 1);
  EXPECT_TRUE(startedAtRefresh);
}

TEST_F(Shell, AFlyingIconWithoutTemplateUsesTheDefaultAndArrivesOnce) {
  engine.RunFrame();
  int arrivals = 0;
  Vec3 whereItArrived;
  MyCollectionEffect* effect = nullptr;
  // The null argument asks for the default template, the assistant's collectionEffect. The
  // callback reaches `effect` by reference: the variable is filled when the call returns, and the
  // callback reads it later, when the flight ends.
  effect = MyGameAssistant::SpawnCollectionItem(ItemID::Diamond, {100, 200, 0}, {500, 1200, 0}, nullptr, 0.5f, "+5",
                                                [&] {
                                                  ++arrivals;
                                                  whereItArrived = effect->transform().position();
                                                });
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->poolKey, &kIcon);
  EXPECT_TRUE(effect->isSpawned);
  // The curve is drawn at random, so the test can only require that it is one of the permitted
  // ones.
  EXPECT_NE(std::find(MyGameAssistant::CustomerMoveType.begin(), MyGameAssistant::CustomerMoveType.end(),
                      effect->tweenType),
            MyGameAssistant::CustomerMoveType.end());

  // 24 frames, short of the 0.5 seconds passed in, so the icon must still be on its way.
  Seconds(0.4);
  EXPECT_EQ(arrivals, 0);
  Seconds(1.0);
  EXPECT_EQ(arrivals, 1);
  // The position was copied inside the callback, since the icon goes back to the pool after
  // arriving and its transform no longer tells where it landed.
  EXPECT_NEAR(whereItArrived.x, 500, 0.01);
  EXPECT_NEAR(whereItArrived.y, 1200, 0.01);
  EXPECT_FALSE(effect->isSpawned);  // back in the pool
  EXPECT_FALSE(effect->gameObject().activeSelf());
  // One more second with the icon in the pool shows that the callback does not fire a second time.
  Seconds(1.0);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(Shell, WhenNoIconCanFlyTheArrivalHappensAtOnceAndTheSceneErrorIsLogged) {
  // With neither an argument nor a default there is nothing to spawn.
  assistant->collectionEffect = nullptr;
  test_support::LogCapture log;
  int arrivals = 0;
  EXPECT_EQ(MyGameAssistant::SpawnCollectionItem(ItemID::Power, {}, {}, nullptr, 0.5f, "", [&] { ++arrivals; }),
            nullptr);
  // The callback has already run when the call returns, with no frame in between, so a caller that
  // hands out a reward on arrival still gets to do so.
  EXPECT_EQ(arrivals, 1);
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_NE(log.errors()[0].find("collectionEffect"), std::string::npos);
}

TEST(RandomEase, DrawsMapOntoTheCurvesWithInOutSineTwice) {
  // The index is the draw. InOutSine stands at both 3 and 4, so 36 draws cover 35 curves and this
  // one comes up twice as often if the draws are even.
  const std::vector<Ease> expected{
      Ease::Linear,    Ease::InSine,     Ease::OutSine,    Ease::InOutSine, Ease::InOutSine, Ease::InQuad,
      Ease::OutQuad,   Ease::InOutQuad,  Ease::InCubic,    Ease::OutCubic,  Ease::InOutCubic, Ease::InQuart,
      Ease::OutQuart,  Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,  Ease::InOutQuint, Ease::InExpo,
      Ease::OutExpo,   Ease::InOutExpo,  Ease::InCirc,     Ease::OutCirc,   Ease::InOutCirc,  Ease::InElastic,
      Ease::OutElastic, Ease::InOutElastic, Ease::InBack,  Ease::OutBack,   Ease::InOutBack,  Ease::InBounce,
      Ease::OutBounce, Ease::InOutBounce, Ease::Flash,     Ease::InFlash,   Ease::OutFlash,   Ease::InOutFlash};
  ASSERT_EQ(expected.size(), 36u);
  for (int r = 0; r < 36; ++r) EXPECT_EQ(MyGameAssistant::EaseOfDraw(r), expected[static_cast<size_t>(r)]) << r;

  // A fixed seed makes the run repeatable. With 3000 draws over 36 values each is expected about
  // 83 times, so a curve that never appears points to the mapping and not to chance.
  engine::Random::Seed(7);
  std::set<Ease> drawn;
  for (int i = 0; i < 3000; ++i) drawn.insert(MyGameAssistant::GetRandomEase());
  EXPECT_EQ(drawn.count(Ease::Unset), 0u);
  EXPECT_EQ(drawn.size(), 35u);  // every curve but Unset comes up
}

TEST(Fonts, ALanguageWithoutItsOwnFontFallsBackToEnglish) {
  test_support::TempDataFolder folder;
  engine::Engine engine;
  auto& localization = engine.CreateObject("L").AddComponent<LocalizationAssistant>();
  auto& assistant = engine.CreateObject("A").AddComponent<MyGameAssistant>();
  const engine::Font rich("Rich", "/fonts/rich.ttf"), plain("Plain", "/fonts/plain.ttf"),
      korean("Korean", "/fonts/korean.ttf");
  // Each row holds a language, its font for GetTMPFontAsset and its font for GetFontAsset. Korean
  // lacks the first on purpose.
  assistant.lLanguageAsset = {{Language::English, &rich, &plain}, {Language::Korean, nullptr, &korean}};

  localization.current_language = Language::Korean;
  // The fallback works font by font, not for the language as a whole: Korean borrows the English
  // font here but keeps its own in the next check.
  EXPECT_EQ(assistant.GetTMPFontAsset(), &rich);
  EXPECT_EQ(assistant.GetFontAsset(), &korean);
  localization.current_language = Language::English;
  EXPECT_EQ(assistant.GetFontAsset(), &plain);
}

TEST(SceneReferences, DuplicateSpriteKeysAndMissingTagsAreSceneErrors) {
  test_support::LogCapture log;
  engine::Engine engine;
  engine.BeginBuild();
  auto& assistant = engine.CreateObject("A").AddComponent<MyGameAssistant>();
  // Two separate objects with equal content, so only their addresses can tell which of the
  // duplicates was kept.
  const engine::Sprite first{}, second{};
  assistant.lSpriteInfo = {{"coin", &first}, {"coin", &second}};
  assistant.lItemSprites = {{ItemID::Diamond, &first}, {ItemID::Diamond, &second}};
  // Only one of the four tags is present, so the other three lookups must fail, each with an error
  // of its own.
  engine.CreateObject("power").SetTag("PowerLbl");
  engine.EndBuild();
  engine.RunFrame();

  // The first entry wins and the later duplicate is reported and dropped, both for names and for
  // item ids.
  EXPECT_EQ(assistant.GetSprite("coin"), &first);
  EXPECT_EQ(assistant.GetSprite("nothing"), nullptr);
  EXPECT_EQ(assistant.GetItemSprite(ItemID::Diamond), &first);
  EXPECT_EQ(assistant.GetItemSprite(ItemID::Spin), nullptr);
  EXPECT_NE(assistant.powerLbl, nullptr);
  EXPECT_EQ(assistant.diamondLbl, nullptr);
  // Looking up "nothing" and Spin returned null without logging, otherwise there would be more
  // than five.
  ASSERT_EQ(log.errors().size(), 5u);  // two duplicates, three missing tags
  for (const char* tag : {"\"DiamondCountLbl\"", "\"BottomDeep\"", "\"center\""}) {
    bool named = false;
    // Searches all the lines, so the test does not depend on the order in which the errors were
    // logged.
    for (const std::string& line : log.errors()) named = named || line.find(tag) != std::string::npos;
    EXPECT_TRUE(named) << tag;
  }
}

// Has no behaviour. It only lets the test see that GetChip returns the component type it was asked
// for.
struct Marker : engine::Component {};

TEST(SceneReferences, GetChipInstantiatesTheChipTemplateAndSaysWhenThereIsNone) {
  test_support::LogCapture log;
  engine::Engine engine;
  auto& assistant = engine.CreateObject("A").AddComponent<MyGameAssistant>();
  // Without a template the result is null and one error is logged, so callers have to be ready for
  // null.
  EXPECT_EQ(assistant.GetChip<Marker>(), nullptr);
  ASSERT_EQ(log.errors().size(), 1u);

  const engine::Template chip{"Chip", [](GameObject& root) { root.AddComponent<Marker>(); }};
  assistant.chipPrefab = &chip;
  Marker* first = assistant.GetChip<Marker>();
  Marker* second = assistant.GetChip<Marker>();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);  // a new chip every time
  EXPECT_EQ(first->gameObject().name(), "Chip");
}

TEST(SceneReferences, PositionsConvertBetweenTheBoardAndTheInterfaceThroughTheScreen) {
  engine::Engine engine;
  auto& assistant = engine.CreateObject("A").AddComponent<MyGameAssistant>();
  GameObject& board = engine.CreateObject("board");
  board.transform().SetPosition({2, -1, 0});
  auto& boardCamera = board.AddComponent<engine::Camera>();
  boardCamera.orthographicSize = 6.4f;
  GameObject& ui = engine.CreateObject("ui");
  // With a half-height of 640 and its centre at y 640, this camera sees y from 0 to 1280, so one
  // interface unit equals one pixel on a screen of that height.
  ui.transform().SetPosition({360, 640, 0});
  auto& uiCamera = ui.AddComponent<engine::Camera>();
  uiCamera.orthographicSize = 640;
  assistant.mainCamera = &boardCamera;
  assistant.uiCamera = &uiCamera;

  const Vec3 field{3, 2, 7};
  // On a 720 by 1280 screen the point lies 1 right of and 3 above the board camera. 640 / 6.4
  // makes 100 pixels a unit, so it lands at 360 + 100 = 460 and 640 + 300 = 940.
  const Vec3 onUi = assistant.ConvertPosFieldToUI(field);
  const Vec3 screen = boardCamera.WorldToScreenPoint(field);
  EXPECT_NEAR(onUi.x, screen.x, 1e-3);  // the interface's world is the screen here
  EXPECT_NEAR(onUi.y, screen.y, 1e-3);
  // Depth does not pass through the screen: the z that goes in comes out unchanged, in both
  // directions.
  EXPECT_EQ(onUi.z, 7);
  const Vec3 back = assistant.ConvertPosUIToField(onUi);
  EXPECT_NEAR(back.x, field.x, 1e-4);
  EXPECT_NEAR(back.y, field.y, 1e-4);
  EXPECT_EQ(back.z, 7);
}

TEST(GameFacts, KeysAreOrderedAndUnknownOrOwnerlessFactsAreZero) {
  EXPECT_EQ(Reference::Keys(), (std::vector<std::string>{"AdsPowerBoostActive", "Building Boost", "CurLevel",
                                                          "Ready Rewarded Ad", "TempMoneyBooster"}));
  EXPECT_EQ(Reference::Get("No Such Fact"), 0);
  // Counts on no ChipManager being left over from an earlier test. Without one the fact is 0
  // rather than an error.
  EXPECT_EQ(Reference::Get("CurLevel"), 0);  // no board
  EXPECT_EQ(Reference::Get("TempMoneyBooster"), 0);

  engine::Engine engine;
  engine.CreateObject("board").AddComponent<ChipManager>().lastLevel = 7;
  EXPECT_EQ(Reference::Get("CurLevel"), 7);
  // Hooks are static, so this one is taken out again below; left in place it would make the fact 1
  // for later tests.
  Reference::Hooks::tempMoneyBooster = [] { return 1; };
  EXPECT_EQ(Reference::Get("TempMoneyBooster"), 1);
  Reference::Hooks::tempMoneyBooster = nullptr;
}

TEST(InterfaceUtilities, FillEntireScreenStretchesOnlyInterfaceElements) {
  engine::Engine engine;
  GameObject& parent = engine.CreateObject("parent");
  engine::RectTransform::Of(parent).Place({0.5f, 0.5f}, {300, 200});
  GameObject& child = engine.CreateObject("child", &parent.transform());
  engine::RectTransform& rect = engine::RectTransform::Of(child);
  // Starts with a size and offset unlike the parent's, so the final match cannot be there by
  // chance.
  rect.Place({0, 0}, {10, 10}, {40, 30});
  GameObject& plain = engine.CreateObject("plain", &parent.transform());

  // The cast picks the GameObject overload, since a bare nullptr would fit the transform one as
  // well.
  EXPECT_FALSE(RectTransformUtils::RectTransFillEntireScreen(static_cast<GameObject*>(nullptr)));
  EXPECT_FALSE(RectTransformUtils::RectTransFillEntireScreen(&plain.transform()));
  EXPECT_TRUE(RectTransformUtils::RectTransFillEntireScreen(&child));
  // Anchors at the parent's corners (0,0) and (1,1) with a size delta of 0 make the child exactly
  // as large as its parent, and let it follow when the parent is resized.
  EXPECT_EQ(rect.anchorMin(), engine::Vec2(0, 0));
  EXPECT_EQ(rect.anchorMax(), engine::Vec2(1, 1));
  EXPECT_EQ(rect.sizeDelta(), engine::Vec2(0, 0));
  EXPECT_EQ(rect.WorldRect(), engine::RectTransform::Of(parent).WorldRect());
}

TEST(InterfaceUtilities, FindsEveryComponentBelowATransformButNotOnIt) {
  engine::Engine engine;
  GameObject& root = engine.CreateObject("root");
  // The root carries an image of its own that must not appear among the results.
  root.AddComponent<engine::Image>();
  GameObject& a = engine.CreateObject("a", &root.transform());
  a.AddComponent<engine::Image>();
  a.AddComponent<engine::Image>();
  GameObject& hidden = engine.CreateObject("hidden", &a.transform());
  hidden.AddComponent<engine::Image>();
  // Inactive objects are searched as well, so the image on this one still has to be found.
  hidden.SetActive(false);
  engine.CreateObject("b", &root.transform());

  std::vector<engine::Image*> found{nullptr};  // appended to, not replaced
  MyUtils::FindComponentInChildAllRecursively(root.transform(), found);
  // The null entry that was there before, two images on "a" and one on "hidden" make four. A
  // parent's components come before those of its children.
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found[1]->gameObject().name(), "a");
  EXPECT_EQ(found[2]->gameObject().name(), "a");
  EXPECT_EQ(found[3]->gameObject().name(), "hidden");
}

}  // namespace
}  // namespace chipmerge

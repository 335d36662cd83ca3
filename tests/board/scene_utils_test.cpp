/*
 * Checks a static registry of tagged objects, a camera switched by the tags of the page being
 * shown, and a component that measures rectangles, each on a bare engine without a board. The
 * tests build their objects, run a frame so that components wake, and then query or raise events.
 * The registry, the page event and the random state are static and outlive any one engine. That is
 * why the tag fixture empties the registry around each test, and why the camera test also checks
 * what is left once its object is destroyed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/FieldArea.h"
#include "board/GameCamera.h"
#include "board/ObjectTag.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "ui/UIAssistant.h"

namespace chipmerge {
namespace {

using engine::GameObject;
using engine::Vec2;

// Has no behaviour; a typed lookup can find it only on objects where a test put it.
struct Marker : engine::Component {};

class ObjectTagTest : public ::testing::Test {
 protected:
  ObjectTagTest() { ObjectTag::objects.clear(); }
  // The body runs before the `engine` member is destroyed, so the static registry holds no
  // pointers into an engine that is going away.
  ~ObjectTagTest() override { ObjectTag::objects.clear(); }

  // Built as a scene builds it: the tag is set before the object wakes.
  GameObject& Tagged(const char* name, const char* tag) {
    engine.BeginBuild();
    GameObject& object = engine.CreateObject(name);
    object.AddComponent<ObjectTag>().tag = tag;
    engine.EndBuild();
    return object;
  }
  std::vector<GameObject*> Listed(const char* tag) { return ObjectTag::Get(tag); }

  engine::Engine engine;
};

TEST_F(ObjectTagTest, AnUnknownTagFindsNothing) {
  Tagged("label", "PowerLbl");
  engine.RunFrame();
  EXPECT_TRUE(ObjectTag::Get("nope").empty());
  EXPECT_EQ(ObjectTag::GetFirst("nope"), nullptr);
  EXPECT_EQ(ObjectTag::GetRandom("nope"), nullptr);
  EXPECT_TRUE(ObjectTag::Get<Marker>("nope").empty());
  EXPECT_EQ(ObjectTag::GetFirst<Marker>("PowerLbl"), nullptr);  // known tag, no such component
  EXPECT_EQ(ObjectTag::GetRandom<Marker>("PowerLbl"), nullptr);
}

TEST_F(ObjectTagTest, EnablingListsOnceDisablingKeepsAndDestroyingRemoves) {
  GameObject& first = Tagged("first", "center");
  GameObject& second = Tagged("second", "center");
  engine.RunFrame();
  // The order matters too: objects are listed in the order they were built, and GetFirst relies on
  // it.
  EXPECT_EQ(Listed("center"), (std::vector<GameObject*>{&first, &second}));
  EXPECT_EQ(ObjectTag::GetFirst("center"), &first);

  first.SetActive(false);
  EXPECT_EQ(Listed("center"), (std::vector<GameObject*>{&first, &second}));
  first.SetActive(true);
  // The second way to be disabled and enabled again: the component's own switch instead of the
  // object's. Neither may drop the entry or add a second one.
  first.GetComponent<ObjectTag>()->SetEnabled(false);
  first.GetComponent<ObjectTag>()->SetEnabled(true);
  EXPECT_EQ(Listed("center"), (std::vector<GameObject*>{&first, &second}));

  engine.Destroy(first);
  engine.RunFrame();
  EXPECT_EQ(Listed("center"), (std::vector<GameObject*>{&second}));
  EXPECT_EQ(ObjectTag::GetFirst("center"), &second);
}

TEST_F(ObjectTagTest, InitializeListsObjectsThatWereNeverEnabled) {
  engine.BeginBuild();
  // Tagged opens and closes a build of its own inside this one. The object must sleep on until the
  // outer EndBuild, or it would be listed before SetActive(false) is reached.
  GameObject& hidden = Tagged("hidden", "UI2");
  hidden.SetActive(false);
  GameObject& parent = engine.CreateObject("panel");
  parent.SetActive(false);
  // Active itself but under an inactive parent, so it is not enabled either; `hidden` is the case
  // of an object switched off directly.
  GameObject& nested = engine.CreateObject("nested", &parent.transform());
  nested.AddComponent<ObjectTag>().tag = "UI2";
  engine.EndBuild();
  engine.RunFrame();
  EXPECT_TRUE(Listed("UI2").empty());

  ObjectTag::Initialize();
  // The second call must change nothing: objects already listed are not added again.
  ObjectTag::Initialize();
  EXPECT_EQ(Listed("UI2"), (std::vector<GameObject*>{&hidden, &nested}));
  parent.SetActive(true);  // its first enable lists nothing twice
  EXPECT_EQ(Listed("UI2"), (std::vector<GameObject*>{&hidden, &nested}));
}

TEST_F(ObjectTagTest, ComponentFormsSkipObjectsWithoutTheComponent) {
  Tagged("plain", "BottomDeep");
  GameObject& marked = Tagged("marked", "BottomDeep");
  Marker& marker = marked.AddComponent<Marker>();
  engine.RunFrame();
  EXPECT_EQ(ObjectTag::Get<Marker>("BottomDeep"), (std::vector<Marker*>{&marker}));
  EXPECT_EQ(ObjectTag::GetFirst<Marker>("BottomDeep"), &marker);
  EXPECT_EQ(ObjectTag::GetRandom<Marker>("BottomDeep"), &marker);
}

TEST_F(ObjectTagTest, RandomPicksComeFromTheGameRandomSource) {
  std::vector<GameObject*> all;
  for (const char* name : {"a", "b", "c", "d"}) all.push_back(&Tagged(name, "icon"));
  engine.RunFrame();
  // A fixed seed makes the 40 draws repeatable, so the final check that each of the four objects
  // turned up cannot fail by chance.
  engine::Random::Seed(11);
  std::set<GameObject*> seen;
  for (int i = 0; i < 40; ++i) {
    // Peeks at the next draw: the state is saved, Range(0, 4) gives an index from 0 to 3, and the
    // state is put back so that GetRandom makes the same draw. A pick from another source or
    // another range would soon differ.
    const engine::RandomState before = engine::Random::State();
    const int expected = engine::Random::Range(0, 4);
    engine::Random::SetState(before);
    GameObject* picked = ObjectTag::GetRandom("icon");
    ASSERT_EQ(picked, all[static_cast<size_t>(expected)]);
    seen.insert(picked);
  }
  EXPECT_EQ(seen.size(), all.size());
}

TEST_F(ObjectTagTest, ARetaggedObjectMovesToItsNewTag) {
  GameObject& object = Tagged("label", "PowerLbl");
  engine.RunFrame();
  object.GetComponent<ObjectTag>()->tag = "DiamondCountLbl";
  // Writing `tag` is a plain assignment; Register does the move, which includes leaving the list
  // of the old tag.
  object.GetComponent<ObjectTag>()->Register();
  EXPECT_TRUE(Listed("PowerLbl").empty());
  EXPECT_EQ(Listed("DiamondCountLbl"), (std::vector<GameObject*>{&object}));
}

TEST(GameCameraTest, PagesTaggedBgoffAndBgonSwitchTheBoardCamera) {
  engine::Engine engine;
  GameObject& object = engine.CreateObject("BoardCamera");
  engine::Camera& camera = object.AddComponent<engine::Camera>();
  GameCamera& board = object.AddComponent<GameCamera>();
  board.camera = &camera;
  engine.RunFrame();
  EXPECT_EQ(GameCamera::mTrans, &object.transform());

  struct PageCase {
    std::vector<std::string> tags;
    bool enabledBefore;
    bool enabledAfter;
  };
  // Tags, the camera's state before the page, and its state after. Untagged pages are tried from
  // both states to show that they leave the camera alone, and " bgoff " shows that case and
  // surrounding blanks do not matter.
  const PageCase cases[] = {
      {{"BGOFF"}, true, false},        {{"BGON"}, false, true},
      {{}, true, true},                {{}, false, false},
      {{"POPUP", "SAVE"}, false, false}, {{" bgoff "}, true, false},
      {{"BGON", "BGOFF"}, true, false},  // off wins
  };
  for (const PageCase& c : cases) {
    UIAssistant::Page page;
    page.name = "Page";
    page.tags = c.tags;
    // Called once the tags are set, as for the page `off` further down, since it prepares the page
    // from them.
    page.Init();
    camera.SetEnabled(c.enabledBefore);
    UIAssistant::onShowPage.Invoke(page);
    EXPECT_EQ(camera.enabled(), c.enabledAfter) << (c.tags.empty() ? "untagged" : c.tags.front());
  }

  // Switched off, it no longer listens.
  UIAssistant::Page off;
  off.tags = {"BGOFF"};
  off.Init();
  camera.SetEnabled(true);
  // Only the listening component is disabled. The camera itself stays enabled, so a change could
  // come only from the page event.
  board.SetEnabled(false);
  UIAssistant::onShowPage.Invoke(off);
  EXPECT_TRUE(camera.enabled());

  engine.Destroy(object);
  engine.RunFrame();
  // The static pointer must not outlive the transform it points to.
  EXPECT_EQ(GameCamera::mTrans, nullptr);
}

TEST(FieldAreaTest, MeasuresItsOwnAndItsParentsRectangles) {
  engine::Engine engine;
  GameObject& canvas = engine.CreateObject("UI");
  canvas.AddComponent<engine::Canvas>();
  engine::RectTransform::Of(canvas);
  GameObject& area = engine.CreateObject("Area", &canvas.transform());
  engine::RectTransform::Of(area).Place({0.5f, 0.5f}, {700, 1000});
  GameObject& field = engine.CreateObject("Field", &area.transform());
  engine::RectTransform& rect = engine::RectTransform::Of(field);
  // Anchors at opposite corners stretch the field over its parent, so the size delta is added to
  // the parent's size: 700 - 100 = 600 wide and 1000 - 400 = 600 high.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({-100, -400});
  FieldArea& probe = field.AddComponent<FieldArea>();
  engine.RunFrame();
  EXPECT_EQ(FieldArea::main.get(), &probe);
  EXPECT_EQ(probe.rect, &rect);
  EXPECT_EQ(probe.screen_size, Vec2(700, 1000));
  EXPECT_EQ(probe.size, Vec2(600, 600));

  engine::RectTransform::Of(area).SetSizeDelta({500, 800});
  // No frame runs after the resize, so the new numbers come from this call: 500 - 100 = 400 and
  // 800 - 400 = 400.
  probe.UpdateParameters();
  EXPECT_EQ(probe.screen_size, Vec2(500, 800));
  EXPECT_EQ(probe.size, Vec2(400, 400));
}

}  // namespace
}  // namespace chipmerge

/*
 * Checks which graphic lies under a screen point, and how presses, drags and hovering become
 * button states and clicks. The raycast tests build a tree and ask EventSystem::Raycast through
 * NameAt, so no input is needed; one of them compares the list kept by a canvas with the plain
 * recursive walk of WalkForGraphics after random edits. The button tests share a button inside a
 * scroll view: input is queued, a frame handles it, and then the state, colour and click count are
 * read. Questions such as IsInteractable answer at once, while currentState and the tint are
 * checked after a frame.
 */
#include "UiFixture.h"

#include <functional>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "support/LogCapture.h"

namespace uitest {
namespace {

// A miss becomes "-", so hits and misses can stand in the same tables of expected names.
std::string NameAt(Vec2 p) {
  Graphic* g = EventSystem::Raycast(p);
  return g ? g->gameObject().name() : "-";
}

// One tree holds a reason for each kind of hit or miss, and the table probes them point by point.
// At 170,170 three rectangles overlap: "ghost" is skipped as no raycast target, and "second" wins
// over "first" as the later sibling.
TEST_F(UiTest, TheTopMostRaycastTargetIsHit) {
  Canvas& high = MakeCanvas(5);  // made first, drawn last: sorting order decides
  Canvas& low = MakeCanvas(0);
  MakeImage(low.transform(), {0, 0, 720, 1280}, "background");
  MakeImage(low.transform(), {100, 100, 200, 200}, "first");
  MakeImage(low.transform(), {150, 150, 200, 200}, "second");  // a later sibling is drawn over
  MakeImage(low.transform(), {150, 150, 50, 50}, "ghost").raycastTarget = false;
  MakeImage(low.transform(), {400, 400, 50, 50}, "hidden").gameObject().SetActive(false);
  auto& group = MakeRect(low.transform(), {500, 500, 100, 100}, "group");
  group.AddComponent<CanvasGroup>().blocksRaycasts = false;
  // The last argument is the group's own corner: Place works from the parent's bottom-left, so 500
  // - 500 gives an offset of 0 and the image covers the group exactly.
  MakeImage(group.transform(), {500, 500, 100, 100}, "inGroup", {500, 500});
  auto& parent = MakeImage(low.transform(), {0, 900, 300, 300}, "parent");
  MakeImage(parent.transform(), {50, 950, 50, 50}, "child", {0, 900});  // children draw after parents
  MakeImage(high.transform(), {300, 300, 100, 100}, "overlay");

  const std::pair<Vec2, const char*> cases[] = {
      {{120, 120}, "first"},       {{170, 170}, "second"},     {{320, 320}, "overlay"},
      {{160, 160}, "second"},      {{420, 420}, "background"}, {{550, 550}, "background"},
      {{60, 960}, "child"},        {{10, 910}, "parent"},
  };
  for (auto& [p, name] : cases) EXPECT_EQ(NameAt(p), name) << p.x << "," << p.y;

  // Under the low canvas the overlay loses 320,320 to "second", which spans 150 to 350 on both
  // axes. Switching the high canvas off gives the same answer by another path.
  high.sortingOrder = -1;
  EXPECT_EQ(NameAt({320, 320}), "second");
  high.sortingOrder = 5;
  high.gameObject().SetActive(false);
  EXPECT_EQ(NameAt({320, 320}), "second");
}

// Each canvas keeps its list of graphics between raycasts: every change of the tree must show.
TEST_F(UiTest, TheRaycastSeesEveryChangeOfTheTreeSinceTheLastOne) {
  Canvas& canvas = MakeCanvas();
  MakeImage(canvas.transform(), {0, 0, 720, 1280}, "background");
  Image& lower = MakeImage(canvas.transform(), {100, 100, 100, 100}, "lower");
  GameObject& elsewhere = engine.CreateObject("elsewhere");
  const Vec2 at{150, 150};
  Image* upper = nullptr;
  Canvas* nested = nullptr;
  struct Step {
    const char* change;
    std::function<void()> make;
    const char* hit;
  };
  // The steps build on each other, so their order matters: each starts from the tree the last one
  // left. For example, the canvas holds background, lower, upper; giving upper the index 1 makes
  // it background, upper, lower, and lower is hit. Moving lower out then uncovers upper again,
  // which the nested canvas step relies on.
  const Step steps[] = {
      {"a child added on top", [&] { upper = &MakeImage(canvas.transform(), {100, 100, 100, 100}, "upper"); }, "upper"},
      {"the child switched off", [&] { upper->gameObject().SetActive(false); }, "lower"},
      {"the child switched on", [&] { upper->gameObject().SetActive(true); }, "upper"},
      {"its image disabled", [&] { upper->SetEnabled(false); }, "lower"},
      {"its image enabled", [&] { upper->SetEnabled(true); }, "upper"},
      {"moved below its sibling", [&] { upper->transform().SetSiblingIndex(1); }, "lower"},
      {"moved out of the canvas", [&] { lower.transform().SetParent(&elsewhere.transform()); }, "upper"},
      {"a canvas of its own, drawn first",
       [&] {
         // The object stays a child of the first canvas, but its graphics now belong to the nested
         // one. With order -1 against 0 that one is drawn first, so the background covers it.
         nested = &upper->gameObject().AddComponent<Canvas>();
         nested->sortingOrder = -1;
       },
       "background"},
      {"that canvas disabled", [&] { nested->SetEnabled(false); }, "upper"},
      {"destroyed",
       [&] {
         engine.Destroy(upper->gameObject());
         // Destruction takes effect at the end of a frame, so one has to run before the lookup.
         engine.RunFrame();
       },
       "background"},
      {"the canvas under an object switched off",
       [&] {
         canvas.transform().SetParent(&elsewhere.transform());
         elsewhere.SetActive(false);
       },
       "-"},
      {"that object switched on", [&] { elsewhere.SetActive(true); }, "background"},
  };
  // This first lookup fills the kept list, so the first step already tests a change to an existing
  // list.
  EXPECT_EQ(NameAt(at), "lower");
  for (const Step& step : steps) {
    step.make();
    EXPECT_EQ(NameAt(at), step.hit) << "after " << step.change;
  }
}

// The canvas remakes only the changed parts of its list: after any mix of changes anywhere in a deep
// tree (objects made and freed, so addresses come back), the list is what a full walk finds.
std::vector<Graphic*> WalkForGraphics(const GameObject& object, const GameObject& root) {
  std::vector<Graphic*> out;
  // An inactive object hides its whole subtree, so the walk stops here and not just for this
  // object's own graphics.
  if (!object.activeInHierarchy()) return out;
  // Graphics below an enabled nested canvas belong to that canvas. The root is exempt, since it
  // carries the canvas being asked; a disabled nested canvas is walked through, and its graphics
  // count for the outer one.
  if (&object != &root)
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested && nested->enabled()) return out;
  // An object's own graphics go in before those of its children, which puts parents beneath
  // children in draw order.
  for (auto& component : object.components())
    if (auto* g = dynamic_cast<Graphic*>(component.get()); g && g->isActiveAndEnabled()) out.push_back(g);
  // Siblings are walked in order and each subtree is appended whole, so everything below an
  // earlier sibling is drawn before a later one.
  for (const Transform* child : object.transform().children()) {
    std::vector<Graphic*> below = WalkForGraphics(child->gameObject(), root);
    out.insert(out.end(), below.begin(), below.end());
  }
  return out;
}

// Makes 400 random edits and compares the two lists after about two thirds of them. The order
// counts as well as the contents, since the vectors are compared element by element.
TEST_F(UiTest, TheGraphicsListMatchesAFullWalkAfterChangesAnywhereInTheTree) {
  Canvas& canvas = MakeCanvas();
  GameObject& elsewhere = engine.CreateObject("elsewhere");
  // The canvas and the object outside it come first and stay; the changes pick among the rest.
  std::vector<GameObject*> objects{&canvas.gameObject(), &elsewhere};
  // The fixed seed repeats the same run of edits, so the step number in a failure message can be
  // reached again.
  std::mt19937 random(7);
  // Returns a random entry at or after the given index. With 42 objects pick(2) draws from entries
  // 2 to 41, leaving out the canvas and the outside object, while pick(0) may return them too.
  // There must be more than that many entries, or the remainder would divide by zero.
  auto pick = [&](size_t from) { return objects[from + random() % (objects.size() - from)]; };
  // Every new image may hang from one made before it, which is what makes the tree deep and
  // uneven.
  for (int i = 0; i < 40; ++i) objects.push_back(&MakeImage(pick(0)->transform(), {0, 0, 10, 10}).gameObject());
  // Collects all living descendants, parents first. A destroyed child can still hang in the tree
  // until the frame ends, so it is skipped together with everything below it. The lambda takes
  // itself as an argument because it cannot name itself while its type is being deduced.
  auto gather = [&](auto& self, GameObject& o) -> void {
    for (Transform* child : o.transform().children())
      if (!child->gameObject().IsDestroyed()) {
        objects.push_back(&child->gameObject());
        self(self, child->gameObject());
      }
  };
  const char* const changes[] = {"add",     "add bare",  "destroy",        "move",           "reorder", "switch",
                                 "toggle image", "add nested canvas", "toggle a canvas", "destroy an image"};
  for (int step = 0; step < 400; ++step) {
    // The pointers are collected afresh for each step, since an earlier step may have freed some
    // of the objects. Only the first two entries outlive the whole test.
    objects.resize(2);
    gather(gather, canvas.gameObject());
    gather(gather, elsewhere);
    // The edits may have destroyed everything else; pick(2) needs at least a third entry.
    if (objects.size() < 3) objects.push_back(&MakeImage(canvas.transform(), {0, 0, 10, 10}).gameObject());
    const std::string change = changes[random() % std::size(changes)];
    GameObject& at = *pick(2);
    if (change == "add") {
      MakeImage(at.transform(), {0, 0, 10, 10});
    } else if (change == "add bare") {
      engine.CreateObject("bare", &at.transform());
    } else if (change == "destroy") {
      engine.Destroy(at);
      // When no frame runs, the comparison below sees an object that is destroyed but not yet
      // freed.
      if (random() % 2) engine.RunFrame();  // sometimes freed before the list is asked for
    } else if (Transform& to = pick(0)->transform(); change == "move" && !to.IsChildOf(at.transform())) {
      // Reached only if the new parent is not below the moved object, which would close a loop in
      // the tree. Otherwise the step changes nothing and the lists are still compared.
      at.transform().SetParent(&to);
    } else if (change == "reorder") {
      at.transform().SetSiblingIndex(static_cast<int>(random() % 4));
    } else if (change == "switch") {
      at.SetActive(!at.activeSelf());
    } else if (change == "toggle image") {
      if (auto* image = at.GetComponent<Image>()) image->SetEnabled(!image->enabled());
    } else if (change == "add nested canvas" && !at.GetComponent<Canvas>()) {
      at.AddComponent<Canvas>();
    } else if (change == "toggle a canvas") {
      if (auto* nested = at.GetComponent<Canvas>()) nested->SetEnabled(!nested->enabled());
    } else if (change == "destroy an image") {
      // Removes the component and keeps its object, so the list has to change without any change
      // of parents or siblings.
      if (auto* image = at.GetComponent<Image>()) engine.Destroy(*image);
      engine.RunFrame();
    }
    if (random() % 3 == 0) continue;  // let changes pile up between lookups
    // Stops at the first difference, because the later edits would only carry it along and hide
    // which change caused it.
    ASSERT_EQ(canvas.GraphicsInDrawOrder(), WalkForGraphics(canvas.gameObject(), canvas.gameObject()))
        << "after step " << step << ": " << change;
  }
}

// The pointer's raycast is kept while it rests; a change of the tree under it still counts.
TEST_F(UiTest, ARestingPointerSeesTheInterfaceChangeUnderIt) {
  Canvas& canvas = MakeCanvas();
  MakeImage(canvas.transform(), {0, 0, 720, 1280}, "background");
  MoveTo({150, 150});
  ASSERT_EQ(events.pointer(EventSystem::kMousePointer)->pointerEnter->name(), "background");
  Image& popup = MakeImage(canvas.transform(), {100, 100, 100, 100}, "popup");
  // No input is queued for this frame, so a new pointerEnter can only come from the changed tree.
  Frames(1);
  EXPECT_EQ(events.pointer(EventSystem::kMousePointer)->pointerEnter->name(), "popup");
  popup.gameObject().SetActive(false);
  Frames(1);
  EXPECT_EQ(events.pointer(EventSystem::kMousePointer)->pointerEnter->name(), "background");
}

TEST_F(UiTest, PointerOverTheInterfaceFollowsTheFirstFinger) {
  Canvas& canvas = MakeCanvas();
  MakeImage(canvas.transform(), {0, 0, 100, 100});
  EXPECT_FALSE(EventSystem::IsOverUI());  // no pointer yet
  MoveTo({50, 50});
  EXPECT_TRUE(EventSystem::IsOverUI());
  MoveTo({500, 500});
  EXPECT_FALSE(EventSystem::IsOverUI());
}

// A button in a scroll view, with a flat tint so the looks can be read off its colour.
class ButtonTest : public UiTest {
 protected:
  // Builds the view, the tall content and the button, then runs one frame before a test sends
  // input. The content spans y -720 to 1280; the button lies on screen at x 100 to 300 and y 100
  // to 200, which is an offset of 100, 820 inside the content.
  ButtonTest() {
    Canvas& canvas = MakeCanvas();
    auto& view = MakeImage(canvas.transform(), {0, 0, 720, 1280}, "view").gameObject();
    auto& content = MakeRect(view.transform(), {0, -720, 720, 2000}, "content");  // its top at the screen's
    scroll = &view.AddComponent<ScrollRect>();
    scroll->content = &RectTransform::Of(content);
    // Without inertia the content moves only with the finger, so the drag test can expect exact
    // distances.
    scroll->inertia = false;
    image = &MakeImage(content.transform(), {100, 100, 200, 100}, "button", {0, -720});
    // A colour other than white shows whether a state's tint multiplies the image's own colour or
    // replaces it.
    image->color = Color(0.5f, 1, 1, 1);
    button = &image->gameObject().AddComponent<Button>();
    // With no fade the tint is complete in the frame that changes the state, and a test can
    // compare the colour right away.
    button->colors.fadeDuration = 0;
    button->onClick.Subscribe([this] { ++clicks; });
    engine.RunFrame();
  }
  ScrollRect* scroll;
  Image* image;
  Button* button;
  int clicks = 0;
};

TEST_F(ButtonTest, ATapClicksAndShowsThePressedLookWhileDown) {
  Down({150, 150});
  EXPECT_EQ(button->currentState(), Selectable::State::Pressed);
  // The pressed tint of 0.78 multiplies the image's own colour: red becomes 0.5 * 0.78 = 0.39, and
  // alpha stays 1.
  EXPECT_EQ(image->color, Color(0.5f * 0.78f, 0.78f, 0.78f, 1));
  EXPECT_EQ(clicks, 0);
  Up({150, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, LeavingThePressedButtonCancelsTheClickUnlessTheFingerComesBack) {
  // The moves below are 150 px long, enough for an enabled scroll view to take the gesture and
  // cancel the click for a different reason.
  scroll->SetEnabled(false);  // nothing takes a drag here
  Down({150, 150});
  // The button ends at y 200, so this point is outside it while the finger is still down.
  MoveTo({150, 300});
  EXPECT_EQ(button->currentState(), Selectable::State::Normal);
  Up({150, 300});
  EXPECT_EQ(clicks, 0);

  Down({150, 150});
  MoveTo({150, 300});
  MoveTo({160, 160});
  EXPECT_EQ(button->currentState(), Selectable::State::Pressed);
  Up({160, 160});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ADragTakesTheGestureFromTheButton) {
  const float start = scroll->content->anchoredPosition().y;
  Down({150, 150});
  MoveTo({150, 155});  // under the drag threshold: still a press
  EXPECT_FALSE(scroll->dragging());
  // Now 40 px from the press, past the threshold: the scroll view takes over and the button gives
  // up its press.
  MoveTo({150, 190});
  EXPECT_TRUE(scroll->dragging());
  EXPECT_FALSE(button->isPointerDown());  // it let go
  MoveTo({150, 230});
  // The drag began at y 190, not at the press at 150, so the distance is 230 - 190 = 40. The
  // content does not jump by the pixels spent on the threshold.
  EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().y - start, 40);  // the content follows from where the drag began
  MoveTo({150, 150});
  Up({150, 150});  // back over the button: no click
  EXPECT_FALSE(scroll->dragging());
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ADisabledButtonShowsItAndNeverClicks) {
  button->interactable = false;
  engine.RunFrame();
  EXPECT_EQ(button->currentState(), Selectable::State::Disabled);
  // The disabled tint also halves alpha, unlike the pressed one.
  EXPECT_EQ(image->color, Color(0.5f * 0.78f, 0.78f, 0.78f, 0.5f));
  Tap({150, 150});
  EXPECT_FALSE(button->Click());
  EXPECT_EQ(clicks, 0);

  button->interactable = true;
  // Runs the frame that applies the state, with the mouse away from the button so that it ends in
  // the normal look and not the highlighted one.
  MoveTo({500, 500});
  EXPECT_EQ(image->color, Color(0.5f, 1, 1, 1));  // its own colour again
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, EnterAndExitFollowTheHoveringMouse) {
  MoveTo({150, 150});
  EXPECT_EQ(button->currentState(), Selectable::State::Highlighted);
  MoveTo({500, 500});
  EXPECT_EQ(button->currentState(), Selectable::State::Normal);
}

TEST_F(ButtonTest, AFailingClickHandlerIsLoggedAndTheButtonKeepsWorking) {
  int failures = 0, after = 0;
  // The fixture's counter is subscribed first, this handler second and the next one third, so the
  // failure falls between two handlers that must both run.
  button->onClick.Subscribe([&] {
    ++failures;
    throw std::runtime_error("the profile is damaged");
  });
  button->onClick.Subscribe([&] { ++after; });
  test_support::LogCapture log;
  Tap({150, 150});
  // The second tap shows that the throw left neither the button nor its list of handlers stuck.
  Tap({150, 150});
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(after, 2) << "the handler after the failing one still hears the click";
  ASSERT_EQ(log.errors().size(), 2u);
  // The message carries the object's name and the text of the exception.
  EXPECT_EQ(log.errors()[0], "a click handler of 'button' failed: the profile is damaged");
}

// A canvas group above the button, added later or switched, decides whether it is interactable.
TEST_F(ButtonTest, CanvasGroupsAboveDecideWhetherItIsInteractable) {
  EXPECT_TRUE(button->IsInteractable());
  // The group sits on the view, two levels above the button, so the answer has to come from an
  // ancestor beyond the direct parent.
  CanvasGroup& group = scroll->gameObject().AddComponent<CanvasGroup>();
  group.interactable = false;
  EXPECT_FALSE(button->IsInteractable());
  // IsInteractable has already changed; the shown state is checked once a frame has run.
  Frames(1);
  EXPECT_EQ(button->currentState(), Selectable::State::Disabled);
  group.SetEnabled(false);
  EXPECT_TRUE(button->IsInteractable());
  group.SetEnabled(true);
  group.interactable = true;
  EXPECT_TRUE(button->IsInteractable());
  group.interactable = false;
  engine.Destroy(group);
  Frames(1);  // gone at the end of the frame
  EXPECT_TRUE(button->IsInteractable());
  // The frame before removed the group; the state is checked after one more.
  Frames(1);
  EXPECT_EQ(button->currentState(), Selectable::State::Normal);
}

TEST_F(ButtonTest, AReleaseOverAnotherButtonClicksNeither) {
  scroll->SetEnabled(false);
  auto& other = MakeImage(scroll->transform(), {400, 100, 100, 100}, "other").gameObject();
  // Adding 100 instead of 1 tells the buttons apart in a failure: 1 means the pressed one clicked,
  // 100 the one under the release.
  other.AddComponent<Button>().onClick.Subscribe([this] { clicks += 100; });
  Down({150, 150});
  MoveTo({450, 150});
  Up({450, 150});
  EXPECT_EQ(clicks, 0);
}

// Each finger is a pointer of its own, and a finger does not hover once lifted.
TEST_F(ButtonTest, FingersPressAndClickIndependently) {
  scroll->SetEnabled(false);
  auto& second = MakeImage(scroll->transform(), {400, 100, 100, 100}, "second").gameObject();
  Button& other = second.AddComponent<Button>();
  int otherClicks = 0;
  other.onClick.Subscribe([&] { ++otherClicks; });
  // Queues touch events with an id, which the fixture's mouse helpers do not offer, and runs no
  // frame, so both presses can arrive in the same one.
  auto finger = [&](InputEvent::Type type, int64_t id, Vec2 p) { pump.Queue(InputEvent::Finger(type, id, p)); };
  finger(InputEvent::Type::FingerDown, 10, {150, 150});
  finger(InputEvent::Type::FingerDown, 11, {450, 150});
  engine.RunFrame();
  EXPECT_EQ(button->currentState(), Selectable::State::Pressed);
  EXPECT_EQ(other.currentState(), Selectable::State::Pressed);
  finger(InputEvent::Type::FingerUp, 10, {150, 150});
  engine.RunFrame();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(otherClicks, 0);
  // Normal and not Highlighted, although the finger was lifted right over the button.
  EXPECT_EQ(button->currentState(), Selectable::State::Normal);
  EXPECT_TRUE(EventSystem::IsOverUI());  // the second finger is now the first one
  finger(InputEvent::Type::FingerUp, 11, {450, 150});
  engine.RunFrame();
  EXPECT_EQ(otherClicks, 1);
}

}  // namespace
}  // namespace uitest

/*
 * Checks how objects, components and scenes come to life, change and go, by driving an Engine
 * frame by frame. Small components record their lifecycle calls in a log or note what they saw on
 * waking, and the tests compare these records with the expected order. A request such as Destroy
 * or LoadScene is followed by RunFrame, because the engine carries it out at the end of a frame.
 * Later tests watch what lookups find while the tree changes, and the last one covers transform
 * arithmetic.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Records every lifecycle call with the object's name, so tests can check the order.
struct Recorder : Component {
  explicit Recorder(std::vector<std::string>& log) : log_(log) {}
  void Awake() override { log_.push_back(gameObject().name() + ".Awake"); }
  void OnEnable() override { log_.push_back(gameObject().name() + ".OnEnable"); }
  void Start() override { log_.push_back(gameObject().name() + ".Start"); }
  void Update() override { log_.push_back(gameObject().name() + ".Update"); }
  void OnDisable() override { log_.push_back(gameObject().name() + ".OnDisable"); }
  void OnDestroy() override { log_.push_back(gameObject().name() + ".OnDestroy"); }
  std::vector<std::string>& log_;
};

// Reads another component's field in its own Awake: it must already exist.
struct Singleton : Component {
  // Set in the constructor rather than in Awake, so it is visible as soon as the component exists,
  // before any wake-up.
  static inline Singleton* main = nullptr;
  Singleton() { main = this; }
  ~Singleton() override {
    // With several instances the newest one owns the pointer; destroying an older one must not
    // clear it.
    if (main == this) main = nullptr;
  }
};
struct Reader : Component {
  // Samples the pointer once, at wake-up, so the flag tells whether a Singleton had been
  // constructed by then.
  void Awake() override { sawSingleton = Singleton::main != nullptr; }
  bool sawSingleton = false;
};

TEST(Lifecycle, SceneBuildConstructsEverythingBeforeAnyAwakeAndStartsBeforeFirstUpdate) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still reports
  Engine engine;
  // The Reader is added first and the Singleton last. The Reader can see it in Awake only if
  // waking waits until the builder has returned.
  engine.RegisterScene("main", {[&](Engine& e) {
                                  auto& a = e.CreateObject("a");
                                  a.AddComponent<Reader>();
                                  a.AddComponent<Recorder>(log);
                                  e.CreateObject("b").AddComponent<Recorder>(log);
                                  e.CreateObject("s").AddComponent<Singleton>();  // constructed last
                                },
                                {}});
  engine.LoadScene("main");
  engine.RunFrame();  // the switch happens at the end of this frame
  // Each object gets Awake and OnEnable as a pair before the next object wakes. There is no Start
  // or Update yet, because the switch comes after this frame's passes.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  EXPECT_TRUE(engine.FindObjectOfType<Reader>()->sawSingleton);
  log.clear();
  engine.RunFrame();
  // Both Starts come before the first Update, so an Update may rely on every Start of its scene
  // having run.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST(Lifecycle, SwitchingAnAncestorEnablesAndDisablesTheSubtree) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still reports
  Engine engine;
  auto& parent = engine.CreateObject("parent");
  auto& child = engine.CreateObject("child", &parent.transform());
  child.AddComponent<Recorder>(log);
  // Uses up the child's Awake, OnEnable and Start, so the log below holds only the effect of
  // switching the parent.
  engine.RunFrame();
  log.clear();

  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  engine.RunFrame();
  parent.SetActive(true);
  engine.RunFrame();
  // The frame spent inactive leaves no Update, and there is no second Start after reactivation: a
  // component starts once.
  EXPECT_EQ(log, (std::vector<std::string>{"child.OnDisable", "child.OnEnable", "child.Update"}));
}

TEST(Lifecycle, ComponentOnInactiveObjectWakesOnlyWhenActivated) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still reports
  Engine engine;
  auto& o = engine.CreateObject("o");
  o.SetActive(false);
  // A component added to an inactive object exists but gets no calls, not even Awake; activation
  // then brings the whole sequence.
  o.AddComponent<Recorder>(log);
  engine.RunFrame();
  EXPECT_TRUE(log.empty());
  o.SetActive(true);
  engine.RunFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"o.Awake", "o.OnEnable", "o.Start", "o.Update"}));
}

TEST(Lifecycle, DestructionIsDeferredToTheEndOfTheFrame) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still reports
  Engine engine;
  auto& parent = engine.CreateObject("p");
  parent.AddComponent<Recorder>(log);
  engine.CreateObject("c", &parent.transform()).AddComponent<Recorder>(log);
  engine.RunFrame();
  // A Ref turns false once its object is freed, so it can be tested after the frame, when the
  // plain reference to the parent is no longer valid.
  Ref<GameObject> ref(&parent);
  log.clear();

  engine.Destroy(parent);
  EXPECT_TRUE(ref);  // still there until the frame ends
  EXPECT_TRUE(log.empty());
  engine.RunFrame();
  EXPECT_FALSE(ref);
  // Both objects still get their Update in the last frame. Then the whole tree is disabled, parent
  // first, before any OnDestroy runs.
  EXPECT_EQ(log, (std::vector<std::string>{"p.Update", "c.Update", "p.OnDisable", "c.OnDisable", "p.OnDestroy",
                                           "c.OnDestroy"}));
  EXPECT_EQ(engine.Find("c"), nullptr);
}

TEST(Lifecycle, TemplatesBuildIndependentTreesThatWakeWhenComplete) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still reports
  Engine engine;
  // The label's Reader is added before the root's Singleton, so it sees one only if the copy wakes
  // after its builder has finished. The first copy proves this; for the second, the first one's
  // Singleton already exists.
  Template chip{"Chip", [&](GameObject& root) {
                  root.AddComponent<Recorder>(log);
                  engine.CreateObject("Label", &root.transform()).AddComponent<Reader>();
                  root.AddComponent<Singleton>();
                }};
  auto& first = engine.Instantiate(chip);
  auto& second = engine.Instantiate(chip);
  EXPECT_NE(&first, &second);
  EXPECT_EQ(first.transform().Find("Label")->gameObject().GetComponent<Reader>()->sawSingleton, true);
  // No frame has run: Instantiate itself wakes and enables the copy, while Start is left for a
  // frame.
  EXPECT_EQ(log, (std::vector<std::string>{"Chip.Awake", "Chip.OnEnable", "Chip.Awake", "Chip.OnEnable"}));
  EXPECT_EQ(first.GetComponentInChildren<Reader>(), first.transform().GetChild(0)->gameObject().GetComponent<Reader>());
}

TEST(Lifecycle, AsyncSceneLoadReportsProgressAndReplacesTheScene) {
  Engine engine;
  int prepared = 0;
  engine.RegisterScene("title", {[](Engine& e) { e.CreateObject("TitleThing"); }, {}});
  // The second part of the registration lists preparation steps, three here, which an asynchronous
  // load runs before the scene is built.
  engine.RegisterScene("main", {[](Engine& e) { e.CreateObject("Board"); },
                                {[&] { ++prepared; }, [&] { ++prepared; }, [&] { ++prepared; }}});
  engine.LoadScene("title");
  engine.RunFrame();
  ASSERT_NE(engine.Find("TitleThing"), nullptr);

  auto op = engine.LoadSceneAsync("main");
  std::vector<float> progress;
  // The load advances only while frames run, so the loop has to drive the engine; progress is
  // sampled after each frame.
  while (!op->isDone()) {
    engine.RunFrame();
    progress.push_back(op->progress());
  }
  EXPECT_EQ(prepared, 3);
  EXPECT_EQ(progress.back(), 1.0f);
  // Progress may stand still but must not fall. More than two samples show that the work was
  // spread over several frames.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_GT(progress.size(), 2u);
  EXPECT_EQ(engine.Find("TitleThing"), nullptr);
  EXPECT_NE(engine.Find("Board"), nullptr);
  EXPECT_EQ(engine.activeSceneName(), "main");
}

TEST(Lifecycle, ASceneBuilderMayLookUpObjectsRightAfterTheOldSceneIsGone) {
  Engine engine;
  Reader* found = nullptr;
  engine.RegisterScene("title", {[](Engine& e) { e.CreateObject("Old").AddComponent<Reader>(); }, {}});
  engine.RegisterScene("main", {[&](Engine& e) {
                                  e.CreateObject("New").AddComponent<Singleton>();
                                  // The true includes inactive objects, so the lookup would also
                                  // show a Reader left over from the old scene, such as one in a
                                  // stale list.
                                  found = e.FindObjectOfType<Reader>(true);  // the old scene's one is freed
                                },
                                {}});
  engine.LoadScene("title");
  engine.RunFrame();
  engine.LoadScene("main");
  engine.RunFrame();
  EXPECT_EQ(found, nullptr);
  // As found starts out null, this confirms that the builder really ran.
  EXPECT_NE(engine.FindObjectOfType<Singleton>(), nullptr);
}

TEST(Lifecycle, QuitRaisesTheNotificationsOnceAtTheEndOfTheFrame) {
  Engine engine;
  int quits = 0;
  engine.applicationQuit.Subscribe([&] { ++quits; });
  engine.Quit();
  EXPECT_EQ(quits, 0);
  // Quit was requested beforehand, so Run completes a single frame, raises the notification at its
  // end and returns.
  engine.Run();
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(engine.time().frameCount, 1);
}

// The components of a type are kept between lookups: every change of the tree must show.
TEST(Lifecycle, FindingComponentsOfATypeSeesAdditionsDestructionAndActivation) {
  Engine engine;
  auto names = [&](bool includeInactive) {
    std::vector<std::string> out;
    for (Reader* r : engine.FindObjectsOfType<Reader>(includeInactive)) out.push_back(r->gameObject().name());
    return out;
  };
  auto& a = engine.CreateObject("a");
  a.AddComponent<Reader>();
  EXPECT_EQ(names(false), std::vector<std::string>{"a"});
  auto& b = engine.CreateObject("b");
  b.AddComponent<Reader>();
  EXPECT_EQ(names(false), (std::vector<std::string>{"a", "b"}));
  a.SetActive(false);
  EXPECT_EQ(names(false), std::vector<std::string>{"b"});
  EXPECT_EQ(names(true), (std::vector<std::string>{"a", "b"}));
  // Frees only the component; object b stays. The removal shows in lookups after the frame has
  // ended.
  engine.Destroy(*b.GetComponent<Reader>());
  engine.RunFrame();
  EXPECT_EQ(names(true), std::vector<std::string>{"a"});
  EXPECT_EQ(engine.FindObjectOfType<Reader>(), nullptr) << "the one left is inactive";
  engine.Destroy(a);
  engine.RunFrame();
  EXPECT_TRUE(names(true).empty());
}

// A class made before its base is first looked up must still be found when more of it come.
TEST(Lifecycle, ALookedUpBaseSeesSubclassesMadeBeforeAndAfterTheFirstLookup) {
  struct Derived : Reader {};
  Engine engine;
  auto names = [&] {
    std::vector<std::string> out;
    for (Reader* r : engine.FindObjectsOfType<Reader>(true)) out.push_back(r->gameObject().name());
    return out;
  };
  // Derived is created and looked up before anyone asks for Reader, so the first lookup of the
  // base must pick up a class that is already known.
  engine.CreateObject("early").AddComponent<Derived>();
  EXPECT_EQ(engine.FindObjectOfType<Derived>(), engine.Find("early")->GetComponent<Derived>());
  EXPECT_EQ(names(), std::vector<std::string>{"early"});
  // Added after the base was looked up, so the kept list must grow for a subclass as well as for
  // Reader itself.
  engine.CreateObject("late").AddComponent<Derived>();
  engine.CreateObject("plain").AddComponent<Reader>();
  EXPECT_EQ(names(), (std::vector<std::string>{"early", "late", "plain"}));
  engine.Destroy(*engine.Find("early"));
  engine.RunFrame();
  EXPECT_EQ(names(), (std::vector<std::string>{"late", "plain"}));
  EXPECT_EQ(engine.FindObjectsOfType<Derived>().size(), 1u);
}

// Objects and components freed in any order, a few each frame: what is left stays findable, in
// creation order, and a type first looked up afterwards finds exactly the survivors.
TEST(Lifecycle, FreeingInAnyOrderLeavesTheRestFindableInCreationOrder) {
  // Not looked up until the loop has ended, so its list is first built from a tree with many gaps.
  struct Late : Component {};
  Engine engine;
  std::vector<GameObject*> roots;
  std::vector<std::string> alive;
  for (int i = 0; i < 60; ++i) {
    GameObject& o = engine.CreateObject("o" + std::to_string(i));
    o.AddComponent<Late>();
    engine.CreateObject("child", &o.transform()).AddComponent<Late>();
    roots.push_back(&o);
    alive.push_back(o.name());
  }
  // The fixed seed makes each run free the same objects in the same order.
  std::mt19937 random(3);
  // Four roots go in each round, so the 60 shrink to 4 after 14 rounds.
  while (roots.size() > 5) {
    for (int n = 0; n < 4; ++n) {
      const size_t i = random() % roots.size();
      engine.Destroy(*roots[i]);
      // The name can still be read after Destroy because the object is not freed before RunFrame.
      std::erase(alive, roots[i]->name());
      roots.erase(roots.begin() + static_cast<long>(i));
    }
    // Created and destroyed within the same frame, so it must leave no trace in the root list. The
    // current number of roots gives it a new name each round.
    engine.CreateObject("fresh" + std::to_string(roots.size())).AddComponent<Late>();  // freed at once
    engine.Destroy(*engine.Find("fresh" + std::to_string(roots.size())));
    engine.RunFrame();
    std::vector<std::string> found;
    for (GameObject* o : engine.RootObjects()) found.push_back(o->name());
    ASSERT_EQ(found, alive);
    for (const std::string& name : alive) ASSERT_NE(engine.Find(name + "/child"), nullptr) << name;
  }
  std::vector<std::string> owners;
  for (Late* l : engine.FindObjectsOfType<Late>()) owners.push_back(l->gameObject().name());
  std::vector<std::string> expected;
  // A root's own component was created just before its child's, so the owners alternate between a
  // root name and "child".
  for (const std::string& name : alive) expected.insert(expected.end(), {name, "child"});
  EXPECT_EQ(owners, expected);
}

// What is looked up the tree (a body, canvas groups) is kept while the object's lineage stamp
// stays: every change on the way up must move it on, and changes elsewhere must not.
TEST(Lifecycle, TheLineageStampMovesWithChangesOnTheWayUpOnly) {
  Engine engine;
  GameObject& top = engine.CreateObject("top");
  GameObject& middle = engine.CreateObject("middle", &top.transform());
  GameObject& leaf = engine.CreateObject("leaf", &middle.transform());
  GameObject& sibling = engine.CreateObject("sibling", &top.transform());
  GameObject& other = engine.CreateObject("other");
  struct Case {
    const char* change;
    std::function<void()> make;
    bool moves;
  };
  // The rows run in order on one tree and build on each other. The third frees the component that
  // the first added, and the last concerns an ancestor only because the fourth moved the middle
  // under other. Reordering them would change what they test.
  const Case cases[] = {
      {"a component added above", [&] { top.AddComponent<Reader>(); }, true},
      {"a component added on itself", [&] { leaf.AddComponent<Reader>(); }, true},
      {"a component freed above", [&] { engine.Destroy(*top.GetComponent<Reader>()); engine.RunFrame(); }, true},
      {"the middle moved under another root", [&] { middle.transform().SetParent(&other.transform()); }, true},
      {"a child added below it", [&] { engine.CreateObject("below", &leaf.transform()); }, false},
      {"a sibling's subtree changed", [&] { sibling.AddComponent<Reader>(); engine.CreateObject("x", &sibling.transform()); }, false},
      {"an object above switched off and on", [&] { middle.SetActive(false); middle.SetActive(true); }, false},
      {"a child of the middle reordered", [&] { engine.CreateObject("first", &middle.transform()).transform().SetAsFirstSibling(); }, false},
      {"an object above marked for destruction", [&] { engine.Destroy(other); }, true},
  };
  for (const Case& c : cases) {
    // Taken anew for each row, since only a difference counts and not the stamp's value. In the
    // last row the leaf can still be read because no frame follows the destruction.
    const uint64_t before = leaf.lineageStamp();
    c.make();
    EXPECT_EQ(leaf.lineageStamp() != before, c.moves) << c.change;
  }
}

TEST(Transforms, WorldPositionsComposeAndReparentingKeepsWorldPlacement) {
  Engine engine;
  auto& parent = engine.CreateObject("p");
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalRotation(90);
  parent.transform().SetLocalScale({2, 2, 1});
  auto& child = engine.CreateObject("c", &parent.transform());
  child.transform().SetLocalPosition({1, 0, 0});
  // The child's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by the
  // parent's position to (10, 2).
  Vec3 world = child.transform().position();
  EXPECT_NEAR(world.x, 10, 1e-5);
  EXPECT_NEAR(world.y, 2, 1e-5);

  // The true keeps the world placement, so the inherited position and the scale of 2 must now be
  // held by the child itself.
  child.transform().SetParent(nullptr, true);
  EXPECT_NEAR(child.transform().position().x, 10, 1e-5);
  EXPECT_NEAR(child.transform().position().y, 2, 1e-5);
  EXPECT_NEAR(child.transform().lossyScale().x, 2, 1e-5);

  // A cycle is refused.
  parent.transform().SetParent(&child.transform(), true);
  // The former parent now hangs under the child, so this would close a loop; the call leaves the
  // child a root.
  child.transform().SetParent(&parent.transform(), true);
  EXPECT_EQ(child.transform().parent(), nullptr);
}

}  // namespace

// The frame passes (FixedUpdate, Update, LateUpdate) call exactly the enabled components whose class
// overrides the call, and follow changes made in the middle of a frame; the active state of a tree
// follows SetActive and re-parenting.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;  // pass calls in order

// Logs its frame passes with its object's name.
struct Passes : Component {
  // Only a reference is kept, so the vector must outlive the component; the tests declare their
  // log before the engine for that reason.
  explicit Passes(Calls& log) : log_(log) {}
  void Update() override { log_.push_back(gameObject().name() + ".Update"); }
  void LateUpdate() override { log_.push_back(gameObject().name() + ".LateUpdate"); }
  Calls& log_;
};

// Does something to the scene in its Update.
struct Actor : Component {
  // Empty except when a test has set it for the coming frame.
  std::function<void()> act;
  void Update() override {
    // The exchange empties act before the call, so an action runs in one Update only and later
    // frames do not repeat it.
    if (act) std::exchange(act, nullptr)();
  }
};

// Overrides in every way a class can.
class PrivateUpdate : public Component {
 public:
  explicit PrivateUpdate(Calls& log) : log_(log) {}

 private:
  // Being private, this cannot be named from outside the class, yet the engine must still notice
  // the override and call it.
  void Update() override { log_.push_back("PrivateUpdate.Update"); }
  Calls& log_;
};
struct PublicLateUpdate : Component {
  explicit PublicLateUpdate(Calls& log) : log_(log) {}
  void LateUpdate() override { log_.push_back("PublicLateUpdate.LateUpdate"); }
  Calls& log_;
};
// Declares no pass itself; the override inherited from its base has to count just the same.
struct InheritsLateUpdate : PublicLateUpdate {
  using PublicLateUpdate::PublicLateUpdate;
};
class ProtectedFixedUpdate : public Component {
 public:
  explicit ProtectedFixedUpdate(Calls& log) : log_(log) {}

 protected:
  void FixedUpdate() override { log_.push_back("ProtectedFixedUpdate.FixedUpdate"); }
  Calls& log_;
};
// Combines both difficulties: the override is inherited and protected.
struct InheritsFixedUpdate : ProtectedFixedUpdate {
  using ProtectedFixedUpdate::ProtectedFixedUpdate;
};
// Overrides no pass, so its object must add nothing to the log and disturb none of the others.
struct Plain : Component {};

TEST(FramePasses, EachClassIsCalledInThePassesItOverrides) {
  Calls log;
  Engine engine;
  // The log expects exactly one FixedUpdate call, so one fixed step has to fall into the single
  // frame.
  engine.time().fixedDeltaTime = 1.f / 60.f;
  engine.CreateObject("a").AddComponent<PrivateUpdate>(log);
  engine.CreateObject("b").AddComponent<InheritsLateUpdate>(log);
  engine.CreateObject("c").AddComponent<InheritsFixedUpdate>(log);
  engine.CreateObject("d").AddComponent<Plain>();
  engine.RunFrame();
  // The order is that of the passes, not of creation: the object c was made third but is logged
  // first.
  EXPECT_EQ(log, (Calls{"ProtectedFixedUpdate.FixedUpdate", "PrivateUpdate.Update", "PublicLateUpdate.LateUpdate"}));
}

TEST(FramePasses, AChangeInTheMiddleOfAFrameTakesEffectWhenItShould) {
  // The target runs one frame after before, then during is called from the actor's Update. The two
  // logs hold what the target recorded in that frame and in the one after it.
  struct Case {
    const char* name;
    std::function<void(GameObject& target, GameObject& shelf)> before;  // then one frame runs
    std::function<void(GameObject& target, GameObject& shelf)> during;  // in an earlier component's Update
    Calls thatFrame, nextFrame;
  };
  auto disable = [](GameObject& t, GameObject&) { t.GetComponent<Passes>()->SetEnabled(false); };
  auto enable = [](GameObject& t, GameObject&) { t.GetComponent<Passes>()->SetEnabled(true); };
  auto shelve = [](GameObject& t, GameObject& shelf) { t.transform().SetParent(&shelf.transform()); };
  auto unshelve = [](GameObject& t, GameObject&) { t.transform().SetParent(nullptr); };
  auto nothing = [](GameObject&, GameObject&) {};
  const Calls both{"t.Update", "t.LateUpdate"};
  // Switching off works at once, even for a pass already running. Switching on during Update comes
  // too late for that pass, although the target's turn is still ahead, and counts from LateUpdate
  // on. Off and on again is treated as newly switched on, so it also loses the Update. Destruction
  // waits for the end of the frame, so the target still gets both calls.
  const Case cases[] = {
      {"disabled", nothing, disable, {}, {}},
      {"enabled again", disable, enable, {"t.LateUpdate"}, both},
      {"destroyed (at the end of the frame)", nothing,
       [](GameObject& t, GameObject&) { t.engine().Destroy(t); }, both, {}},
      {"moved under an inactive object", nothing, shelve, {}, {}},
      {"moved out from under an inactive object", shelve, unshelve, {"t.LateUpdate"}, both},
      {"switched off and on again", nothing,
       [](GameObject& t, GameObject&) {
         t.SetActive(false);
         t.SetActive(true);
       },
       {"t.LateUpdate"}, both},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Calls log;
    Engine engine;
    // The actor is created before the target because passes follow creation order: its change must
    // happen before the target's turn in the same Update pass.
    Actor& actor = engine.CreateObject("actor").AddComponent<Actor>();
    GameObject& shelf = engine.CreateObject("shelf");
    shelf.SetActive(false);
    GameObject& target = engine.CreateObject("t");
    target.AddComponent<Passes>(log);
    engine.RunFrame();  // everything started
    c.before(target, shelf);
    // Lets the state set up by before settle in a frame of its own; the log is cleared afterwards
    // so that only the change is measured.
    engine.RunFrame();
    log.clear();
    // The lambda captures by reference, which holds because the very next RunFrame uses it up
    // within this iteration.
    actor.act = [&] { c.during(target, shelf); };
    engine.RunFrame();
    EXPECT_EQ(log, c.thatFrame);
    log.clear();
    engine.RunFrame();
    EXPECT_EQ(log, c.nextFrame);
  }
}

TEST(FramePasses, PassesKeepCreationOrderWhateverOrderComponentsAreEnabledIn) {
  Calls log;
  Engine engine;
  std::vector<Passes*> passes;
  for (const char* name : {"first", "second", "third"})
    passes.push_back(&engine.CreateObject(name).AddComponent<Passes>(log));
  engine.RunFrame();
  // The first two are switched off and then on in reverse order. A list that merely appended on
  // enabling would now run third, second, first.
  passes[0]->SetEnabled(false);
  passes[1]->SetEnabled(false);
  passes[1]->SetEnabled(true);
  passes[0]->SetEnabled(true);
  log.clear();
  engine.RunFrame();
  EXPECT_EQ(log, (Calls{"first.Update", "second.Update", "third.Update", "first.LateUpdate", "second.LateUpdate",
                      "third.LateUpdate"}));
}

// The failing component is created first, so the other one's turn comes after the throw. It stays
// enabled and throws again in the second frame, hence two errors.
TEST(FramePasses, AFailingUpdateIsLoggedAndTheFrameGoesOn) {
  struct Failing : Component {
    void Update() override { throw std::runtime_error("no chips left"); }
  };
  Calls log;
  Engine engine;
  test_support::LogCapture captured;
  engine.CreateObject("broken").AddComponent<Failing>();
  engine.CreateObject("fine").AddComponent<Passes>(log);
  engine.RunFrame();
  engine.RunFrame();
  EXPECT_EQ(log, (Calls{"fine.Update", "fine.LateUpdate", "fine.Update", "fine.LateUpdate"}));
  ASSERT_EQ(captured.errors().size(), 2u);
  // The message is checked in two pieces, which leaves the text between them open.
  EXPECT_NE(captured.errors()[0].find("Update of"), std::string::npos) << captured.errors()[0];
  EXPECT_NE(captured.errors()[0].find("on 'broken' failed: no chips left"), std::string::npos) << captured.errors()[0];
}

TEST(ActiveInHierarchy, FollowsSetActiveAndReparentingThroughTheWholeSubtree) {
  Calls log;
  Engine engine;
  GameObject& root = engine.CreateObject("root");
  GameObject& middle = engine.CreateObject("middle", &root.transform());
  GameObject& leaf = engine.CreateObject("leaf", &middle.transform());
  leaf.AddComponent<Passes>(log);
  GameObject& elsewhere = engine.CreateObject("elsewhere");
  auto states = [&] {
    return std::vector<bool>{root.activeInHierarchy(), middle.activeInHierarchy(), leaf.activeInHierarchy()};
  };

  root.SetActive(false);
  middle.SetActive(false);
  middle.SetActive(true);  // made active under an inactive parent: still inactive in the tree
  EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
  engine.RunFrame();
  EXPECT_TRUE(log.empty()) << "nothing under an inactive root wakes";

  // The middle's own flag is still on, so leaving the inactive root is enough to activate it and
  // the leaf below it. The leaf has never woken until now and gets its first Update in the next
  // frame.
  middle.transform().SetParent(&elsewhere.transform());
  EXPECT_EQ(states(), (std::vector<bool>{false, true, true}));
  engine.RunFrame();
  EXPECT_EQ(log, (Calls{"leaf.Update", "leaf.LateUpdate"}));

  elsewhere.SetActive(false);
  EXPECT_FALSE(leaf.activeInHierarchy());
  // This moves the middle from one inactive parent to another, so nothing changes until the root
  // is switched on, which must then reach the leaf two levels down.
  middle.transform().SetParent(&root.transform());
  root.SetActive(true);
  EXPECT_EQ(states(), (std::vector<bool>{true, true, true}));
  log.clear();
  engine.RunFrame();
  EXPECT_EQ(log, (Calls{"leaf.Update", "leaf.LateUpdate"}));
}

}  // namespace

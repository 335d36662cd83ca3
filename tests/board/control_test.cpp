/*
 * Drives the board's touch handling, its mouse pointer and its script verbs through a small
 * hand-built scene, and checks what lands in which slot. Most tests turn world points into screen
 * events, feed them to the shared Input state and step the engine one frame at a time, while a few
 * call the control directly to set its flags by hand. The script tests reuse the same scene,
 * parsing lines of script and running their checks against the board and the profile. Input and
 * the current user are global, so the fixture sets them up before the scene and clears them
 * afterwards.
 */
#include <gtest/gtest.h>


#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardScriptVerbs.h"
#include "board/Chip.h"
#include "board/ChipManager.h"
#include "board/ControlAssistant.h"
#include "board/IClickSlot.h"
#include "board/MyMousePointer.h"
#include "board/Slot.h"
#include "board/SlotData.h"
#include "core/BigInteger.h"
#include "core/CurrentUser.h"
#include "core/DataObject.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/script/ScriptPlayer.h"
#include "shell/MyGameAssistant.h"
#include "support/TempFolder.h"
#include "ui/UIAssistant.h"

namespace chipmerge {
namespace {

using engine::GameObject;
using engine::Input;
using engine::Vec2;
using engine::Vec3;

// The assistant is given a pointer to this template, so it lives at namespace scope and outlasts
// the engines of the tests. Chips made from it are bare objects with nothing but the Chip
// component.
const engine::Template kChip{"Chip", [](GameObject& root) { root.AddComponent<Chip>(); }};

// A scene object that reacts to taps and is no slot (a bonus object, a lock button).
struct Clicker : engine::Component, IClickSlot {
  // World points, one per click and in order, so a test can tell a missed tap from a repeated one.
  std::vector<Vec2> clicks;
  void Click(Vec2 point) override { clicks.push_back(point); }
};

// The point stays empty here because Arriving fills it in once the screen position is known.
engine::InputEvent Mouse(engine::InputEvent::Type type) { return engine::InputEvent::Mouse(type, {}); }

engine::InputEvent Finger(engine::InputEvent::Type type, int64_t id) { return engine::InputEvent::Finger(type, id, {}); }

// The event as it arrives at a screen point.
engine::InputEvent Arriving(engine::InputEvent event, Vec2 screen) {
  event.point = screen;
  return event;
}

// Four slots in a row, 4 and 5 holding level-1 chips, 6 and 7 empty, and a clickable above them,
// seen by a board camera at 100 screen points per unit. The board page shows.
class BoardInput : public ::testing::Test {
 protected:
  // Four units above the slot row at height 0 and inside the camera's half height of 6.4, so it is
  // on screen and covers no slot.
  static constexpr Vec2 kClicker{0, 4};

  BoardInput() {
    // Input is shared by the whole test program, so a button left down by an earlier test would
    // otherwise count as held here.
    Input::Reset();
    CurrentUser::main = std::make_unique<CurrentUser>();
    // The records must be in the profile before the slots are built, since that is how 4 and 5
    // come to hold chips. No chip is spawned by hand here.
    for (int index : {4, 5}) CurrentUser::SaveDataObject("Slot_" + std::to_string(index), SlotData{true, 1});

    engine.BeginBuild();
    for (const char* tag : {"DiamondCountLbl", "PowerLbl", "BottomDeep", "center"})
      engine.CreateObject(tag).SetTag(tag);
    camera = &engine.CreateObject("BoardCamera").AddComponent<engine::Camera>();
    camera->orthographicSize = 6.4f;
    assistant = &engine.CreateObject("Assistant").AddComponent<MyGameAssistant>();
    assistant->chipPrefab = &kChip;
    assistant->mainCamera = camera;
    manager = &engine.CreateObject("ChipManager").AddComponent<ChipManager>();
    control = &engine.CreateObject("Control").AddComponent<ControlAssistant>();
    control->controlCamera = camera;
    // Slots stand two units apart: index 4 is at x = -3, 5 at -1, 6 at 1 and 7 at 3.
    for (int index : {4, 5, 6, 7}) slots[index] = &AddSlot(index, {-11.f + 2.f * static_cast<float>(index), 0});
    GameObject& bonus = engine.CreateObject("Bonus");
    bonus.transform().SetPosition(kClicker);
    bonus.AddComponent<engine::BoxCollider2D>().isTrigger = true;
    clicker = &bonus.AddComponent<Clicker>();
    engine.EndBuild();
    engine.RunFrame();
    // The control answers touches only while this page name is "Field"; the test that switches to
    // "Shop" relies on it.
    assistant->curPageName = "Field";
    // Subscribed after the first frame, so the list holds only hovers caused by a test's own
    // input. Null entries are kept, as they mark the end of a hover.
    hovers = engine::Subscription(control->OnHoverSlot, [this](IHoverSlot* s) { hovered.push_back(s); });
  }
  ~BoardInput() override {
    Input::Reset();
    CurrentUser::main = nullptr;
  }

  // Call it between BeginBuild and EndBuild: slotIndex is assigned after the component is added,
  // and it has to be set before the slot wakes and looks for its record.
  Slot& AddSlot(int index, Vec2 at) {
    GameObject& object = engine.CreateObject("Slot" + std::to_string(index));
    object.transform().SetPosition(at);
    object.AddComponent<engine::BoxCollider2D>().isTrigger = true;
    Slot& slot = object.AddComponent<Slot>();
    slot.slotIndex = index;
    return slot;
  }

  // Throws for an index outside 4 to 7 rather than adding an empty entry to the map.
  Vec2 At(int index) const { return slots.at(index)->transform().position().xy(); }
  Vec2 ScreenOf(Vec2 world) const { return camera->WorldToScreenPoint(world).xy(); }

  // One frame with these platform events, each at the screen point of a world point.
  void Frame(std::vector<std::pair<engine::InputEvent, Vec2>> events = {}) {
    // Events go in between BeginFrame and RunFrame, so components react to them within this same
    // frame and a test can check the result right after the call. With no events the button keeps
    // its state, which is how a test holds a press still.
    Input::BeginFrame();
    for (auto& [event, world] : events) Input::ProcessEvent(Arriving(event, ScreenOf(world)));
    engine.RunFrame();
  }
  void Press(Vec2 world) { Frame({{Mouse(engine::InputEvent::Type::MouseMove), world}, {Mouse(engine::InputEvent::Type::MouseDown), world}}); }
  void MoveTo(Vec2 world) { Frame({{Mouse(engine::InputEvent::Type::MouseMove), world}}); }
  // The move and the release share one frame, so the control never sees a pressed frame at this
  // point. A drop therefore goes to the target of the frame before.
  void Lift(Vec2 world) { Frame({{Mouse(engine::InputEvent::Type::MouseMove), world}, {Mouse(engine::InputEvent::Type::MouseUp), world}}); }
  // The separate MoveTo is needed: it gives one pressed frame over the destination. With only
  // Press and Lift, the last pressed target would still be the source slot.
  void Drag(int from, int to) {
    Press(At(from));
    MoveTo(At(to));
    Lift(At(to));
  }
  // Rounds to the nearest frame at 60 a second: 0.3 gives 18 frames and 2.1 gives 126.
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Frame();
  }
  // Null when the slot is empty; the slot's own pointer is read, so a chip being dragged still
  // counts as in its source slot until it is dropped.
  Chip* ChipIn(int index) const { return slots.at(index)->chip; }

  // Member order matters: the folder is built before the constructor body creates the profile and
  // outlives the engine, and the hover subscription, declared last, is released before the engine
  // that holds the control.
  test_support::TempDataFolder folder;
  engine::Engine engine;
  engine::Camera* camera = nullptr;
  MyGameAssistant* assistant = nullptr;
  ChipManager* manager = nullptr;
  ControlAssistant* control = nullptr;
  std::map<int, Slot*> slots;
  Clicker* clicker = nullptr;
  std::vector<IHoverSlot*> hovered;
  engine::Subscription hovers;
};

// The control is called directly so that its flags can be chosen: touch began, touch pressed, over
// the interface, then the world point. Only the third flag differs between the first call and the
// last one, which does pick the chip up.
TEST_F(BoardInput, ATouchThatBeginsOverTheInterfaceStartsNothing) {
  control->Control(true, true, true, At(5));
  control->Control(true, true, true, kClicker);
  control->Control(false, true, true, At(6));
  EXPECT_FALSE(control->filling);
  EXPECT_FALSE(control->startSlot);
  EXPECT_TRUE(clicker->clicks.empty());
  EXPECT_TRUE(hovered.empty());
  EXPECT_TRUE(control->IsOverUIed);

  control->Control(true, true, false, At(5));  // the same touch beside the interface picks the chip up
  EXPECT_TRUE(control->filling);
  EXPECT_EQ(control->startSlot.get(), slots[5]);
}

// The click point is compared with a tolerance because it has gone from world to screen and back.
// The second half calls the control directly, since a new press cannot begin while the mouse
// button is still held from the drag.
TEST_F(BoardInput, ATapOnAClickableThatIsNoSlotClicksItAndLetsADragGo) {
  Press(kClicker);
  ASSERT_EQ(clicker->clicks.size(), 1u);
  EXPECT_NEAR(clicker->clicks[0].x, kClicker.x, 1e-4);
  EXPECT_NEAR(clicker->clicks[0].y, kClicker.y, 1e-4);
  EXPECT_FALSE(control->filling);
  Lift(kClicker);

  Press(At(5));
  MoveTo({-1, 2});  // past the drag threshold: the chip follows
  Chip* chip = ChipIn(5);
  ASSERT_TRUE(chip);
  EXPECT_NEAR(chip->transform().position().y, 2, 1e-4);
  control->Control(true, true, false, kClicker);  // a began over the clickable while dragging
  EXPECT_EQ(clicker->clicks.size(), 2u);
  EXPECT_FALSE(control->filling);
  EXPECT_FALSE(control->startSlot);
  Seconds(0.3);
  EXPECT_EQ(ChipIn(5), chip);  // released over nothing: home again
  EXPECT_EQ(chip->transform().localPosition(), Vec3::Zero());
}

// Colliders of other layers (a minigame's, say) in front of the board neither take its taps nor hide
// what lies under them.
TEST_F(BoardInput, TouchesFindOnlyTheBoardsLayers) {
  // Each cover has its own Clicker and lies nearer the camera, so it would win the hit if its
  // layer were searched.
  constexpr int kOtherLayer = 12;
  for (Vec2 at : {kClicker, At(5)}) {
    GameObject& cover = engine.CreateObject("Cover");
    cover.SetLayer(kOtherLayer);
    cover.transform().SetPosition({at.x, at.y, -1});  // nearer the camera than the board
    cover.AddComponent<engine::BoxCollider2D>().isTrigger = true;
    cover.AddComponent<Clicker>();
  }
  // The covers are added after the scene was built, so they get a frame of their own before the
  // first press.
  Frame();
  Press(kClicker);
  Lift(kClicker);
  EXPECT_EQ(clicker->clicks.size(), 1u);
  Press(At(5));
  EXPECT_EQ(control->startSlot.get(), slots[5]);
  Lift(At(5));

  // The mask now holds the covers' layer alone, so the bonus object is no longer found and its
  // count stays at 1.
  control->boardLayers = engine::LayerBit(kOtherLayer);  // a scene that puts its board elsewhere
  Press(kClicker);
  Lift(kClicker);
  EXPECT_EQ(clicker->clicks.size(), 1u);
}

// The list limits both ends of a drag: 4 cannot be picked up although it holds a chip, and 7
// refuses a drop although it is empty. The wait between the drags lets the chip get home before it
// is picked up again.
TEST_F(BoardInput, DuringTheGuidedStepOnlyItsSlotsArePickedUpOrReleasedOver) {
  manager->isTurboHelp = true;
  manager->turboHelpSlotIndexs = {5, 6};

  Press(At(4));
  EXPECT_FALSE(control->filling);
  Lift(At(4));

  Chip* chip = ChipIn(5);
  Drag(5, 7);  // 7 is empty and ready, but not one of the guided slots
  Seconds(0.3);
  EXPECT_EQ(ChipIn(5), chip);
  EXPECT_EQ(ChipIn(7), nullptr);

  Drag(5, 6);
  EXPECT_EQ(ChipIn(6), chip);
  EXPECT_EQ(ChipIn(5), nullptr);
}

// The third argument of SpawnChip is what makes the chip boxed; the script test at the end passes
// false there and gets a plain level-1 chip. The routine's id is kept because a restarted opening
// would also be running, and only an unchanged id shows that the second tap did not begin it anew.
TEST_F(BoardInput, ATapOnAPackedChipOpensItAndDoesNotDragIt) {
  slots[6]->SpawnChip(1, false, true, false);
  Seconds(0.4);  // grown in place, still boxed
  Chip* chip = ChipIn(6);
  ASSERT_TRUE(chip && chip->isPacking());

  Press(At(6));
  MoveTo({1, 3});
  MoveTo(At(7));
  EXPECT_FALSE(control->filling);
  EXPECT_EQ(chip->transform().localPosition(), Vec3::Zero());
  const engine::RoutineId opening = chip->cUnPacking.id();
  EXPECT_TRUE(chip->cUnPacking.Running());
  Lift(At(7));
  EXPECT_EQ(ChipIn(6), chip);
  EXPECT_EQ(ChipIn(7), nullptr);

  Press(At(6));  // a second tap while it opens does nothing more
  Lift(At(6));
  EXPECT_EQ(chip->cUnPacking.id(), opening);
  Seconds(2.1);
  EXPECT_FALSE(chip->isPacking());
}

// Three pressed frames over 5 and two over 6 give five entries, and the release adds a null. A
// listener must therefore cope with the same slot being reported again and again.
TEST_F(BoardInput, HoverIsRaisedOnEveryPressedFrameAlsoWhenUnchanged) {
  Press(At(5));
  Frame();
  Frame();
  MoveTo(At(6));
  Frame();
  Lift(At(6));
  EXPECT_EQ(hovered, (std::vector<IHoverSlot*>{slots[5], slots[5], slots[5], slots[6], slots[6], nullptr}));
}

// The target is settled on a pressed frame and not looked up again at release, so neither the
// point nor the slot's readiness in the lifting frame counts.
TEST_F(BoardInput, AReleaseUsesTheTargetOfTheLastPressedFrame) {
  Chip* chip = ChipIn(5);
  Press(At(5));
  MoveTo(At(6));
  Lift(At(7));  // the finger slid on to 7 in the frame it lifted
  EXPECT_EQ(ChipIn(6), chip);
  EXPECT_EQ(ChipIn(7), nullptr);

  // A target that is busy on the last pressed frame is none: the chip goes home.
  slots[7]->isReady = false;
  // The first drag left the chip in 6, so this one starts there. Slot 7 is busy during the move
  // and ready again before the lift, which shows that readiness is judged on the pressed frame.
  Press(At(6));
  MoveTo(At(7));
  slots[7]->isReady = true;
  Lift(At(7));
  Seconds(0.3);
  EXPECT_EQ(ChipIn(6), chip);
  EXPECT_EQ(ChipIn(7), nullptr);
}

// Neither finger is lifted: the arrival of the second one is enough to end the drag. The chip
// lands in 6, the first finger's last target, and not in 7 under the new finger.
TEST_F(BoardInput, ASecondFingerReleasesOverWhatTheFirstWasOver) {
  control->UseQueries(true);
  Chip* chip = ChipIn(5);
  Frame({{Finger(engine::InputEvent::Type::FingerDown, 1), At(5)}});
  EXPECT_TRUE(control->filling);
  Frame({{Finger(engine::InputEvent::Type::FingerMove, 1), At(6)}});
  Frame({{Finger(engine::InputEvent::Type::FingerDown, 2), At(7)}});
  EXPECT_FALSE(control->filling);
  EXPECT_EQ(ChipIn(6), chip);
  EXPECT_EQ(ChipIn(7), nullptr);
  EXPECT_EQ(hovered.back(), nullptr);
}

// Leaving the page freezes the drag instead of cancelling it: the start slot and the last target
// are kept, and no hover is raised. On return the control goes by the finger's present state,
// carrying on if it is down and dropping the chip if it is up.
TEST_F(BoardInput, AwayFromTheBoardPageTouchesDoNothingAndADragWaitsForItsReturn) {
  Chip* chip = ChipIn(5);
  Press(At(5));
  MoveTo(At(6));
  const size_t hoversBefore = hovered.size();

  assistant->curPageName = "Shop";
  MoveTo(At(7));
  Frame();
  EXPECT_EQ(hovered.size(), hoversBefore);
  EXPECT_NEAR(chip->transform().position().x, At(6).x, 1e-4);  // it stays where the page change left it
  EXPECT_EQ(control->startSlot.get(), slots[5]);

  assistant->curPageName = "Field";
  Frame();  // the finger is still down over 7: the drag goes on from there
  EXPECT_EQ(hovered.back(), slots[7]);
  EXPECT_NEAR(chip->transform().position().x, At(7).x, 1e-4);
  Lift(At(7));
  EXPECT_EQ(ChipIn(7), chip);

  // A finger lifted while away ends the drag over its last target once the board is back.
  Press(At(7));
  MoveTo(At(6));
  assistant->curPageName = "Shop";
  Lift(At(6));
  Frame();
  EXPECT_EQ(ChipIn(7), chip);
  assistant->curPageName = "Field";
  Frame();
  EXPECT_FALSE(control->filling);
  EXPECT_EQ(ChipIn(6), chip);
}

// The target (3, 4) is 5 units away, so a step of 0.05 moves the pointer by 0.05 * 3/5 = 0.03 and
// 0.05 * 4/5 = 0.04. With the H key the whole step goes sideways, taking x from 0.03 to 0.08. The
// test has no fixture, so it resets Input itself at both ends.
TEST(MousePointer, GlidesAfterTheMouseAtItsCappedSpeedAndHoldsAnAxisOnRequest) {
  Input::Reset();
  engine::Engine engine;
  engine.BeginBuild();
  auto& camera = engine.CreateObject("Camera").AddComponent<engine::Camera>();
  camera.orthographicSize = 6.4f;
  auto& pointer = engine.CreateObject("Pointer").AddComponent<MyMousePointer>();
  pointer.cam = &camera;
  engine.EndBuild();
  Input::ProcessEvent(Arriving(Mouse(engine::InputEvent::Type::MouseMove), camera.WorldToScreenPoint({0, 0}).xy()));  // where it starts
  engine.RunFrame();
  const auto frame = [&](std::vector<engine::InputEvent> events, Vec2 world) {
    Input::BeginFrame();
    for (const engine::InputEvent& e : events) Input::ProcessEvent(Arriving(e, camera.WorldToScreenPoint(world).xy()));
    engine.RunFrame();
    return pointer.transform().position();
  };

  Vec3 at = frame({Mouse(engine::InputEvent::Type::MouseMove)}, {3, 4});
  EXPECT_NEAR(at.x, 0.03f, 1e-4);  // 0.05 along the way to (3, 4)
  EXPECT_NEAR(at.y, 0.04f, 1e-4);
  EXPECT_TRUE(pointer.isMoving);

  const auto h = engine::InputEvent::Keyboard(engine::InputEvent::Type::KeyDown, engine::Key::H);
  at = frame({h, Mouse(engine::InputEvent::Type::MouseMove)}, {3, 4});
  EXPECT_TRUE(pointer.isHorizental);
  EXPECT_NEAR(at.x, 0.08f, 1e-4);  // straight to the right: the height stays
  EXPECT_NEAR(at.y, 0.04f, 1e-4);

  frame({Mouse(engine::InputEvent::Type::MouseDown)}, {3, 4});
  EXPECT_TRUE(pointer.isClicked);
  frame({Mouse(engine::InputEvent::Type::MouseUp)}, {3, 4});
  EXPECT_FALSE(pointer.isClicked);
  Input::Reset();
}

// ---------------------------------------------------------------- script checks

// Runs one script line's check against the fixture's board and profile: "" when it holds.
class BoardScript : public BoardInput {
 protected:
  // The base constructor has already run, so the profile exists. The slot list given to the verbs
  // is what they accept as targets and what their messages name; the amounts and the note are the
  // values the checks below compare with.
  BoardScript() {
    RegisterBoardScriptVerbs(verbs, {4, 5, 6, 7});
    CurrentUser& user = *CurrentUser::main;
    user.power(BigInteger(20000));
    user[ItemID::Diamond] = 1000;
    user.SetText("Note", "two words");
  }
  // A parse error and a failed check both come back as text. Steps report failure by throwing, so
  // the first one that fails ends the run. The player is a local with an empty script, there only
  // to supply the context, and no frame passes while the steps run.
  std::string Check(const std::string& line) {
    engine::ScriptParse parsed = engine::ParseScript(line, "test", verbs);
    if (!parsed) return parsed.error();
    engine::ScriptPlayer player(engine, engine::Script{});
    engine::ScriptContext context(player);
    try {
      for (auto& command : parsed.value().commands) command.step->Run(context);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }
  engine::ScriptVerbs verbs;
};

TEST_F(BoardScript, ChecksPassOrSayWhatIsWrong) {
  // Each line is paired with a piece of the message it must give, or with nothing when it must
  // pass. The profile cases show that "=" compares JSON whatever the order of its keys, while
  // "has" looks only at the keys named.
  const std::pair<const char*, const char*> cases[] = {
      {"expect power >= 20000", ""},
      {"expect power > 20000", "power is 20000, expected > 20000"},
      {"expect power < 1000000000000000000000000000000", ""},  // amounts past 64 bits
      {"expect power > 1000000000000000000000000000000", "expected > 1000000000000000000000000000000"},
      {"expect item diamond = 1000", ""},
      {"expect item Diamond < 1000", "the count of Diamond is 1000, expected < 1000"},
      {"expect item Spin = 0", ""},
      {"expect slot 5 1", ""},
      {"expect slot 6 empty", ""},
      {"expect slot 5 2", "slot 5 holds a level-1 chip, expected a level-2 chip"},
      {"expect slot 6 1", "slot 6 is empty, expected a level-1 chip"},
      {"expect slot 4 packed", "slot 4 holds a level-1 chip, expected a packed chip"},
      {"expect packed = 0", ""},
      {"expect chips 1 >= 1", ""},
      {"expect chips 2 = 0", ""},
      {"expect chips 1 = 0", "chips of level 1 are on the board, expected = 0"},
      {"expect profile Slot_5 = {'isChip':true,'level':1}", ""},
      {"expect profile Slot_5 = {'level':1,'isChip':true}", ""},
      {"expect profile Slot_6 = {'isChip':true,'level':1}",
       "the profile entry \"Slot_6\" is '{\"isChip\":false,\"level\":1}', expected {\"isChip\":true,\"level\":1}"},
      {"expect profile Slot_5 has {'level':1}", ""},
      {"expect profile Slot_5 has {'level':2}", "expected level = 2"},
      {"expect profile Note = \"two words\"", ""},
      {"expect profile Missing = \"\"", ""},
      {"expect profile Note = one", "the profile entry \"Note\" is 'two words', expected 'one'"},
  };
  for (const auto& [line, failure] : cases) {
    const std::string got = Check(line);
    // Passing lines need an exact comparison, because a search for an empty text succeeds in any
    // answer and would hide a failure.
    if (std::string(failure).empty())
      EXPECT_EQ(got, "") << line;
    else
      EXPECT_NE(got.find(failure), std::string::npos) << line << " said: " << got;
  }
}

TEST_F(BoardScript, APageCheckReadsThePageShown) {
  // The fixture has already set the assistant's curPageName to "Field", yet no page is shown: the
  // check reads the interface's pages, which do not exist until the lines below.
  EXPECT_EQ(Check("expect page Field"), "no page is shown, expected \"Field\"");
  GameObject& ui = engine.CreateObject("UI");
  auto& pages = ui.AddComponent<UIAssistant>();
  for (const char* name : {"Field", "Shop"}) {
    UIAssistant::Page page;
    page.name = name;
    page.default_page = page.name == "Field";
    pages.AddPage(std::move(page));
  }
  // The default page comes up in this frame; ShowPage further down takes effect without one.
  Frame();
  EXPECT_EQ(Check("expect page Field"), "");
  pages.ShowPage("Shop", true);
  EXPECT_EQ(Check("expect page Field"), "the page shown is \"Shop\", expected \"Field\"");
}

// Bad lines fail while parsing, so a script with a mistake near its end never starts to play. The
// checks nested in "until" are parsed just as early.
TEST_F(BoardScript, BadLinesAreRefusedBeforeAnyInputNamingTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"expect item Gold = 1", "unknown item 'Gold' (one of coin, Diamond,"},
      {"expect power => 5", "'=>' is not a comparison (one of = != < <= > >=)"},
      {"expect power = lots", "'lots' is not a whole amount"},
      {"tap slot:42", "the board has no slot 42 (its slots are 4, 5, 6, 7)"},
      {"drag slot:5 slot:x", "'x' is not a slot identity"},
      {"drag slot:5", "drag takes FROM TO [SECONDS]"},
      {"drag slot:5 trash soon", "'soon' is not a number"},
      {"expect slot 5 zero", "'zero' is not a chip level"},
      {"expect slot 9 empty", "the board has no slot 9"},
      {"expect profile Slot_5 ~ x", "expect profile takes KEY = TEXT or KEY has JSON"},
      {"expect profile Slot_5 = {'level':", "is not JSON"},
      {"release now", "release takes no arguments"},
      {"until soon packed = 1", "'soon' is not a number"},
      {"until 5 nothing", "unknown check 'nothing'"},
      {"until 5 slot 5 huge", "'huge' is not a chip level"},
      {"expect chips 0 = 1", "'0' is not a chip level"},
      {"expect chips 1 = many", "'many' is not a whole number"},
  };
  for (const auto& [line, message] : cases) {
    const engine::ScriptParse parsed = engine::ParseScript(std::string("wait 1\n") + line, "test", verbs);
    ASSERT_FALSE(parsed) << line;
    EXPECT_EQ(parsed.error().rfind("script line 2: ", 0), 0u) << parsed.error();
    EXPECT_NE(parsed.error().find(message), std::string::npos) << line << " said: " << parsed.error();
  }
  // Lines without board targets still reach the verbs they replace.
  EXPECT_TRUE(engine::ParseScript("tap 10 10\ndrag 1 2 3 4 0.5\ntap slot:5\ndrag slot:5 trash 0.4\n"
                                  "drag slot:4 360 100\npress slot:5\nmove slot:6 0.2\nrelease",
                                  "test", verbs));
}

TEST_F(BoardScript, UntilWaitsForItsCheckAndGivesUpWithItsMessage) {
  engine::ScriptParse parsed = engine::ParseScript("until 0.5 slot 7 1\nuntil 0.5 slot 6 1", "test", verbs);
  ASSERT_TRUE(parsed) << parsed.error();
  // take() hands the script over to the player, so parsed is not used after this. The installed
  // player advances with the engine's frames, unlike the one in Check.
  auto& player = engine::ScriptPlayer::Install(engine, parsed.take());
  Seconds(0.2);
  EXPECT_EQ(player.currentCommand(), 0u);
  slots[7]->SpawnChip(1, false, false, false);
  Frame();
  EXPECT_EQ(player.currentCommand(), 1u);
  Seconds(0.6);
  EXPECT_TRUE(player.finished());
  EXPECT_EQ(player.failure(), "script line 2: still after 0.5 s: slot 6 is empty, expected a level-1 chip");
}

}  // namespace
}  // namespace chipmerge

/*
 * Tests two ways of moving a camera by finger: MapDisplayer, which scrolls a map between two end
 * markers, and CameraParent, which follows and turns around a target. The map tests either call
 * the drag handlers directly with a made-up delta or send mouse events through Input and the event
 * system, then run frames to let the inertia act. The rig tests replace the input functions of
 * ControlAssistant and run one frame per finger state. Input is shared by the whole process, so
 * both fixtures reset it before and after each test.
 */
#include <gtest/gtest.h>


#include <cmath>
#include <vector>

#include "board/CameraParent.h"
#include "board/ControlAssistant.h"
#include "board/MapDisplayer.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "ui/IActionButton.h"

namespace chipmerge {
namespace {

using engine::GameObject;
using engine::Input;
using engine::Vec2;
using engine::Vec3;

// Stands for a map button and counts the taps that reach it through IActionButton.
struct CountingButton : IActionButton {
  int clicks = 0;
  void OnClick() override { ++clicks; }
};

// Carries nothing but the movement, which is enough for the drag handlers when they are called
// without the event system.
engine::PointerEventData Delta(Vec2 delta) {
  engine::PointerEventData data;
  data.delta = delta;
  return data;
}

// A map camera that shows one world unit per screen point, so screen and world numbers agree
// exactly: the camera at height 0 sees y from -640 to 640.
class MapTest : public ::testing::Test {
 protected:
  MapTest() {
    Input::Reset();
    engine::EventSystem::Install(engine);
    engine.BeginBuild();
    GameObject& cameraObject = engine.CreateObject("MapCamera");
    cameraObject.transform().SetPosition({0, 0, -10});
    camera = &cameraObject.AddComponent<engine::Camera>();
    // Half the visible height, so the screen is 1280 points high and a world y appears at y + 640
    // while the camera is at height 0.
    camera->orthographicSize = 640;
    bottom = &engine.CreateObject("Bottom").transform();
    top = &engine.CreateObject("Top").transform();
    SetEnds(-1000, 1000);  // on the screen: -360 and 1640

    GameObject& canvas = engine.CreateObject("UI");
    canvas.AddComponent<engine::Canvas>();
    engine::RectTransform::Of(canvas);
    GameObject& surface = engine.CreateObject("MapSurface", &canvas.transform());
    engine::RectTransform::Of(surface).Stretch();
    // Covers the whole canvas without being seen, so that a finger put down anywhere lands on the
    // map's surface.
    surface.AddComponent<engine::Image>().color = engine::Color::Clear();
    map = &surface.AddComponent<MapDisplayer>();
    map->mapCamera = camera;
    map->lastBottom = bottom;
    map->firstTop = top;
    engine.EndBuild();
    engine.RunFrame();
  }
  ~MapTest() override { Input::Reset(); }

  void SetEnds(float bottomY, float topY) {
    bottom->SetPosition({0, bottomY, 0});
    top->SetPosition({0, topY, 0});
  }
  float CameraY() const { return camera->transform().position().y; }
  // Plays one frame of input: BeginFrame opens it, the events follow in the order given, all at
  // the same point, and then the engine runs. Without arguments it is a frame in which the finger
  // does nothing new.
  void Frame(std::vector<engine::InputEvent> events = {}, Vec2 at = {}) {
    Input::BeginFrame();
    for (engine::InputEvent e : events) {
      e.point = at;
      Input::ProcessEvent(e);
    }
    engine.RunFrame();
  }
  static engine::InputEvent Mouse(engine::InputEvent::Type type) { return engine::InputEvent::Mouse(type, {}); }

  engine::Engine engine;
  engine::Camera* camera = nullptr;
  engine::Transform* bottom = nullptr;
  engine::Transform* top = nullptr;
  MapDisplayer* map = nullptr;
};

TEST_F(MapTest, DragsStopExactlyAtEitherEndAndKillTheInertia) {
  struct DragCase {
    const char* name;
    float bottomY, topY;
    Vec2 delta;
    float cameraY;
    Vec2 inertia;
  };
  // The camera moves against the finger and stops where an end meets the screen's edge: -1000 +
  // 640 = -360 below and 1000 - 640 = 360 above. Short content is held by its top, 500 - 640 =
  // -140. A stop at an end clears the inertia, while a sideways or refused movement leaves the
  // camera in place but is kept as inertia.
  const DragCase cases[] = {
      {"inside the content", -1000, 1000, {0, 100}, -100, {0, 100}},
      {"past the lower end", -1000, 1000, {0, 500}, -360, {}},
      {"past the upper end", -1000, 1000, {0, -500}, 360, {}},
      {"content shorter than the screen: its top is held at the screen's top", -500, 500, {0, 10}, -140, {}},
      {"sideways only", -1000, 1000, {50, 0}, 0, {50, 0}},
      {"a jump beyond the screen is refused", -5000, 5000, {0, 700}, 0, {0, 700}},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from height 0; the inertia needs no reset, since OnDrag sets it anew.
    camera->transform().SetPosition({0, 0, -10});
    SetEnds(c.bottomY, c.topY);
    auto data = Delta({});
    map->OnBeginDrag(data);
    EXPECT_TRUE(map->drag);
    data = Delta(c.delta);
    map->OnDrag(data);
    map->OnEndDrag(data);
    EXPECT_FALSE(map->drag);
    EXPECT_EQ(camera->transform().position(), Vec3(0, c.cameraY, -10));
    EXPECT_EQ(map->inertion, c.inertia);
  }
  // After a stop at an end nothing coasts on.
  camera->transform().SetPosition({0, 0, -10});
  SetEnds(-1000, 1000);
  auto data = Delta({0, 500});
  map->OnDrag(data);
  // No drag is held here, so any inertia left over would act in this frame.
  Frame();
  EXPECT_EQ(CameraY(), -360);
  EXPECT_EQ(camera->WorldToScreenPoint(bottom->position()).y, 0);
}

TEST_F(MapTest, InertiaCoastsAndDiesAwayOnRealTime) {
  map->friction = 600;  // 10 screen points per frame at 60 frames a second
  engine.time().timeScale = 0;  // a paused game still scrolls
  auto data = Delta({0, 50});
  map->OnBeginDrag(data);
  map->OnDrag(data);
  Frame();
  EXPECT_EQ(CameraY(), -50);  // no coasting while the finger holds the map
  map->OnEndDrag(data);
  // Each frame moves the camera by the inertia first and then shortens it by 10: steps of 50, 40,
  // 30, 20 and 10 lead from -50 to -200, and the last two frames show that it rests there.
  const float expected[] = {-100, -140, -170, -190, -200, -200, -200};
  for (float y : expected) {
    Frame();
    EXPECT_NEAR(CameraY(), y, 1e-3f);
  }
  EXPECT_NEAR(map->inertion.Length(), 0, 1e-4f);

  // Coasting into an end stops there.
  map->friction = 0;
  // Without friction the inertia cannot fade, so the end has to stop it. The drag takes the camera
  // from -200 to -300, and the coasting is held at -360.
  data = Delta({0, 100});
  map->OnDrag(data);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(CameraY(), -360);
  EXPECT_EQ(map->inertion, Vec2{});
}

TEST_F(MapTest, IsVisibleTellsWhichSideOfTheScreenAPointIsOn) {
  map->spawnOffset = 2;
  // The screen, 0 to 1280, is widened by the offset of 2 on both sides; 1 means below it and -1
  // above. A point at world -642 is at screen -2 and still counts as visible, but 642 is at 1282
  // and already counts as above, so the two borders differ.
  const std::pair<float, int> cases[] = {
      {-643, 1}, {-642.5f, 1}, {-642, 0}, {0, 0}, {641, 0}, {641.5f, 0}, {642, -1}, {5000, -1},
  };
  for (auto [worldY, side] : cases) EXPECT_EQ(map->IsVisible({0, worldY, 0}), side) << worldY;
}

TEST_F(MapTest, AFingerOnTheInterfaceScrollsTheMapAndATapClicksItsButtons) {
  GameObject& node = engine.CreateObject("Node");
  node.transform().SetPosition({100, 300, 0});
  node.AddComponent<engine::BoxCollider2D>().size = {80, 80};
  auto& button = node.AddComponent<CountingButton>();
  GameObject& plain = engine.CreateObject("Plain");
  plain.transform().SetPosition({-200, 300, 0});
  plain.AddComponent<engine::BoxCollider2D>().size = {80, 80};
  // Runs a frame with the new objects in place before a finger is aimed at them.
  engine.RunFrame();

  // Screen point of world (x, y) while the camera is at height 0.
  const auto screen = [](float x, float y) { return Vec2{x + 360, y + 640}; };
  // The move puts the pointer at the spot before the press. The next frame's 100 points turn the
  // press into a drag, and the camera goes down by as much.
  Frame({Mouse(engine::InputEvent::Type::MouseMove), Mouse(engine::InputEvent::Type::MouseDown)}, screen(0, 0));
  Frame({Mouse(engine::InputEvent::Type::MouseMove)}, screen(0, 100));
  EXPECT_TRUE(map->drag);
  EXPECT_EQ(CameraY(), -100);
  Frame({Mouse(engine::InputEvent::Type::MouseMove), Mouse(engine::InputEvent::Type::MouseUp)}, screen(0, 100));
  EXPECT_FALSE(map->drag);

  // The drag left the camera at -100, but the screen conversion holds for height 0.
  camera->transform().SetPosition({0, 0, -10});
  // Small enough that the drift of half a point per frame keeps the objects under the finger, and
  // without friction it lasts until something stops it.
  map->inertion = {0, 0.5f};
  map->friction = 0;
  Frame({Mouse(engine::InputEvent::Type::MouseMove), Mouse(engine::InputEvent::Type::MouseDown)}, screen(-200, 300));
  Frame({Mouse(engine::InputEvent::Type::MouseMove), Mouse(engine::InputEvent::Type::MouseUp)}, screen(-200, 300));
  EXPECT_NE(map->inertion, Vec2{});  // an object without a button keeps the map coasting

  camera->transform().SetPosition({0, 0, -10});
  Frame({Mouse(engine::InputEvent::Type::MouseMove), Mouse(engine::InputEvent::Type::MouseDown)}, screen(100, 300));
  Frame({Mouse(engine::InputEvent::Type::MouseMove), Mouse(engine::InputEvent::Type::MouseUp)}, screen(100, 300));
  EXPECT_EQ(button.clicks, 1);
  // A tap that finds a button also stops the map, unlike the one on the plain object before.
  EXPECT_EQ(map->inertion, Vec2{});

  map->control = false;
  camera->transform().SetPosition({0, 0, -10});
  // With control off, the same tap at the same place must not reach the button, so its count stays
  // at 1.
  Frame({Mouse(engine::InputEvent::Type::MouseMove), Mouse(engine::InputEvent::Type::MouseDown)}, screen(100, 300));
  Frame({Mouse(engine::InputEvent::Type::MouseMove), Mouse(engine::InputEvent::Type::MouseUp)}, screen(100, 300));
  EXPECT_EQ(button.clicks, 1);
}

// Leaves the build open, so that each test closes it with EndBuild before its first frame. The rig
// starts at (1, 1, 0) and its target is at (4, 2, 7), different on each axis so that every part of
// the movement shows.
class RigTest : public ::testing::Test {
 protected:
  RigTest() {
    Input::Reset();
    engine.BeginBuild();
    control = &engine.CreateObject("Control").AddComponent<ControlAssistant>();
    target = &engine.CreateObject("Target").transform();
    target->SetPosition({4, 2, 7});
    GameObject& rigObject = engine.CreateObject("Rig");
    rigObject.transform().SetPosition({1, 1, 0});
    rig = &rigObject.AddComponent<CameraParent>();
    lens = &engine.CreateObject("Lens", &rigObject.transform()).AddComponent<CameraRigLens>();
    // Set on the lens, not on the rig; the rig has taken the offset over by the end of its first
    // frame.
    lens->yTargetOffset = 3;
    lens->rotationSpeed = 10;
    rig->target = target;
    rig->cam = lens;
  }
  ~RigTest() override { Input::Reset(); }

  // The finger as the board's input reads it: fingers down, whether it went down or lifted this
  // frame, and its board point.
  void Finger(int count, bool began, bool ended, Vec2 point) {
    // The lambdas hold copies of the arguments, so they stay valid after this call and the state
    // lasts until the next one. Each call runs exactly one frame.
    control->TouchCount = [count] { return count; };
    control->IsBegan = [began] { return began; };
    control->IsEnd = [ended] { return ended; };
    control->GetPoint = [point] { return point; };
    engine.RunFrame();
  }

  engine::Engine engine;
  ControlAssistant* control = nullptr;
  engine::Transform* target = nullptr;
  CameraParent* rig = nullptr;
  CameraRigLens* lens = nullptr;
};

TEST_F(RigTest, StartsAtTheTargetsDepthAndFollowsItRaisedByTheLens) {
  engine.EndBuild();
  Finger(0, false, false, {});
  // Start put it at (1, 1 + 3, 7); the first late frame glided most of the way to (4, 5, 7).
  EXPECT_EQ(rig->yTargetOffset, 3);
  const Vec3 first = rig->transform().position();
  // The goal is the target raised by 3, that is (4, 2 + 3, 7). More than nine tenths of the way is
  // covered in one frame, so x lies between 3.7 and 4 and y between 4.9 and 5.
  EXPECT_GT(first.x, 1 + 0.9f * 3);
  EXPECT_LT(first.x, 4.f);
  EXPECT_GT(first.y, 4 + 0.9f * 1);
  EXPECT_LT(first.y, 5.f);
  EXPECT_EQ(first.z, 7);

  // Moves the depth as well: Start set it directly, and from then on the rig has to follow it, to
  // the goal (-6, 0 + 3, 1).
  target->SetPosition({-6, 0, 1});
  for (int i = 0; i < 30; ++i) Finger(0, false, false, {});
  const Vec3 at = rig->transform().position();
  EXPECT_NEAR(at.x, -6, 1e-3f);
  EXPECT_NEAR(at.y, 3, 1e-3f);
  EXPECT_NEAR(at.z, 1, 1e-3f);
}

TEST_F(RigTest, AHorizontalDragTurnsTheRigAndTheTurnRunsOutAfterTheFingerLifts) {
  engine.EndBuild();
  Finger(1, true, false, {0, 0});  // down: remembered, no turn yet
  EXPECT_FLOAT_EQ(rig->rotation, 0);
  // The turn is the horizontal movement times the lens's rotationSpeed: 2 x 10 = 20.
  Finger(1, false, false, {2, 5});  // 2 units to the right: 20 degrees (y does not turn)
  EXPECT_FLOAT_EQ(rig->rotation, 20);
  EXPECT_EQ(rig->distP, Vec2(2, 5));
  Finger(1, false, true, {9, 0});  // lifting: no new movement, the last one fades by 5 x frame time
  // At 60 frames a second this is about 0.917, so the turn adds 18.3 degrees in this frame and
  // 16.8 in the next. The jump of the point to x = 9 must not count.
  const float fade = 1 - 5.f / 60;
  EXPECT_NEAR(rig->rotation, 20 + 20 * fade, 1e-3f);
  Finger(0, false, false, {9, 0});
  EXPECT_NEAR(rig->rotation, 20 + 20 * fade + 20 * fade * fade, 1e-3f);
  Finger(2, false, false, {9, 0});  // two fingers are no turn
  // The remembered movement goes on fading, a third time by now, instead of being replaced by a
  // new one.
  EXPECT_NEAR(rig->distP.x, 2 * fade * fade * fade, 1e-4f);

  Finger(1, true, false, {0, 0});
  // Set after the press, so that whatever the earlier turn still added is out of the sum. From 350
  // the drag leads to 330, and the 3.5 units back to 365, which is stored as 5.
  rig->rotation = 350;
  Finger(1, false, false, {-2, 0});
  Finger(1, false, false, {1.5f, 0});  // -20 then +35 degrees wraps past 360
  EXPECT_NEAR(rig->rotation, 5, 1e-3f);
}

}  // namespace
}  // namespace chipmerge

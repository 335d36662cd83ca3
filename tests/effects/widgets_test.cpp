/*
 * Builds small scenes for six display components and checks what each writes to a transform,
 * slider or animator. Each test creates its objects and wires their public fields while the engine
 * is in build mode, calls EndBuild, then drives the component by a direct call, by frames, by
 * switching an object on and off, or by a message. Several tests loop over a table of cases on the
 * same objects, so what one row leaves behind is still there when the next begins. The slider
 * tests also go through the shared Preferences instance and therefore set up a temporary data
 * folder first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "effects/MyFollowTarget.h"
#include "effects/RandomAnimation.h"
#include "effects/SliderValueFromMemory.h"
#include "effects/SpriteFillBar.h"
#include "effects/TargetTransSync.h"
#include "effects/TransformContrainLookUp.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "support/Clips.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace chipmerge {
namespace {

using engine::GameObject;
using engine::Vec3;

class Widgets : public ::testing::Test {
 protected:
  // The build opens here so that a test can add components and fill in their pointers before they
  // start. Each test must call EndBuild itself once the wiring is done.
  Widgets() { engine.BeginBuild(); }
  GameObject& Make(const char* name, GameObject* parent = nullptr) {
    return engine.CreateObject(name, parent ? &parent->transform() : nullptr);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }

  engine::Engine engine;
};

// The full image's height of 2.5 is the scale for a value of 1, so 0.25 gives 0.25 * 2.5 = 0.625.
// Values outside 0 to 1 are clamped: 1.7 gives 2.5 and -0.5 gives 0. The last row follows the zero
// one, which shows that an emptied bar can grow again.
TEST_F(Widgets, AFillBarStartsEmptyAndFillsClampedToTheFullImagesHeight) {
  GameObject& gauge = Make("Gauge");
  GameObject& full = Make("Full", &gauge);
  full.transform().SetLocalScale({1.5f, 2.5f, 1});
  GameObject& fill = Make("Fill", &gauge);
  fill.transform().SetLocalScale({1.2f, 1, 1});
  auto& bar = gauge.AddComponent<SpriteFillBar>();
  bar.fullFillImage = &full.transform();
  bar.fillImage = &fill.transform();
  engine.EndBuild();
  // Checked before any SetFillBar call or frame: the bar has already replaced the height of 1 set
  // above.
  EXPECT_FLOAT_EQ(fill.transform().localScale().y, 0);

  const struct {
    float value, height;
  } cases[] = {{0.25f, 0.625f}, {1, 2.5f}, {1.7f, 2.5f}, {-0.5f, 0}, {0.5f, 1.25f}};
  for (const auto& c : cases) {
    bar.SetFillBar(c.value);
    EXPECT_FLOAT_EQ(fill.transform().localScale().y, c.height) << c.value;
    EXPECT_FLOAT_EQ(fill.transform().localScale().x, 1.2f);  // only the height changes
  }
}

TEST_F(Widgets, AFollowerStandsOverItsTargetsScreenPointInsideTheScreenByItsOffset) {
  // The game's two worlds: the interface one point per screen point, the field 100 points a unit.
  GameObject& ui = Make("UICamera");
  // With a half height of 640 and its centre at (360, 640), this camera sees y from 0 to 1280, and
  // world coordinates equal screen points on a screen 720 wide.
  ui.transform().SetPosition({360, 640, 0});
  auto& uiCam = ui.AddComponent<engine::Camera>();
  uiCam.orthographicSize = 640;
  auto& fieldCam = Make("FieldCamera").AddComponent<engine::Camera>();
  fieldCam.orthographicSize = 6.4f;
  GameObject& target = Make("Target");
  GameObject& marker = Make("Marker");
  marker.transform().SetPosition({100, 200, 7});
  auto& follow = marker.AddComponent<MyFollowTarget>();
  follow.uiCam = &uiCam;
  follow.fieldCam = &fieldCam;
  follow.target = &target.transform();
  follow.innerOffset = {60, 90};
  engine.EndBuild();
  engine.RunFrame();
  // The follower's limits are the screen's edges in interface coordinates; innerOffset is not yet
  // taken off them.
  EXPECT_FLOAT_EQ(follow.minDim.x, 0);
  EXPECT_FLOAT_EQ(follow.maxDim.y, 1280);

  // A target at (1, 2) is 100 and 200 points from the centre, hence (460, 840). The offset of (60,
  // 90) narrows the range to 60..660 by 90..1190, so (10, 1270) becomes (60, 1190). The order of
  // the rows matters: a fixed axis keeps what the row before left, such as x = 660 from the fourth
  // row and y = 440 from the sixth.
  const struct {
    Vec3 target;
    bool inner, fixX, fixY;
    Vec3 expected;
  } cases[] = {
      {{1, 2, 5}, false, false, false, {460, 840, 0}},
      {{-3.5f, 6.3f, 0}, false, false, false, {10, 1270, 0}},    // near the corner, left as it is
      {{-3.5f, 6.3f, 0}, true, false, false, {60, 1190, 0}},     // pulled in by the offset
      {{3.55f, -6.4f, 0}, true, false, false, {660, 90, 0}},
      {{1, 2, 0}, false, true, false, {660, 840, 0}},            // x kept: the last one's
      {{-1, -2, 0}, false, true, false, {660, 440, 0}},
      {{2, -3, 0}, true, false, true, {560, 440, 0}},            // y kept
  };
  for (const auto& c : cases) {
    target.transform().SetPosition(c.target);
    follow.isInnerScreen = c.inner;
    follow.isFixX = c.fixX;
    follow.isFixY = c.fixY;
    engine.RunFrame();
    const Vec3 at = marker.transform().position();
    EXPECT_NEAR(at.x, c.expected.x, 1e-3f) << c.target.x << ", " << c.target.y;
    EXPECT_NEAR(at.y, c.expected.y, 1e-3f) << c.target.x << ", " << c.target.y;
    // Neither the marker's own starting depth of 7 nor the target's 5 in the first row survives.
    EXPECT_FLOAT_EQ(at.z, 0);
  }
}

TEST_F(Widgets, ASyncCopiesOnlyTheChosenPartsAndOnlyInItsPhase) {
  GameObject& target = Make("Target");
  GameObject& holder = Make("Holder");
  // The holder is moved and turned so that world and local values differ. Copying the target's
  // position or angle into the local fields would put the copy in the wrong place and fail the
  // checks.
  holder.transform().SetPosition({5, 5, 0});
  holder.transform().SetLocalRotation(30);
  GameObject& copy = Make("Copy", &holder);
  auto& sync = copy.AddComponent<TargetTransSync>();
  sync.target = &target.transform();
  engine.EndBuild();
  engine.RunFrame();
  const auto OnTarget = [](Vec3 p) { return std::abs(p.x + 2) < 1e-3f && std::abs(p.y - 3) < 1e-3f && std::abs(p.z - 1) < 1e-3f; };

  const struct {
    bool position, rotate, scale, fixed;
  } cases[] = {
      {true, false, false, false}, {false, true, false, false}, {false, false, true, false},
      {true, true, true, false},   {true, false, true, true},
  };
  // Each row puts the copy back to a neutral pose first, or a part copied by an earlier row would
  // pass for one copied now. At rest the copy's world angle is the holder's 30, well away from the
  // target's 75.
  for (const auto& c : cases) {
    copy.transform().SetLocalPosition({0, 0, 0});
    copy.transform().SetLocalRotation(0);
    copy.transform().SetLocalScale({1, 1, 1});
    target.transform().SetPosition({-2, 3, 1});
    target.transform().SetLocalRotation(75);
    target.transform().SetLocalScale({2, 0.5f, 1});
    sync.isPosition = c.position;
    sync.isRotate = c.rotate;
    sync.isScale = c.scale;
    sync.isFixedUpdate = c.fixed;

    // With game time stopped no physics step runs: only a sync of the frame phase copies.
    engine.time().timeScale = 0;
    engine.RunFrame();
    const bool frameCopied = !c.fixed;
    EXPECT_EQ(OnTarget(copy.transform().position()), frameCopied && c.position);
    EXPECT_EQ(std::abs(copy.transform().rotation() - 75) < 1e-3f, frameCopied && c.rotate);
    // With time running again, one ordinary frame has to be enough for a sync of either phase to
    // have copied.
    engine.time().timeScale = 1;
    engine.RunFrame();

    EXPECT_EQ(OnTarget(copy.transform().position()), c.position);
    EXPECT_EQ(std::abs(copy.transform().rotation() - 75) < 1e-3f, c.rotate) << copy.transform().rotation();
    // Scale is compared as the local value, unlike position and rotation, which are compared in
    // the world.
    EXPECT_EQ(copy.transform().localScale() == Vec3(2, 0.5f, 1), c.scale);
  }
}

TEST_F(Widgets, ALookConstraintHoldsItsDirectionWhateverItsParentTurnsTo) {
  GameObject& ball = Make("Ball");
  GameObject& shine = Make("Shine", &ball);
  auto& look = shine.AddComponent<TransformContrainLookUp>();
  engine.EndBuild();

  // World angles count counterclockwise from up: left (-1, 0) is 90 and up-right (1, 1) is -45. A
  // direction along z alone has no angle in the plane and gives 0. With the parent at 200, the
  // child needs a local turn of -110 to stand at 90.
  const struct {
    float parent;
    Vec3 direction;
    float world;
  } cases[] = {{130, {0, 0, 1}, 0}, {-40, {0, 0, 1}, 0}, {200, {-1, 0, 0}, 90}, {15, {1, 1, 0}, -45}};
  for (const auto& c : cases) {
    look.targetdirection = c.direction;
    ball.transform().SetLocalRotation(c.parent);
    engine.RunFrame();
    EXPECT_NEAR(shine.transform().rotation(), c.world, 1e-3f) << c.parent;
  }
}

TEST_F(Widgets, ASliderTakesItsStoredValueEachTimeItShowsAndLeavesAMissingOrDamagedOneAlone) {
  test_support::TempDataFolder data;
  engine::Preferences& prefs = engine::Preferences::Instance();
  GameObject& object = Make("Volume");
  // Kept inactive through the build, so that the first activation below is the first time the
  // slider shows.
  object.SetActive(false);
  auto& slider = object.AddComponent<engine::Slider>();
  std::vector<float> heard;
  slider.onValueChanged.Subscribe([&](float v) { heard.push_back(v); });
  auto& memory = object.AddComponent<SliderValueFromMemory>();
  memory.key = "Music Volume";
  engine.EndBuild();

  // Set without notifying so that the list of heard values stays empty until a stored value
  // arrives.
  slider.SetValueWithoutNotify(0.8f);
  object.SetActive(true);  // nothing stored: as it was
  EXPECT_FLOAT_EQ(slider.value(), 0.8f);

  prefs.SetFloat("Music Volume", 0.35f);
  // The stored value is picked up on activation, so the object is switched off and on after each
  // change to the preferences.
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_FLOAT_EQ(slider.value(), 0.35f);
  // The single entry also proves that the first activation, with nothing stored, raised no change.
  EXPECT_EQ(heard, std::vector<float>{0.35f});  // the setting's listener applies it

  // Capturing starts here so that the one warning counted below belongs to the damaged value.
  test_support::LogCapture log;
  prefs.SetFloat("Music Volume", std::numeric_limits<float>::quiet_NaN());
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_FLOAT_EQ(slider.value(), 0.35f);
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
}

// Both listeners hang on the same click, and the slider must read after the switch has written.
// The store goes from 0.5 to 1 on the first press, as 0.5 is not full volume, and from 1 to 0 on
// the second.
TEST_F(Widgets, ASliderReadsItsSettingAgainAfterTheSwitchThatAlsoChangesItWasPressed) {
  test_support::TempDataFolder data;
  engine::Preferences& prefs = engine::Preferences::Instance();
  prefs.SetFloat("Music Volume", 0.5f);
  GameObject& row = Make("Row");
  // The switch listens first, as the settings' switch does: it stores the full volume or none.
  GameObject& button = Make("Switch", &row);
  auto& press = button.AddComponent<engine::Button>();
  press.onClick.Subscribe([&] { prefs.SetFloat("Music Volume", prefs.GetFloat("Music Volume", 1) == 1 ? 0.f : 1.f); });
  GameObject& volume = Make("Volume", &row);
  auto& slider = volume.AddComponent<engine::Slider>();
  auto& memory = volume.AddComponent<SliderValueFromMemory>();
  memory.key = "Music Volume";
  memory.alsoChangedBy = &press;
  engine.EndBuild();
  // This row is active during the build, so the stored value is already shown when EndBuild
  // returns.
  EXPECT_FLOAT_EQ(slider.value(), 0.5f);

  press.onClick.Invoke();
  EXPECT_FLOAT_EQ(slider.value(), 1.f);
  press.onClick.Invoke();
  EXPECT_FLOAT_EQ(slider.value(), 0.f);
  row.SetActive(false);  // not listening while hidden
  prefs.SetFloat("Music Volume", 0.7f);
  // The press still turns the stored 0.7 into 1, but the hidden slider stays at 0.
  press.onClick.Invoke();
  EXPECT_FLOAT_EQ(slider.value(), 0.f);
}

TEST_F(Widgets, ARandomAnimationPicksAgainAFifthOfTheTimeAndRemindsAReboundAnimator) {
  // A fixed seed makes the count of changes below the same on each run.
  engine::Random::Seed(3);
  GameObject& actor = Make("Actor");
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters = {{"Ani", engine::AnimatorParameterType::Int}};
  engine::AnimatorState rest;
  rest.name = "Rest";
  rest.clip = test_support::LineClip("Rest", engine::AnimatedProperty::Rotation, 1, 0, 0);
  controller->states = {rest};
  auto& animator = actor.AddComponent<engine::Animator>();
  animator.SetController(controller);
  auto& random = actor.AddComponent<RandomAnimation>();
  // One time per animation: the three entries give the indices 0 to 2, and curAni pairs the picked
  // index with its time.
  random.lAnimTime = {2.0f, 1.0f, 1.5f};
  engine.EndBuild();
  engine.RunFrame();
  EXPECT_EQ(random.aniValue.size(), 3u);
  EXPECT_EQ(animator.GetInteger("Ani"), random.curAni.first);
  EXPECT_FLOAT_EQ(random.curAni.second, random.lAnimTime[static_cast<size_t>(random.curAni.first)]);

  int changes = 0;
  for (int i = 0; i < 6000; ++i) {
    const int before = random.curAni.first;
    actor.SendMessage("AnimationFinish");
    changes += random.curAni.first != before;
    ASSERT_EQ(animator.GetInteger("Ani"), random.curAni.first);
  }
  // A new pick can land on the same index, so 6000 * 0.2 = 1200 picks give about 800 changes. The
  // standard deviation is about 26, which leaves the margin of 90 at roughly three and a half of
  // them.
  EXPECT_NEAR(changes, 6000 * 0.2 * 2 / 3, 90);  // a fifth pick again, two thirds of those another

  while (random.curAni.first == 0) actor.SendMessage("AnimationFinish");
  actor.SetActive(false);
  animator.Rebind();  // back to every default, as an idle's reset does
  // Activation has to write the current index to the animator again; no message is sent in
  // between.
  actor.SetActive(true);
  EXPECT_EQ(animator.GetInteger("Ani"), random.curAni.first);
}

}  // namespace
}  // namespace chipmerge

/*
 * Drives sliders, toggles and a scroll view with a simulated pointer and checks the values and
 * positions that result. Each fixture builds its widget from plain images and rectangles and
 * connects the parts by hand; the slider and scroll fixtures also run a frame before the test
 * starts. Slider and toggle tests record the change notifications, so a missing or repeated one
 * fails as well as a wrong value. The scroll tests read the content's anchored position, which
 * serves as the scroll offset.
 */
#include "UiFixture.h"

#include <vector>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace uitest {
namespace {

// A slider whose track spans x 100..300 at y 500..520, with a fill and a 20 px handle.
class SliderTest : public UiTest {
 protected:
  // The handle sits in an area stretched over the whole track, so its centre travels from x 100 to
  // 300 and each pixel is worth 1 / 200 of the range.
  SliderTest() {
    Canvas& canvas = MakeCanvas();
    auto& root = MakeImage(canvas.transform(), {100, 500, 200, 20}, "slider").gameObject();
    auto& fill = root.engine().CreateObject("fill", &root.transform()).AddComponent<Image>();
    RectTransform::Of(fill.gameObject()).Stretch();
    auto& area = root.engine().CreateObject("handleArea", &root.transform());
    RectTransform::Of(area).Stretch();
    auto& handle = root.engine().CreateObject("handle", &area.transform()).AddComponent<Image>();
    RectTransform::Of(handle.gameObject()).SetSizeDelta({20, 0});  // 20 wide, as tall as the track
    slider = &root.AddComponent<Slider>();
    slider->fillRect = &RectTransform::Of(fill.gameObject());
    slider->handleRect = &RectTransform::Of(handle.gameObject());
    slider->onValueChanged.Subscribe([this](float v) { seen.push_back(v); });
    engine.RunFrame();
  }
  float HandleX() { return slider->handleRect->WorldRect().Center().x; }
  Slider* slider;
  std::vector<float> seen;
};

TEST_F(SliderTest, PressingTheTrackSetsTheValueAndDraggingFollowsAtOnce) {
  // The handle rests at x 100 and ends at 110, so this press hits the bare track and the value
  // jumps: (150 - 100) / 200 = 0.25.
  Down({150, 510});
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  EXPECT_FLOAT_EQ(HandleX(), 150);
  EXPECT_FLOAT_EQ(slider->fillRect->WorldRect().w, 50);
  MoveTo({154, 510});  // no threshold for a slider
  EXPECT_FLOAT_EQ(slider->value(), 0.27f);
  MoveTo({250, 700});  // off the track vertically still drives it
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  // Past the end the value stops at 1. The release at the same point changes nothing, so no fifth
  // notification follows.
  MoveTo({900, 510});
  Up({900, 510});
  EXPECT_FLOAT_EQ(slider->value(), 1);
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.27f, 0.75f, 1}));
}

TEST_F(SliderTest, GrabbingTheHandleKeepsItUnderTheFinger) {
  slider->SetValue(0.5f);  // handle centre at x 200
  // The press is 5 px right of the handle's centre. That distance is kept, so the value does not
  // jump now and the centre follows to 225 - 5 = 220.
  Down({205, 510});
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  MoveTo({225, 510});
  EXPECT_FLOAT_EQ(HandleX(), 220);
}

TEST_F(SliderTest, WholeNumbersRangesAndFilledImages) {
  slider->SetRange(0, 10);
  slider->SetWholeNumbers(true);
  auto* fill = slider->fillRect->GetComponent<Image>();
  // A filled image shows the value through fillAmount, so the test reads 8 / 10 there and not from
  // the rectangle's width.
  fill->type = Image::Type::Filled;
  Tap({263, 510});  // 8.15 rounds to 8
  EXPECT_FLOAT_EQ(slider->value(), 8);
  EXPECT_FLOAT_EQ(fill->fillAmount, 0.8f);
  // Out of range, so it is cut to 10, and the notification carries 10 and not 42. The silent
  // change to 3 leaves no entry.
  slider->SetValue(42);
  EXPECT_FLOAT_EQ(slider->value(), 10);
  slider->SetValueWithoutNotify(3);
  EXPECT_EQ(seen, (std::vector<float>{8, 10}));
  slider->interactable = false;
  // On an interactable slider this press would give 1, since 20 of 200 px is a tenth of the range.
  Tap({120, 510});
  EXPECT_FLOAT_EQ(slider->value(), 3);
}

class ToggleTest : public UiTest {
 protected:
  Toggle& MakeToggle(float x) {
    auto& box = MakeImage(canvas.transform(), {x, 100, 50, 50}, "toggle");
    auto& mark = MakeImage(box.transform(), {x + 10, 110, 30, 30}, "mark", {x, 100});
    // The mark lies over the middle of the box; as no raycast target it lets the tap at 120,120
    // reach the box itself.
    mark.raycastTarget = false;
    auto& toggle = box.gameObject().AddComponent<Toggle>();
    toggle.graphic = &mark;
    return toggle;
  }
  // Members are initialised after the base class, so the fixture's engine already exists when this
  // canvas is made.
  Canvas& canvas = MakeCanvas();
};

TEST_F(ToggleTest, AClickFlipsItAndItsMark) {
  Toggle& t = MakeToggle(100);
  std::vector<bool> seen;
  t.onValueChanged.Subscribe([&](bool on) { seen.push_back(on); });
  engine.RunFrame();
  EXPECT_FALSE(t.graphic->enabled());
  Tap({120, 120});
  EXPECT_TRUE(t.isOn());
  EXPECT_TRUE(t.graphic->enabled());
  Tap({120, 120});
  // The vector also proves that the first frame and the setup sent no notification of their own.
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, AGroupKeepsExactlyOneOn) {
  auto& group = canvas.gameObject().AddComponent<ToggleGroup>();
  Toggle& a = MakeToggle(100);
  Toggle& b = MakeToggle(200);
  a.SetGroup(&group);
  b.SetGroup(&group);
  engine.RunFrame();
  EXPECT_TRUE(a.isOn());  // the group switched its first one on
  Tap({220, 120});
  EXPECT_FALSE(a.isOn());
  EXPECT_TRUE(b.isOn());
  Tap({220, 120});  // the one that is on stays on
  EXPECT_TRUE(b.isOn());
  // Only with this set may a tap switch off the last toggle that is on; the same tap had no effect
  // just before.
  group.allowSwitchOff = true;
  Tap({220, 120});
  EXPECT_FALSE(group.AnyTogglesOn());
}

// A vertical scroll view of 300 px over content of 1000 px.
class ScrollTest : public UiTest {
 protected:
  // Anchors and pivot lie on the top edge, so position 0 shows the top of the content and a
  // positive y scrolls down. The travel is 1000 - 300 = 700 px.
  ScrollTest() {
    Canvas& canvas = MakeCanvas();
    auto& view = MakeImage(canvas.transform(), {100, 300, 400, 300}, "view").gameObject();
    view.AddComponent<RectMask2D>();
    auto& content = engine.CreateObject("content", &view.transform());
    auto& rt = RectTransform::Of(content);
    rt.SetAnchors({0, 1}, {1, 1});
    rt.SetPivot({0.5f, 1});
    rt.SetSizeDelta({0, 1000});
    rt.SetAnchoredPosition({0, 0});
    scroll = &view.AddComponent<ScrollRect>();
    scroll->content = &rt;
    engine.RunFrame();
  }
  float Offset() { return scroll->content->anchoredPosition().y; }
  ScrollRect* scroll;
};

TEST_F(ScrollTest, AFlungDragGlidesSlowsAndStopsInsideTheEdges) {
  Down({300, 350});
  // One move per frame, mostly 40 px, gives the drag a steady speed to carry on with after the
  // release.
  for (int y = 370; y <= 530; y += 40) MoveTo({300, float(y)});
  Up({300, 530});
  const float released = Offset();
  EXPECT_GT(scroll->velocity.y, 0);
  Frames(5);
  EXPECT_GT(Offset(), released);  // it glides on
  Frames(600);
  EXPECT_EQ(scroll->velocity, Vec2{});
  EXPECT_GE(Offset(), 0);
  EXPECT_LE(Offset(), 700);
  // The normalized position runs the other way: offset 0 is 1 at the top, offset 700 is 0 at the
  // bottom.
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1 - Offset() / 700);
}

TEST_F(ScrollTest, PullingPastTheTopStretchesLessAndSpringsBack) {
  Down({300, 500});
  MoveTo({300, 440});
  // The finger is now 200 px below the press while the content was already at its top, so the
  // whole pull is overshoot.
  MoveTo({300, 300});
  EXPECT_LT(Offset(), 0);
  EXPECT_GT(Offset(), -200);  // the rubber band gives less than the finger moved
  Up({300, 300});
  Frames(120);
  EXPECT_NEAR(Offset(), 0, 1e-3);
}

TEST_F(ScrollTest, WheelAndNormalizedPosition) {
  // Puts the pointer over the view first, so that the wheel has something under it to scroll.
  MoveTo({300, 400});
  pump.Queue(InputEvent::Wheel({0, -2}));  // towards the user: further down the content
  engine.RunFrame();
  EXPECT_FLOAT_EQ(Offset(), 2 * scroll->scrollSensitivity);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(Offset(), 700);
  scroll->SetVerticalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(Offset(), 0);
}

}  // namespace
}  // namespace uitest

/*
 * Checks where anchors, pivot, size and position put a rectangle, mostly without a renderer. A
 * table covers point and stretched anchors in a parent of 400 x 200. Further tests follow what
 * happens after the first placement: a Transform moved from outside, a parent that grows, margins
 * set as offsets, and a canvas root that stands for the whole screen. Results are read through
 * WorldRect or positions straight after the setters, without a drawn frame in between.
 */
#include "RenderFixture.h"

namespace render_test {
namespace {

struct LayoutCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;  // in the parent's space, whose rectangle is (0, 0, 400, 200)
};

class RectLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RectLayout, PlacesTheElementInsideItsParent) {
  const LayoutCase& c = GetParam();
  Engine engine;
  GameObject& parent = engine.CreateObject("parent");
  RectTransform& p = RectTransform::Of(parent);
  // With the pivot at its bottom-left corner and no offset, the parent's rectangle starts at the
  // origin, so the child's world rectangle can be compared with numbers in the parent's space.
  p.SetPivot({0, 0});
  p.SetSizeDelta({400, 200});
  RectTransform& child = RectTransform::Of(engine.CreateObject("child", &parent.transform()));
  child.SetAnchors(c.anchorMin, c.anchorMax);
  child.SetPivot(c.pivot);
  child.SetSizeDelta(c.sizeDelta);
  child.SetAnchoredPosition(c.anchoredPosition);
  EXPECT_EQ(child.WorldRect(), c.expected);
  EXPECT_EQ(child.anchoredPosition(), c.anchoredPosition);
}

// The size is the anchors' span of the parent plus sizeDelta, and the pivot lands at the same
// fraction of that span plus anchoredPosition. For LeftColumnStretchedUp the size is (0 + 80, 200
// - 10) and the pivot point (8, 100), so the bottom is 100 - 190 / 2 = 5.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectLayout,
    ::testing::Values(
        LayoutCase{"PointCentre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {150, 75, 100, 50}},
        LayoutCase{"PointBottomLeft", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {10, 20, 30, 40}},
        LayoutCase{"PointTopRightInset", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {340, 140, 50, 50}},
        LayoutCase{"PivotMovesTheRectNotTheAnchor", {.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 50}, {200, 100, 100, 50}},
        LayoutCase{"StretchedFull", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0, 400, 200}},
        LayoutCase{"StretchedWithMargins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {10, 20, 380, 160}},
        LayoutCase{"StretchedAndShifted", {0, 0}, {1, 1}, {.5f, .5f}, {5, 0}, {-20, -40}, {15, 20, 380, 160}},
        LayoutCase{"TopBarStretchedAcross", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 60}, {0, 140, 400, 60}},
        LayoutCase{"LeftColumnStretchedUp", {0, 0}, {0, 1}, {0, .5f}, {8, 0}, {80, -10}, {8, 5, 80, 190}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(RectTransform, AMoveOfTheTransformIsAdoptedAndAParentResizeKeepsTheAnchoring) {
  Engine engine;
  GameObject& parent = engine.CreateObject("parent");
  RectTransform& p = RectTransform::Of(parent);
  p.SetPivot({0, 0});
  p.SetSizeDelta({400, 200});
  GameObject& badge = engine.CreateObject("badge", &parent.transform());
  RectTransform& b = RectTransform::Of(badge);
  // The pivot follows the anchor, so the badge's right edge is at 400 - 10 = 390 and its left at
  // 350.
  b.Place({1, 0.5f}, {40, 40}, {-10, 0});  // hugging the right edge
  EXPECT_EQ(b.WorldRect(), (Rect{350, 80, 40, 40}));

  // A tween moves the Transform: the layout takes the move as the new anchored position.
  Vec3 local = badge.transform().localPosition();
  // The move is made relative to the current local position, so the test needs no knowledge of
  // where the local origin lies: -10 - 30 = -40 across and 0 + 5 up.
  badge.transform().SetLocalPosition({local.x - 30, local.y + 5, local.z});
  EXPECT_EQ(b.anchoredPosition(), (Vec2{-40, 5}));

  // The parent grows: the badge stays at the same distance from the right edge.
  p.SetSizeDelta({800, 200});
  // The right edge is now 800 - 40 = 760, which puts the left at 720.
  EXPECT_EQ(b.WorldRect(), (Rect{720, 85, 40, 40}));
}

TEST(RectTransform, OffsetsAreTheMarginsToTheAnchors) {
  Engine engine;
  GameObject& parent = engine.CreateObject("parent");
  RectTransform& p = RectTransform::Of(parent);
  p.SetPivot({0, 0});
  p.SetSizeDelta({400, 200});
  RectTransform& panel = RectTransform::Of(engine.CreateObject("panel", &parent.transform()));
  panel.Stretch();
  panel.SetOffsetMin({10, 20});
  // An upper offset is negative when it goes inwards: the right edge is 400 - 30 = 370 and the top
  // 200 - 40 = 160.
  panel.SetOffsetMax({-30, -40});
  EXPECT_EQ(panel.WorldRect(), (Rect{10, 20, 360, 140}));
  EXPECT_EQ(panel.offsetMin(), (Vec2{10, 20}));
  EXPECT_EQ(panel.offsetMax(), (Vec2{-30, -40}));
}

TEST_F(RenderFixture, AnOverlayCanvasIsTheScreenAndScalesItsChildren) {
  Canvas& canvas = MakeCanvas("ui");
  // No frame is drawn here, so the layout is asked for explicitly.
  canvas.UpdateLayout();
  EXPECT_EQ(canvas.rectTransform().WorldRect(), (Rect{0, 0, 720, 1280}));
  GameObject& full = engine.CreateObject("full", &canvas.transform());
  RectTransform::Of(full).Stretch();
  EXPECT_EQ(RectTransform::Of(full).WorldRect(), (Rect{0, 0, 720, 1280}));
  GameObject& button = engine.CreateObject("button", &canvas.transform());
  RectTransform& r = RectTransform::Of(button);
  r.Place({0.5f, 0.5f}, {200, 100});
  button.transform().SetLocalScale({1.5f, 1.5f, 1});  // a punch tween at its peak
  EXPECT_EQ(r.WorldRect(), (Rect{210, 565, 300, 150}));
  // The point is 150 screen points right of the pivot; divided by the scale of 1.5 that is 100 in
  // the button's own space.
  EXPECT_EQ(r.ScreenToLocal({360 + 150, 640}), (Vec2{100, 0}));
}

TEST(RectTransform, ASetterOnTheScreenRootNeverMovesItsChildrenOffTheScreen) {
  // Headless runs draw only when asked, so positions must be right without a drawn frame.
  Engine engine;
  GameObject& root = engine.CreateObject("ui");
  root.AddComponent<Canvas>();  // its wake-up sets the root's pivot and size
  RectTransform::Of(root).SetSizeDelta({100, 100});
  RectTransform& child = RectTransform::Of(engine.CreateObject("corner", &root.transform()));
  child.Place({0, 0}, {10, 10}, {0, 0});
  // If the root had taken the 100 x 100 size about its centre (360, 640), this corner would be at
  // (310, 590).
  EXPECT_EQ(child.transform().position().xy(), (Vec2{0, 0}));
  EXPECT_EQ(root.transform().position().xy(), (Vec2{360, 640}));
}

}  // namespace
}  // namespace render_test

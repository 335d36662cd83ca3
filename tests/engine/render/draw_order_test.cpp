/*
 * Draws small scenes, reads single pixels back and checks which sprite, image or canvas shows
 * there. The tests build their objects with the fixture's Make helpers, draw a frame, then compare
 * a pixel with a plain colour. PixelAfterDraw draws before it reads while ReadPixel looks at the
 * frame already drawn, so a changed property needs a new draw before it can show. Points count
 * from the bottom-left of a 720 x 1280 screen. Two case tables cover the sorting rules and the
 * partial fills, and hit tests are asked of the image directly.
 */
#include <SDL2/SDL.h>

#include "RenderFixture.h"

namespace render_test {
namespace {

struct OrderCase {
  const char* name;
  int orderA;
  float zA;
  int orderB;
  float zB;
  bool aOnTop;  // A is created before B
};

class SpriteOrder : public RenderFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SpriteOrder, TheExpectedSpriteCoversTheOverlap) {
  const OrderCase& c = GetParam();
  // A camera size of 5 is half the view's height: 1280 points show 10 units, so one unit is 128
  // points. The centre of b is 0.3 x 128 = 38.4 points right of a's, close to the pixel read
  // below.
  MakeCamera("cam", {0, 0, -10}, 5);
  SpriteRenderer& a = MakeSprite("a", {0, 0, c.zA}, kRed);
  SpriteRenderer& b = MakeSprite("b", {0.3f, 0, c.zB}, kBlue);
  a.sortingOrder = c.orderA;
  b.sortingOrder = c.orderB;
  Color overlap = PixelAfterDraw({360 + 40, 640});
  EXPECT_TRUE(Near(overlap, c.aOnTop ? kRed : kBlue)) << Describe(overlap);
}

// The camera sits at z = -10, so the smaller z is the nearer one. In the last case A is nearer (-5
// against 10) but B has order 1 against 0, so B must win.
INSTANTIATE_TEST_SUITE_P(
    Rules, SpriteOrder,
    ::testing::Values(OrderCase{"HigherSortingOrderOnTop", 1, 0, 0, 0, true},
                      OrderCase{"SameOrderNearerZOnTop", 0, 0, 0, 1, true},
                      OrderCase{"SameOrderFurtherZBehind", 0, 2, 0, -2, false},
                      OrderCase{"SameOrderAndZLaterCreatedOnTop", 0, 0, 0, 0, false},
                      OrderCase{"SortingOrderBeatsZ", 0, -5, 1, 10, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(RenderFixture, SpriteColourAlphaAndFlipAreApplied) {
  MakeCamera("cam", {0, 0, -10}, 5, {0, 0, 1, 1}, 0, kBlack);
  SpriteRenderer& s = MakeSprite("half", {0, 0, 0}, Color{1, 1, 1, 0.5f});
  Color c = PixelAfterDraw({360, 640});
  // White at alpha 0.5 over the black background gives 0.5 in each channel.
  EXPECT_NEAR(c.r, 0.5f, 0.02f);
  // A picture whose left half is red: flipped, the red moves right.
  Sprite twoTone;
  twoTone.name = "test/two-tone";
  {
    auto texture = Texture::Solid(100, 100, kBlue);
    SDL_Rect left{0, 0, 50, 100};
    SDL_FillRect(texture->surface(), &left, SDL_MapRGBA(texture->surface()->format, 255, 0, 0, 255));
    twoTone.texture = texture;
  }
  twoTone.pixelsPerUnit = 100;
  s.sprite = Sprites::Add(std::move(twoTone));
  // White leaves the picture's own colours as they are; the half alpha set earlier would darken
  // them and fail the comparisons.
  s.color = Color::White();
  // 100 pixels at 100 per unit make the picture one unit, or 128 points, wide. Its left half spans
  // x 296 to 360, and 360 - 32 is the middle of it.
  EXPECT_TRUE(Near(PixelAfterDraw({360 - 32, 640}), kRed));
  s.flipX = true;
  EXPECT_TRUE(Near(PixelAfterDraw({360 - 32, 640}), kBlue));
  EXPECT_TRUE(Near(renderer.ReadPixel({360 + 32, 640}), kRed));
}

TEST_F(RenderFixture, CanvasesDrawOverCamerasInSortingOrderAndTreesInHierarchyOrder) {
  MakeCamera("cam", {0, 0, -10}, 5);
  MakeSprite("world", {0, 0, 0}, kGreen, 4);
  Canvas& top = MakeCanvas("top", 5);
  Canvas& under = MakeCanvas("under", 0);  // made later, but a lower order
  MakeImage("red", top.transform(), {300, 600, 100, 100}, kRed);
  MakeImage("blue", under.transform(), {300, 600, 200, 100}, kBlue);
  renderer.DrawFrame();
  // Both images cover (350, 650), so the higher canvas order decides. Only the wider blue one
  // reaches x = 450, and (360, 500) lies below both, where the world sprite shows.
  EXPECT_TRUE(Near(renderer.ReadPixel({350, 650}), kRed));
  EXPECT_TRUE(Near(renderer.ReadPixel({450, 650}), kBlue));
  EXPECT_TRUE(Near(renderer.ReadPixel({360, 500}), kGreen));

  // Inside one canvas: a child covers its parent, a later sibling covers an earlier one.
  Canvas& tree = MakeCanvas("tree", 10);
  Image& parent = MakeImage("parent", tree.transform(), {0, 0, 200, 200}, kRed);
  MakeImage("child", parent.transform(), {0, 0, 100, 100}, kGreen);
  MakeImage("sibling", tree.transform(), {50, 50, 100, 100}, kBlue);
  renderer.DrawFrame();
  // (25, 25) is in parent and child, (75, 75) in all three, and (175, 175) in the parent alone.
  EXPECT_TRUE(Near(renderer.ReadPixel({25, 25}), kGreen));
  EXPECT_TRUE(Near(renderer.ReadPixel({75, 75}), kBlue));
  EXPECT_TRUE(Near(renderer.ReadPixel({175, 175}), kRed));
  EXPECT_EQ(tree.GraphicsInDrawOrder().size(), 3u);
  // The list runs from first drawn to last drawn, so the element on top is at its back.
  EXPECT_EQ(tree.GraphicsInDrawOrder().back()->gameObject().name(), "sibling");
}

TEST_F(RenderFixture, MasksClipAndGroupsFadeTheirSubtrees) {
  Canvas& canvas = MakeCanvas("ui");
  GameObject& viewport = MakeElement("viewport", canvas.transform(), {100, 100, 200, 200});
  viewport.AddComponent<RectMask2D>();
  // Placed at -100 from the viewport's corner at (100, 100), the content covers 0 to 600 on the
  // screen, while the mask lets only 100 to 300 through. The two black points below are therefore
  // inside the content but outside the mask.
  Image& content = MakeImage("content", viewport.transform(), {-100, -100, 600, 600}, kGreen);
  renderer.DrawFrame();
  EXPECT_TRUE(Near(renderer.ReadPixel({150, 150}), kGreen));
  EXPECT_TRUE(Near(renderer.ReadPixel({50, 150}), kBlack));
  EXPECT_TRUE(Near(renderer.ReadPixel({350, 350}), kBlack));
  EXPECT_TRUE(content.HitTest({150, 150}));
  EXPECT_FALSE(content.HitTest({350, 350}));  // under the element, but clipped away

  // The group sits on the parent, yet the content fades: full green at alpha 0.5 over black reads
  // 0.5.
  viewport.AddComponent<CanvasGroup>().alpha = 0.5f;
  Color faded = PixelAfterDraw({150, 150});
  EXPECT_NEAR(faded.g, 0.5f, 0.02f);
}

TEST_F(RenderFixture, HitTestFollowsTheRotatedRectangle) {
  Canvas& canvas = MakeCanvas("ui");
  GameObject& o = engine.CreateObject("diamond", &canvas.transform());
  RectTransform::Of(o).Place({0, 0}, {100, 100}, {360, 640});
  // Place also sets the pivot to the anchor, here (0, 0). Centring it afterwards makes (360, 640)
  // the middle of the square and the point it turns about.
  RectTransform::Of(o).SetPivot({0.5f, 0.5f});
  Image& image = o.AddComponent<Image>();
  o.transform().SetLocalRotation(45);
  EXPECT_TRUE(image.HitTest({360, 640}));
  // Half the diagonal of a 100-point square is about 70.7, so 68 is just inside. The old corner
  // direction now meets a side 50 points away, and (45, 45) is about 63.6 points out.
  EXPECT_TRUE(image.HitTest({360, 640 + 68}));       // along the diagonal, which now points up
  EXPECT_FALSE(image.HitTest({360 + 45, 640 + 45}));  // the unrotated corner is outside
}

struct FillCase {
  const char* name;
  Image::FillMethod method;
  int origin;
  float amount;
  Vec2 filled;  // points relative to the image's bottom-left corner (the image is 200 x 200)
  Vec2 empty;
};

class ImageFill : public RenderFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFill, FillsThePartTheAmountAsksFor) {
  const FillCase& c = GetParam();
  Canvas& canvas = MakeCanvas("ui");
  Image& image = MakeImage("bar", canvas.transform(), {100, 100, 200, 200}, kGreen, Sprites::Get("square"));
  ASSERT_NE(image.sprite, nullptr);
  image.type = Image::Type::Filled;
  image.fillMethod = c.method;
  image.fillOrigin = c.origin;
  image.fillAmount = c.amount;
  renderer.DrawFrame();
  EXPECT_TRUE(Near(renderer.ReadPixel(Vec2{100, 100} + c.filled), kGreen));
  EXPECT_TRUE(Near(renderer.ReadPixel(Vec2{100, 100} + c.empty), kBlack));
}

// Each pair of points lies 10 points either side of the fill's edge in the straight fills: a
// quarter from the right of 200 points starts at x = 150, so 160 is filled and 140 is not. Three
// quarters clockwise from the bottom leave only the lower-right quadrant empty.
INSTANTIATE_TEST_SUITE_P(
    Methods, ImageFill,
    ::testing::Values(FillCase{"HorizontalFromLeft", Image::FillMethod::Horizontal, Image::Left, 0.5f, {90, 100}, {110, 100}},
                      FillCase{"HorizontalFromRight", Image::FillMethod::Horizontal, Image::Right, 0.25f, {160, 100}, {140, 100}},
                      FillCase{"VerticalFromBottom", Image::FillMethod::Vertical, Image::Bottom, 0.3f, {100, 50}, {100, 70}},
                      FillCase{"VerticalFromTop", Image::FillMethod::Vertical, Image::Top, 0.3f, {100, 150}, {100, 130}},
                      // Clockwise from the bottom: a quarter covers the lower-left quadrant.
                      FillCase{"RadialQuarter", Image::FillMethod::Radial360, Image::RadialBottom, 0.25f, {40, 40}, {160, 40}},
                      FillCase{"RadialThreeQuarters", Image::FillMethod::Radial360, Image::RadialBottom, 0.75f, {160, 160}, {160, 40}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(RenderFixture, SlicedPanelKeepsItsCornersWhenStretched) {
  const Sprite* panel = Sprites::Get("ui/panel");
  ASSERT_NE(panel, nullptr);
  Canvas& canvas = MakeCanvas("ui");
  Image& image = MakeImage("panel", canvas.transform(), {100, 100, 600, 300}, Color::White(), panel);
  // Near the bottom edge, 30 points in from the left: inside the straight part of a sliced border,
  // but inside the corner's curve when the picture is simply stretched (its corner grows 6 times).
  const Vec2 nearCorner{100 + 30, 100 + 4};
  // The panel's border is 28 pixels, so 30 points in is just past the corner piece. Stretched 6
  // times, the same point falls only 5 pixels into the picture, still within the curve.
  image.type = Image::Type::Sliced;
  EXPECT_FALSE(Near(PixelAfterDraw(nearCorner), kBlack));
  EXPECT_TRUE(Near(renderer.ReadPixel({101, 101}), kBlack));  // the rounded corner itself stays empty
  image.type = Image::Type::Simple;
  EXPECT_TRUE(Near(PixelAfterDraw(nearCorner), kBlack));
}

}  // namespace
}  // namespace render_test

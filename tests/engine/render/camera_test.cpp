#include "RenderFixture.h"

namespace render_test {
namespace {

struct CameraCase {
  const char* name;
  Vec3 position;
  float rotation;
  float size;
  Rect viewport;
  Vec3 world;
  Vec2 screen;  // where world lands
};

class CameraConversion : public RenderFixture, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(CameraConversion, WorldToScreenLandsWhereExpectedAndRoundTrips) {
  const CameraCase& c = GetParam();
  Camera& camera = MakeCamera("cam", c.position, c.size, c.viewport);
  camera.transform().SetRotation(c.rotation);
  Vec3 screen = camera.WorldToScreenPoint(c.world);
  EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
  EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
  EXPECT_EQ(screen.z, c.world.z);
  // Every point of a grid over the screen comes back where it started.
  for (float x = 0; x <= 720; x += 90)
    for (float y = 0; y <= 1280; y += 160) {
      Vec3 back = camera.WorldToScreenPoint(camera.ScreenToWorldPoint({x, y, 7}));
      EXPECT_NEAR(back.x, x, 1e-2f);
      EXPECT_NEAR(back.y, y, 1e-2f);
      EXPECT_EQ(back.z, 7);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraConversion,
    ::testing::Values(
        // Full screen, 10 units high: 128 points per unit, the camera's position at the centre.
        CameraCase{"FullScreenCentre", {0, 0, -10}, 0, 5, {0, 0, 1, 1}, {0, 0, 0}, {360, 640}},
        CameraCase{"FullScreenTopEdge", {0, 0, -10}, 0, 5, {0, 0, 1, 1}, {0, 5, 2}, {360, 1280}},
        CameraCase{"FullScreenOffset", {2, 1, -10}, 0, 5, {0, 0, 1, 1}, {3, 1, 0}, {488, 640}},
        // The lower-right quarter of the screen, 5 units high: 128 points per unit again.
        CameraCase{"QuarterViewport", {3, -2, -10}, 0, 2.5f, {0.5f, 0, 0.5f, 0.5f}, {3, -2, 0}, {540, 320}},
        CameraCase{"QuarterViewportRight", {3, -2, -10}, 0, 2.5f, {0.5f, 0, 0.5f, 0.5f}, {4, -2, 0}, {668, 320}},
        // A camera turned a quarter to the left has world -x at its top: +x goes down the screen.
        CameraCase{"Rotated", {0, 0, -10}, 90, 5, {0, 0, 1, 1}, {1, 0, 0}, {360, 512}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(RenderFixture, ScreenPointToRayStartsOnTheCameraPlaneAndLooksIntoTheWorld) {
  Camera& camera = MakeCamera("cam", {1, 2, -10}, 5);
  Ray ray = camera.ScreenPointToRay({360 + 128, 640});
  EXPECT_NEAR(ray.origin.x, 2, 1e-4f);
  EXPECT_NEAR(ray.origin.y, 2, 1e-4f);
  EXPECT_EQ(ray.origin.z, -10);
  EXPECT_EQ(ray.direction, Vec3(0, 0, 1));
}

TEST_F(RenderFixture, MainIsTheEnabledCameraTaggedMainCameraAndAllIsInDepthOrder) {
  Camera& front = MakeCamera("front", {}, 5, {0, 0, 1, 1}, 2);
  Camera& back = MakeCamera("back", {}, 5, {0, 0, 1, 1}, -1);
  Camera& board = MakeCamera("board", {}, 5, {0, 0, 1, 1}, 0);
  board.gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), &board);
  EXPECT_EQ(Camera::All(), (std::vector<Camera*>{&back, &board, &front}));
  board.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  EXPECT_EQ(Camera::All(), (std::vector<Camera*>{&back, &front}));
}

TEST_F(RenderFixture, CamerasDrawInDepthOrderEachInsideItsViewport) {
  MakeCamera("scenery", {}, 5, {0, 0, 1, 1}, 0, kRed);
  MakeCamera("inset", {}, 5, {0.5f, 0.5f, 0.5f, 0.5f}, 1, kGreen);
  renderer.DrawFrame();
  EXPECT_TRUE(Near(renderer.ReadPixel({100, 100}), kRed));
  EXPECT_TRUE(Near(renderer.ReadPixel({600, 1200}), kGreen));
  EXPECT_TRUE(Near(renderer.ReadPixel({359, 1200}), kRed));  // just left of the inset
}

TEST_F(RenderFixture, CullingMaskDecidesWhichCameraDrawsWhichLayer) {
  constexpr int kBoardLayer = 5;
  Camera& left = MakeCamera("left", {}, 5, {0, 0, 0.5f, 1}, 0, kBlack);
  Camera& right = MakeCamera("right", {}, 5, {0.5f, 0, 0.5f, 1}, 0, kBlack);
  left.cullingMask = 1u << kBoardLayer;
  right.cullingMask = ~(1u << kBoardLayer);
  MakeSprite("board piece", {0, 0, 0}, kBlue, 1, kBoardLayer);
  MakeSprite("scenery piece", {0, 2, 0}, kGreen, 1, 0);
  renderer.DrawFrame();
  // Each half-screen camera is centred on the world's origin.
  EXPECT_TRUE(Near(renderer.ReadPixel({180, 640}), kBlue));
  EXPECT_TRUE(Near(renderer.ReadPixel({180, 640 + 256}), kBlack));
  EXPECT_TRUE(Near(renderer.ReadPixel({540, 640}), kBlack));
  EXPECT_TRUE(Near(renderer.ReadPixel({540, 640 + 256}), kGreen));
}

}  // namespace
}  // namespace render_test

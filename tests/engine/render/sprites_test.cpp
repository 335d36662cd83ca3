/*
 * Covers loading art by name and the renderer's life outside a normal frame loop. Sprites are
 * looked up by path and checked for size, border and the warning on a miss. The renderer tests
 * save the frame as a PNG and load it back with SDL_image, change the logical screen size, create
 * renderers one after another, and draw only on demand.
 */
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "support/LogCapture.h"
#include "support/ScopedDescription.h"
#include "support/TempFolder.h"

namespace render_test {
namespace {

TEST(Sprites, ArtIsFoundByPathBelowTheArtFolderAtItsSvgSize) {
  const Sprite* diamond = Sprites::Get("icons/diamond");
  ASSERT_NE(diamond, nullptr) << Sprites::Directory();
  EXPECT_EQ(diamond->rect, (Rect{0, 0, 64, 64}));  // a 64-unit SVG, rasterized at its own size
  EXPECT_EQ(diamond->nativeSize(), (Vec2{64, 64}));
  // 64 pixels at 100 per unit are 0.64 units.
  EXPECT_FLOAT_EQ(diamond->worldSize().x, 0.64f);
  const Sprite* panel = Sprites::Get("ui/panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->border.left, 28);  // data-slice="28 28 28 28", in texture pixels
  EXPECT_EQ(panel->border.top, 28);
  auto names = Sprites::Names();
  EXPECT_NE(std::find(names.begin(), names.end(), "ui/button"), names.end());
}

TEST(Sprites, AMissingSpriteIsNullWithOneWarning) {
  // The capture has to exist before the first lookup, as the second one for the same name adds no
  // warning.
  test_support::LogCapture log;
  EXPECT_EQ(Sprites::Get("no-such-picture"), nullptr);
  EXPECT_EQ(Sprites::Get("no-such-picture"), nullptr);
  ASSERT_EQ(log.warnings().size(), 1u);
  EXPECT_NE(log.warnings()[0].find("no-such-picture"), std::string::npos) << log.warnings()[0];
}

TEST_F(RenderFixture, ScreenshotIsA720By1280PngOfTheLastFrame) {
  MakeCamera("cam", {0, 0, -10}, 5, {0, 0, 1, 1}, 0, kBlue);
  renderer.DrawFrame();
  const test_support::TempFolder temp("chipmerge-render-shot");
  const std::string path = (temp / "shots" / "frame.png").string();  // the folder is made for the shot
  ASSERT_TRUE(renderer.SaveScreenshot(path));
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 720);
  EXPECT_EQ(png->h, 1280);
  Uint8 r = 0, g = 0, b = 0;
  // Reads the first pixel of the file, which the empty scene leaves in the camera's blue.
  SDL_GetRGB(*static_cast<Uint32*>(png->pixels), png->format, &r, &g, &b);
  EXPECT_EQ(b, 255);
  SDL_FreeSurface(png);

  // Folders cannot be created under /proc, so saving must report failure through its result.
  EXPECT_FALSE(renderer.SaveScreenshot("/proc/no/such/folder/frame.png"));
}

TEST(RendererLife, TheFrameIsTheDescribedLogicalScreen) {
  AppDescription landscape;
  landscape.screenWidth = 400;
  landscape.screenHeight = 300;
  // The description must be in place before the renderer is made, which takes its size from it.
  // Declared ahead of the engine, it also outlives it.
  test_support::ScopedDescription described(landscape);
  Engine engine;
  Renderer& renderer = engine.AddSystem<Renderer>(RendererOptions{.headless = true});
  EXPECT_EQ(renderer.width(), 400);
  EXPECT_EQ(renderer.height(), 300);
  Camera& camera = engine.CreateObject("cam").AddComponent<Camera>();
  camera.viewport = {0.5f, 0, 0.5f, 1};
  // The right half of a 400-point screen starts at 0.5 x 400 = 200 and is 200 wide.
  EXPECT_EQ(camera.pixelRect(), (Rect{200, 0, 200, 300}));
  GameObject& ui = engine.CreateObject("ui");
  ui.AddComponent<Canvas>();
  EXPECT_EQ(RectTransform::Of(ui).WorldRect(), (Rect{0, 0, 400, 300}));
  const test_support::TempFolder temp("chipmerge-render-shot");
  const std::string path = (temp / "landscape.png").string();
  ASSERT_TRUE(renderer.SaveScreenshot(path));
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 400);
  EXPECT_EQ(png->h, 300);
  SDL_FreeSurface(png);
}

TEST(RendererLife, RenderersComeAndGoRepeatedly) {
  for (int i = 0; i < 3; ++i) {
    // Engine and renderer end with each pass, so the next renderer can become the main one and
    // counts its frames from zero. After the last pass no main renderer is left.
    Engine engine;
    Renderer& renderer = engine.AddSystem<Renderer>(RendererOptions{.headless = true});
    EXPECT_EQ(Renderer::Main(), &renderer);
    engine.RunFrame();
    EXPECT_EQ(renderer.framesDrawn(), 1);
  }
  EXPECT_EQ(Renderer::Main(), nullptr);
}

TEST(RendererLife, DrawingOnDemandSkipsFramesButAScreenshotShowsTheCurrentScene) {
  Engine engine;
  Renderer& renderer = engine.AddSystem<Renderer>(RendererOptions{.headless = true, .drawEveryFrame = false});
  engine.CreateObject("cam").AddComponent<Camera>().backgroundColor = kGreen;
  engine.RunFrame();
  engine.RunFrame();
  EXPECT_EQ(renderer.framesDrawn(), 0);
  const test_support::TempFolder temp("chipmerge-render-shot");
  // Saving draws the frame itself, which raises the count from 0 to 1 and gives ReadPixel below
  // something to read.
  ASSERT_TRUE(renderer.SaveScreenshot((temp / "on-demand.png").string()));
  EXPECT_EQ(renderer.framesDrawn(), 1);
  EXPECT_TRUE(Near(renderer.ReadPixel({10, 10}), kGreen));
}

}  // namespace
}  // namespace render_test

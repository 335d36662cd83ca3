/*
 * Draws one small scene twice, headless and into a window, and compares sampled pixels; the other
 * tests check how window points map to screen points and how window events steer the engine. Each
 * test makes its own engine, and the fixture picks SDL's dummy video driver beforehand. Window
 * events travel through SDL's own queue, so they take effect only once a frame has run.
 */
#include <SDL2/SDL.h>

#include <cstdlib>

#include "RenderFixture.h"

namespace render_test {
namespace {

// A small scene: a camera with a sprite, an interface image and a label.
std::vector<Color> DrawScene(bool headless, int windowHeight) {
  Engine engine;
  Renderer& renderer = engine.AddSystem<Renderer>(RendererOptions{.headless = headless, .vsync = false,
                                                                  .windowHeight = windowHeight});
  GameObject& cam = engine.CreateObject("cam");
  cam.transform().SetPosition({0, 0, -10});
  cam.AddComponent<Camera>().backgroundColor = kBlue;
  GameObject& s = engine.CreateObject("sprite");
  s.transform().SetLocalRotation(30);
  auto& sprite = s.AddComponent<SpriteRenderer>();
  sprite.sprite = Sprites::Get("star");
  GameObject& canvas = engine.CreateObject("ui");
  canvas.AddComponent<Canvas>();
  GameObject& panel = engine.CreateObject("panel", &canvas.transform());
  RectTransform::Of(panel).Place({0.5f, 0}, {400, 200}, {0, 100});
  auto& image = panel.AddComponent<Image>();
  image.sprite = Sprites::Get("ui/panel");
  image.type = Image::Type::Sliced;
  auto& label = panel.AddComponent<Label>();
  label.text = "Chip Merge";
  label.color = kRed;
  // Pixels can be read back only after a frame has been drawn, so the whole scene has to be in
  // place before this call.
  engine.RunFrame();
  std::vector<Color> pixels;
  // The grid has 13 rows (y 20 to 1184) and 12 columns (x 10 to 681), 156 samples in 720x1280
  // screen units whatever the window's size.
  for (float y = 20; y < 1280; y += 97)
    for (float x = 10; x < 720; x += 61) pixels.push_back(renderer.ReadPixel({x, y}));
  for (Vec2 p : {Vec2{360, 640}, Vec2{330, 200}, Vec2{400, 205}}) pixels.push_back(renderer.ReadPixel(p));
  return pixels;
}

// SDL reads the variable when video is initialised, so it must be set before a test creates its
// Renderer; it then stays set for the process.
struct WindowFixture : ::testing::Test {
  // A window without a display: SDL's dummy driver gives it a software framebuffer.
  void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }
};

TEST_F(WindowFixture, AWindowDrawsTheSameFrameAsHeadless) {
  auto headless = DrawScene(true, 0);
  // The window is half as high as the 1280 unit screen, so the comparison also covers scaling; the
  // tolerance of 6/255 per channel leaves room for rounding.
  auto window = DrawScene(false, 640);
  // The loop indexes both lists by the first one's size, so a mismatch has to end the test here.
  ASSERT_EQ(headless.size(), window.size());
  for (size_t i = 0; i < headless.size(); ++i)
    EXPECT_TRUE(Near(headless[i], window[i], 6.f / 255.f)) << i << ": " << Describe(headless[i]) << " vs "
                                                           << Describe(window[i]);
}

TEST_F(WindowFixture, WindowPointsMapToScreenPointsThroughTheLetterbox) {
  Engine engine;
  Renderer& renderer = engine.AddSystem<Renderer>(RendererOptions{.headless = false, .windowHeight = 800});
  ASSERT_NE(renderer.window(), nullptr);
  int w = 0, h = 0;
  SDL_GetWindowSize(renderer.window(), &w, &h);
  EXPECT_EQ(w, 450);  // portrait: 9 : 16
  EXPECT_EQ(h, 800);
  // Window y runs down and screen y runs up, so the window's top left is the screen's (0, 1280).
  // The scale is 450 / 720 = 0.625, which takes (225, 400) to (360, 640).
  EXPECT_EQ(renderer.WindowToScreen({0, 0}), (Vec2{0, 1280}));
  EXPECT_EQ(renderer.WindowToScreen({225, 400}), (Vec2{360, 640}));

  // Wider than the frame: bars left and right, the frame centred.
  SDL_SetWindowSize(renderer.window(), 1000, 800);
  // The frame stays 450 wide, leaving bars of (1000 - 450) / 2 = 275. Its left edge is therefore
  // at 275 and its right edge at 725. No frame runs after the resize, so the mapping must follow
  // the window's current size.
  EXPECT_EQ(renderer.WindowToScreen({275, 800}), (Vec2{0, 0}));
  EXPECT_EQ(renderer.ScreenToWindow({720, 1280}), (Vec2{725, 0}));
  for (Vec2 p : {Vec2{0, 0}, Vec2{123, 456}, Vec2{720, 1280}}) {
    Vec2 back = renderer.WindowToScreen(renderer.ScreenToWindow(p));
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.y, p.y, 1e-3f);
  }
}

TEST_F(WindowFixture, WindowEventsQuitPauseAndResume) {
  Engine engine;
  engine.AddSystem<Renderer>(RendererOptions{.headless = false, .windowHeight = 640});
  engine.RunFrame();
  // SDL_PushEvent copies the event into the queue, so the local may go out of scope at once.
  auto push = [](Uint8 windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = windowEvent;
    SDL_PushEvent(&e);
  };
  push(SDL_WINDOWEVENT_MINIMIZED);
  engine.RunFrame();
  EXPECT_TRUE(engine.paused());
  push(SDL_WINDOWEVENT_RESTORED);
  engine.RunFrame();
  EXPECT_FALSE(engine.paused());
  push(SDL_WINDOWEVENT_CLOSE);
  engine.RunFrame();
  EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace render_test

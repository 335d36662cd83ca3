// A window on a real X display (a private Xvfb, drawn by Mesa's OpenGL) shows the very frame a
// headless run draws in software. Without Xvfb the test says so and is skipped.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <signal.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "RenderFixture.h"
#include "support/TempFolder.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

extern char** environ;

namespace render_test {
namespace {

// A virtual X display of our own for the life of the object; it listens on no network port.
class PrivateDisplay {
 public:
  PrivateDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);  // Xvfb writes the display it took to fd 3
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>("Xvfb"), const_cast<char*>("-displayfd"), const_cast<char*>("3"),
                    const_cast<char*>("-screen"), const_cast<char*>("0"), const_cast<char*>("900x1400x24"),
                    const_cast<char*>("-nolisten"), const_cast<char*>("tcp"), nullptr};
    const bool spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (!spawned) {
      pid_ = -1;
      close(fds[0]);
      return;
    }
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~PrivateDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;

  // Empty when no display could be made.
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

SDL_Surface* LoadRgba(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  return rgba;
}

TEST(DisplayWindow, AWindowOnADisplayShowsTheFrameAHeadlessRunDraws) {
  PrivateDisplay display;
  if (display.name().empty()) GTEST_SKIP() << "no X display can be made here (Xvfb is missing or did not start)";
  setenv("DISPLAY", display.name().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);

  const test_support::TempFolder temp("chipmerge-display");
  {
#ifdef __SANITIZE_ADDRESS__
    // The X and OpenGL driver libraries keep allocations past their unloading; they are not ours.
    __lsan::ScopedDisabler driverAllocations;
#endif
    Engine engine;
    Renderer& window = engine.AddSystem<Renderer>(RendererOptions{.headless = false, .vsync = false, .windowHeight = 1280});
    ASSERT_NE(window.window(), nullptr);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window.sdl(), &info);
    RecordProperty("window_renderer", info.name);
    auto headless = std::make_unique<Renderer>(RendererOptions{.headless = true});

    // Sprites plain, turned, tinted and faded over a camera's background; a sliced panel, a radial
    // fill and a label on the interface.
    GameObject& cam = engine.CreateObject("cam");
    cam.transform().SetPosition({0, 0, -10});
    Camera& camera = cam.AddComponent<Camera>();
    camera.orthographicSize = 6.4f;
    camera.backgroundColor = Color::Hex(0x334466);
    const char* art[] = {"star", "icons/diamond", "icons/chip", "ui/button"};
    for (int i = 0; i < 12; ++i) {
      GameObject& o = engine.CreateObject("sprite");
      o.transform().SetPosition({-2.4f + 1.6f * static_cast<float>(i % 4), -1.f + 1.8f * static_cast<float>(i / 4), 0});
      o.transform().SetLocalRotation(static_cast<float>(i * 35 % 180));
      auto& s = o.AddComponent<SpriteRenderer>();
      s.sprite = Sprites::Get(art[i % 4]);
      s.color = i % 3 == 0 ? Color::White() : Color{1, 0.4f + 0.05f * static_cast<float>(i), 0.3f, i % 2 ? 0.6f : 1.f};
    }
    GameObject& ui = engine.CreateObject("ui");
    ui.AddComponent<Canvas>();
    GameObject& panel = engine.CreateObject("panel", &ui.transform());
    RectTransform::Of(panel).Place({0.5f, 0}, {600, 260}, {0, 60});
    auto& image = panel.AddComponent<Image>();
    image.sprite = Sprites::Get("ui/panel");
    image.type = Image::Type::Sliced;
    image.color = Color::Hex(0x2E3A55, 0.9f);
    GameObject& dial = engine.CreateObject("dial", &ui.transform());
    RectTransform::Of(dial).Place({0.5f, 1}, {200, 200}, {0, -160});
    auto& fill = dial.AddComponent<Image>();
    fill.sprite = Sprites::Get("star");
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Radial360;
    fill.fillAmount = 0.7f;
    GameObject& caption = engine.CreateObject("caption", &panel.transform());
    RectTransform::Of(caption).Stretch();
    auto& label = caption.AddComponent<Label>();
    label.text = "Chip Merge 12,345/sec";
    label.fontSize = 40;

    engine.RunFrame();
    headless->DrawFrame();
    ASSERT_TRUE(window.SaveScreenshot((temp / "window.png").string()));
    ASSERT_TRUE(headless->SaveScreenshot((temp / "headless.png").string()));
  }
  setenv("SDL_VIDEODRIVER", "dummy", 1);

  SDL_Surface* a = LoadRgba((temp / "window.png").string());
  SDL_Surface* b = LoadRgba((temp / "headless.png").string());
  ASSERT_TRUE(a && b);
  ASSERT_EQ(a->w, b->w);
  ASSERT_EQ(a->h, b->h);
  // Filtering differs a little at the edges of scaled and turned pictures; nothing else may.
  long long total = 0, off = 0;
  for (int y = 0; y < a->h; ++y) {
    const Uint8* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const Uint8* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w * 4; x += 4) {
      int worst = 0;
      for (int c = 0; c < 3; ++c) {
        const int d = std::abs(pa[x + c] - pb[x + c]);
        total += d;
        worst = std::max(worst, d);
      }
      off += worst > 24;
    }
  }
  const double pixels = static_cast<double>(a->w) * a->h;
  EXPECT_LT(static_cast<double>(total) / (3 * pixels), 1.0) << "mean difference per channel";
  EXPECT_LT(static_cast<double>(off) / pixels, 0.01) << "share of pixels off by more than 24 of 255";
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
}

}  // namespace
}  // namespace render_test

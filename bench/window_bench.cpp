// A shown window: how long the game takes from its start to the first frame with the title scene
// drawn, and how much of a core a shown window of the board uses at 60 frames/s. Both need a display
// (DISPLAY, e.g. a private Xvfb); SDL_RENDER_DRIVER=software picks SDL's software renderer.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/web/WebRequest.h"
#include "scenes/Scenes.h"
#include "scenes/TitleScene.h"
#include "services/MyAdvertising.h"

namespace {

using Clock = std::chrono::steady_clock;

// The game's start as app/GameRun makes it, with a window, up to the first frame showing `scene`.
struct WindowedGame {
  explicit WindowedGame(const std::string& scene) : engine(std::make_unique<engine::RealFrameClock>()) {
    engine::Preferences::Open(engine::DataFolder::Path());
    renderer = &engine.AddSystem<engine::Renderer>(engine::RendererOptions{.headless = false});
    engine::EventSystem::Install(engine);
    engine.AddSystem<engine::AudioSystem>();
    engine.AddSystem<engine::WebSystem>();
    engine::Tweens::Install(engine);
    chipmerge::MyAdvertising::SetConnectionCheckUrl("");
    scenes::RegisterTitleScene(engine, {.versionUrl = ""});
    scenes::RegisterScenes(engine, {});
    engine.LoadScene(scene);
    while (renderer->framesDrawn() < 1) engine.RunFrame();  // a window shows nothing before the scene
  }
  engine::Engine engine;
  engine::Renderer* renderer = nullptr;
};

bool HasDisplay(benchmark::State& state) {
  if (std::getenv("DISPLAY")) return true;
  state.SkipWithError("no display: run with DISPLAY set (for instance under Xvfb)");
  return false;
}

struct DataFolder {
  DataFolder() {
    char folder[] = "/tmp/chipmerge-bench-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    path = folder;
    engine::DataFolder::Override(path);
  }
  ~DataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

// Each start runs in a fresh child process of this one, so run it alone (--benchmark_filter=StartTo):
// nothing is warm then but the system's file cache. It counts from the making of the engine, as
// main() does it; what the loader spends before main() is left out. "of_target" is the time
// against 150 ms.
void BM_StartToFirstTitleFrame(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  DataFolder data;
  auto start = [&] {
    int fds[2];
    if (pipe(fds) != 0) std::abort();
    const auto begin = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
      WindowedGame game(scenes::kTitleScene);
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
      _exit(write(fds[1], &ms, sizeof ms) == sizeof ms ? 0 : 1);
    }
    close(fds[1]);
    double ms = -1;
    if (read(fds[0], &ms, sizeof ms) != sizeof ms) ms = -1;
    close(fds[0]);
    waitpid(child, nullptr, 0);
    return ms;
  };
  start();  // the files the game reads come into the system's cache
  double total = 0;
  for (auto _ : state) {
    const double ms = start();
    if (ms < 0) {
      state.SkipWithError("the game did not start");
      return;
    }
    state.SetIterationTime(ms / 1000);
    total += ms;
  }
  state.counters["of_target"] = total / static_cast<double>(state.iterations()) / 150;
}
BENCHMARK(BM_StartToFirstTitleFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// The board shown for five seconds at 60 frames/s: "cpu_share" is the process's processor time
// against the wall time (1 is one core), "fps" the frames shown per second.
void BM_ShownWindowCpuShare(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  DataFolder data;
  for (auto _ : state) {
    WindowedGame game(scenes::kMainScene);
    for (int i = 0; i < 60; ++i) game.engine.RunFrame();
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    const auto begin = Clock::now();
    const long long drawn = game.renderer->framesDrawn();
    for (int i = 0; i < 300; ++i) game.engine.RunFrame();
    const double wall = std::chrono::duration<double>(Clock::now() - begin).count();
    getrusage(RUSAGE_SELF, &after);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    const double cpu = seconds(after.ru_utime) - seconds(before.ru_utime) + seconds(after.ru_stime) - seconds(before.ru_stime);
    state.counters["cpu_share"] = cpu / wall;
    state.counters["fps"] = static_cast<double>(game.renderer->framesDrawn() - drawn) / wall;
  }
}
BENCHMARK(BM_ShownWindowCpuShare)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

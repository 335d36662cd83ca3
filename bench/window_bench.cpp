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
#include "engine/render/SdlContext.h"
#include "engine/ui/EventSystem.h"
#include "engine/web/WebRequest.h"
#include "scenes/Scenes.h"
#include "scenes/TitleScene.h"
#include "services/MyAdvertising.h"

namespace {

using Clock = std::chrono::steady_clock;

// Where the start's time goes, in ms since the making of the engine: each step's end.
struct StartSteps {
  double preferences = 0, audio = 0, window = 0, web = 0, scenes = 0, firstFrame = 0;
};

// The game's start as app/GameRun makes it, with a window, up to the first frame showing `scene`.
struct WindowedGame {
  explicit WindowedGame(const std::string& scene, StartSteps* steps = nullptr, Clock::time_point begin = Clock::now())
      : engine(std::make_unique<engine::RealFrameClock>()) {
    auto mark = [&](double StartSteps::*step) {
      if (steps) steps->*step = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    };
    engine::Preferences::Open(engine::DataFolder::Path());
    mark(&StartSteps::preferences);
    {
      engine::SdlContext video(false);
      engine.AddSystem<engine::AudioSystem>();  // opens the device on its own thread
      mark(&StartSteps::audio);
      renderer = &engine.AddSystem<engine::Renderer>(engine::RendererOptions{.headless = false});
    }
    engine::EventSystem::Install(engine);
    mark(&StartSteps::window);
    engine.AddSystem<engine::WebSystem>();
    mark(&StartSteps::web);
    engine::Tweens::Install(engine);
    chipmerge::MyAdvertising::SetConnectionCheckUrl("");
    scenes::RegisterTitleScene(engine, {.versionUrl = ""});
    scenes::RegisterScenes(engine, {});
    engine.LoadScene(scene);
    mark(&StartSteps::scenes);
    while (renderer->framesDrawn() < 1) engine.RunFrame();  // a window shows nothing before the scene
    mark(&StartSteps::firstFrame);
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
// against 150 ms; the "*_ms" counters break it down (mean time of each step: the preferences read,
// the start of SDL's video with the audio device's thread started, the window with its renderer,
// the web client, the scenes made and loaded, the first frame drawn and shown: it waits for the
// audio device when the title's music starts).
void BM_StartToFirstTitleFrame(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  DataFolder data;
  auto start = [&](StartSteps& steps) {
    int fds[2];
    if (pipe(fds) != 0) std::abort();
    const auto begin = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
      StartSteps marks;
      { WindowedGame game(scenes::kTitleScene, &marks, begin); }
      _exit(write(fds[1], &marks, sizeof marks) == sizeof marks ? 0 : 1);
    }
    close(fds[1]);
    const bool told = read(fds[0], &steps, sizeof steps) == sizeof steps;
    close(fds[0]);
    waitpid(child, nullptr, 0);
    return told;
  };
  StartSteps steps;
  start(steps);  // the files the game reads come into the system's cache
  double spent[6] = {}, total = 0;
  for (auto _ : state) {
    if (!start(steps)) {
      state.SkipWithError("the game did not start");
      return;
    }
    const double ends[6] = {steps.preferences, steps.audio, steps.window, steps.web, steps.scenes, steps.firstFrame};
    for (int i = 0; i < 6; ++i) spent[i] += ends[i] - (i ? ends[i - 1] : 0);
    state.SetIterationTime(steps.firstFrame / 1000);
    total += steps.firstFrame;
  }
  const double n = static_cast<double>(state.iterations());
  const char* names[6] = {"prefs_ms", "audio_ms", "window_ms", "web_ms", "scenes_ms", "frame_ms"};
  for (int i = 0; i < 6; ++i) state.counters[names[i]] = spent[i] / n;
  state.counters["of_target"] = total / n / 150;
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

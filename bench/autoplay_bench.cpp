// How fast the game simulates itself: the main scene, headless, played by the autoplayer from a new
// profile. One iteration is a minute of game time (3600 frames of 1/60 s); items/s is game seconds
// per real second.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "autoplay/AutoPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/ui/EventSystem.h"
#include "engine/web/WebRequest.h"
#include "scenes/Scenes.h"
#include "services/MyAdvertising.h"
#include "services/SandboxAdProvider.h"

namespace {

constexpr double kFrameStep = 1.0 / 60.0;
constexpr int kFramesPerIteration = 3600;

struct SelfPlayingGame {
  SelfPlayingGame() : engine(std::make_unique<engine::FixedStepClock>(kFrameStep)) {
    char folder[] = "/tmp/chipmerge-bench-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    data = folder;
    engine::DataFolder::Override(data);
    engine::Preferences::Open(data);
    engine::Random::Seed(1);
    engine::Application::SetHeadless(true);
    engine::RendererOptions look;
    look.headless = true;
    look.drawEveryFrame = false;  // as a headless run: nobody looks
    engine.AddSystem<engine::Renderer>(look);
    engine::EventSystem::Install(engine);
    engine.AddSystem<engine::AudioSystem>();
    engine.AddSystem<engine::WebSystem>();
    engine::Tweens::Install(engine);
    chipmerge::SandboxAdProvider::SetFill(chipmerge::AdFill::Fill);
    chipmerge::MyAdvertising::SetConnectionCheckUrl("");
    scenes::SceneOptions options;
    options.developer = false;
    scenes::RegisterScenes(engine, options);
    engine.LoadScene(scenes::kMainScene);
    record = std::make_shared<chipmerge::AutoPlayRecord>(engine);
    engine::Script script;
    chipmerge::AppendAutoPlay(script, record);
    engine::ScriptPlayer::Install(engine, std::move(script), {.quitWhenDone = false});
  }
  ~SelfPlayingGame() {
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
  }

  engine::Engine engine;
  std::filesystem::path data;
  std::shared_ptr<chipmerge::AutoPlayRecord> record;
};

void BM_AutoplayGameSeconds(benchmark::State& state) {
  SelfPlayingGame game;
  for (auto _ : state)
    for (int i = 0; i < kFramesPerIteration; ++i) game.engine.RunFrame();
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kFramesPerIteration * kFrameStep));
  state.counters["level"] = static_cast<double>(game.record->reached().empty() ? 1 : game.record->reached().back().level);
}
BENCHMARK(BM_AutoplayGameSeconds)->Unit(benchmark::kMillisecond)->MinTime(5);

}  // namespace

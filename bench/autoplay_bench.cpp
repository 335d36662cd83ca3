// How fast the game simulates itself: the main scene, headless, played by the autoplayer from a new
// profile. One iteration is a minute of game time (3600 frames of 1/60 s); items/s is game seconds
// per real second.
#include <benchmark/benchmark.h>

#include <memory>

#include "HeadlessGame.h"
#include "autoplay/AutoPlayer.h"
#include "engine/script/ScriptPlayer.h"

namespace {

using bench::kFrameStep;
constexpr int kFramesPerIteration = 3600;

struct SelfPlayingGame : bench::HeadlessGame {
  SelfPlayingGame() {
    record = std::make_shared<chipmerge::AutoPlayRecord>(engine);
    engine::Script script;
    chipmerge::AppendAutoPlay(script, record);
    engine::ScriptPlayer::Install(engine, std::move(script), {.quitWhenDone = false});
  }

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

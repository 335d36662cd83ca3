// How fast the game simulates itself: the main scene, headless, played by the autoplayer from a new
// profile, at the standard frame step of 1/60 s and at the coarse simulation step of 0.1 s
// (`--sim-step 0.1`), in one process. One iteration is a minute of game time; items/s is game
// seconds per real second, and "vs_before" is that against the 235 the game ran at before its
// engine passes, interface raycasts and physics sync were made incremental.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "SelfPlayingGame.h"

namespace {

constexpr double kGameSecondsPerIteration = 60;
constexpr double kBeforeGameSecondsPerSecond = 235;

// The argument is the frame rate: 60 for 1/60 s frames, 10 for 0.1 s.
void BM_AutoplayGameSeconds(benchmark::State& state) {
  const double step = 1.0 / static_cast<double>(state.range(0));
  const long frames = std::lround(kGameSecondsPerIteration / step);
  bench::SelfPlayingGame game(step);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state)
    for (long i = 0; i < frames; ++i) game.engine.RunFrame();
  const double realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double gameSeconds = static_cast<double>(state.iterations()) * kGameSecondsPerIteration;
  state.SetItemsProcessed(static_cast<int64_t>(gameSeconds));
  state.counters["vs_before"] = gameSeconds / realSeconds / kBeforeGameSecondsPerSecond;
  state.counters["level"] = game.level();
}
BENCHMARK(BM_AutoplayGameSeconds)->ArgName("fps")->Arg(60)->Arg(10)->Unit(benchmark::kMillisecond)->MinTime(5)->UseRealTime();

}  // namespace

// What the game's own frames cost to draw in software (the headless path): the board with its scenery
// and interface, settled after a few seconds of play, drawn again and again. "of_budget" is the share
// of a 60 frames/s frame (16.7 ms) the drawing takes.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchGame.h"

namespace {

using bench::kFrameStep;

// The board settled after four seconds of play, drawn every frame.
struct DrawnGame {
  DrawnGame() {
    for (int i = 0; i < 240; ++i) game.engine.RunFrame();
  }
  bench::BenchGame game{{}};
  engine::Engine& engine = game.engine;
  engine::Renderer* renderer = game.renderer;
};

void ReportBudgetShare(benchmark::State& state, double seconds) {
  state.counters["of_budget"] = seconds / static_cast<double>(state.iterations()) / kFrameStep;
}

// Drawing alone: the same settled frame each time.
void BM_MainSceneSoftwareFrame(benchmark::State& state) {
  DrawnGame game;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    game.renderer->DrawFrame();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  ReportBudgetShare(state, seconds);
}
BENCHMARK(BM_MainSceneSoftwareFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

// A played frame: the update passes with the characters at work, then the drawing.
void BM_MainScenePlayedFrame(benchmark::State& state) {
  DrawnGame game;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    game.engine.RunFrame();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  ReportBudgetShare(state, seconds);
}
BENCHMARK(BM_MainScenePlayedFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

#pragma once
// The main scene as a headless run makes it, for benchmarks: a fixed-step clock, a fresh data
// folder of its own (removed afterwards), seed 1, the sandbox advertising filled and no network.
// `profile` entries are stored on the device before the scene loads, as an earlier run would have
// left them.
#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace bench {

constexpr double kFrameStep = 1.0 / 60.0;
// The frame budget of a phone at 60 frames a second.
constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

struct BenchGame {
  explicit BenchGame(engine::RendererOptions look, double frameStep = kFrameStep,
                     const std::map<std::string, std::string>& profile = {});
  ~BenchGame();
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  void Frames(long n) {
    for (long i = 0; i < n; ++i) engine.RunFrame();
  }

  std::filesystem::path data;
  engine::Engine engine;
  engine::Renderer* renderer = nullptr;
};

}  // namespace bench

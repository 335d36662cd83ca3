#pragma once
// The main scene as a headless run makes it, for benchmarks: a fixed-step clock, a fresh data
// folder of its own (removed afterwards), seed 1, the sandbox advertising filled and no network.
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace bench {

constexpr double kFrameStep = 1.0 / 60.0;

struct BenchGame {
  explicit BenchGame(engine::RendererOptions look);
  ~BenchGame();
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  std::filesystem::path data;
  engine::Engine engine;
  engine::Renderer* renderer = nullptr;
};

}  // namespace bench

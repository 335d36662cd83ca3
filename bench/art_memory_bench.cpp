// What the pictures cost in memory while the game shows every scenery in turn: the main scene drawn
// every frame as the highest level climbs from 1 to 40, two seconds on each (every place, then their
// tinted returns). "art_MiB" is the most held at once by the renderer and by decoded pictures;
// "of_earlier" compares it with what the same tour held before in decoded pictures alone, every
// picture asked for decoded at twice its size and kept (worked out from the same pictures).
#include <benchmark/benchmark.h>

#include <fstream>

#include "BenchGame.h"
#include "board/ChipManager.h"
#include "engine/render/Sprite.h"

namespace {

long long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * 4096;
}

void BM_SceneryTourMemory(benchmark::State& state) {
  constexpr double kMiB = 1024.0 * 1024.0;
  for (auto _ : state) {
    bench::BenchGame game{{}};
    for (int i = 0; i < 60; ++i) game.engine.RunFrame();
    long long peakArt = 0, peakResident = 0;
    const int levels = static_cast<int>(chipmerge::ChipManager::main->lLevelInfo.size());
    for (int level = 1; level <= levels; ++level) {
      chipmerge::ChipManager::main->lastLevel = level;
      for (int i = 0; i < 120; ++i) {
        game.engine.RunFrame();
        peakArt = std::max(peakArt, game.renderer->heldBytes() + engine::Texture::DecodedBytes());
      }
      peakResident = std::max(peakResident, ResidentBytes());
    }
    // Before: each picture the tour asked for stayed decoded at twice its size (four times the
    // pixels); the renderer's copies of those drawn came on top and are left out here.
    long long earlier = 0;
    for (const engine::Sprite* sprite : engine::Sprites::Known())
      if (sprite->texture) earlier += 4LL * sprite->texture->width() * sprite->texture->height() * 4;
    state.counters["art_MiB"] = static_cast<double>(peakArt) / kMiB;
    state.counters["rss_MiB"] = static_cast<double>(peakResident) / kMiB;
    state.counters["earlier_art_MiB"] = static_cast<double>(earlier) / kMiB;
    state.counters["of_earlier"] = static_cast<double>(peakArt) / static_cast<double>(earlier);
  }
}
BENCHMARK(BM_SceneryTourMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// The logic of one frame of a late game, as a phone runs it 60 times a second: every slot of the
// board holds a level-40 chip, the locks are bought, and the autoplayer drives the game through the
// real input (it taps, answers popups and looks for merges). Headless, so nothing is drawn: this is
// the engine's frame and the game's own work. "of_budget" is the share of a 1/60 s frame it takes,
// "vs_before" how many times faster it is than the frame measured before the engine passes,
// interface raycasts and physics sync were made incremental. Both are taken over CPU time, so the
// machine's other loads do not count.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "SelfPlayingGame.h"
#include "board/ChipManager.h"
#include "board/SlotActiveBtn.h"
#include "board/SlotData.h"
#include "core/DataObject.h"
#include "scenes/BoardLayout.h"

namespace {

constexpr int kTopLevel = 40;
constexpr int kWarmUpFrames = 600;  // the start sequence and the first popups
constexpr double kBeforeMicroseconds = 100;  // this benchmark on the build before (median)

std::map<std::string, std::string> FullBoardAtTopLevel() {
  std::map<std::string, std::string> profile;
  chipmerge::ChipManager::SaveData board;
  board.lastChipLevel = kTopLevel;
  profile[chipmerge::ChipManager::kSaveKey] = chipmerge::ToDataJson(board);
  for (int slot : scenes::BoardSlotIndexes())
    profile["Slot_" + std::to_string(slot)] = chipmerge::ToDataJson(chipmerge::SlotData{true, kTopLevel});
  for (int slot : scenes::HiddenSlotIndexes())  // the locks; the cells opened by level are open at 40
    profile[chipmerge::SlotActiveBtn::kSaveKeyPrefix + std::to_string(slot)] = "True";
  return profile;
}

void BM_FullBoardTopLevelFrame(benchmark::State& state) {
  bench_support::SelfPlayingGame game(bench_support::kFrameBudgetSeconds, FullBoardAtTopLevel());
  for (int i = 0; i < kWarmUpFrames; ++i) game.engine.RunFrame();
  for (auto _ : state) game.engine.RunFrame();
  // Rates divide by the CPU time spent: the game's work, not the machine's other loads.
  const double frames = static_cast<double>(state.iterations());
  state.counters["of_budget"] = benchmark::Counter(frames * bench_support::kFrameBudgetSeconds,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["vs_before"] = benchmark::Counter(frames * kBeforeMicroseconds * 1e-6, benchmark::Counter::kIsRate);
  state.counters["level"] = game.level();
}
BENCHMARK(BM_FullBoardTopLevelFrame)->Unit(benchmark::kMicrosecond)->MinTime(3)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

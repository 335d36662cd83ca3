// The logic of one frame of a late game, as a phone runs it 60 times a second: every slot of the
// board holds a level-40 chip, the locks are bought, and the autoplayer drives the game through the
// real input (it taps, answers popups and looks for merges). Headless, so nothing is drawn: this is
// the engine's frame and the game's own work. "budget_pct" is the share of a 1/60 s frame it takes
// in percent, "vs_before" how many times faster it is than the frame measured before the engine
// passes, interface raycasts and physics sync were made incremental. Both are taken over processor
// time, so the machine's other loads do not count.
#include <benchmark/benchmark.h>

#include <ctime>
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

// Processor time of this process: the game's work, whatever else the machine runs.
double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_FullBoardTopLevelFrame(benchmark::State& state) {
  bench::SelfPlayingGame game(bench::kFrameBudgetSeconds, FullBoardAtTopLevel());
  for (int i = 0; i < kWarmUpFrames; ++i) game.engine.RunFrame();
  const double cpuBefore = ProcessSeconds();
  for (auto _ : state) game.engine.RunFrame();
  const double perFrame = (ProcessSeconds() - cpuBefore) / static_cast<double>(state.iterations());
  state.counters["budget_pct"] = 100 * perFrame / bench::kFrameBudgetSeconds;
  state.counters["vs_before"] = kBeforeMicroseconds / (perFrame * 1e6);
  state.counters["level"] = game.level();
}
BENCHMARK(BM_FullBoardTopLevelFrame)->Unit(benchmark::kMicrosecond)->MinTime(3)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

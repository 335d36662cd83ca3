// The minigame's costs: a second of a level in play (three balls in the air, the moving and turning
// parts of the windmill level, the path preview walked every physics step), and the autoplay's aim
// (the predicted path walked for a fan of directions). Headless main scene, as a run draws nothing.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "autoplay/AutoPlayMinigame.h"
#include "core/CurrentUser.h"
#include "minigame/MiniGamePigLevel.h"
#include "minigame/MiniGamePigManager.h"
#include "minigame/MiniGamePigMenu.h"
#include "scenes/MinigamePages.h"
#include "ui/UIAssistant.h"

namespace {

struct MinigameInPlay : bench::BenchGame {
  MinigameInPlay() : BenchGame({.drawEveryFrame = false}) {  // as a headless run: nobody looks
    Frames(180);
    chipmerge::MiniGamePigManager::main->curLevelIndex = 4;  // the windmill
    chipmerge::UIAssistant::main->ShowPage(chipmerge::MiniGamePigManager::kPage);
    Frames(60);
  }
  chipmerge::MiniGamePigLevel& Level() { return *chipmerge::MiniGamePigMenu::main->mpLevel; }
  // A new game with three balls thrown at once, a little apart.
  void Throw() {
    (*chipmerge::CurrentUser::main)[chipmerge::ItemID::Diamond] += 5;
    chipmerge::MiniGamePigMenu::main->StartWithDiamonds();
    for (const float x : {0.35f, 0.45f, 0.55f}) {
      Level().AimAlong({x, 1});
      chipmerge::MiniGamePigMenu::main->Fire();
    }
  }
};

void BM_MinigameSecondInPlay(benchmark::State& state) {
  MinigameInPlay game;
  for (auto _ : state) {
    state.PauseTiming();
    game.Throw();
    state.ResumeTiming();
    game.Frames(60);
  }
  state.SetItemsProcessed(state.iterations());  // game seconds
}
BENCHMARK(BM_MinigameSecondInPlay)->Unit(benchmark::kMillisecond);

void BM_MinigameAutoplayAim(benchmark::State& state) {
  MinigameInPlay game;
  for (auto _ : state) benchmark::DoNotOptimize(chipmerge::ChooseMinigameAim(game.Level()));
}
BENCHMARK(BM_MinigameAutoplayAim)->Unit(benchmark::kMillisecond);

}  // namespace

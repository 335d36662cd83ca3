#pragma once
// The first session's hints over the board (shell/GuideHints): the quick-buy button, a chip's box
// and the boosts, each a ring on the thing and a bubble saying what it does, shown the first time
// it can be used. Also when interstitials may show (lifecycle/InterstitialGate).
//
//   scenes::BuildGuide(engine, canvas);   // once the board, its bottom bar and the boosts are built
//
// Named objects (scripts can check them): UI/HelpRoot/HelpQuickBuy, HelpOpenBox, HelpBoosts.
#include "engine/core/Engine.h"

namespace scenes {

void BuildGuide(engine::Engine& engine, engine::GameObject& canvas);

}  // namespace scenes

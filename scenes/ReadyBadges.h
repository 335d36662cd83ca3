#pragma once
// The badges of the board's buttons that the pages behind them do not set themselves: the
// minigame's count of plays shows while a game can be played, and the shop's badge while its free
// offer can be had (rewards/ReadyBadge). The boosts, the missions, the achievements and the wheel
// set their own.
//
//   scenes::AddReadyBadges(canvas);   // once the board's buttons are built
#include "engine/core/Engine.h"

namespace scenes {

void AddReadyBadges(engine::GameObject& canvas);

}  // namespace scenes

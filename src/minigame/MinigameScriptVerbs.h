#pragma once
// What scripts say about the minigame: named points for the pointer verbs and a check.
//
//   drag minigame:launcher minigame:aim:30 0.3   aim 30 degrees right of straight up (a player's drag)
//   expect minigame flying = 3                   thrown balls still in play
//   expect minigame ready = 0                    balls not thrown yet (the launcher's included)
//   expect minigame rescued = 1                  pigs rescued in this game
//   expect minigame bounces >= 2                 touches of thrown balls with the level's plain parts
//   expect minigame playing = 1                  1 while a game runs
#include "engine/script/Script.h"

namespace chipmerge {

void RegisterMinigameScriptVerbs(engine::ScriptVerbs& verbs = engine::ScriptVerbs::Default());

}  // namespace chipmerge

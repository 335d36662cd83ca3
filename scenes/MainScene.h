#pragma once
// The main scene: every manager of the game, the board camera, the interface with its pages, and
// the developer console when asked for.
#include "engine/core/Engine.h"
#include "scenes/Scenes.h"

namespace scenes {

// The field page's button row under the board (FieldPanel/BottomBar), 696 x 118 points.
inline constexpr const char* kBottomBarName = "BottomBar";

void BuildMainScene(engine::Engine& engine, const SceneOptions& options);
void RegisterMainScene(engine::Engine& engine, const SceneOptions& options);

// Script verbs of the game:
//   debug Clear Data      runs the developer console's action of that name (the words after the
//                         verb, joined by single blanks); fails when there is no such action
void RegisterScriptVerbs();

}  // namespace scenes

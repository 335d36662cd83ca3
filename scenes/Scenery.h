#pragma once
// The level scenery behind the board: one scenery per chip level, made from the manifest
// content/art/scenery/sceneries.json (a backdrop, moving props and the working characters who pay
// the income). The twelve sceneries of the manifest serve levels 1 to 12; later levels go round them
// again in the light of later hours (dusk, night, neon), with the characters' places mirrored.
//
// The scenery is drawn by its own camera, on its own layer, in the band between the top bar and the
// board, and shares the board camera's world, so a tap on a scenery object reaches it like a tap on
// the board.
//
//   scenes::BuildScenery(engine, levels);   // after the board camera exists
#include "engine/core/Engine.h"

namespace chipmerge {
class LevelRoot;
}

namespace scenes {

inline constexpr int kSceneryLayer = 8;

// One template per level up to `levels`; the templates live as long as the program.
chipmerge::LevelRoot& BuildScenery(engine::Engine& engine, int levels);

}  // namespace scenes

#pragma once
// A showcase of the engine's motion: balls falling and bouncing on Box2D bodies, and a character
// animated by an animator whose cycle events count on screen. `chipmerge --demo motion` runs it.
//
// Named objects scripts can aim at: Motion/Bounces ("Bounces: N"), Motion/Cycles ("Cycles: N").
#include "engine/core/Engine.h"

namespace scenes {

inline constexpr const char* kMotionDemoScene = "demo-motion";

void RegisterMotionDemoScene(engine::Engine& engine);

}  // namespace scenes

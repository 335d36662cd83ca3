#pragma once
// The scenes the game is made of, registered with the engine by name.
#include "engine/core/Engine.h"

namespace scenes {

inline constexpr const char* kMainScene = "main";

void RegisterScenes(engine::Engine& engine);

}  // namespace scenes

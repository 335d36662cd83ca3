#pragma once
// The scenes the game is made of, registered with the engine by name.
#include "engine/core/Engine.h"

namespace scenes {

inline constexpr const char* kMainScene = "main";

// What the command line decides about the scenes.
struct SceneOptions {
#ifdef NDEBUG
  bool developer = false;  // the developer console and test shortcuts (--dev)
#else
  bool developer = true;   // debug builds carry them by default
#endif
};

// Registers the scenes and the game's script verbs (`debug NAME`).
void RegisterScenes(engine::Engine& engine, const SceneOptions& options = {});

}  // namespace scenes

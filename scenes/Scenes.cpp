/*
 * Hands the options to the main scene, then adds the script verbs.
 */
#include "scenes/Scenes.h"

#include "scenes/MainScene.h"

namespace scenes {

void RegisterScenes(engine::Engine& engine, const SceneOptions& options) {
  RegisterMainScene(engine, options);
  RegisterScriptVerbs();
}

}  // namespace scenes

#include "scenes/Scenes.h"

namespace scenes {

namespace {
// The main scene; the board, its managers and its pages move in as they are built.
void BuildMainScene(engine::Engine& engine) { engine.CreateObject("Main"); }
}  // namespace

void RegisterScenes(engine::Engine& engine) { engine.RegisterScene(kMainScene, {BuildMainScene, {}}); }

}  // namespace scenes

#include "core/TitleScene.h"

#include "engine/core/Engine.h"

namespace chipmerge {

void TitleScene::Start() { StartRoutine(LoadAfterDelay()); }

engine::Routine TitleScene::LoadAfterDelay() {
  co_await engine::WaitForSeconds(delayTime);
  gameObject().engine().LoadScene(loadScenName);  // an unknown name is logged and loads nothing
}

}  // namespace chipmerge

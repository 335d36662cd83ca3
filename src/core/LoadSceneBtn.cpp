#include "core/LoadSceneBtn.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace chipmerge {

void LoadSceneBtn::Start() {
  if (!btn) btn = GetComponent<engine::Button>();
  engine::Button* button = btn.get();
  if (!button) {
    engine::Log::Warning("LoadSceneBtn on '" + gameObject().name() + "' has no button");
    return;
  }
  // The button may outlive this component; a click after that does nothing.
  engine::Ref<LoadSceneBtn> self(this);
  button->onClick.Subscribe([self] {
    if (LoadSceneBtn* b = self.get()) b->gameObject().engine().LoadScene(b->loadScene);
  });
}

}  // namespace chipmerge

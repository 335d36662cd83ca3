/*
 * Uses the button set by the scene or else the one on its own object, and while enabled loads the
 * named scene on click.
 */
#include "core/LoadSceneBtn.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace chipmerge {

void LoadSceneBtn::Awake() {
  if (!btn) btn = GetComponent<engine::Button>();
  if (!btn) engine::Log::Warning("LoadSceneBtn on '" + gameObject().name() + "' has no button");
}

void LoadSceneBtn::OnEnable() {
  if (engine::Button* button = btn.get())
    Listen(button->onClick, [this] { gameObject().engine().LoadScene(loadScene); });
}

}  // namespace chipmerge

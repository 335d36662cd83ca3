/*
 * Links a button's click to the engine's quit call: waking finds the button and warns when there
 * is none, and enabling subscribes to the click only if a button is set.
 */
#include "ui/ApplicationQuitBtn.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace chipmerge {

void ApplicationQuitBtn::Awake() {
  if (!button) button = GetComponent<engine::Button>();
  if (!button) engine::Log::Warning("ApplicationQuitBtn on '" + gameObject().name() + "' has no button to listen to");
}

void ApplicationQuitBtn::OnEnable() {
  if (engine::Button* b = button.get()) Listen(b->onClick, [this] { OnClick(); });
}

void ApplicationQuitBtn::OnClick() {
  engine::Log::Info("quit requested by '" + gameObject().name() + "'");
  gameObject().engine().Quit();
}

}  // namespace chipmerge

/*
 * Start removes the object if its entry holds any text or there is no profile; otherwise it marks
 * the entry before the delay begins, so a hint hidden early still counts as shown.
 */
#include "shell/HelpIndicator.h"

#include "core/CurrentUser.h"
#include "engine/core/Engine.h"

namespace chipmerge {

void HelpIndicator::Start() {
  const bool shown = !CurrentUser::main || !CurrentUser::main->GetText(saveKey).empty();
  if (shown) {
    gameObject().engine().Destroy(gameObject());
    return;
  }
  CurrentUser::main->SetText(saveKey, "1");
  StartRoutine(ShowOnce());
}

engine::Routine HelpIndicator::ShowOnce() {
  co_await engine::WaitForSeconds(delay);
  gameObject().engine().Destroy(gameObject());
}

void HelpIndicator::OnDisable() {
  if (!gameObject().IsDestroyed()) gameObject().engine().Destroy(gameObject());
}

}  // namespace chipmerge

/*
 * Destroys the object when the delay runs out or when it is disabled, whichever comes first.
 */
#include "effects/MyAutoDestroy.h"

#include "engine/core/Engine.h"

namespace chipmerge {

void MyAutoDestroy::OnEnable() { StartRoutine(DestroyLater()); }

void MyAutoDestroy::OnDisable() {
  // An object already marked destroyed is not destroyed again.
  if (!gameObject().IsDestroyed()) gameObject().engine().Destroy(gameObject());
}

engine::Routine MyAutoDestroy::DestroyLater() {
  co_await engine::WaitForSeconds(delay);
  gameObject().engine().Destroy(gameObject());
}

}  // namespace chipmerge

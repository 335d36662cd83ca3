/*
 * Passes this component's enabling and disabling on to the companion, skipping one that is gone or
 * already in the wanted state.
 */
#include "ui/ShownWithPanel.h"

namespace chipmerge {

void ShownWithPanel::Follow(bool shown) {
  engine::GameObject* other = companion.get();
  if (other && !other->IsDestroyed() && other->activeSelf() != shown) other->SetActive(shown);
}

}  // namespace chipmerge

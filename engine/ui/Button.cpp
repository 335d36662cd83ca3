#include "engine/ui/Button.h"

namespace engine {

bool Button::Click() {
  if (!isActiveAndEnabled() || !IsInteractable()) return false;
  // Each handler on its own: one that fails is logged and the others still hear the click.
  onClick.InvokeGuarded("a click handler of '" + gameObject().name() + "'");
  return true;
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

}  // namespace engine

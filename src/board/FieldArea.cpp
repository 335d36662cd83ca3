/*
 * Copies the two rectangle sizes into fields, each keeping its earlier value when its rectangle is
 * missing.
 */
#include "board/FieldArea.h"

#include "engine/core/Log.h"
#include "engine/render/RectTransform.h"

namespace chipmerge {

void FieldArea::Awake() {
  if (!rect) rect = GetComponent<engine::RectTransform>();
}

// Measuring waits until Awake has had its chance to find `rect`.
void FieldArea::Start() { UpdateParameters(); }

void FieldArea::UpdateParameters() {
  if (!rect) {
    engine::Log::Error("FieldArea: '" + gameObject().name() + "' has no interface rectangle to measure");
    return;
  }
  size = rect->size();
  if (engine::RectTransform* parent = rect->parentRect())
    screen_size = parent->size();
  else
    engine::Log::Error("FieldArea: '" + gameObject().name() + "' has no parent rectangle; screen_size is left as it was");
}

}  // namespace chipmerge

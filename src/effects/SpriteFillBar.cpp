/*
 * Shows a fraction as the y scale of a picture, measured against a second picture that marks the
 * full height.
 */
#include "effects/SpriteFillBar.h"

#include "engine/core/Math.h"

namespace chipmerge {

namespace {

void SetHeight(engine::Transform& fill, float y) {
  engine::Vec3 scale = fill.localScale();
  scale.y = y;
  fill.SetLocalScale(scale);
}

}  // namespace

void SpriteFillBar::Awake() {
  // A value set before waking must survive, so the bar is emptied only if SetFillBar has not run.
  if (fillImage && !set_) SetHeight(*fillImage, 0);
}

void SpriteFillBar::SetFillBar(float f) {
  if (!fillImage) return;
  set_ = true;
  // With a full scale of 0.8, f = 0.25 gives 0.2; without the full picture the full scale is 1.
  const float full = fullFillImage ? fullFillImage->localScale().y : 1.f;
  SetHeight(*fillImage, engine::Clamp01(f) * full);
}

}  // namespace chipmerge

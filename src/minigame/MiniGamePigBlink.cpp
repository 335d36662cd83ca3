/*
 * Drives the alpha with a cosine of the time enabled, so each blink starts from the whole picture.
 */
#include "minigame/MiniGamePigBlink.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace chipmerge {

void MiniGamePigBlink::Update() {
  if (!target) return;
  elapsed_ += gameObject().engine().time().deltaTime;
  const double wave = 0.5 + 0.5 * std::cos(elapsed_ * rate * 2 * 3.14159265358979);
  // At the middle of the swing, with minAlpha 0.25, the alpha is 0.25 + 0.75 x 0.5 = 0.625.
  target->color.a = static_cast<float>(minAlpha + (1 - minAlpha) * wave);
}

void MiniGamePigBlink::OnDisable() {
  elapsed_ = 0;
  if (target) target->color.a = 1;
}

}  // namespace chipmerge

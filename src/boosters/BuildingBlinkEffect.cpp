/*
 * Switches a building model between hidden, standing and blinking by choosing a material and the
 * renderer's visibility. The blink tween changes only the material's colour, and LateUpdate
 * carries that colour to the renderer.
 */
#include "boosters/BuildingBlinkEffect.h"

#include "engine/render/SpriteRenderer.h"

namespace chipmerge {

void BuildingBlinkEffect::SetActive(State state) {
  tween.Kill();
  state_ = state;
  switch (state) {
    case State::Blink: {
      // A material assigned beforehand is kept, which is how several models can share one.
      if (!blinkMat) blinkMat = std::make_shared<BuildingMaterial>();
      blinkMat->color = engine::Color::White();
      material_ = blinkMat;
      Show(true);
      // The tween holds the material weakly: it does not keep it alive, and does nothing once it
      // is gone.
      std::weak_ptr<BuildingMaterial> shared = blinkMat;
      const engine::Color to = endColor;
      tween = engine::Tweens::Float(0, 1, kBlinkSeconds,
                                    [shared, to](float t) {
                                      if (auto material = shared.lock())
                                        material->color = engine::Color::Lerp(engine::Color::White(), to, t);
                                    })
                  .SetLoops(-1, engine::LoopType::Yoyo)
                  .SetTarget(*this);
      break;
    }
    case State::Active:
      material_ = intalMat;
      Show(true);
      break;
    case State::DeActive:
      material_ = intalMat;
      Show(false);
      break;
  }
  // Applies the new material's colour at once instead of waiting for the next frame's LateUpdate.
  LateUpdate();
}

void BuildingBlinkEffect::Show(bool visible) {
  if (render) render->gameObject().SetActive(visible);
}

void BuildingBlinkEffect::LateUpdate() {
  if (render && material_) render->color = material_->color;
}

void BuildingBlinkEffect::OnDestroy() {
  // The tween stops first so that it cannot tint the material again after the reset.
  tween.Kill();
  if (blinkMat) blinkMat->color = engine::Color::White();
}

}  // namespace chipmerge

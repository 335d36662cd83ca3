/*
 * Plays a message once per enabling: Launch starts the rise, the fade and a timer together, and
 * the timer sets the flag that IsComplete reports.
 */
#include "effects/RisingTextEffect.h"

#include "engine/core/Tween.h"
#include "engine/render/Label.h"

namespace chipmerge {

void RisingTextEffect::OnEnable() {
  MyIEffect::OnEnable();
  Play();
}

void RisingTextEffect::Launch() {
  // A reused object may still carry tweens of its last play; all three below are targeted at the
  // game object so that this call finds them.
  engine::Tweens::Kill(gameObject());
  if (text) {
    engine::Transform& t = text->transform();
    t.SetLocalPosition(engine::Vec3::Zero());
    text->color.a = 1;
    engine::Tweens::LocalMoveY(t, rise, seconds).SetEase(engine::Ease::OutCubic).SetTarget(gameObject());
    // With 0.9 seconds the fade starts at 0.45 and ends at 0.9, together with the rise.
    engine::Tweens::Fade(*text, 0, seconds * 0.5f).SetDelay(seconds * 0.5f).SetTarget(gameObject());
  }
  // Runs outside the text check, so the effect completes even with no text set.
  engine::Tweens::Delay(seconds, [this] { done_ = true; }).SetTarget(gameObject());
}

}  // namespace chipmerge

/*
 * Sends the object's direct children outward in a ring of tweens and completes after a fixed time.
 * Enabling the object calls Play, which clears done_ through BeforeLauch and starts Run. Run sets
 * the start values itself, because a reused instance still holds the end values of its last burst.
 * The tweens are all targeted at the burst's own object, so a single Kill ends them together.
 */
#include "effects/BurstEffect.h"

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "ui/ContentSound.h"

namespace chipmerge {

void BurstEffect::OnEnable() {
  MyIEffect::OnEnable();
  Play();
}

engine::Routine BurstEffect::Run() {
  // Play stops the routine of an unfinished burst but not its tweens, which would go on pulling at
  // the same pieces.
  engine::Tweens::Kill(gameObject());
  if (sound) sound->Play("Burst");
  std::vector<engine::Transform*> flying = transform().children();
  if (glow && !flying.empty()) {
    engine::Transform& middle = *flying.front();
    flying.erase(flying.begin());
    const float seconds = duration * glowShare;
    middle.SetLocalPosition({0, 0, 0});
    middle.SetLocalScale({glowScaling.from, glowScaling.from, 1});
    middle.SetLocalRotation(0);
    engine::Tweens::Scale(middle, {glowScaling.to, glowScaling.to, 1}, seconds)
        .SetEase(glowScaling.ease)
        .SetTarget(gameObject());
    if (turn != 0) engine::Tweens::LocalRotate(middle, -turn, duration).SetTarget(gameObject());
    if (auto* picture = middle.gameObject().GetComponent<engine::Graphic>(); picture && fadeGlow) {
      // Read only while still -1: after a burst the picture holds the 0 its fade left, and reading
      // that would keep the glow invisible from then on.
      if (glowAlpha_ < 0) glowAlpha_ = picture->color.a;
      picture->color.a = glowAlpha_;
      engine::Tweens::Fade(*picture, 0, seconds).SetEase(engine::Ease::InQuad).SetTarget(gameObject());
    }
  }
  const float count = static_cast<float>(flying.empty() ? 1 : flying.size());
  for (size_t i = 0; i < flying.size(); ++i) {
    engine::Transform& piece = *flying[i];
    // Four pieces with startAngle 0 leave at 0, 90, 180 and 270 degrees; pieces 1 and 3 use
    // oddDistance when it is 0 or more.
    const float angle = startAngle + 6.2831853f * static_cast<float>(i) / count;
    const float reach = i % 2 && oddDistance >= 0 ? oddDistance : distance;
    piece.SetLocalPosition({0, 0, 0});
    piece.SetLocalScale({pieces.from, pieces.from, 1});
    piece.SetLocalRotation(0);
    engine::Tweens::LocalMove(piece, {std::cos(angle) * reach, std::sin(angle) * reach, 0}, duration)
        .SetEase(engine::Ease::OutCubic)
        .SetTarget(gameObject());
    engine::Tweens::Scale(piece, {pieces.to, pieces.to, 1}, duration).SetEase(pieces.ease).SetTarget(gameObject());
    if (turn != 0) engine::Tweens::LocalRotate(piece, i % 2 ? -turn : turn, duration).SetTarget(gameObject());
  }
  if (engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>()) {
    group->alpha = 1;
    engine::Ref<engine::CanvasGroup> faded(group);
    // With a duration of 0.7 the alpha stays 1 for 0.28 s, then falls to 0 over 0.42 s.
    engine::Tweens::Float(1, 0, duration * 0.6f, [faded](float a) {
      if (engine::CanvasGroup* g = faded.get()) g->alpha = a;
    }).SetDelay(duration * 0.4f).SetTarget(gameObject());
  }
  co_await engine::WaitForSeconds(duration);
  // One frame beyond the tweens' length, because completion leads to a return that kills them.
  co_await engine::NextFrame();
  done_ = true;
}

}  // namespace chipmerge

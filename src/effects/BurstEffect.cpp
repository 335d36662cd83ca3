#include "effects/BurstEffect.h"

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/render/Canvas.h"

namespace chipmerge {

void BurstEffect::OnEnable() { StartRoutine(Run()); }

void BurstEffect::OnDisable() {
  for (engine::Transform* piece : transform().children()) engine::Tweens::Kill(piece->gameObject());
  engine::Tweens::Kill(gameObject());
}

engine::Routine BurstEffect::Run() {
  engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
  if (group) group->alpha = 1;
  const std::vector<engine::Transform*> pieces = transform().children();
  const float count = static_cast<float>(pieces.empty() ? 1 : pieces.size());
  for (size_t i = 0; i < pieces.size(); ++i) {
    engine::Transform& piece = *pieces[i];
    // Evenly round the middle; the first piece (usually a glow) stays in place and only grows.
    const float angle = 6.2831853f * static_cast<float>(i) / count;
    const float reach = i == 0 ? 0.f : distance;
    piece.SetLocalPosition({0, 0, 0});
    piece.SetLocalScale({startScale, startScale, 1});
    piece.SetLocalRotation(0);
    engine::Tweens::LocalMove(piece, {std::cos(angle) * reach, std::sin(angle) * reach, 0}, duration)
        .SetEase(engine::Ease::OutCubic);
    engine::Tweens::Scale(piece, {endScale, endScale, 1}, duration).SetEase(engine::Ease::OutQuad);
    engine::Tweens::LocalRotate(piece, i % 2 ? 90.f : -90.f, duration);
  }
  if (group) {
    engine::Ref<engine::CanvasGroup> faded(group);
    engine::Tweens::Float(1, 0, duration * 0.6f, [faded](float a) {
      if (engine::CanvasGroup* g = faded.get()) g->alpha = a;
    }).SetDelay(duration * 0.4f).SetTarget(gameObject());
  }
  co_await engine::WaitForSeconds(duration);
  co_await engine::NextFrame();
  DespawnItem();
}

}  // namespace chipmerge

/*
 * Computes each pose from the start position, base alpha and total elapsed time instead of adding
 * small steps, so errors do not pile up in the pose.
 */
#include "board/PropMotion.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace chipmerge {

void PropMotion::Start() {
  renderer_ = GetComponent<engine::SpriteRenderer>();
  home_ = transform().localPosition();
  if (renderer_) baseAlpha_ = renderer_->color.a;
}

void PropMotion::Update() {
  time_ += gameObject().engine().time().deltaTime;
  constexpr float kTau = 6.2831853f;
  // A period of 0 or less gives phase 0 and avoids the division.
  const float phase = motion_.period > 0 ? std::sin(time_ / motion_.period * kTau) : 0.f;
  if (motion_.kind == "swing") {
    transform().SetLocalRotation(motion_.angle * phase);
  } else if (motion_.kind == "spin") {
    transform().SetLocalRotation(std::fmod(motion_.speed * time_, 360.f));
  } else if (motion_.kind == "bob") {
    transform().SetLocalPosition({home_.x, home_.y + motion_.amplitude * phase, home_.z});
    // With fade 0.4 the alpha share is 1 at the bottom, 0.8 midway and 0.6 at the top.
    Alpha(1.f - motion_.fade * (0.5f + 0.5f * phase));
  } else if (motion_.kind == "blink") {
    Alpha(motion_.min + (1.f - motion_.min) * (0.5f + 0.5f * phase));
  } else if (motion_.kind == "scroll" && motion_.dx != 0 && motion_.speed > 0) {
    const float span = std::fabs(motion_.dx);
    // With dx -5 and speed 2, after 3 seconds 6 wraps to 1, so the prop sits 1 unit left of home.
    const float along = std::fmod(motion_.speed * time_, span);
    transform().SetLocalPosition({home_.x + (motion_.dx < 0 ? -along : along), home_.y, home_.z});
  }
}

void PropMotion::Alpha(float a) {
  if (!renderer_) return;
  engine::Color c = renderer_->color;
  c.a = baseAlpha_ * a;
  renderer_->color = c;
}

}  // namespace chipmerge

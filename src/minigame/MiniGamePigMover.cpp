#include "minigame/MiniGamePigMover.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"

namespace chipmerge {

void MiniGamePigMover::Awake() {
  if (!body) body = GetComponent<engine::Rigidbody2D>();
  if (body) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  // Local: the level is put in its place after its parts wake.
  start_ = transform().localPosition().xy();
  startRotation_ = transform().localRotation();
}

void MiniGamePigMover::FixedUpdate() {
  if (!body) return;
  // Counted in steps rather than read from the clock, so a level replays the same at any frame rate.
  elapsed_ += gameObject().engine().time().fixedDeltaTime;
  if (period > 0 && (travel.x != 0 || travel.y != 0)) {
    const double phase = std::fmod(elapsed_, static_cast<double>(period)) / period;
    const float along = static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * phase));
    const engine::Vec2 local = start_ + travel * along;
    engine::Transform* parent = transform().parent();
    body->MovePosition(parent ? parent->TransformPoint({local.x, local.y, 0}).xy() : local);
  }
  if (spin != 0) {
    const float parentRotation = transform().parent() ? transform().parent()->rotation() : 0.f;
    body->MoveRotation(parentRotation + startRotation_ + static_cast<float>(spin * elapsed_));
  }
}

}  // namespace chipmerge

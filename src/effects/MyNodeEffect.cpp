/*
 * Puts a short random scatter in front of the flight inherited from the strike effect. BeforeLauch
 * draws the duration and the offset, BeforeLogic plays them as two tweens, and the base then flies
 * from wherever the scatter stopped.
 */
#include "effects/MyNodeEffect.h"

#include <algorithm>

#include "effects/RandomEase.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/render/ParticleBurst.h"

namespace chipmerge {

using engine::Vec3;

void MyNodeEffect::BeforeLauch() {
  MyStrikeEffect::BeforeLauch();
  _speed = engine::Random::Range(speedTime.x, speedTime.y);
  offsetPos = Vec3(engine::Random::Range(-offsetRange.x, offsetRange.x),
                   engine::Random::Range(-offsetRange.y, offsetRange.y), transform().localPosition().z);
}

engine::Routine MyNodeEffect::BeforeLogic(Vec3 start) {
  engine::Transform& t = transform();
  t.SetLocalScale(Vec3::One());
  t.SetPosition(start);
  // Without a positive duration there is no scatter, just one frame at the start point.
  if (_speed <= 0) {
    co_await engine::NextFrame{};
    co_return;
  }
  scattering_ = true;
  engine::Tweens::MoveX(t, start.x + offsetPos.x, _speed)
      .SetEase(RandomEase::Draw())
      .OnComplete([this] { scattering_ = false; })
      .SetTarget(gameObject());
  engine::Tweens::MoveY(t, start.y + offsetPos.y, _speed).SetEase(RandomEase::Draw()).SetTarget(gameObject());
  const auto scattering = [this] { return scattering_; };
  co_await engine::WaitWhile(scattering);
  // Both tweens last equally long but only the x tween is waited for, so whatever is left of the y
  // tween is removed before the flight starts.
  engine::Tweens::Kill(gameObject());
}

engine::Routine MyNodeEffect::Death() {
  // Whatever a trail left fades out before the effect goes.
  for (engine::ParticleBurst* t : {trail, trailEffect}) {
    if (!t) continue;
    t->Stop();
    // The trails are waited for one after the other: longest lifetimes of 0.5 and 0.3 seconds hold
    // the effect for 0.8.
    co_await engine::WaitForSeconds(std::max(t->lifetime.x, t->lifetime.y));
  }
}

}  // namespace chipmerge

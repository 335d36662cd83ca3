/*
 * Runs a strike as one routine, Logic, started by Launch: start cues, BeforeLogic, the flight,
 * arrival cues and callbacks, then Death. The setters only store what Logic and Move read later,
 * so they belong before the play. Derived effects change single stages by overriding BeforeLogic,
 * Move or Death, and isComplete is set only after Death has ended.
 */
#include "effects/MyStrikeEffect.h"

#include <utility>

#include "effects/RandomEase.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "ui/ContentAnimator.h"
#include "ui/ContentSound.h"

namespace chipmerge {

using engine::Vec3;

void MyStrikeEffect::SetTweenInfo(engine::Transform& start, engine::Transform& to, float time, engine::Ease ease) {
  target = &to;
  startPos = start.position();
  // The position is sampled here, so the base Move does not follow `to` if it moves afterwards.
  targetPosition = to.position();
  tweenTime = time;
  tweenType = ease;
}

void MyStrikeEffect::SetTarget(Vec3 start, Vec3 to, float time, engine::Ease ease) {
  startPos = start;
  targetPosition = to;
  tweenTime = time;
  if (ease != engine::Ease::Unset) {
    tweenType = ease;
  } else {
    const auto& curves = RandomEase::kFlightCurves;
    tweenType = curves[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(curves.size())))];
  }
}

void MyStrikeEffect::Launch() { StartRoutine(Logic()); }

void MyStrikeEffect::SetFree(const char* childName) {
  engine::Transform* child = transform().Find(childName);
  if (!child) return;
  child->SetParent(transform().parent(), true);
  child->gameObject().SetActive(true);
}

engine::Routine MyStrikeEffect::Logic() {
  if (sound) sound->Play("OnAwake");
  if (animator) animator->RewindAndPlay("OnAwake");
  co_await BeforeLogic(startPos);

  SetFree("OnAwake");
  startPosition = transform().position();
  // Set before Move, since an override may call `done` at once; set afterwards, the flag would
  // stay true and the wait below would never end.
  moving_ = true;
  Move([this] { moving_ = false; });
  // The flight lasts at least tweenTime, even if `done` comes sooner, and a Move that takes longer
  // is waited for by the flag.
  co_await engine::WaitForSeconds(tweenTime);
  const auto moving = [this] { return moving_; };
  co_await engine::WaitWhile(moving);

  SetFree("OnDeath");
  if (sound) sound->Play("OnDeath");
  if (animator) animator->Play("OnDeath");
  // Cleared before the call, so an arrival that plays the effect again starts afresh.
  if (std::function<void()> reached = std::exchange(onReach, [] {})) reached();
  // Awaited in place, so Death and completion are held back until the arrival routine has ended.
  if (onReachCoroutine) co_await onReachCoroutine();
  co_await Death();
  isComplete = true;
}

engine::Routine MyStrikeEffect::BeforeLogic(Vec3 start) {
  transform().SetLocalScale(Vec3::One());
  transform().SetPosition(start);
  co_await engine::NextFrame{};
}

void MyStrikeEffect::Move(std::function<void()> done) {
  engine::Tweens::Move(transform(), targetPosition, tweenTime)
      .SetEase(tweenType)
      .OnComplete(std::move(done))
      .SetTarget(gameObject());
}

engine::Routine MyStrikeEffect::Death() { co_return; }

}  // namespace chipmerge

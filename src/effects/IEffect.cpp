/*
 * Plays an effect once and destroys its object when IsComplete turns true. Nothing here clears
 * isStarted, so a second Play does nothing.
 */
#include "effects/IEffect.h"

#include "engine/core/Engine.h"
#include "engine/render/ParticleBurst.h"
#include "ui/ContentAnimator.h"
#include "ui/ContentSound.h"

namespace chipmerge {

void ResetEffectTransform(engine::Transform& t) {
  t.SetLocalPosition(engine::Vec3::Zero());
  t.SetLocalRotation(0);
  t.SetLocalScale(engine::Vec3::One());
}

void IEffect::Awake() {
  if (isNeedCached) _mTrans = &transform();
  if (!sound) sound = GetComponent<ContentSound>();
  if (!animator) animator = GetComponent<ContentAnimator>();
}

void IEffect::OnEnable() { ResetEffectTransform(transform()); }

void IEffect::Play() {
  if (isStarted) return;
  isStarted = true;
  if (trail) trail->Clear();
  BeforeLauch();
  Launch();
  // Started last, so that IsComplete is first asked after BeforeLauch and Launch have set up their
  // state.
  StartRoutine(KillWatcher());
}

engine::Routine IEffect::KillWatcher() {
  const auto complete = [this] { return IsComplete(); };
  co_await engine::WaitUntil(complete);
  // Called before Destroy, so the callback can still use the effect.
  if (OnBeforeKill) OnBeforeKill();
  gameObject().engine().Destroy(gameObject());
}

}  // namespace chipmerge

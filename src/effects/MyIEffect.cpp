/*
 * Plays a pooled effect as often as it is asked to. Completion and Kill both end in Return, which
 * despawns the item or destroys the object.
 */
#include "effects/MyIEffect.h"

#include "effects/IEffect.h"
#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/render/ParticleBurst.h"
#include "ui/ContentAnimator.h"
#include "ui/ContentSound.h"

namespace chipmerge {

void MyIEffect::Awake() {
  SpawnPoolItem::Awake();
  if (!sound) sound = GetComponent<ContentSound>();
  if (!animator) animator = GetComponent<ContentAnimator>();
}

void MyIEffect::OnEnable() { ResetEffectTransform(transform()); }

void MyIEffect::OnDisable() {
  playing_ = false;
  engine::Tweens::Kill(gameObject());
}

void MyIEffect::Play() {
  StopAllRoutines();  // played again before it completed: start afresh
  playing_ = true;
  if (trail) trail->Clear();
  if (trailEffect) trailEffect->Clear();
  // A completion flag left true by the last play must be cleared here or in Launch, or the watcher
  // would return the effect at once.
  BeforeLauch();
  Launch();
  StartRoutine(KillWatcher());
}

engine::Routine MyIEffect::KillWatcher() {
  const auto complete = [this] { return IsComplete(); };
  co_await engine::WaitUntil(complete);
  // Return stops the object's routines, this one included, so no further step belongs after it.
  Return();
}

void MyIEffect::Kill() { Return(); }

void MyIEffect::Return() {
  StopAllRoutines();
  playing_ = false;
  if (isSpawned && MySpawnPool::main)
    DespawnItem();
  else
    gameObject().engine().Destroy(gameObject());
}

}  // namespace chipmerge

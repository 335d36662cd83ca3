/*
 * Turns a physics contact into a clip, a sound and a pooled effect. The two contact handlers split
 * the work by isTrigger, filter by tag and share EmitEffect, which can also be called directly.
 */
#include "effects/OnEnterEffect.h"

#include "effects/PlayEffectAt.h"
#include "ui/ContentAnimator.h"
#include "ui/ContentSound.h"

namespace chipmerge {

void OnEnterEffect::Awake() {
  if (!ani) ani = GetComponent<ContentAnimator>();
  if (!sound) sound = GetComponent<ContentSound>();
}

void OnEnterEffect::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!isTrigger && collision.gameObject && Counts(*collision.gameObject)) EmitEffect();
}

void OnEnterEffect::OnTriggerEnter2D(engine::Collider2D& other) {
  if (isTrigger && Counts(other.gameObject())) EmitEffect();
}

void OnEnterEffect::EmitEffect() {
  // A missing component or a cleared flag skips only its own cue; the effect is still requested.
  if (canAnimation && ani) ani->Play("ani");
  if (canSound && sound) sound->Play("sound");
  PlayEffectAt(effectType, effect, (effectPos ? effectPos : &transform())->position());
}

}  // namespace chipmerge

/*
 * Measures its particle systems once at creation, and each Launch turns that length into an
 * absolute end time for IsComplete to compare with the engine clock.
 */
#include "effects/MyParticleEffect.h"

#include "effects/ParticleTime.h"
#include "engine/core/Engine.h"
#include "ui/ContentSound.h"

namespace chipmerge {

void MyParticleEffect::Awake() {
  MyIEffect::Awake();
  if (ps.empty()) ps = ChildParticles(gameObject());
  HoldParticles(ps);
  time = ParticleTime(ps);
}

bool MyParticleEffect::IsComplete() { return gameObject().engine().time().time >= deathTime; }

void MyParticleEffect::Launch() {
  if (sound) sound->Play("Destroying");
  // Launched at 12.0 with a `time` of 1.5, the burst is complete from 13.5 on.
  deathTime = gameObject().engine().time().time + time;
  ReplayParticles(ps);
}

}  // namespace chipmerge

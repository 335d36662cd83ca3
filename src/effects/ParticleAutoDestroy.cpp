/*
 * Holds and measures its systems in Awake, before Start replays them and begins the countdown to
 * the object's destruction.
 */
#include "effects/ParticleAutoDestroy.h"

#include "effects/ParticleTime.h"
#include "engine/core/Engine.h"

namespace chipmerge {

void ParticleAutoDestroy::GetChildParticle() { particles = ChildParticles(gameObject()); }

void ParticleAutoDestroy::Awake() {
  if (particles.empty()) GetChildParticle();
  HoldParticles(particles);
  duration = ParticleTime(particles);
}

void ParticleAutoDestroy::Start() {
  ReplayParticles(particles);
  StartRoutine(DestroyAfterPlay());
}

engine::Routine ParticleAutoDestroy::DestroyAfterPlay() {
  // A measured length of 1.5 seconds destroys the object after 1.6.
  co_await engine::WaitForSeconds(duration + 0.1f);
  gameObject().engine().Destroy(gameObject());
}

}  // namespace chipmerge

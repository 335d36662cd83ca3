/*
 * Ties one play to each enable: the sound, a replay of the systems, and a routine that despawns
 * the item after the length measured at creation.
 */
#include "effects/MyParticlePoolItem.h"

#include "effects/ParticleTime.h"
#include "ui/ContentSound.h"

namespace chipmerge {

void MyParticlePoolItem::Awake() {
  SpawnPoolItem::Awake();
  if (particles.empty()) particles = ChildParticles(gameObject());
  if (!sound) sound = GetComponent<ContentSound>();
  HoldParticles(particles);
  duration = ParticleTime(particles);
}

void MyParticlePoolItem::OnEnable() {
  if (sound) sound->Play("Destroying");
  ReplayParticles(particles);
  StartRoutine(ReturnAfterPlay());
}

// An item disabled early must drop its pending return, which could otherwise despawn it during a
// later use.
void MyParticlePoolItem::OnDisable() { StopAllRoutines(); }

engine::Routine MyParticlePoolItem::ReturnAfterPlay() {
  co_await engine::WaitForSeconds(duration);
  DespawnItem();
}

}  // namespace chipmerge

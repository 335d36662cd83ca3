/*
 * Gathers an object's particle systems and restarts a list of them together, for the components
 * that play particles.
 */
#include "effects/ParticleTime.h"

#include "effects/EffectRandom.h"
#include "engine/core/Engine.h"

namespace chipmerge {

void ReplayParticles(const std::vector<engine::ParticleBurst*>& systems) {
  const uint64_t seed = EffectRandom().NextUInt64();
  for (engine::ParticleBurst* system : systems) {
    if (!system) continue;
    // Particles left from an earlier play are removed before the new seed is set and the system
    // plays.
    system->Clear();
    system->SetRandomSeed(seed);
    system->Play();
  }
}

std::vector<engine::ParticleBurst*> ChildParticles(engine::GameObject& object) {
  std::vector<engine::ParticleBurst*> systems;
  if (auto* own = object.GetComponent<engine::ParticleBurst>()) systems.push_back(own);
  // Only direct children are searched, so systems nested deeper are not in the list.
  for (engine::Transform* child : object.transform().children())
    if (auto* system = child->gameObject().GetComponent<engine::ParticleBurst>()) systems.push_back(system);
  return systems;
}

}  // namespace chipmerge

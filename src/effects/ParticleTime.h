#pragma once
// How long a burst of particle systems lasts: the longest of its systems' play time plus their
// particles' longest life.
#include <algorithm>
#include <vector>

#include "engine/render/ParticleBurst.h"

namespace chipmerge {

inline float ParticleTime(const std::vector<engine::ParticleBurst*>& systems) {
  float longest = 0;
  for (const engine::ParticleBurst* system : systems)
    if (system) longest = std::max(longest, system->totalTime());
  return longest;
}

// The systems play when their owner says, not by themselves when enabled.
inline void HoldParticles(const std::vector<engine::ParticleBurst*>& systems) {
  for (engine::ParticleBurst* system : systems)
    if (system) system->playOnEnable = false;
}

// Every system from the start with a fresh burst, all of one seed drawn for this play.
void ReplayParticles(const std::vector<engine::ParticleBurst*>& systems);

// The particle systems of the object's direct children (and of the object itself).
std::vector<engine::ParticleBurst*> ChildParticles(engine::GameObject& object);

}  // namespace chipmerge

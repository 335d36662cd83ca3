#include "effects/ParticleTime.h"

#include "engine/core/Engine.h"

namespace chipmerge {

std::vector<engine::ParticleBurst*> ChildParticles(engine::GameObject& object) {
  std::vector<engine::ParticleBurst*> systems;
  if (auto* own = object.GetComponent<engine::ParticleBurst>()) systems.push_back(own);
  for (engine::Transform* child : object.transform().children())
    if (auto* system = child->gameObject().GetComponent<engine::ParticleBurst>()) systems.push_back(system);
  return systems;
}

}  // namespace chipmerge

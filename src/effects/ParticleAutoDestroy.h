#pragma once
// A particle object made from a template that plays once at its start and destroys itself when
// its longest system has run out (a tenth of a second later, so the last particle is gone).
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleBurst;
}

namespace chipmerge {

class ParticleAutoDestroy : public engine::Component {
 public:
  std::vector<engine::ParticleBurst*> particles;  // GetChildParticle's when empty at creation
  float duration = 0;

  // The particle systems of the object's direct children.
  void GetChildParticle();

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine DestroyAfterPlay();
};

}  // namespace chipmerge

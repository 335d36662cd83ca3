#pragma once
// A pooled particle burst played through the effect life cycle: Launch plays the sound
// "Destroying" and every system from the start; the burst is complete once its longest system
// has run out (`time`, computed at creation).
//
//   auto& burst = *pool.GetItem(MySpawnPool::ItemType::Other, kMergeBurst).gameObject().GetComponent<MyParticleEffect>();
//   burst.transform().SetPosition(where);
//   burst.Play();
#include <vector>

#include "effects/MyIEffect.h"

namespace chipmerge {

class MyParticleEffect : public MyIEffect {
 public:
  std::vector<engine::ParticleBurst*> ps;  // the object's and its children's when empty at creation
  double deathTime = 0;
  float time = 0;

  bool IsComplete() override;
  void Launch() override;
  void BeforeLauch() override {}

 protected:
  void Awake() override;
};

}  // namespace chipmerge

#pragma once
// A pooled particle object that plays itself each time the pool hands it out (sound
// "Destroying", every system from the start) and goes back once its longest system has run out.
// The caller only places it.
//
//   pool.GetItem(MySpawnPool::ItemType::Other, kSparks).SetPosition(where);
#include <vector>

#include "core/MySpawnPool.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleBurst;
}

namespace chipmerge {

class ContentSound;

class MyParticlePoolItem : public SpawnPoolItem {
 public:
  std::vector<engine::ParticleBurst*> particles;  // the object's and its children's when empty at creation
  ContentSound* sound = nullptr;                  // found on the object at creation when not set
  float duration = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine ReturnAfterPlay();
};

}  // namespace chipmerge

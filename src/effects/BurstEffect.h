#pragma once
// A pooled interface burst: its pieces (the object's direct children) fly out from the middle,
// spin, grow and fade, then the burst goes back to the pool. It plays each time the pool hands it
// out, so a caller only places it.
//
//   MySpawnPool::main->GetItem(MySpawnPool::ItemType::UI2, kBurst).SetPosition(where);
#include "core/MySpawnPool.h"
#include "engine/core/Routine.h"

namespace chipmerge {

class BurstEffect : public MySpawnPoolEffect {
 public:
  float duration = 0.7f;  // seconds of one burst
  float distance = 110;   // how far the pieces fly, in canvas units
  float startScale = 0.3f;
  float endScale = 1.2f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Run();
};

}  // namespace chipmerge

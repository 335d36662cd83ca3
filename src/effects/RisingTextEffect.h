#pragma once
// A pooled interface message ("no free slot") that plays each time the pool hands it out: its text
// rises and fades, then it goes back to the pool.
#include "core/MySpawnPool.h"

namespace engine {
class Label;
}

namespace chipmerge {

class RisingTextEffect : public SpawnPoolItem {
 public:
  engine::Label* text = nullptr;
  float seconds = 0.9f;
  float rise = 90;  // canvas units over the whole time; the fade takes the second half

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace chipmerge

#pragma once
// Keeps its object looking along `targetdirection` whatever its parents do: every frame, after
// they moved, its up turns to the direction's x and y; straight ahead (the default) it stands
// upright. A highlight on a rolling ball stays on top so.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace chipmerge {

class TransformContrainLookUp : public engine::Component {
 public:
  engine::Transform* mTrans = nullptr;  // its own when not set
  engine::Vec3 targetdirection{0, 0, 1};

  // The world rotation, in degrees, that looks along the direction.
  static float LookRotation(engine::Vec3 direction);

 protected:
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace chipmerge

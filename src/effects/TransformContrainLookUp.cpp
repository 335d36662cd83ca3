#include "effects/TransformContrainLookUp.h"

#include <cmath>

namespace chipmerge {

void TransformContrainLookUp::Awake() {
  if (!mTrans) mTrans = &transform();
}

float TransformContrainLookUp::LookRotation(engine::Vec3 direction) {
  if (std::abs(direction.x) < 1e-6f && std::abs(direction.y) < 1e-6f) return 0;
  // Up (0, 1) turned by a degrees is (-sin a, cos a).
  return std::atan2(-direction.x, direction.y) * 57.29578f;
}

void TransformContrainLookUp::LateUpdate() { mTrans->SetRotation(LookRotation(targetdirection)); }

}  // namespace chipmerge

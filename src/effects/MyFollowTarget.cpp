/*
 * Carries the target's position through the screen into the interface on each LateUpdate, then
 * applies the optional bounds and axis locks. The bounds are measured in Start, so clamping waits
 * for isStarted.
 */
#include "effects/MyFollowTarget.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace chipmerge {

void MyFollowTarget::Awake() {
  if (!mTrans) mTrans = &transform();
}

void MyFollowTarget::Start() {
  if (uiCam) {
    const engine::Rect screen = uiCam->pixelRect();
    minDim = uiCam->ScreenToWorldPoint({screen.x, screen.y, 0});
    maxDim = uiCam->ScreenToWorldPoint({screen.x + screen.w, screen.y + screen.h, 0});
  }
  isStarted = true;
}

engine::Vec3 MyFollowTarget::FollowPoint() const {
  const engine::Vec3 own = mTrans->position();
  if (!uiCam || !fieldCam || !target) return own;
  engine::Vec3 point = uiCam->ScreenToWorldPoint(fieldCam->WorldToScreenPoint(target->position()));
  if (isInnerScreen && isStarted) {
    // An offset wider than half the screen pins it to the middle rather than crossing the bounds.
    const auto inside = [](float v, float low, float high) {
      // std::clamp requires low <= high. With bounds -5 to 5, an offset of 1 turns 7 into 4; an
      // offset of 6 gives low 1 and high -1, and so 0.
      return low <= high ? std::clamp(v, low, high) : (low + high) / 2;
    };
    point.x = inside(point.x, minDim.x + innerOffset.x, maxDim.x - innerOffset.x);
    point.y = inside(point.y, minDim.y + innerOffset.y, maxDim.y - innerOffset.y);
  }
  // The locks come after the clamping, so a fixed axis keeps its own value even outside the
  // bounds.
  if (isFixX) point.x = own.x;
  if (isFixY) point.y = own.y;
  point.z = 0;
  return point;
}

void MyFollowTarget::LateUpdate() { mTrans->SetPosition(FollowPoint()); }

}  // namespace chipmerge

#pragma once
// An interface object over a world object: after every frame it stands at the interface point
// under the target's screen position (seen through `fieldCam`), with z = 0. With `isInnerScreen`
// it stays inside the screen, `innerOffset` in from each edge; a fixed axis keeps its own value.
//
//   auto& follow = marker.AddComponent<MyFollowTarget>();
//   follow.uiCam = uiCamera; follow.fieldCam = sceneryCamera; follow.target = &cell;
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

namespace chipmerge {

class MyFollowTarget : public engine::Component {
 public:
  engine::Camera* uiCam = nullptr;
  engine::Camera* fieldCam = nullptr;
  engine::Transform* target = nullptr;
  engine::Transform* mTrans = nullptr;  // its own when not set
  bool isInnerScreen = false;
  engine::Vec2 innerOffset{};
  engine::Vec3 maxDim{};  // interface points of the screen's top right and bottom left corners, at start
  engine::Vec3 minDim{};
  bool isFixX = false;
  bool isFixY = false;
  bool isStarted = false;

  // Where it stands for the target where it is now (its own position without cameras or target).
  engine::Vec3 FollowPoint() const;

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
};

}  // namespace chipmerge

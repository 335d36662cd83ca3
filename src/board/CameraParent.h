#pragma once
// A camera rig that follows a target and turns with the finger. It glides after the target (raised by
// the lens's yTargetOffset) with critically damped smoothing, and a horizontal finger drag that
// began off the interface turns it about its up axis; the turn runs out softly after the finger
// lifts.
//
// Our transforms turn only about the view axis, so the turn about the up axis is the rig's own yaw,
// `rotation` (degrees, 0 <= rotation < 360), for whatever draws the view to read.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace chipmerge {

// The lens a CameraParent carries: how high above the target it looks and how fast it turns.
class CameraRigLens : public engine::Component {
 public:
  float yTargetOffset = 0;   // world units above the target
  float rotationSpeed = 1;   // degrees per unit of finger movement along x
};

class CameraParent : public engine::Component {
 public:
  engine::Transform* target = nullptr;
  CameraRigLens* cam = nullptr;
  float lastRot = 0;         // kept for the scene; not read
  bool returning = false;    // kept for the scene; not read
  float smoothTime = 0.3f;   // times the frame time: the smoothing time of one frame's glide
  engine::Vec3 velocity;     // of the glide, carried from frame to frame
  float rotation = 0;        // yaw about the up axis, degrees
  float yTargetOffset = 0;   // the offset in use (the lens's)
  engine::Vec2 beforeP;      // the finger's board point on the previous frame
  engine::Vec2 distP;        // the finger's movement of the last pressed frame, then dying away
  float targetSpeedX = 0;    // kept for the scene; not read
  engine::Transform* mTrans = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  float LensOffset();
  void Follow(float dt);
  void Turn(float dt);

  bool warnedTarget_ = false, warnedLens_ = false;
};

}  // namespace chipmerge

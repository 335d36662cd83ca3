#pragma once
// Copies the chosen parts of its target's placement (world rotation, world position, scale) onto
// itself: in the physics step with `isFixedUpdate` (a target moved by its body), else every frame.
// It lets a glow or a shadow move with an object it is not a child of, say one drawn behind it.
#include "engine/core/Object.h"

namespace chipmerge {

class TargetTransSync : public engine::Component {
 public:
  bool isFixedUpdate = false;
  bool isRotate = false;
  bool isPosition = false;
  bool isScale = false;
  engine::Transform* target = nullptr;
  engine::Transform* mTrans = nullptr;  // its own when not set

  void Sync();

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
};

}  // namespace chipmerge

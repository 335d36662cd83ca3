#pragma once
// Drifts its object about at random, for ever: it waits a random time in `waitTime`, then moves
// its local position by a random step within `limitX` / `limitY` (each the step's range, and
// then the position's bounds: first the highest, then the lowest) over a random time in
// `moveTime` on a random curve.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace chipmerge {

class RandomMove : public engine::Component {
 public:
  engine::Vec2 waitTime{1, 3};
  engine::Vec2 moveTime{1, 2};
  engine::Vec2 limitX{10, -10};
  engine::Vec2 limitY{10, -10};
  engine::Transform* mTrans = nullptr;  // its own when not set
  engine::Vec3 movePos{};

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine Drift();
};

}  // namespace chipmerge

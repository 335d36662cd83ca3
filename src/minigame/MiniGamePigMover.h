#pragma once
// A moving part of a minigame level: a kinematic body that slides to and fro between its start
// and `travel` away (one round trip per `period` seconds, eased at the ends) and/or turns at
// `spin` degrees per second. It moves through the physics (MovePosition), so it pushes the balls.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody2D;
}

namespace chipmerge {

class MiniGamePigMover : public engine::Component {
 public:
  engine::Vec2 travel{};
  float period = 4;
  float spin = 0;
  engine::Rigidbody2D* body = nullptr;

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  engine::Vec2 start_{};
  float startRotation_ = 0;
  double elapsed_ = 0;
};

}  // namespace chipmerge

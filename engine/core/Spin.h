#pragma once
// Turns its object steadily about the view axis, in unscaled time (rays behind a prize keep turning
// on a page that stops the game's time).
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

class Spin : public Component {
 public:
  float degreesPerSecond = 30;

 protected:
  void Update() override {
    const float dt = gameObject().engine().time().unscaledDeltaTime;
    transform().SetLocalRotation(transform().localRotation() + degreesPerSecond * dt);
  }
};

}  // namespace engine

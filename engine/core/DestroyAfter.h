#pragma once
// Destroys its object once its game time is up: a one-off effect that nobody takes back.
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

class DestroyAfter : public Component {
 public:
  float seconds = 1;

 protected:
  void Start() override { left_ = seconds; }
  void Update() override {
    left_ -= gameObject().engine().time().deltaTime;
    if (left_ <= 0 && !gameObject().IsDestroyed()) gameObject().engine().Destroy(gameObject());
  }

 private:
  float left_ = 1;
};

}  // namespace engine

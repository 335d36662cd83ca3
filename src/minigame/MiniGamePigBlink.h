#pragma once
// Makes a ball's picture blink while enabled (a ball near the end of its lifetime): its alpha
// swings between 1 and `minAlpha`, `rate` times a second; disabled, the picture is whole again.
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace chipmerge {

class MiniGamePigBlink : public engine::Component {
 public:
  engine::SpriteRenderer* target = nullptr;
  float rate = 3;
  float minAlpha = 0.25f;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  double elapsed_ = 0;
};

}  // namespace chipmerge

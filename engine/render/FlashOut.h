#pragma once
// A flash: grows its object and fades its sprite once, when it first shows.
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

class FlashOut : public Component {
 public:
  SpriteRenderer* renderer = nullptr;
  float growth = 1.8f;
  float seconds = 0.5f;

 protected:
  void Start() override {
    Transform& t = transform();
    Tweens::Scale(t, t.localScale() * growth, seconds).SetEase(Ease::OutCubic);
    if (renderer) Tweens::Fade(*renderer, 0, seconds).SetEase(Ease::InQuad);
  }
};

}  // namespace engine

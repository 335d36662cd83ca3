#pragma once
// A scenery prop that moves on its own, in game time: swings, spins, bobs (and fades as it rises),
// blinks, or scrolls and wraps. The motion comes from the scenery's manifest.
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace chipmerge {

class PropMotion : public engine::Component {
 public:
  struct Motion {
    std::string kind;  // swing, spin, bob, blink or scroll; anything else stands still
    float angle = 0;   // swing: degrees either way
    float period = 1;  // seconds of a swing, bob or blink
    float speed = 0;   // spin: degrees a second; scroll: units a second
    float amplitude = 0, fade = 0;  // bob: how high, and how much of its alpha it loses at the top
    float min = 1;                  // blink: the lowest share of its alpha
    float dx = 0;                   // scroll: how far before it wraps (negative: to the left)
  };

  explicit PropMotion(Motion motion) : motion_(std::move(motion)) {}  // NOLINT: a copy per prop

 protected:
  void Start() override;
  void Update() override;

 private:
  void Alpha(float a);
  Motion motion_;
  engine::SpriteRenderer* renderer_ = nullptr;
  engine::Vec3 home_{};
  float baseAlpha_ = 1;
  float time_ = 0;
};

}  // namespace chipmerge

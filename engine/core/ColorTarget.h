#pragma once
// Something with a colour that fades and colour tweens may drive: sprites, images, labels.
#include "engine/core/Math.h"

namespace engine {

class Component;

class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;
  // The component that carries the colour (implementers are components and return *this).
  // A tween touches the colour only while this component lives, and its object is the one
  // Tweens::Kill(object) and the object's destruction match.
  virtual Component& ColorComponent() = 0;
};

}  // namespace engine

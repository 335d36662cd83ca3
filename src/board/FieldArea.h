#pragma once
// Measures the board's field: the size of its own interface rectangle and of its parent's (the
// screen area it sits in), for code that fits the board to the screen. Measured at start and on
// every UpdateParameters().
#include "core/ComponentAssistant.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

namespace chipmerge {

class FieldArea : public ComponentAssistant<FieldArea> {
 public:
  engine::RectTransform* rect = nullptr;  // its own rectangle, found at creation when not set
  engine::Vec2 size;                      // of rect
  engine::Vec2 screen_size;               // of the parent's rectangle

  void UpdateParameters();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace chipmerge

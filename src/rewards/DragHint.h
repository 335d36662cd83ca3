#pragma once
// The tutorial's finger: presses on the focus point, slides by `offset` and lets go, over and over,
// in unscaled time (the help runs on pages that stop the game's time).
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
}

namespace chipmerge {

class DragHint : public engine::Component {
 public:
  engine::Transform* focus = nullptr;
  engine::Transform* finger = nullptr;
  engine::CanvasGroup* fingerGroup = nullptr;
  engine::Vec2 offset;  // interface units from the first chip to the second

 protected:
  void Update() override;

 private:
  float time_ = 0;
};

}  // namespace chipmerge

#pragma once
// A button that moves the running help on when pressed (a step's "tap to go on" area), unless a
// panel clip runs.
#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace chipmerge {

class CurHelpClick : public engine::Component {
 public:
  engine::Button* button = nullptr;  // the one on this object when not set

 protected:
  void Start() override;
};

}  // namespace chipmerge

#pragma once
// Something in the world that reacts to a tap: the map view calls OnClick when its tap hits the
// object.
#include "engine/core/Object.h"

namespace chipmerge {

class IActionButton : public engine::Component {
 public:
  virtual void OnClick() = 0;
};

}  // namespace chipmerge

#pragma once
// Something on the board or in the scenery that reacts to a tap. The input calls Click with the
// tap's world point; slots are handled by the input itself and ignore it.
#include "engine/core/Math.h"

namespace chipmerge {

class IClickSlot {
 public:
  virtual ~IClickSlot() = default;
  virtual void Click(engine::Vec2 point) = 0;
};

}  // namespace chipmerge

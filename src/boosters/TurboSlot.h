#pragma once
// The turbo's tap target on the field: a collider the board's input finds (an IClickSlot). A tap
// goes to the turbo, and the current item's effect plays where the finger came down.
//
//   TurboSlot::main->Click(worldPoint);   // the input, and the turbo's tutorial step, call it
#include "board/IClickSlot.h"
#include "core/ComponentAssistant.h"
#include "engine/core/Math.h"

namespace chipmerge {

class TurboSlot : public ComponentAssistant<TurboSlot>, public IClickSlot {
 public:
  void Click(engine::Vec2 point) override;
};

}  // namespace chipmerge

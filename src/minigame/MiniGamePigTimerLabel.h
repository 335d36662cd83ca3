#pragma once
// Shows the time left until the minigame's energy refills ("Refill in 01:59:30"), or that no
// refill is pending, redrawn every frame while visible.
#include "engine/core/Object.h"

namespace engine {
class Label;
}

namespace chipmerge {

class MiniGamePigTimerLabel : public engine::Component {
 public:
  engine::Label* label = nullptr;  // the one on this object when not set

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace chipmerge

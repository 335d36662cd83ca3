#pragma once
// The temporary money booster granted by items: +50 % income for a span of time. The board's
// income reads `boosterRate` (0 while it does not run); the timed grants join with the items.
#include "board/BoosterRates.h"
#include "core/ComponentAssistant.h"

namespace chipmerge {

class TemporaryMoneyBooster : public ComponentAssistant<TemporaryMoneyBooster> {
 public:
  float boosterRate = 0;

 protected:
  void Awake() override { BoosterRates::Join(BoosterRates::Place::Temporary, *this, [this] { return boosterRate; }); }
};

}  // namespace chipmerge
